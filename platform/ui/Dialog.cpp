#include "platform/ui/Dialog.h"

#include <functional>
#include <map>
#include <optional>
#include <utility>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QEventLoop>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>

#include "platform/ui/KeyState.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalFilter.h"
#include "platform/ui/WndInternal.h"

struct DialogLoop {
  QEventLoop* loop = nullptr;
  std::unique_ptr<QObject> keys;  // the dialog keys' filter while the window exists
  std::function<bool(MSG*)> offer;  // what the layer calls while DoModal runs
};

namespace {
// The dialogs' modal-loop filters (user-interface thread only).
std::map<const CDialog*, ModalMessageFilter>& ModalFilters() {
  static std::map<const CDialog*, ModalMessageFilter> filters;
  return filters;
}
}  // namespace

void SetDialogModalFilter(CDialog* dialog, ModalMessageFilter filter) {
  if (dialog == nullptr) return;
  if (filter)
    ModalFilters()[dialog] = std::move(filter);
  else
    ModalFilters().erase(dialog);
}

namespace {

// The dialog keys of Windows, seen before the control with the focus takes them: Esc runs IDCANCEL; Enter runs
// IDOK, unless a multi-line edit or a push button has the focus (the edit takes a new line, the button is
// pressed itself). A disabled OK button makes Enter do nothing, as the default button would. Only the dialog
// itself and the controls of its template are served: a window of its own that a dialog adds (a symbol box,
// a grid) handles its keys itself, as a Windows control asking for all keys does.
// As the message loop does, the key is first offered to the focused control and its parents from the inside
// out (PreTranslateMessage): a page that takes Enter in one of its fields keeps the dialog running.
class DialogKeyFilter : public QObject {
 public:
  // The template control whose widget holds the given widget; null for none.
  using TemplateControlFind = std::function<CWnd*(QWidget* widget)>;
  DialogKeyFilter(CDialog* dialog, QWidget* window, TemplateControlFind findTemplateControl)
      : dialog_(dialog), window_(window), findTemplateControl_(std::move(findTemplateControl)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    wndlayer::TakeOver(event);
    if (event->type() != QEvent::KeyPress || window_.isNull() || !watched->isWidgetType()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_CapsLock) return OfferCapsLock(static_cast<QWidget*>(watched));
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier) return false;
    const bool escape = key->key() == Qt::Key_Escape;
    if (!escape && key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    auto* target = static_cast<QWidget*>(watched);
    CWnd* focus = target == window_ ? dialog_ : nullptr;
    if (focus == nullptr && window_->isAncestorOf(target)) focus = findTemplateControl_(target);
    if (focus == nullptr && escape && window_->isAncestorOf(target)) focus = StandardControlOf(target);
    if (focus == nullptr) return false;
    // A window that takes the key before dispatch may end the dialog, and this filter with it.
    QPointer<DialogKeyFilter> alive(this);
    MSG msg{focus->GetSafeHwnd(), WM_KEYDOWN, escape ? VK_ESCAPE : VK_RETURN, 1};
    if (CWnd::WalkPreTranslateTree(&msg) || alive.isNull() || window_.isNull()) return true;
    if (escape) {
      RunCommand(IDCANCEL);
      return true;
    }
    for (QWidget* w = target; w != nullptr && w != window_; w = w->parentWidget()) {
      if (qobject_cast<QPlainTextEdit*>(w) != nullptr || qobject_cast<QTextEdit*>(w) != nullptr) return false;
      auto* button = qobject_cast<QAbstractButton*>(w);
      if (button != nullptr && qobject_cast<QCheckBox*>(w) == nullptr && qobject_cast<QRadioButton*>(w) == nullptr) {
        if (button->isEnabled()) button->click();
        return true;
      }
    }
    CWnd* ok = dialog_->GetDlgItem(IDOK);
    if (ok == nullptr || ok->IsWindowEnabled()) RunCommand(IDOK);
    return true;
  }

