#pragma once
// Private machinery of the window layer (Qt types): the receiver object every window owns, the events that
// carry posted and sent messages, the handle table and the restricted wait's state. Only platform/ui/*.cpp
// include this.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/ui/Wnd.h"

class QKeyEvent;
class WndWidget;

namespace wndlayer {

// A Caps Lock press a window took: where the window system cannot be asked, the Caps Lock state follows these
// (CapsLock.cpp).
void NoteCapsLockPress();

// Event types of the layer (Qt's user range).
inline const QEvent::Type kPumpEvent = static_cast<QEvent::Type>(QEvent::User + 101);
inline const QEvent::Type kSentEvent = static_cast<QEvent::Type>(QEvent::User + 102);
inline const QEvent::Type kCallEvent = static_cast<QEvent::Type>(QEvent::User + 103);

// The window holding the mouse capture and the one the mouse last moved over (Cursor.cpp keeps them; the
// user-interface thread alone touches them).
void SetCaptureWindow(HWND hwnd);
HWND CaptureWindow();
void SetMouseWindow(HWND hwnd);

// The Windows virtual key of a Qt key (letters, digits, function, editing and navigation keys); 0 for others.
UINT VirtualKey(int key);
// The same with the numeric pad's keys, which have codes of their own as on Windows.
UINT VirtualKeyOf(int key, Qt::KeyboardModifiers mods);
// The key message of a Qt key press or release for a window (WM_KEYDOWN or WM_SYSKEYDOWN, the ups; the
// virtual key; the key data as Windows gives it), noting the modifier keys' state as the user's key does;
// message 0 for a key without a virtual key.
MSG KeyMessageOf(HWND target, const QKeyEvent* e);
// Offers a key of a widget that is none of the layer's windows (a browser engine's own input widget inside a
// window) to that window and its parents before the widget gets it, as the message loop does for the keys of
// its windows: true when one of them took it (the widget must then not get it).
bool OfferForeignKey(CWnd* target, const QKeyEvent* e);

// The message filter of the innermost running modal loop of this thread (a dialog's, see CDialog): every input
// message (keys, mouse buttons and moves, from the user or the queue) is offered to it before the windows it is
// for; true consumes it. Push and pop pair around the loop; loops nest, and only the innermost filter is asked.
void PushModalFilter(const std::function<bool(MSG*)>* filter);
void PopModalFilter(const std::function<bool(MSG*)>* filter);
bool OfferModalFilter(MSG* msg);

// The modal runs of this thread (dialogs, message boxes), each with what ends it as its cancel would: the program
// asked to end from outside ends them all, innermost first, before it closes its windows, so no run is left
// with its windows gone under it. Push and pop pair around the run. EndModalRuns answers how many it ended.
void PushModalRun(const std::function<void()>* cancel);
void PopModalRun(const std::function<void()>* cancel);
int EndModalRuns();

// Wakes threads that sit in the restricted wait when a cross-thread call was queued for them or answered.
void WakeWaiters();

// Posts an event of the layer to an object of another (or this) thread. The hand-over runs through Qt's queue,
// whose locks ThreadSanitizer cannot see (Qt is not built with it): the event is published here and taken
// over by TakeOver before its receiver reads it, so the checker sees the order the queue gives. Filters on the
// whole application see every event before its receiver does: they take it over first too.
void PostLayerEvent(QObject* receiver, QEvent* event, int priority = Qt::NormalEventPriority);
void TakeOver(QEvent* event);

// The rendezvous of a cross-thread call: the caller waits until done.
struct CallSync {
  std::mutex mu;
  std::condition_variable cv;
  bool done = false;
  LRESULT result = 0;
  void Finish(LRESULT r) {
    {
      std::lock_guard<std::mutex> lock(mu);
      if (done) return;
      result = r;
      done = true;
      cv.notify_all();
    }
    WakeWaiters();  // the caller may be the main thread in its restricted wait
  }
  bool IsDone() {
    std::lock_guard<std::mutex> lock(mu);
    return done;
  }
  LRESULT Wait() {
    std::unique_lock<std::mutex> lock(mu);
    cv.wait(lock, [this] { return done; });
    return result;
  }
};

// A message sent from another thread; an undelivered one answers 0 so the caller never hangs on a gone window.
// It counts itself among the receiving thread's waiting sends until its handling starts or it is dropped.
struct SentEvent : QEvent {
  SentEvent(UINT m, WPARAM w, LPARAM l, std::shared_ptr<CallSync> s, std::shared_ptr<std::atomic<int>> counter)
      : QEvent(kSentEvent), msg(m), wp(w), lp(l), sync(std::move(s)), waiting(std::move(counter)) {}
  ~SentEvent() override {
    TakeOver(this);  // also when dropped unhandled
    Taken();
    sync->Finish(0);
  }
  void Taken() {
    if (waiting) --*std::exchange(waiting, nullptr);
  }
  UINT msg;
  WPARAM wp;
  LPARAM lp;
  std::shared_ptr<CallSync> sync;
  std::shared_ptr<std::atomic<int>> waiting;
};

// A function run on another thread's loop on behalf of a blocked caller (a message box asked for by a worker).
struct CallEvent : QEvent {
  CallEvent(std::function<LRESULT()> f, std::shared_ptr<CallSync> s)
      : QEvent(kCallEvent), fn(std::move(f)), sync(std::move(s)) {}
  ~CallEvent() override {
    TakeOver(this);
    sync->Finish(0);
  }
  std::function<LRESULT()> fn;
  std::shared_ptr<CallSync> sync;
};

// Receives the sent messages and timers of one window on the window's thread (posted messages go through the
// thread's queue).
class Receiver : public QObject {
 public:
  explicit Receiver(CWnd* wnd) : wnd_(wnd) {}
  void Detach() { wnd_ = nullptr; }
  bool Busy() const { return busy_ > 0; }
  bool event(QEvent* e) override;

