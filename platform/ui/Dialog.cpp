#include "platform/ui/Dialog.h"

#include <functional>
#include <optional>
#include <utility>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>

#include "platform/ui/MessageBox.h"
#include "platform/ui/WndInternal.h"

struct DialogLoop {
  QEventLoop* loop = nullptr;
};

namespace {

// The dialog keys of Windows, seen before the control with the focus takes them: Esc runs IDCANCEL; Enter runs
// IDOK, unless a multi-line edit or a push button has the focus (the edit takes a new line, the button is
// pressed itself). A disabled OK button makes Enter do nothing, as the default button would. Only the dialog
// itself and the controls of its template are served: a window of its own that a dialog adds (a symbol box,
// a grid) handles its keys itself, as a Windows control asking for all keys does.
class DialogKeyFilter : public QObject {
 public:
  using TemplateControlTest = std::function<bool(QWidget* widget)>;
  DialogKeyFilter(CDialog* dialog, QWidget* window, TemplateControlTest isTemplateControl)
      : dialog_(dialog), window_(window), isTemplateControl_(std::move(isTemplateControl)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || window_.isNull() || !watched->isWidgetType()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier) return false;
    auto* target = static_cast<QWidget*>(watched);
    if (target != window_ && (!window_->isAncestorOf(target) || !isTemplateControl_(target))) return false;
    if (key->key() == Qt::Key_Escape) {
      RunCommand(IDCANCEL);
      return true;
    }
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    for (QWidget* w = target; w != nullptr && w != window_; w = w->parentWidget()) {
      if (qobject_cast<QPlainTextEdit*>(w) != nullptr || qobject_cast<QTextEdit*>(w) != nullptr) return false;
      auto* button = qobject_cast<QAbstractButton*>(w);
      if (button != nullptr && qobject_cast<QCheckBox*>(w) == nullptr) {
        if (button->isEnabled()) button->click();
        return true;
      }
    }
    CWnd* ok = dialog_->GetDlgItem(IDOK);
    if (ok == nullptr || ok->IsWindowEnabled()) RunCommand(IDOK);
    return true;
  }

 private:
  void RunCommand(int id) {
    CWnd* control = dialog_->GetDlgItem(id);
    dialog_->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                         reinterpret_cast<LPARAM>(control != nullptr ? control->m_hWnd : nullptr));
  }

  CDialog* dialog_;
  QPointer<QWidget> window_;
  TemplateControlTest isTemplateControl_;
};

}  // namespace

CDialog::CDialog(UINT templateId, CWnd* parent)
    : templateId_(templateId), parentWnd_(parent), loop_(std::make_unique<DialogLoop>()) {}

CDialog::~CDialog() {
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
  if (!running_) return;
  result_ = result;
  running_ = false;
  if (loop_->loop) loop_->loop->quit();
}

INT_PTR CDialog::DoModal() {
  if (m_hWnd) return -1;
  CDialogTemplate tpl;
  BuildTemplate(tpl);
  CWnd* parent = parentWnd_ != nullptr && parentWnd_->m_hWnd != nullptr ? parentWnd_ : nullptr;
  if (!CreateEx(0, "#32770", tpl.GetCaption(), WS_POPUP | WS_CAPTION | WS_SYSMENU,
                CRect(0, 0, tpl.GetWidth(), tpl.GetHeight()), parent, 0)) {
    return -1;
  }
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
  std::unique_ptr<DialogKeyFilter> keys;
  if (QWidget* w = wndlayer::WidgetOf(this)) {
    w->setWindowModality(Qt::ApplicationModal);
    if (QCoreApplication* app = QCoreApplication::instance()) {
      keys = std::make_unique<DialogKeyFilter>(this, w, [this](QWidget* widget) {
        for (const auto& control : controls_) {
          QWidget* own = wndlayer::WidgetOf(control.get());
          if (own != nullptr && (own == widget || own->isAncestorOf(widget))) return true;
        }
        return false;
      });
      app->installEventFilter(keys.get());
    }
  }
  result_ = -1;
  running_ = true;
  focused_ = nullptr;
  OnInitDialog();
  if (running_) {
    CenterWindow(parent);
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
  keys.reset();  // a destroyed filter leaves the application's list by itself
  const int result = result_;
  DestroyWindow();
  controls_.clear();
  focused_ = nullptr;
  return result;
}

CWnd* CDialog::GetDlgItem(int id) const {
  for (const auto& control : controls_) {
    if (control->m_hWnd && control->GetDlgCtrlID() == id) return control.get();
  }
  return nullptr;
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