 private:
  // A standard control the dialog made at run time (a list, a button, an edit ...) that holds the widget: as on
  // Windows it wants no Esc, which closes the dialog. A window of any other class keeps its keys; so does a
  // standard control inside such a window.
  CWnd* StandardControlOf(QWidget* target) const {
    // The list and tree views are not among them: their label editors take Esc to end the edit.
    static const char* const kStandardClasses[] = {"Button",          "Edit",           "ComboBox",
                                                   "ListBox",         "Static",         "ComboEdit",
                                                   "KVSpinBox",       "KVIconButton",   "KVTwoStateBtn",
                                                   "msctls_updown32", "SysDateTimePick32", "SysMonthCal32",
                                                   "msctls_progress32"};
    for (QWidget* w = target; w != nullptr && w != window_; w = w->parentWidget()) {
      auto* own = dynamic_cast<WndWidget*>(w);
      CWnd* wnd = own != nullptr ? own->Owner() : nullptr;
      if (wnd == nullptr) continue;
      const std::string name = wnd->GetClassName();
      for (const char* standard : kStandardClasses)
        if (name == standard) return wnd->GetParent() == dialog_ ? wnd : nullptr;
      return nullptr;
    }
    return nullptr;
  }

  // Caps Lock in a control of the template is offered to the windows around it (a password box's dialog warns
  // of it) and taken here: the control has no use for the key, and the press counts once.
  bool OfferCapsLock(QWidget* target) {
    CWnd* focus = target == window_ ? dialog_ : nullptr;
    if (focus == nullptr && window_->isAncestorOf(target)) focus = findTemplateControl_(target);
    if (focus == nullptr) return false;
    wndlayer::NoteCapsLockPress();
    MSG msg{focus->GetSafeHwnd(), WM_KEYDOWN, VK_CAPITAL, 1};
    CWnd::WalkPreTranslateTree(&msg);
    return true;
  }

  void RunCommand(int id) {
    CWnd* control = dialog_->GetDlgItem(id);
    dialog_->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                         reinterpret_cast<LPARAM>(control != nullptr ? control->m_hWnd : nullptr));
  }

  CDialog* dialog_;
  QPointer<QWidget> window_;
  TemplateControlFind findTemplateControl_;
};

}  // namespace

CDialog::CDialog(UINT templateId, CWnd* parent)
    : templateId_(templateId), parentWnd_(parent), loop_(std::make_unique<DialogLoop>()) {}

CDialog::~CDialog() {
  ModalFilters().erase(this);
  // The controls go before the dialog's window, which would otherwise destroy their windows under them.
  if (m_hWnd) DestroyWindow();
  controls_.clear();
}

void CDialog::BuildTemplate(CDialogTemplate&) {}

BOOL CDialog::OnInitDialog() { return TRUE; }

void CDialog::OnOK() { EndDialog(IDOK); }

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnClose() { OnCancel(); }


BOOL CDialog::OnCommand(WPARAM wParam, LPARAM) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (code != BN_CLICKED) return FALSE;
  if (id == IDOK) {
    OnOK();
    return TRUE;
  }
  if (id == IDCANCEL) {
    OnCancel();
    return TRUE;
  }
  return FALSE;
}

void CDialog::EndDialog(int result) {
  if (!running_) {
    if (!modeless_ || m_hWnd == nullptr) return;
    result_ = result;
    ShowWindow(SW_HIDE);  // a modeless dialog
    return;
  }
  result_ = result;
  running_ = false;
  if (loop_->loop) loop_->loop->quit();
}

