#include "platform/ui/Accelerator.h"

#include <algorithm>

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "platform/ui/KeyState.h"
#include "platform/ui/WndInternal.h"

namespace {

BYTE ModifierFlags(Qt::KeyboardModifiers mods) {
  BYTE f = 0;
  if (mods & Qt::ShiftModifier) f |= FSHIFT;
  if (mods & Qt::ControlModifier) f |= FCONTROL;
  if (mods & Qt::AltModifier) f |= FALT;
  return f;
}

// The other way, for SendKeyToWindow: the Qt key, whether it lies on the numeric pad, and the text it types.
struct QtKey {
  int key = 0;
  bool keypad = false;
  QString text;
};

QtKey QtKeyOf(UINT vk, BYTE fVirt) {
  const bool shift = (fVirt & FSHIFT) != 0;
  const bool typing = (fVirt & (FCONTROL | FALT)) == 0;  // Ctrl and Alt combinations type nothing
  QtKey k;
  if (vk >= 'A' && vk <= 'Z') {
    k.key = Qt::Key_A + static_cast<int>(vk - 'A');
    if (typing) k.text = QChar(static_cast<char16_t>(shift ? vk : vk - 'A' + 'a'));
    return k;
  }
  if (vk >= '0' && vk <= '9') {
    k.key = Qt::Key_0 + static_cast<int>(vk - '0');
    if (typing) k.text = QChar(static_cast<char16_t>(vk));
    return k;
  }
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) {
    k.key = Qt::Key_0 + static_cast<int>(vk - VK_NUMPAD0);
    k.keypad = true;
    if (typing) k.text = QChar(static_cast<char16_t>('0' + (vk - VK_NUMPAD0)));
    return k;
  }
  if (vk >= VK_F1 && vk < VK_F1 + 24) {
    k.key = Qt::Key_F1 + static_cast<int>(vk - VK_F1);
    return k;
  }
  struct Row {
    UINT vk;
    int key;
    bool keypad;
    char16_t text;
  };
  static constexpr Row kRows[] = {
      {VK_BACK, Qt::Key_Backspace, false, u'\b'}, {VK_TAB, Qt::Key_Tab, false, u'\t'},
      {VK_RETURN, Qt::Key_Return, false, u'\r'},  {VK_ESCAPE, Qt::Key_Escape, false, u'\x1b'},
      {VK_SPACE, Qt::Key_Space, false, u' '},     {VK_PRIOR, Qt::Key_PageUp, false, 0},
      {VK_NEXT, Qt::Key_PageDown, false, 0},      {VK_END, Qt::Key_End, false, 0},
      {VK_HOME, Qt::Key_Home, false, 0},          {VK_LEFT, Qt::Key_Left, false, 0},
      {VK_UP, Qt::Key_Up, false, 0},              {VK_RIGHT, Qt::Key_Right, false, 0},
      {VK_DOWN, Qt::Key_Down, false, 0},          {VK_INSERT, Qt::Key_Insert, false, 0},
      {VK_DELETE, Qt::Key_Delete, false, 0},      {VK_MULTIPLY, Qt::Key_Asterisk, true, u'*'},
      {VK_CAPITAL, Qt::Key_CapsLock, false, 0},
      {VK_ADD, Qt::Key_Plus, true, u'+'},         {VK_SUBTRACT, Qt::Key_Minus, true, u'-'},
      {VK_DECIMAL, Qt::Key_Period, true, u'.'},   {VK_DIVIDE, Qt::Key_Slash, true, u'/'},
      {VK_OEM_2, Qt::Key_Slash, false, u'/'},
  };
  for (const Row& r : kRows) {
    if (r.vk != vk) continue;
    k.key = r.key;
    k.keypad = r.keypad;
    if (r.text && typing) k.text = QChar(r.text);
    return k;
  }
  return k;
}

}  // namespace

