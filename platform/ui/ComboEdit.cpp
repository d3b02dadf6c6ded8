/*
 * Builds the control from a Qt line edit and an arrow button and turns their events into calls of
 * the virtual handlers. Keys pass an event filter that maps them to Windows key codes and asks
 * OnEditKey before the line sees them, while typed text arrives through the line's own signal.
 * Enter that OnEditKey answers with 0 ends in Execute, which notifies the owner window. Until
 * CreateComboEdit has run there is no line or button, and the accessors return fallbacks.
 */
#include "platform/ui/ComboEdit.h"

#include <algorithm>
#include <cstdlib>

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QFontInfo>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QToolButton>

#include "platform/ui/WndInternal.h"
#include "platform/ui/QtText.h"
#include "platform/ui/FontCache.h"

namespace {
// COLORREF keeps red in the lowest byte: 0x000080FF gives red 255, green 128, blue 0.
QColor ToColor(COLORREF c) { return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)); }
COLORREF FromColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

// Returns 0 for a key without an entry, such as a letter, and the filter then leaves that key to
// the line.
UINT VirtualKeyOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Tab: return VK_TAB;
    default:
      if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return VK_F1 + static_cast<UINT>(qtKey - Qt::Key_F1);
      return 0;
  }
}

// Passes the line's keys and focus changes to the control before the line handles them.
class EditFilter : public QObject {
 public:
  explicit EditFilter(std::function<bool(UINT)> key, std::function<void(bool)> focus, std::function<bool(UINT)> claims)
      : key_(std::move(key)), focus_(std::move(focus)), claims_(std::move(claims)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride) {
      // A frame's accelerator asks before it takes a key: a key the control claims stays the control's.
      const UINT vk = VirtualKeyOf(static_cast<QKeyEvent*>(event)->key());
      if (vk != 0 && claims_(vk)) {
        // Accepting the override makes Qt deliver the key as an ordinary key press instead of
        // firing the shortcut, so it comes back to this filter and reaches key_.
        event->accept();
        return true;
      }
    } else if (event->type() == QEvent::KeyPress) {
      const UINT vk = VirtualKeyOf(static_cast<QKeyEvent*>(event)->key());
      if (vk != 0 && key_(vk)) return true;
    } else if (event->type() == QEvent::FocusIn) {
      focus_(true);
    } else if (event->type() == QEvent::FocusOut) {
      focus_(false);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<bool(UINT)> key_;
  std::function<void(bool)> focus_;
  std::function<bool(UINT)> claims_;
};
}  // namespace

struct CComboEdit::Impl {
  // QPointer turns null when Qt deletes the widget, so the null tests below still hold after the
  // window is gone.
  QPointer<QLineEdit> edit;
  QPointer<QToolButton> button;
  HWND owner = nullptr;
  bool settingText = false;
  std::unique_ptr<EditFilter> filter;
};

CComboEdit::CComboEdit() : m_impl(std::make_unique<Impl>()) {}

// The window is destroyed in the body, while m_impl and its filter still exist. Derived parts are
// already gone, so a virtual handler called from here runs this class's own version.
CComboEdit::~CComboEdit() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CComboEdit::CreateComboEdit(CWnd* parent, UINT id, const CRect& rect, CWnd* owner) {
  if (!Create("ComboEdit", std::string(), WS_CHILD | WS_VISIBLE, rect, parent, id)) return FALSE;
  CWnd* target = owner != nullptr ? owner : parent;
  m_impl->owner = target ? target->GetSafeHwnd() : nullptr;
  QWidget* widget = wndlayer::WidgetOf(this);
  // Without a widget the control still counts as created: text, colour and font setters then do
  // nothing.
  if (widget == nullptr) return TRUE;
  auto* layout = new QHBoxLayout(widget);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* edit = new QLineEdit(widget);
  auto* button = new QToolButton(widget);
  button->setArrowType(Qt::DownArrow);
  // A click on the arrow leaves the focus in the line, so it causes no OnEditFocus(FALSE).
  button->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(edit, 1);
  layout->addWidget(button);
  m_impl->edit = edit;
  m_impl->button = button;
  // textEdited fires for the user's edits but not for setText, which keeps SetEditText from
  // calling OnEditChanged.
  QObject::connect(edit, &QLineEdit::textEdited, [this](const QString&) { OnEditChanged(); });
  QObject::connect(button, &QToolButton::clicked, [this] { OnDropDown(); });
  m_impl->filter = std::make_unique<EditFilter>(
      [this](UINT vk) {
        // Answer 1 swallows the key and 2 passes it to the line; 0 also passes it on, except for
        // Enter, which executes and is swallowed.
        const int r = OnEditKey(vk);
        if (r == 0 && vk == VK_RETURN) {
          Execute();
          return true;
        }
        return r == 1;
      },
      [this](bool gained) { OnEditFocus(gained ? TRUE : FALSE); },
      [this](UINT vk) { return ClaimsEditKey(vk) != FALSE; });
  // Qt does not take ownership of an installed filter, so m_impl keeps it alive.
  edit->installEventFilter(m_impl->filter.get());
  return TRUE;
}