bool CDialog::CreateDialogWindow(CWnd* parent, DWORD style, const CDialogTemplate& tpl) {
  if (!CreateEx(0, "#32770", tpl.GetCaption(), style & ~WS_VISIBLE, CRect(0, 0, tpl.GetWidth(), tpl.GetHeight()),
                parent, 0)) {
    return false;
  }
  // A dialog window nobody places opens centred on its owner.
  if ((style & WS_CHILD) == 0) wndlayer::CentreOnFirstShow(this);
  controls_.clear();
  for (const DlgItemTemplate& item : tpl.GetItems()) {
    std::unique_ptr<CDlgControl> control;
    switch (item.kind) {
      case DlgItemTemplate::Kind::Button:
      case DlgItemTemplate::Kind::CheckBox: control = std::make_unique<CButton>(); break;
      case DlgItemTemplate::Kind::Edit: control = std::make_unique<CEdit>(); break;
      case DlgItemTemplate::Kind::ComboBox: control = std::make_unique<CComboBox>(); break;
      case DlgItemTemplate::Kind::Static: control = std::make_unique<CStatic>(); break;
    }
    if (control->CreateFromTemplate(item, this)) controls_.push_back(std::move(control));
  }
  QWidget* w = wndlayer::WidgetOf(this);
  QCoreApplication* app = QCoreApplication::instance();
  if (w != nullptr && app != nullptr) {
    auto keys = std::make_unique<DialogKeyFilter>(this, w, [this](QWidget* widget) -> CWnd* {
      for (const auto& control : controls_) {
        QWidget* own = wndlayer::WidgetOf(control.get());
        if (own != nullptr && (own == widget || own->isAncestorOf(widget))) return control.get();
      }
      return nullptr;
    });
    app->installEventFilter(keys.get());
    loop_->keys = std::move(keys);
  }
  focused_ = nullptr;
  return true;
}

INT_PTR CDialog::DoModal() {
  if (m_hWnd) return -1;
  CDialogTemplate tpl;
  BuildTemplate(tpl);
  CWnd* parent = parentWnd_ != nullptr && parentWnd_->m_hWnd != nullptr ? parentWnd_ : nullptr;
  // A bare WS_POPUP template (no caption, system menu or frame) is a popup that shows only its contents (a
  // calendar dropped under a button); every other one gets the dialog's caption.
  const bool bare = (tpl.GetStyle() & WS_POPUP) != 0 && (tpl.GetStyle() & (WS_CAPTION | WS_SYSMENU | WS_THICKFRAME)) == 0;
  const DWORD frame = bare ? 0 : WS_CAPTION | WS_SYSMENU | (tpl.GetStyle() & WS_THICKFRAME);
  if (!CreateDialogWindow(parent, WS_POPUP | frame, tpl)) {
    return -1;
  }
  if (QWidget* w = wndlayer::WidgetOf(this)) {
    // The dialog is its owner's transient window; an owner that stays above every window would still cover
    // it (the program would look frozen behind its own modal dialog), so the dialog stays above as well.
    QWidget* owner = parent != nullptr ? wndlayer::WidgetOf(parent) : nullptr;
    if (owner != nullptr && owner->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
      w->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    w->setWindowModality(Qt::ApplicationModal);
  }
  modeless_ = false;
  result_ = -1;
  running_ = true;
  loop_->offer = [this](MSG* msg) {
    const auto it = ModalFilters().find(this);
    return it != ModalFilters().end() && it->second(msg) != FALSE;
  };
  wndlayer::PushModalFilter(&loop_->offer);
  const std::function<void()> cancel = [this] { EndDialog(IDCANCEL); };
  wndlayer::PushModalRun(&cancel);
  OnInitDialog();
  if (running_) {
    ShowWindow(SW_SHOW);
    ModalRequest request;
    request.kind = ModalRequest::Kind::Dialog;
    request.owner = parent ? parent->m_hWnd : nullptr;
    request.caption = tpl.GetCaption();
    request.dialog = this;
    if (std::optional<int> answer = ConsultModalResponder(request)) {
      EndDialog(*answer);
    } else if (running_ && qobject_cast<QApplication*>(QCoreApplication::instance())) {
      QEventLoop loop;
      loop_->loop = &loop;
      loop.exec(QEventLoop::DialogExec);
      loop_->loop = nullptr;
    } else {
      EndDialog(IDCANCEL);  // no user-interface application: nobody could answer
    }
  }
  wndlayer::PopModalRun(&cancel);
  wndlayer::PopModalFilter(&loop_->offer);
  const int result = result_;
  DestroyWindow();
  return result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  if (m_hWnd) return FALSE;
  templateId_ = templateId;
  if (parent != nullptr) parentWnd_ = parent;
  CDialogTemplate tpl;
  BuildTemplate(tpl);
  CWnd* owner = parentWnd_ != nullptr && parentWnd_->m_hWnd != nullptr ? parentWnd_ : nullptr;
  const DWORD style = tpl.GetStyle();
  if ((style & WS_CHILD) != 0 && owner == nullptr) return FALSE;
  if (!CreateDialogWindow(owner, style, tpl)) return FALSE;
  result_ = -1;
  running_ = false;
  modeless_ = true;
  OnInitDialog();
  // A dialog that ended itself while starting stays hidden.
  if (m_hWnd != nullptr && (style & WS_VISIBLE) != 0 && result_ == -1) ShowWindow(SW_SHOW);
  return m_hWnd != nullptr;
}

BOOL CDialog::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  // A modal run whose window goes from outside (its owner destroyed as the program ends) ends cancelled: its
  // loop would otherwise go on without a window, and the program would never reach its end.
  if (running_) EndDialog(IDCANCEL);
  loop_->keys.reset();  // a destroyed filter leaves the application's list by itself
  // Qt hands the focus from control to control as they go; Windows tells a dialog being destroyed nothing.
  if (QWidget* widget = wndlayer::WidgetOf(this)) widget->setProperty(wndlayer::kEditFocusSilent, true);
  const BOOL done = CWnd::DestroyWindow();
  controls_.clear();
  focused_ = nullptr;
  return done;
}