 protected:
  void timerEvent(QTimerEvent* e) override;

 private:
  CWnd* wnd_;
  int busy_ = 0;
};

// Runs functions for other threads on the main (GUI) thread.
class MainInvoker : public QObject {
 public:
  bool event(QEvent* e) override;
};

// Runs fn on the thread of the Qt application and blocks until it returned; a direct call on that thread.
LRESULT CallOnMainThread(std::function<LRESULT()> fn);

// Remote handles (windows of the first instance) have this bit set.
constexpr std::uintptr_t kRemoteBit = std::uintptr_t(1) << 62;
inline bool IsRemote(HWND h) { return (reinterpret_cast<std::uintptr_t>(h) & kRemoteBit) != 0; }

// The screen DC's inversions: toggling one shows it over every window under the rectangle (or takes it away
// when the same one is shown); each window paints them over its own picture.
void ToggleScreenInversion(const QRect& rect, bool halftone);
void PaintScreenInversions(QWidget* widget, QPainter* painter);

// The screen point a mouse event reports: inside the cursor clip while one is set (ClipCursor).
QPoint ClampToCursorClip(QPoint global);

}  // namespace wndlayer

// Per-window private state.
struct WndImpl {
  CWnd* self = nullptr;
  wndlayer::Receiver* receiver = nullptr;
  WndWidget* widget = nullptr;
  std::thread::id thread;
  std::string className;
  std::string title;
  DWORD style = 0;
  DWORD exStyle = 0;
  int id = 0;
  CWnd* parent = nullptr;
  std::vector<CWnd*> children;
  CRect rect;  // message-only windows keep their rectangle here
  bool messageOnly = false;
  bool visible = false;
  bool enabled = true;
  std::map<UINT_PTR, int> timers;  // Windows id -> Qt timer id
  bool trackLeave = false;         // TrackMouseEvent(TME_LEAVE): one WM_MOUSELEAVE when the mouse leaves
  bool centreOnShow = false;       // a dialog nobody placed: centred on its owner when it first shows
  bool recentre = false;           // centred before its frame was known: centred again once it is ...
  HWND recentreOver = nullptr;     // ... over this window (null: its owner)
  // A control's own text (an edit's, a button's ...): the window text is the control's, as on Windows, so
  // SetWindowText shows in the control and GetWindowText reads what it holds now (what the user typed).
  std::function<void(const std::string&)> textSink;
  std::function<std::string()> textSource;
  static WndImpl* Of(CWnd* w) { return w->m_impl.get(); }
};