std::string CComboEdit::GetEditText() const {
  return m_impl->edit ? m_impl->edit->text().toStdString() : std::string();
}

void CComboEdit::SetEditText(const std::string& text) {
  if (m_impl->edit) m_impl->edit->setText(Q(text));
}

void CComboEdit::SelectAll() {
  if (m_impl->edit) m_impl->edit->selectAll();
}

void CComboEdit::SetCaretToEnd() {
  if (m_impl->edit) m_impl->edit->end(false);
}

void CComboEdit::FocusEdit() {
  if (m_impl->edit) m_impl->edit->setFocus(Qt::OtherFocusReason);
}

BOOL CComboEdit::HasEditFocus() const { return m_impl->edit && m_impl->edit->hasFocus() ? TRUE : FALSE; }

CRect CComboEdit::GetEditScreenRect() const {
  if (!m_impl->edit) return CRect();
  const QPoint topLeft = m_impl->edit->mapToGlobal(QPoint(0, 0));
  return CRect(topLeft.x(), topLeft.y(), topLeft.x() + m_impl->edit->width(), topLeft.y() + m_impl->edit->height());
}

HWND CComboEdit::GetOwnerHwnd() const { return m_impl->owner; }
void CComboEdit::SetOwnerHwnd(HWND owner) { m_impl->owner = owner; }

void CComboEdit::Execute() {
  NMHDR header;
  header.hwndFrom = GetSafeHwnd();
  header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
  header.code = kComboEditExecute;
  ::SendMessage(m_impl->owner, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

void CComboEdit::SetEditColors(COLORREF text, COLORREF back) {
  if (!m_impl->edit) return;
  QPalette palette = m_impl->edit->palette();
  palette.setColor(QPalette::Text, ToColor(text));
  palette.setColor(QPalette::Base, ToColor(back));
  m_impl->edit->setPalette(palette);
}

COLORREF CComboEdit::GetEditTextColor() const {
  // RGB leaves the top byte zero, so the fallback cannot be mistaken for white, 0x00FFFFFF.
  return m_impl->edit ? FromColor(m_impl->edit->palette().color(QPalette::Text)) : 0xFFFFFFFFu;
}

COLORREF CComboEdit::GetEditBackColor() const {
  return m_impl->edit ? FromColor(m_impl->edit->palette().color(QPalette::Base)) : 0xFFFFFFFFu;
}

void CComboEdit::SetEditFont(const LOGFONT& lf) {
  if (!m_impl->edit) return;
  m_impl->edit->setFont(ToQFont(lf, 0, m_impl->edit->font()));
}

// QFontInfo reports the font really in use, so a size set in points also comes back in pixels.
int CComboEdit::GetEditFontPixelHeight() const {
  return m_impl->edit ? QFontInfo(m_impl->edit->font()).pixelSize() : 0;
}

int CComboEdit::GetThumbWidth() const { return m_impl->button ? m_impl->button->width() : 0; }

void CComboEdit::TypeText(const std::string& text) {
  SetEditText(text);
  // Called by hand because setText does not emit textEdited.
  OnEditChanged();
}

void CComboEdit::PressKey(UINT vk) {
  const int r = OnEditKey(vk);
  if (r == 0 && vk == VK_RETURN) Execute();
}

int CComboEdit::OnEditKey(UINT) { return 0; }

BOOL CComboEdit::ClaimsEditKey(UINT) { return FALSE; }

void CComboEdit::OnEditFocus(BOOL) {}