CWnd* CDialog::GetDlgItem(int id) const {
  for (const auto& control : controls_) {
    if (control->m_hWnd && control->GetDlgCtrlID() == id) return control.get();
  }
  if (m_hWnd == nullptr) return nullptr;
  for (CWnd* child : WndImpl::Of(const_cast<CDialog*>(this))->children) {
    if (child->m_hWnd && child->GetDlgCtrlID() == id) return child;
  }
  return nullptr;
}

void CDialog::MapDialogRect(CRect* rect) const {
  if (rect == nullptr) return;
  QWidget* w = wndlayer::WidgetOf(const_cast<CDialog*>(this));
  const QFontMetrics metrics(w != nullptr ? w->font() : QApplication::font());
  // The average width of the Latin letters, rounded, as Windows reckons a dialog font's base unit.
  const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  const int baseX = (letters / 26 + 1) / 2;
  const int baseY = metrics.height();
  auto scale = [](int value, int base, int units) {
    const long long product = static_cast<long long>(value) * base;
    const long long half = units / 2;
    return static_cast<int>(product >= 0 ? (product + half) / units : -((-product + half) / units));
  };
  rect->left = scale(rect->left, baseX, 4);
  rect->right = scale(rect->right, baseX, 4);
  rect->top = scale(rect->top, baseY, 8);
  rect->bottom = scale(rect->bottom, baseY, 8);
}

void CDialog::SetDlgItemText(int id, const std::string& text) {
  if (auto* control = GetDlgItemAs<CDlgControl>(id)) control->SetText(text);
}

std::string CDialog::GetDlgItemText(int id) const {
  auto* control = GetDlgItemAs<CDlgControl>(id);
  return control ? control->GetText() : std::string();
}

UINT CDialog::IsDlgButtonChecked(int id) const {
  auto* button = GetDlgItemAs<CButton>(id);
  return button ? button->GetCheck() : BST_UNCHECKED;
}

void CDialog::CheckDlgButton(int id, UINT check) {
  if (auto* button = GetDlgItemAs<CButton>(id)) button->SetCheck(check);
}

void CDialog::GotoDlgCtrl(CWnd* control) {
  if (control == nullptr || control->m_hWnd == nullptr) return;
  focused_ = control;
  control->SetFocus();
  if (auto* edit = dynamic_cast<CEdit*>(control)) edit->SetSel(0, -1);
}