// The application-wide key filter of one table. It lives as long as the table (parented to the application
// so it never outlives it) and only its frame pointer changes, so a command that reinstalls or resets the
// table while the filter is running cannot pull the filter out from under itself.
class AccelFilter : public QObject {
 public:
  explicit AccelFilter(AcceleratorImpl* owner) : QObject(QCoreApplication::instance()), owner_(owner) {}
  void Detach() { owner_ = nullptr; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  AcceleratorImpl* owner_;
};

struct AcceleratorImpl {
  std::vector<AccelEntry> entries;
  QPointer<QWidget> frameWidget;
  HWND frame = nullptr;
  AccelFilter* filter = nullptr;  // installed on the application while serving a frame
};

bool AccelFilter::eventFilter(QObject* watched, QEvent* e) {
  wndlayer::TakeOver(e);
  if (e->type() != QEvent::KeyPress || !owner_) return false;
  QWidget* frameWidget = owner_->frameWidget.data();
  auto* target = qobject_cast<QWidget*>(watched);
  if (!frameWidget || !target) return false;
  // Keys of the frame's own window only: another top-level window (a dialog, a floating bar) is not inside it.
  if (target != frameWidget && !frameWidget->isAncestorOf(target)) return false;
  auto* key = static_cast<QKeyEvent*>(e);
  const UINT vk = wndlayer::VirtualKeyOf(key->key(), key->modifiers());
  if (vk == 0) return false;
  UINT cmd = 0;
  for (const AccelEntry& entry : owner_->entries) {
    if (entry.key == vk && (entry.fVirt & kAccelModifierMask) == ModifierFlags(key->modifiers())) {
      cmd = entry.cmd;
      break;
    }
  }
  if (cmd == 0) return false;
  // The control holding the focus gets the first word, as Qt's own shortcuts give it: an edit claims the
  // characters typed into it (and its editing keys), so those never turn into commands.
  QKeyEvent ask(QEvent::ShortcutOverride, key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                static_cast<quint16>(key->count()));
  ask.setAccepted(false);
  QCoreApplication::sendEvent(target, &ask);
  if (ask.isAccepted()) return false;
  key->accept();
  // The command may destroy the frame and this table with it: nothing of the table is touched afterwards.
  const HWND frame = owner_->frame;
  ::SendMessage(frame, WM_COMMAND, static_cast<WPARAM>(MAKELONG(static_cast<WORD>(cmd), kAccelNotifyCode)), 0);
  return true;
}

CAcceleratorTable::CAcceleratorTable() : m_impl(std::make_unique<AcceleratorImpl>()) {}

CAcceleratorTable::~CAcceleratorTable() {
  Uninstall();
  if (m_impl->filter) {
    m_impl->filter->Detach();
    // Deleted later: the table may go inside a command that its own filter is still dispatching.
    m_impl->filter->deleteLater();
  }
}

void CAcceleratorTable::SetEntries(const std::vector<AccelEntry>& entries) {
  m_impl->entries.clear();
  for (const AccelEntry& entry : entries) {
    if (entry.key == 0 || entry.cmd == 0) continue;
    m_impl->entries.push_back(entry);
  }
}

const std::vector<AccelEntry>& CAcceleratorTable::GetEntries() const { return m_impl->entries; }

UINT CAcceleratorTable::Lookup(UINT vk, BYTE fVirt) const {
  const BYTE mods = fVirt & kAccelModifierMask;
  const auto it = std::find_if(m_impl->entries.begin(), m_impl->entries.end(), [&](const AccelEntry& entry) {
    return entry.key == vk && (entry.fVirt & kAccelModifierMask) == mods;
  });
  return it == m_impl->entries.end() ? 0 : it->cmd;
}

BOOL CAcceleratorTable::Install(CWnd* frame) {
  Uninstall();
  QWidget* widget = wndlayer::WidgetOf(frame);
  if (!frame || !widget || !::IsWindow(frame->GetSafeHwnd())) return FALSE;
  if (!QCoreApplication::instance()) return FALSE;
  if (!m_impl->filter) m_impl->filter = new AccelFilter(m_impl.get());
  m_impl->frameWidget = widget;
  m_impl->frame = frame->GetSafeHwnd();
  QCoreApplication::instance()->installEventFilter(m_impl->filter);
  return TRUE;
}

void CAcceleratorTable::Uninstall() {
  if (m_impl->filter && QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(m_impl->filter);
  m_impl->frameWidget = nullptr;
  m_impl->frame = nullptr;
}

BOOL CAcceleratorTable::IsInstalled() const {
  return m_impl->frameWidget && ::IsWindow(m_impl->frame) ? TRUE : FALSE;
}

void CAcceleratorTable::Reset() { m_impl->entries.clear(); }

namespace {

// The widget that takes the keyboard input of a window. A window made of several controls (an edit with a
// drop-down button) gives it to the one inside it that last took the focus, as the window system does.
QWidget* KeyboardTarget(CWnd* wnd) {
  QWidget* target = wndlayer::WidgetOf(wnd);
  if (!target) return nullptr;
  while (target->focusProxy()) target = target->focusProxy();
  QWidget* inner = QApplication::focusWidget();
  if (!inner || !target->isAncestorOf(inner)) inner = target->focusWidget();
  if (inner && target->isAncestorOf(inner)) target = inner;
  while (target->focusProxy()) target = target->focusProxy();
  return target;
}

}  // namespace

BOOL SendKeyToWindow(CWnd* wnd, UINT vk, BYTE fVirt) {
  // An open pop-up (a menu) holds the keyboard: the window system gives it every key pressed meanwhile.
  QWidget* target = QApplication::activePopupWidget();
  if (target == nullptr) target = KeyboardTarget(wnd);
  if (!target) return FALSE;
  const QtKey k = QtKeyOf(vk, fVirt);
  if (k.key == 0) return FALSE;
  Qt::KeyboardModifiers mods;
  if (fVirt & FSHIFT) mods |= Qt::ShiftModifier;
  if (fVirt & FCONTROL) mods |= Qt::ControlModifier;
  if (fVirt & FALT) mods |= Qt::AltModifier;
  if (k.keypad) mods |= Qt::KeypadModifier;
  QPointer<QWidget> guard(target);
  QKeyEvent press(QEvent::KeyPress, k.key, mods, k.text);
  QApplication::sendEvent(target, &press);
  // The press may have run a command that closed the window.
  if (!guard) return TRUE;
  QKeyEvent release(QEvent::KeyRelease, k.key, mods, k.text);
  QApplication::sendEvent(target, &release);
  return TRUE;
}

BOOL TypeTextToWindow(CWnd* wnd, const std::string& text) {
  QWidget* target = KeyboardTarget(wnd);
  if (!target || text.empty()) return FALSE;
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromStdString(text));
  QApplication::sendEvent(target, &commit);
  return TRUE;
}