// The widget of a visible window: forwards Qt's events to the owner's window procedure as Win32 messages.
class WndWidget : public QWidget {
 public:
  WndWidget(CWnd* owner, QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags), owner_(owner) {}
  void Detach() { owner_ = nullptr; }
  CWnd* Owner() const { return owner_; }
  bool Busy() const { return busy_ > 0; }

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  // A top-level window hears where it went (WM_MOVE with its client area's screen origin), also when the window
  // manager moved it.
  void moveEvent(QMoveEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  LRESULT Forward(UINT msg, WPARAM wp, LPARAM lp);
  // Input: offered to the window and its parents (CWnd::WalkPreTranslateTree) first; false when one of them
  // consumed it or the window is gone, true when the window got it.
  bool Input(UINT msg, WPARAM wp, LPARAM lp);
  // Tab or Shift+Tab, which Qt would take for moving the focus.
  static bool IsFocusKey(const QKeyEvent* e);
  // Takes the modifier keys' state from a key event of the user.
  static void NoteModifiers(const QKeyEvent* e, UINT vk, bool down);
  // Sends WM_SETCURSOR for a mouse message over the window.
  void SetCursorFor(UINT mouseMessage);
  CWnd* owner_;
  int busy_ = 0;
  bool tabOffered_ = false;  // the Tab key being handled was offered to the windows around already
};

namespace wndlayer {
// Set on a dialog's widget while the dialog is destroyed: its edits no longer tell it of focus changes.
inline constexpr const char* kEditFocusSilent = "vkEditFocusSilent";
// The widget of a window (null for message-only windows and gone windows).
inline QWidget* WidgetOf(CWnd* w) {
  WndImpl* d = w ? WndImpl::Of(w) : nullptr;
  return d ? d->widget : nullptr;
}
// Hooks of the application object (WinApp.cpp) and the instance channel (InstanceLock.cpp).
void OnWindowDestroyed(CWnd* wnd);
// The mouse left the window's widget: WM_MOUSELEAVE once when the window asked for it (MouseTracking.cpp).
void NotifyMouseLeave(CWnd* wnd);
LRESULT RemoteSend(HWND remote, UINT msg, WPARAM wp, LPARAM lp);
BOOL RemotePost(HWND remote, UINT msg, WPARAM wp, LPARAM lp);
HWND RemoteFind(const char* className, const char* windowName);
bool RemoteConnected();
// Marks the calling thread's loop as ending (posted messages then wait for a later loop).
void SetQuitting(bool quitting);
// Queues an action behind the calling thread's posted messages (the quit of PostQuitMessage).
void PostQuitAction(std::function<void()> action);
// A window of this process only (never asks the first instance).
HWND FindLocalWindow(const char* className, const char* windowName);

// Makes a window a pop-up as menus are (PopupWindow.cpp): a click outside closes it, the keys come to it while
// it is open, and onHide hears each time it hides, however it closed (a key, a choice, a click outside).
void MakePopupWindow(CWnd* wnd, std::function<void()> onHide);

// Window geometry (WndGeometry.cpp). Places a window: a top-level window's frame goes to the rectangle's
// top-left corner and its client area takes the rectangle's size; a child window takes the rectangle in its
// parent's client area.
void PlaceWindow(CWnd* wnd, const CRect& rect);
// A window nobody placed yet is centred on its owner when it first shows (a dialog built from a template).
void CentreOnFirstShow(CWnd* wnd);
// Called by ShowWindow before the window shows.
void BeforeShow(CWnd* wnd);
// Called after the widget of a top-level window moved, was resized or shown: the frame the window system drew
// becomes known there.
void NoteTopLevelGeometry(CWnd* wnd);
}  // namespace wndlayer
