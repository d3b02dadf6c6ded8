#include "platform/ui/Wnd.h"
#include "platform/ui/LentMessage.h"
#include "platform/ui/DlgCode.h"
#include "platform/ui/KeyHook.h"

#include "platform/ui/MessageQueue.h"
#include "platform/ui/OpaquePaint.h"
#include "platform/ui/KeyState.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <cstdio>
#include <deque>
#include <sstream>
#include <unordered_map>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QPainter>
#include <QRegion>
#include <QThread>
#include <QTimerEvent>
#include <QWheelEvent>
#include <QWidget>

#include "platform/ui/Accelerator.h"
#include "platform/ui/CommandRoute.h"
#include "platform/ui/DC.h"
#include "platform/ui/DCInternal.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/PrintMessage.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/WindowPos.h"
#include "platform/ui/WndInternal.h"

#if defined(__SANITIZE_THREAD__)
#define VK_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VK_THREAD_SANITIZER 1
#endif
#endif

#ifdef VK_THREAD_SANITIZER
extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);
#endif

namespace {

#ifdef VK_THREAD_SANITIZER
void TsanRelease(void* addr) { __tsan_release(addr); }
void TsanAcquire(void* addr) { __tsan_acquire(addr); }
#else
void TsanRelease(void*) {}
void TsanAcquire(void*) {}
#endif

// One row of the handle table. Class and title are copied here so FindWindowA can read them from any thread.
struct ThreadQueue;

struct Entry {
  CWnd* wnd = nullptr;
  wndlayer::Receiver* receiver = nullptr;
  std::shared_ptr<ThreadQueue> queue;
  std::thread::id thread;
  std::string className;
  std::string title;
};

// The table of live windows. Recursive because an undeliverable payload's release may post again while a
// post still holds the lock (Qt deletes an event at once when its thread is gone). Never destroyed, so windows
// that outlive main cannot reach a dead table.
struct Table {
  std::recursive_mutex mu;
  std::unordered_map<std::uintptr_t, Entry> rows;
  std::uintptr_t next = 1;
};
Table& TheTable() {
  static Table* table = new Table;
  return *table;
}

std::uintptr_t Key(HWND h) { return reinterpret_cast<std::uintptr_t>(h); }

// The posted messages of one thread, in the order they were posted (to any of its windows). Posting pushes
// under a mutex and wakes the thread's loop only when no pump event is waiting, so a burst of posts costs one
// wake-up; the pump then delivers them in order. Within the restricted wait and after the loop's quit the
// pump leaves them queued.
struct QueuedMessage {
  HWND hwnd = nullptr;  // null: an action of the layer (the quit of PostQuitMessage)
  UINT msg = 0;
  WPARAM wp = 0;
  LPARAM lp = 0;
  std::function<void()> release;
  std::function<void()> action;
  // The payload is lent to the handler: released after the call, as a sent message's lives only for it.
  bool lent = false;
};

class Pump;

struct ThreadQueue {
  std::mutex mu;
  std::deque<QueuedMessage> items;
  bool eventQueued = false;  // a pump event sits in Qt's queue
  Pump* pump = nullptr;      // lives on the thread; null once the thread ended
  std::thread::id thread;
  size_t highWater = 0;      // the most messages that ever waited at once
  size_t loggedHigh = 0;     // the last high a log line reported
  // Messages sent from other threads that wait for this thread (their events count themselves out).
  std::shared_ptr<std::atomic<int>> sentWaiting = std::make_shared<std::atomic<int>>(0);

  ThreadQueue() = default;
  ThreadQueue(const ThreadQueue&) = delete;
  ThreadQueue& operator=(const ThreadQueue&) = delete;
  // What is still queued when the queue goes can never be delivered: its payloads are freed.
  ~ThreadQueue() {
    for (QueuedMessage& item : items)
      if (item.release) item.release();
  }
};

// How many posted messages one pump event delivers before letting other events (input, paints) in.
constexpr int kPumpBatch = 256;
// A queue's new high is logged from this many waiting messages on, each time it doubles, so a feed that
// outruns its receiver shows in the log without a line per message.
constexpr size_t kQueueLogFirst = 256;

std::mutex g_queueLogMu;
std::function<void(const std::string&)> g_queueLogHook;

void LogQueueHigh(std::thread::id thread, size_t high) {
  std::ostringstream line;
  line << "posted-message queue of thread " << thread << " reached a new high of " << high << " messages";
  std::function<void(const std::string&)> hook;
  {
    std::lock_guard<std::mutex> lock(g_queueLogMu);
    hook = g_queueLogHook;
  }
  if (hook) {
    hook(line.str());
  } else {
    std::fprintf(stderr, "%s\n", line.str().c_str());
  }
}

// Queues an item (q.mu held) and keeps the high-water mark. Returns the high to log (0: none), for the caller
// to log once it released its locks.
size_t PushLocked(ThreadQueue& q, QueuedMessage item) {
  q.items.push_back(std::move(item));
  const size_t n = q.items.size();
  if (n <= q.highWater) return 0;
  q.highWater = n;
  if (n < kQueueLogFirst || n < 2 * q.loggedHigh) return 0;
  q.loggedHigh = n;
  return n;
}

// The modifier keys as the keyboard input taken by this thread left them.
thread_local bool t_shiftDown = false;
thread_local bool t_controlDown = false;
thread_local bool t_altDown = false;

void NoteKeyMessage(UINT message, WPARAM key) {
  const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
  if (!down && message != WM_KEYUP && message != WM_SYSKEYUP) return;
  if (key == VK_SHIFT) t_shiftDown = down;
  if (key == VK_CONTROL) t_controlDown = down;
  if (key == VK_MENU) t_altDown = down;
  if (key == VK_CAPITAL && down) wndlayer::NoteCapsLockPress();
}

// Key and mouse events carry the modifiers held at that moment, even those pressed while another program had
// the keyboard, so the key state follows them as Windows' asynchronous state does.
void NoteHeldModifiers(Qt::KeyboardModifiers mods) {
  t_shiftDown = (mods & Qt::ShiftModifier) != 0;
  t_controlDown = (mods & Qt::ControlModifier) != 0;
  t_altDown = (mods & Qt::AltModifier) != 0;
}

thread_local int t_restricted = 0;
// Set between the quit of CWinApp::Run's loop and the loop's return: like messages behind WM_QUIT, posted
// messages wait for a later loop.
thread_local bool t_quitting = false;
// Actions held back by the restricted wait (second-instance requests, signals).
thread_local std::deque<std::function<void()>> t_deferred;

// The calling thread's queue once it has one (MyQueue makes it).
thread_local ThreadQueue* t_queue = nullptr;

void DrainQueue(ThreadQueue& q, int maxItems);

class Pump : public QObject {
 public:
  explicit Pump(ThreadQueue* q) : q_(q) {}
  bool event(QEvent* e) override {
    wndlayer::TakeOver(e);
    if (e->type() != wndlayer::kPumpEvent) return QObject::event(e);
    {
      std::lock_guard<std::mutex> lock(q_->mu);
      q_->eventQueued = false;
    }
    DrainQueue(*q_, kPumpBatch);
    return true;
  }

 private:
  ThreadQueue* q_;
};

// Posts a pump event unless one is waiting already. Called with q.mu held.
void SchedulePumpLocked(ThreadQueue& q) {
  if (q.eventQueued || !q.pump) return;
  q.eventQueued = true;
  wndlayer::PostLayerEvent(q.pump, new QEvent(wndlayer::kPumpEvent));
}

// Holds a thread's queue for the thread's life. Its end deletes the pump and lets go of the queue (freeing
// what can no longer be delivered); windows of the thread still in the table keep the queue until they go.
struct QueueHolder {
  std::shared_ptr<ThreadQueue> queue;
  ~QueueHolder() {
    t_queue = nullptr;
    if (!queue) return;
    Pump* pump = nullptr;
    {
      std::lock_guard<std::mutex> lock(queue->mu);
      pump = std::exchange(queue->pump, nullptr);
    }
    delete pump;
  }
};

// The calling thread's queue, made on first use (its pump lives on this thread).
const std::shared_ptr<ThreadQueue>& MyQueue() {
  // Qt's own data of the thread must outlive the holder, whose end deletes the pump: asking for the current
  // thread makes that data before the holder is made, so it ends after it.
  QThread::currentThread();
  thread_local QueueHolder holder;
  if (!holder.queue) {
    holder.queue = std::make_shared<ThreadQueue>();
    holder.queue->thread = std::this_thread::get_id();
    holder.queue->pump = new Pump(holder.queue.get());
    t_queue = holder.queue.get();
  }
  return holder.queue;
}

void DrainQueue(ThreadQueue& q, int maxItems) {
  for (int n = 0;; ++n) {
    QueuedMessage item;
    {
      std::lock_guard<std::mutex> lock(q.mu);
      if (t_restricted > 0 || t_quitting || q.items.empty()) return;
      if (n == maxItems) {
        SchedulePumpLocked(q);
        return;
      }
      item = std::move(q.items.front());
      q.items.pop_front();
      // A modal loop inside the handler must still get the messages behind this one.
      if (!q.items.empty()) SchedulePumpLocked(q);
    }
    if (!item.hwnd) {
      if (item.action) item.action();
      continue;
    }
    CWnd* wnd = CWnd::FromHandle(item.hwnd);
    if (!wnd) {
      if (item.release) item.release();
      continue;
    }
    if (item.msg == WM_MOUSEMOVE) {
      // Mouse moves are no message for the windows' filters, but a modal loop's filter sees them.
      MSG msg{item.hwnd, item.msg, item.wp, item.lp};
      if (wndlayer::OfferModalFilter(&msg)) {
        if (item.release) item.release();
        continue;
      }
      wnd = CWnd::FromHandle(item.hwnd);
      if (!wnd) continue;
    }
    if (CWnd::IsPreTranslated(item.msg)) {
      NoteKeyMessage(item.msg, item.wp);
      // Input taken from the queue is offered to the windows it lies in first, as the message loop does.
      MSG msg{item.hwnd, item.msg, item.wp, item.lp};
      const BOOL consumed = CWnd::WalkPreTranslateTree(&msg);
      wnd = CWnd::FromHandle(item.hwnd);
      if (consumed || !wnd) {
        if (item.release) item.release();
        continue;
      }
      item.msg = msg.message;
      item.wp = msg.wParam;
      item.lp = msg.lParam;
    }
    // Delivered: the handler owns the payload now, unless it was only lent for the call.
    std::function<void()> afterCall = item.lent ? std::move(item.release) : std::function<void()>{};
    item.release = nullptr;
    wnd->WindowProc(item.msg, item.wp, item.lp);
    if (afterCall) afterCall();
  }
}

// Takes the queued messages of a window out of its thread's queue and frees their payloads.
void PurgeQueued(const std::shared_ptr<ThreadQueue>& q, HWND h) {
  if (!q) return;
  std::vector<std::function<void()>> releases;
  {
    std::lock_guard<std::mutex> lock(q->mu);
    for (auto it = q->items.begin(); it != q->items.end();) {
      if (it->hwnd == h) {
        if (it->release) releases.push_back(std::move(it->release));
        it = q->items.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (auto& r : releases) r();
}

// Makes sure queued messages of this thread get a pump event.
void KickMyQueue() {
  if (!t_queue) return;
  std::lock_guard<std::mutex> lock(t_queue->mu);
  if (!t_queue->items.empty()) SchedulePumpLocked(*t_queue);
}

// The paint in progress on this thread: WM_PAINT's default handling draws into this DC.
thread_local CWnd* t_paintWnd = nullptr;
thread_local std::vector<const std::function<bool(MSG*)>*> t_modalFilters;
thread_local std::function<bool(MSG*)> t_keyHook;
thread_local CDC* t_paintDC = nullptr;

std::mutex g_wakeMu;
std::condition_variable g_wakeCv;
std::uint64_t g_wakeGeneration = 0;

bool IsGuiApp() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// F10 and keys pressed with Alt are system keys (WM_SYSKEYDOWN, WM_SYSKEYUP), which type no characters.
bool IsSystemKey(const QKeyEvent* e, UINT vk) { return vk == VK_F10 || (e->modifiers() & Qt::AltModifier); }
// lParam bit 29 of a key message: Alt was held.
constexpr LPARAM kKeyAltContext = LPARAM(1) << 29;

UINT MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
  UINT f = 0;
  if (buttons & Qt::LeftButton) f |= MK_LBUTTON;
  if (buttons & Qt::RightButton) f |= MK_RBUTTON;
  if (buttons & Qt::MiddleButton) f |= MK_MBUTTON;
  if (mods & Qt::ShiftModifier) f |= MK_SHIFT;
  if (mods & Qt::ControlModifier) f |= MK_CONTROL;
  return f;
}


}  // namespace

// ---- the layer's machinery ----

namespace wndlayer {

UINT VirtualKey(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return VK_F1 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_ScrollLock: return VK_SCROLL;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Slash:
    case Qt::Key_Question: return VK_OEM_2;
    default: return 0;
  }
}

UINT VirtualKeyOf(int key, Qt::KeyboardModifiers mods) {
  if (mods & Qt::KeypadModifier) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return VK_NUMPAD0 + static_cast<UINT>(key - Qt::Key_0);
    switch (key) {
      case Qt::Key_Asterisk: return VK_MULTIPLY;
      case Qt::Key_Plus: return VK_ADD;
      case Qt::Key_Minus: return VK_SUBTRACT;
      case Qt::Key_Period:
      case Qt::Key_Comma: return VK_DECIMAL;
      case Qt::Key_Slash: return VK_DIVIDE;
      default: break;
    }
  }
  return VirtualKey(key);
}

void PostLayerEvent(QObject* receiver, QEvent* event, int priority) {
  TsanRelease(event);
  QCoreApplication::postEvent(receiver, event, priority);
}

void TakeOver(QEvent* event) { TsanAcquire(event); }

MSG KeyMessageOf(HWND target, const QKeyEvent* e) {
  const bool down = e->type() == QEvent::KeyPress;
  const UINT vk = VirtualKeyOf(e->key(), e->modifiers());
  NoteHeldModifiers(e->modifiers());
  NoteKeyMessage(down ? WM_KEYDOWN : WM_KEYUP, vk);
  if (vk == 0) return MSG{target, 0, 0, 0};
  const bool system = IsSystemKey(e, vk);
  // The key data as Windows gives it: a repeat count of 1, bit 30 the previous state, bit 31 a release.
  LPARAM info = 1;
  if (!down) info |= (LPARAM(1) << 30) | (LPARAM(1) << 31);
  if (down && e->isAutoRepeat()) info |= LPARAM(1) << 30;
  if (e->modifiers() & Qt::AltModifier) info |= kKeyAltContext;
  const UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  return MSG{target, message, vk, info};
}

bool OfferForeignKey(CWnd* target, const QKeyEvent* e) {
  if (target == nullptr || target->GetSafeHwnd() == nullptr) return false;
  if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
  MSG key = KeyMessageOf(target->GetSafeHwnd(), e);
  return key.message != 0 && CWnd::WalkPreTranslateTree(&key) != FALSE;
}

void WakeWaiters() {
  {
    std::lock_guard<std::mutex> lock(g_wakeMu);
    ++g_wakeGeneration;
  }
  g_wakeCv.notify_all();
}

bool Receiver::event(QEvent* e) {
  TakeOver(e);
  if (e->type() == kSentEvent) {
    auto* se = static_cast<SentEvent*>(e);
    se->Taken();
    if (!wnd_) return true;
    ++busy_;
    const LRESULT r = wnd_->WindowProc(se->msg, se->wp, se->lp);
    --busy_;
    se->sync->Finish(r);
    return true;
  }
  return QObject::event(e);
}

void Receiver::timerEvent(QTimerEvent* e) {
  // Windows makes WM_TIMER only when nothing else is waiting; a tick that falls in the restricted wait is
  // simply skipped, as a coalesced timer would be.
  if (!wnd_ || t_restricted > 0 || t_quitting) return;
  WndImpl* d = WndImpl::Of(wnd_);
  for (const auto& [id, qtId] : d->timers) {
    if (qtId == e->timerId()) {
      ++busy_;
      wnd_->WindowProc(WM_TIMER, id, 0);
      --busy_;
      return;
    }
  }
}

bool MainInvoker::event(QEvent* e) {
  TakeOver(e);
  if (e->type() == kCallEvent) {
    auto* ce = static_cast<CallEvent*>(e);
    const LRESULT r = ce->fn();
    ce->sync->Finish(r);
    return true;
  }
  return QObject::event(e);
}

LRESULT CallOnMainThread(std::function<LRESULT()> fn) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() == app->thread()) return fn();
  static std::mutex mu;
  static MainInvoker* invoker = nullptr;
  {
    std::lock_guard<std::mutex> lock(mu);
    if (!invoker) {
      invoker = new MainInvoker;
      invoker->moveToThread(app->thread());
    }
  }
  auto sync = std::make_shared<CallSync>();
  PostLayerEvent(invoker, new CallEvent(std::move(fn), sync), Qt::HighEventPriority);
  WakeWaiters();
  return sync->Wait();
}

void EnterRestricted() { ++t_restricted; }
void SetQuitting(bool quitting) {
  t_quitting = quitting;
  if (!quitting) KickMyQueue();
}

void LeaveRestricted() {
  if (--t_restricted > 0) return;
  // What was held back is handled by the loop, in order: the posted messages first, then the held-back
  // actions. Never from here, so the caller of the wait (a SendMessage, say) sees no handler re-entered.
  if (!t_deferred.empty()) {
    const std::shared_ptr<ThreadQueue>& q = MyQueue();
    size_t high = 0;
    {
      std::lock_guard<std::mutex> lock(q->mu);
      while (!t_deferred.empty()) {
        high = std::max(high, PushLocked(*q, QueuedMessage{nullptr, 0, 0, 0, {}, std::move(t_deferred.front())}));
        t_deferred.pop_front();
      }
    }
    if (high) LogQueueHigh(q->thread, high);
  }
  KickMyQueue();
}

// Waits until woken by a cross-thread call or the slice ends.
void WaitForWake(int sliceMs) {
  std::unique_lock<std::mutex> lock(g_wakeMu);
  const std::uint64_t gen = g_wakeGeneration;
  g_wakeCv.wait_for(lock, std::chrono::milliseconds(sliceMs), [gen] { return g_wakeGeneration != gen; });
}

}  // namespace wndlayer

bool IsInRestrictedWait() { return t_restricted > 0; }

void RunAfterRestrictedWait(std::function<void()> action) {
  if (t_restricted > 0) {
    t_deferred.push_back(std::move(action));
  } else {
    action();
  }
}

// ---- the widget of visible windows ----

LRESULT WndWidget::Forward(UINT msg, WPARAM wp, LPARAM lp) {
  if (!owner_) return 0;
  return owner_->WindowProc(msg, wp, lp);
}

bool WndWidget::event(QEvent* e) {
  // A deferred delete ends this object inside the call: nothing may be touched after it.
  if (e->type() == QEvent::DeferredDelete) return QWidget::event(e);
  ++busy_;
  bool r = false;
  if (e->type() == QEvent::KeyPress && IsFocusKey(static_cast<QKeyEvent*>(e))) {
    // Qt moves the focus on Tab before the window hears the key; the windows around it are offered the key
    // first, as the message loop does, and only a key nobody took moves the focus.
    auto* key = static_cast<QKeyEvent*>(e);
    const UINT vk = wndlayer::VirtualKeyOf(key->key(), key->modifiers());
    NoteModifiers(key, vk, true);
    MSG m{owner_ ? owner_->GetSafeHwnd() : nullptr, WM_KEYDOWN, vk, 1};
    if (owner_ && CWnd::WalkPreTranslateTree(&m)) {
      r = true;
    } else if (owner_ && (owner_->WindowProc(WM_GETDLGCODE, vk, 0) & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) != 0) {
      // The window keeps the Tab key for itself: it hears it, the focus stays.
      owner_->WindowProc(WM_KEYDOWN, vk, 1);
      r = true;
    } else {
      tabOffered_ = true;
      r = QWidget::event(e);
      tabOffered_ = false;
    }
  } else {
    r = QWidget::event(e);
    if (e->type() == QEvent::Leave && owner_) wndlayer::NotifyMouseLeave(owner_);
    const QEvent::Type type = e->type();
    if ((type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) && owner_ && isWindow())
      wndlayer::NoteTopLevelGeometry(owner_);
  }
  --busy_;
  return r;
}

bool WndWidget::IsFocusKey(const QKeyEvent* e) {
  return (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) &&
         !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

void WndWidget::paintEvent(QPaintEvent* e) {
  if (!owner_) return;
  QPainter painter(this);
  auto impl = std::make_unique<DCImpl>();
  impl->painter = &painter;
  impl->paintBox = e->rect();
  CDC dc(std::move(impl));
  CWnd* oldWnd = std::exchange(t_paintWnd, owner_);
  CDC* oldDC = std::exchange(t_paintDC, &dc);
  Forward(WM_PAINT, 0, 0);
  t_paintWnd = oldWnd;
  t_paintDC = oldDC;
  // A tracker on the screen DC stays over the window whatever the window painted under it.
  wndlayer::PaintScreenInversions(this, &painter);
}

void WndWidget::resizeEvent(QResizeEvent*) {
  const UINT type = isMinimized() ? SIZE_MINIMIZED : isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
  Forward(WM_SIZE, type, MAKELPARAM(width(), height()));
}

void WndWidget::moveEvent(QMoveEvent*) {
  if (!isWindow()) return;
  const QPoint origin = mapToGlobal(QPoint(0, 0));
  Forward(WM_MOVE, 0, MAKELPARAM(origin.x(), origin.y()));
}

bool WndWidget::Input(UINT msg, WPARAM wp, LPARAM lp) {
  if (!owner_) return false;
  MSG m{owner_->GetSafeHwnd(), msg, wp, lp};
  // A Tab key already offered by event() is not offered twice.
  const bool offered = tabOffered_ && msg == WM_KEYDOWN && wp == VK_TAB;
  // The window may go while the windows around it look at the message: then nothing is dispatched.
  if ((!offered && CWnd::WalkPreTranslateTree(&m)) || !owner_) return false;
  owner_->WindowProc(m.message, m.wParam, m.lParam);
  return true;
}

void WndWidget::SetCursorFor(UINT mouseMessage) {
  // A window holding the capture keeps its cursor, as Windows sends no WM_SETCURSOR then.
  if (!owner_ || wndlayer::CaptureWindow() != nullptr) return;
  const HWND h = owner_->GetSafeHwnd();
  owner_->WindowProc(WM_SETCURSOR, reinterpret_cast<WPARAM>(h), MAKELPARAM(HTCLIENT, mouseMessage));
}

// The client point of a mouse event, kept inside the cursor clip the way the confined pointer would be.
static LPARAM ClientMousePos(QWidget* widget, const QMouseEvent* e) {
  QPoint at = e->position().toPoint();
  const QPoint global = widget->mapToGlobal(at);
  const QPoint clipped = wndlayer::ClampToCursorClip(global);
  if (clipped != global) at = widget->mapFromGlobal(clipped);
  return MAKELPARAM(at.x(), at.y());
}

void WndWidget::mousePressEvent(QMouseEvent* e) {
  NoteHeldModifiers(e->modifiers());
  if (owner_) wndlayer::SetMouseWindow(owner_->GetSafeHwnd());
  const LPARAM pos = ClientMousePos(this, e);
  const UINT flags = MouseFlags(e->buttons(), e->modifiers());
  UINT msg = 0;
  if (e->button() == Qt::LeftButton) msg = WM_LBUTTONDOWN;
  if (e->button() == Qt::RightButton) msg = WM_RBUTTONDOWN;
  if (e->button() == Qt::MiddleButton) msg = WM_MBUTTONDOWN;
  if (msg == 0) return;
  SetCursorFor(msg);
  Input(msg, flags, pos);
}

void WndWidget::mouseReleaseEvent(QMouseEvent* e) {
  NoteHeldModifiers(e->modifiers());
  const LPARAM pos = ClientMousePos(this, e);
  const UINT flags = MouseFlags(e->buttons(), e->modifiers());
  if (e->button() == Qt::LeftButton) Input(WM_LBUTTONUP, flags, pos);
  if (e->button() == Qt::RightButton) Input(WM_RBUTTONUP, flags, pos);
  if (e->button() == Qt::MiddleButton) Input(WM_MBUTTONUP, flags, pos);
}

void WndWidget::mouseDoubleClickEvent(QMouseEvent* e) {
  NoteHeldModifiers(e->modifiers());
  const LPARAM pos = MAKELPARAM(e->position().toPoint().x(), e->position().toPoint().y());
  const UINT flags = MouseFlags(e->buttons(), e->modifiers());
  if (e->button() == Qt::LeftButton) Input(WM_LBUTTONDBLCLK, flags, pos);
  if (e->button() == Qt::RightButton) Input(WM_RBUTTONDBLCLK, flags, pos);
}

void WndWidget::mouseMoveEvent(QMouseEvent* e) {
  NoteHeldModifiers(e->modifiers());
  if (owner_) wndlayer::SetMouseWindow(owner_->GetSafeHwnd());
  MSG m{owner_ ? owner_->GetSafeHwnd() : nullptr, WM_MOUSEMOVE, MouseFlags(e->buttons(), e->modifiers()),
        ClientMousePos(this, e)};
  // A modal loop's filter that takes the move also sets the cursor itself.
  if (owner_ && wndlayer::OfferModalFilter(&m)) return;
  SetCursorFor(WM_MOUSEMOVE);
  Forward(WM_MOUSEMOVE, m.wParam, m.lParam);
}

void WndWidget::wheelEvent(QWheelEvent* e) {
  NoteHeldModifiers(e->modifiers());
  const auto delta = static_cast<short>(e->angleDelta().y());
  const QPoint global = e->globalPosition().toPoint();
  Forward(WM_MOUSEWHEEL, MAKELONG(static_cast<WORD>(MouseFlags(e->buttons(), e->modifiers())), static_cast<WORD>(delta)),
          MAKELPARAM(global.x(), global.y()));
}

void WndWidget::NoteModifiers(const QKeyEvent* e, UINT vk, bool down) {
  NoteHeldModifiers(e->modifiers());
  NoteKeyMessage(down ? WM_KEYDOWN : WM_KEYUP, vk);
}

void WndWidget::keyPressEvent(QKeyEvent* e) {
  const MSG key = wndlayer::KeyMessageOf(nullptr, e);
  const UINT vk = static_cast<UINT>(key.wParam);
  const bool system = key.message == WM_SYSKEYDOWN;
  const LPARAM info = key.lParam;
  // A key a window consumed before dispatch types nothing, as the message loop then never translates it.
  if (key.message != 0 && !Input(key.message, key.wParam, key.lParam)) return;
  if (!owner_ || system) return;
  // A key that types several characters at once (a composed sequence) gives one WM_CHAR each.
  const bool controlKey = vk == VK_RETURN || vk == VK_BACK || vk == VK_TAB || vk == VK_ESCAPE;
  for (const char32_t cp : e->text().toUcs4()) {
    if (controlKey || QChar::isPrint(cp)) Input(WM_CHAR, cp, info);
  }
}

void WndWidget::inputMethodEvent(QInputMethodEvent* e) {
  // Text an input method commits (a Chinese character chosen from its candidates) reaches the window as it
  // would on Windows: one WM_CHAR per character, here carrying the Unicode code point.
  for (const char32_t cp : e->commitString().toUcs4()) {
    if (QChar::isPrint(cp)) Input(WM_CHAR, cp, 1);
  }
  e->accept();
}

void WndWidget::keyReleaseEvent(QKeyEvent* e) {
  const MSG key = wndlayer::KeyMessageOf(nullptr, e);
  if (key.message != 0) Input(key.message, key.wParam, key.lParam);
}

void WndWidget::focusInEvent(QFocusEvent*) { Forward(WM_SETFOCUS, 0, 0); }
void WndWidget::focusOutEvent(QFocusEvent*) { Forward(WM_KILLFOCUS, 0, 0); }

void WndWidget::closeEvent(QCloseEvent* e) {
  // The window decides: OnClose destroys it by default, a frame may ask first.
  e->ignore();
  Forward(WM_CLOSE, 0, 0);
}

// ---- CWnd ----

CWnd::CWnd() : m_impl(std::make_unique<WndImpl>()) { m_impl->self = this; }

CWnd::~CWnd() {
  // Handlers of derived classes are gone by now; this only releases the handle and the widget.
  if (m_hWnd && m_impl->thread == std::this_thread::get_id()) DestroyWindow();
  if (!m_hWnd) return;
  // Destroyed on another thread than its own (a mistake, but never a dangling handle): retire the handle and
  // leave the receiver to its thread.
  std::shared_ptr<ThreadQueue> queue;
  {
    Table& t = TheTable();
    std::lock_guard<std::recursive_mutex> lock(t.mu);
    auto it = t.rows.find(Key(m_hWnd));
    if (it != t.rows.end()) {
      queue = it->second.queue;
      t.rows.erase(it);
    }
  }
  PurgeQueued(queue, m_hWnd);
  if (m_impl->receiver) {
    m_impl->receiver->Detach();
    m_impl->receiver->deleteLater();
  }
  m_hWnd = nullptr;
}

BOOL CWnd::CreateEx(DWORD exStyle, const std::string& className, const std::string& windowName, DWORD style,
                    const CRect& rect, CWnd* parent, UINT id, void* createParam) {
  return CreateInternal(exStyle, className, windowName, style, rect, parent, id, createParam, false);
}

BOOL CWnd::Create(const std::string& className, const std::string& windowName, DWORD style, const CRect& rect,
                  CWnd* parent, UINT id, void* createParam) {
  return CreateInternal(0, className, windowName, style, rect, parent, id, createParam, false);
}

BOOL CWnd::CreateHidden(const std::string& className, const std::string& windowName, CWnd* parent, UINT id) {
  return CreateInternal(0, className, windowName, parent ? WS_CHILD : 0, CRect(), parent, id, nullptr, true);
}

BOOL CWnd::CreateInternal(DWORD exStyle, const std::string& className, const std::string& windowName, DWORD style,
                          const CRect& rect, CWnd* parent, UINT id, void* createParam, bool messageOnly) {
  if (m_hWnd) return FALSE;
  if (parent && !parent->m_hWnd) return FALSE;
  WndImpl* d = m_impl.get();
  *d = WndImpl{};
  d->self = this;
  d->className = className;
  d->title = windowName;
  d->style = style;
  d->exStyle = exStyle;
  d->id = static_cast<int>(id);
  d->parent = parent;
  d->rect = rect;
  d->thread = std::this_thread::get_id();
  // Widgets exist only on the Qt application's thread: a window made by another thread is message-only.
  const bool guiThread = IsGuiApp() && QThread::currentThread() == QCoreApplication::instance()->thread();
  d->messageOnly = messageOnly || !guiThread || (parent && parent->IsMessageOnly() && (style & WS_CHILD));
  d->receiver = new wndlayer::Receiver(this);
  {
    Table& t = TheTable();
    std::lock_guard<std::recursive_mutex> lock(t.mu);
    m_hWnd = reinterpret_cast<HWND>(t.next++);
    t.rows[Key(m_hWnd)] = Entry{this, d->receiver, MyQueue(), d->thread, className, windowName};
  }
  if (parent) WndImpl::Of(parent)->children.push_back(this);
  if (!d->messageOnly) {
    QWidget* parentWidget = parent ? WndImpl::Of(parent)->widget : nullptr;
    Qt::WindowFlags flags;
    if (!(style & WS_CHILD) || !parentWidget) {
      flags = Qt::Window;
      if (!(style & WS_CAPTION) && (style & WS_POPUP)) flags |= Qt::FramelessWindowHint;
      if (exStyle & WS_EX_TOPMOST) flags |= Qt::WindowStaysOnTopHint;
      if (exStyle & WS_EX_TOOLWINDOW) flags |= Qt::Tool;
    }
    d->widget = new WndWidget(this, parentWidget, flags);
    wndlayer::PlaceWindow(this, rect);
    d->widget->setWindowTitle(QString::fromStdString(windowName));
    d->widget->setEnabled(!(style & WS_DISABLED));
    d->widget->setFocusPolicy(Qt::StrongFocus);
    d->widget->setMouseTracking(true);  // windows hear the mouse move without a button held, as Win32 windows do
    d->widget->setAttribute(Qt::WA_InputMethodEnabled);  // typed Chinese arrives through the input method
  }
  CREATESTRUCT cs;
  cs.lpCreateParams = createParam;
  cs.hwndParent = parent ? parent->m_hWnd : nullptr;
  cs.id = id;
  cs.x = rect.left;
  cs.y = rect.top;
  cs.cx = rect.Width();
  cs.cy = rect.Height();
  cs.style = style;
  cs.exStyle = exStyle;
  cs.name = windowName;
  cs.className = className;
  if (WindowProc(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow();
    return FALSE;
  }
  if (m_hWnd && (style & WS_VISIBLE)) ShowWindow(SW_SHOW);
  return m_hWnd != nullptr;
}

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  WndImpl* d = m_impl.get();
  if (d->thread != std::this_thread::get_id()) return FALSE;
  const HWND h = m_hWnd;
  WindowProc(WM_DESTROY, 0, 0);
  if (!m_hWnd) return TRUE;  // destroyed again from inside OnDestroy
  if (wndlayer::CaptureWindow() == h) ReleaseCapture();  // a gone window must not keep the mouse
  const std::vector<CWnd*> kids = d->children;
  for (CWnd* child : kids) {
    if (child->m_hWnd) child->DestroyWindow();
  }
  d->children.clear();
  if (d->parent) {
    auto& siblings = WndImpl::Of(d->parent)->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  std::shared_ptr<ThreadQueue> queue;
  {
    Table& t = TheTable();
    std::lock_guard<std::recursive_mutex> lock(t.mu);
    auto it = t.rows.find(Key(h));
    if (it != t.rows.end()) {
      queue = it->second.queue;
      t.rows.erase(it);
    }
  }
  // From here no thread can queue anything for the window; drop what is queued (freeing payloads).
  wndlayer::Receiver* receiver = std::exchange(d->receiver, nullptr);
  for (const auto& [id, qtId] : d->timers) receiver->killTimer(qtId);
  d->timers.clear();
  receiver->Detach();
  PurgeQueued(queue, h);
  QCoreApplication::removePostedEvents(receiver, 0);
  if (receiver->Busy()) {
    receiver->deleteLater();
  } else {
    delete receiver;
  }
  if (WndWidget* widget = std::exchange(d->widget, nullptr)) {
    widget->Detach();
    widget->hide();
    if (widget->Busy()) {
      widget->deleteLater();
    } else {
      delete widget;
    }
  }
  m_hWnd = nullptr;
  wndlayer::OnWindowDestroyed(this);
  PostNcDestroy();
  return TRUE;
}

CWnd* CWnd::FromHandle(HWND hwnd) {
  if (!hwnd) return nullptr;
  Table& t = TheTable();
  std::lock_guard<std::recursive_mutex> lock(t.mu);
  auto it = t.rows.find(Key(hwnd));
  return it == t.rows.end() ? nullptr : it->second.wnd;
}

CWnd* CWnd::GetParent() const { return m_hWnd ? m_impl->parent : nullptr; }

CWnd* CWnd::SetParent(CWnd* parent) {
  WndImpl* d = m_impl.get();
  if (!m_hWnd || parent == nullptr || !parent->m_hWnd || d->parent == nullptr || !(d->style & WS_CHILD)) return nullptr;
  if (d->thread != std::this_thread::get_id() || WndImpl::Of(parent)->thread != d->thread) return nullptr;
  if (d->messageOnly != parent->IsMessageOnly()) return nullptr;
  for (CWnd* up = parent; up != nullptr; up = WndImpl::Of(up)->parent)
    if (up == this) return nullptr;  // a window cannot live inside itself
  CWnd* previous = d->parent;
  if (previous == parent) return previous;
  auto& siblings = WndImpl::Of(previous)->children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  WndImpl::Of(parent)->children.push_back(this);
  d->parent = parent;
  if (d->widget != nullptr) {
    // Qt hides a widget it moves to another parent; a Win32 child keeps its shown state.
    const bool shown = !d->widget->isHidden();
    const QRect geometry = d->widget->geometry();
    d->widget->setParent(WndImpl::Of(parent)->widget);
    d->widget->setGeometry(geometry);
    if (shown) d->widget->show();
  }
  return previous;
}
int CWnd::GetDlgCtrlID() const { return m_impl->id; }
void CWnd::SetDlgCtrlID(int id) { m_impl->id = id; }
std::string CWnd::GetClassName() const { return m_impl->className; }
DWORD CWnd::GetStyle() const { return m_impl->style; }
bool CWnd::IsMessageOnly() const { return m_impl->messageOnly; }

QPainter* DCPainter(DCImpl* d);

BOOL CWnd::DrawImageInto(CDC* dc, int x, int y) {
  QWidget* widget = m_impl->widget;
  QPainter* painter = dc != nullptr ? DCPainter(dc->Impl()) : nullptr;
  if (widget == nullptr || painter == nullptr || widget->width() <= 0 || widget->height() <= 0) return FALSE;
  // The toolkit's own controls in the window have no paint of ours: the picture is the one it renders.
  QImage picture(widget->size(), QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  widget->render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  painter->drawImage(QPoint(x, y), picture);
  return TRUE;
}

void CWnd::PrintInto(CDC* dc, LPARAM flags) {
  if (dc == nullptr || GetSafeHwnd() == nullptr) return;
  if ((flags & PRF_CHECKVISIBLE) != 0 && !IsWindowVisible()) return;
  if ((flags & PRF_CLIENT) != 0) {
    // A control shows what its toolkit draws; any other window paints as it does on screen.
    if (auto* control = dynamic_cast<CDlgControl*>(this))
      control->Printing(dc, 1, 0, 0);
    else
      OnPaint(*dc);
  }
  if ((flags & PRF_CHILDREN) == 0) return;
  CRect mine;
  GetWindowRect(&mine);
  const std::vector<CWnd*> children = m_impl->children;
  for (CWnd* child : children) {
    if (child == nullptr || child->GetSafeHwnd() == nullptr || !child->IsWindowVisible()) continue;
    CRect place;
    child->GetWindowRect(&place);
    const CPoint before = dc->OffsetViewportOrg(place.left - mine.left, place.top - mine.top);
    child->SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(dc), (flags & ~PRF_CHECKVISIBLE) | PRF_CLIENT);
    dc->SetViewportOrg(before.x, before.y);
  }
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  const UINT flags = static_cast<UINT>(wParam);
  switch (message) {
    case WM_CREATE:
      return OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));
    case WM_DESTROY:
      OnDestroy();
      return 0;
    case WM_CLOSE:
      OnClose();
      return 0;
    case WM_TIMER:
      OnTimer(wParam);
      return 0;
    case WM_COMMAND:
      if (OnCommand(wParam, lParam)) return 0;
      break;
    case WM_ROUTECOMMAND:
      return OnCommand(wParam, lParam) ? 1 : 0;
    case WM_NOTIFY: {
      LRESULT result = 0;
      if (OnNotify(wParam, lParam, &result)) return result;
      break;
    }
    case WM_PRINT:
      PrintInto(reinterpret_cast<CDC*>(wParam), lParam);
      return 0;
    case WM_PAINT:
      if (t_paintWnd == this && t_paintDC) {
        OnPaint(*t_paintDC);
      } else if (m_impl->widget) {
        m_impl->widget->repaint();  // paints through the widget, which comes back here with its DC
      }
      return 0;
    case WM_SIZE:
      OnSize(flags, LOWORD(static_cast<std::uintptr_t>(lParam)), HIWORD(static_cast<std::uintptr_t>(lParam)));
      return 0;
    case WM_COPYDATA:
      return OnCopyData(FromHandle(reinterpret_cast<HWND>(wParam)), reinterpret_cast<COPYDATASTRUCT*>(lParam));
    case WM_LBUTTONDOWN: OnLButtonDown(flags, point); return 0;
    case WM_LBUTTONUP: OnLButtonUp(flags, point); return 0;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(flags, point); return 0;
    case WM_RBUTTONDOWN: OnRButtonDown(flags, point); return 0;
    case WM_RBUTTONUP: OnRButtonUp(flags, point); return 0;
    case WM_MOUSEMOVE: OnMouseMove(flags, point); return 0;
    case WM_MOUSEWHEEL:
      return OnMouseWheel(LOWORD(wParam), static_cast<short>(HIWORD(wParam)), point);
    case WM_KEYDOWN:
      OnKeyDown(flags, static_cast<UINT>(lParam & 0xFFFF), static_cast<UINT>((lParam >> 16) & 0xFFFF));
      return 0;
    case WM_KEYUP:
      OnKeyUp(flags, static_cast<UINT>(lParam & 0xFFFF), static_cast<UINT>((lParam >> 16) & 0xFFFF));
      return 0;
    case WM_CHAR:
      OnChar(flags, static_cast<UINT>(lParam & 0xFFFF), static_cast<UINT>((lParam >> 16) & 0xFFFF));
      return 0;
    case WM_SETFOCUS:
      OnSetFocus(FromHandle(reinterpret_cast<HWND>(wParam)));
      return 0;
    case WM_KILLFOCUS:
      OnKillFocus(FromHandle(reinterpret_cast<HWND>(wParam)));
      return 0;
    default:
      break;
  }
  return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A child window that sets no cursor of its own lets its parent decide first, as Windows does.
  if (message == WM_SETCURSOR && (m_impl->style & WS_CHILD) && m_impl->parent != nullptr)
    return m_impl->parent->WindowProc(message, wParam, lParam);
  // A child window without a context menu of its own offers the request to its parent, as Windows does.
  if (message == WM_CONTEXTMENU && (m_impl->style & WS_CHILD) && m_impl->parent != nullptr)
    return m_impl->parent->WindowProc(message, wParam, lParam);
  return 0;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

short GetKeyState(int virtualKey) {
  if (virtualKey == static_cast<int>(VK_CAPITAL)) return IsCapsLockOn() ? 1 : 0;
  bool down = false;
  if (virtualKey == static_cast<int>(VK_SHIFT)) down = t_shiftDown;
  if (virtualKey == static_cast<int>(VK_CONTROL)) down = t_controlDown;
  if (virtualKey == static_cast<int>(VK_MENU)) down = t_altDown;
  return down ? static_cast<short>(0x8000) : 0;
}

short GetAsyncKeyState(int virtualKey) {
  switch (static_cast<UINT>(virtualKey)) {
    case VK_LSHIFT:
    case VK_RSHIFT:
      return GetKeyState(VK_SHIFT);
    case VK_LCONTROL:
    case VK_RCONTROL:
      return GetKeyState(VK_CONTROL);
    case VK_LMENU:
    case VK_RMENU:
      return GetKeyState(VK_MENU);
    default:
      return GetKeyState(virtualKey);
  }
}

bool CWnd::IsPreTranslated(UINT message) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_CHAR:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_CONTEXTMENU:
      return true;
    default:
      return false;
  }
}

void wndlayer::PushModalFilter(const std::function<bool(MSG*)>* filter) { t_modalFilters.push_back(filter); }

void wndlayer::PopModalFilter(const std::function<bool(MSG*)>* filter) {
  const auto it = std::find(t_modalFilters.rbegin(), t_modalFilters.rend(), filter);
  if (it != t_modalFilters.rend()) t_modalFilters.erase(std::next(it).base());
}

namespace {
thread_local std::vector<const std::function<void()>*> t_modalRuns;
}  // namespace

void wndlayer::PushModalRun(const std::function<void()>* cancel) { t_modalRuns.push_back(cancel); }

void wndlayer::PopModalRun(const std::function<void()>* cancel) {
  const auto it = std::find(t_modalRuns.rbegin(), t_modalRuns.rend(), cancel);
  if (it != t_modalRuns.rend()) t_modalRuns.erase(std::next(it).base());
}

int wndlayer::EndModalRuns() {
  // A cancel may pop its run (or others) at once: work on a copy, innermost first.
  const std::vector<const std::function<void()>*> runs = t_modalRuns;
  int ended = 0;
  for (auto it = runs.rbegin(); it != runs.rend(); ++it) {
    if (std::find(t_modalRuns.begin(), t_modalRuns.end(), *it) == t_modalRuns.end()) continue;
    if (*it != nullptr && **it) {
      (**it)();
      ++ended;
    }
  }
  return ended;
}

bool wndlayer::OfferModalFilter(MSG* msg) {
  if (t_modalFilters.empty() || msg == nullptr) return false;
  const std::function<bool(MSG*)>* filter = t_modalFilters.back();
  return filter != nullptr && *filter && (*filter)(msg);
}

void SetThreadKeyHook(std::function<bool(MSG*)> hook) { t_keyHook = std::move(hook); }

BOOL CWnd::WalkPreTranslateTree(MSG* msg) {
  if (msg == nullptr) return FALSE;
  if (t_keyHook && (msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN) && t_keyHook(msg)) return TRUE;
  if (wndlayer::OfferModalFilter(msg)) return TRUE;
  HWND asked = nullptr;
  for (HWND h = msg->hwnd; h != nullptr;) {
    CWnd* wnd = FromHandle(h);
    // Windows of another thread are not this loop's to ask.
    if (wnd == nullptr || wnd->m_impl->thread != std::this_thread::get_id()) return FALSE;
    if (wnd->PreTranslateMessage(msg)) return TRUE;
    asked = h;
    // A filter may destroy windows: the walk goes on only from a window that is still there.
    wnd = FromHandle(h);
    if (wnd == nullptr || !(wnd->m_impl->style & WS_CHILD) || wnd->m_impl->parent == nullptr) break;
    h = wnd->m_impl->parent->m_hWnd;
  }
  // As a thread's message loop does on Windows: the application's main window (which need not hold the target)
  // is offered the message last, once.
  CWnd* main = AfxGetMainWnd();
  if (asked == nullptr || main == nullptr || main->m_hWnd == nullptr || main->m_hWnd == asked) return FALSE;
  if (FromHandle(main->m_hWnd) != main || main->m_impl->thread != std::this_thread::get_id()) return FALSE;
  return main->PreTranslateMessage(msg);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::SendMessage(m_hWnd, message, wParam, lParam);
}
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::PostMessage(m_hWnd, message, wParam, lParam);
}
UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapseMs, void*) { return ::SetTimer(m_hWnd, id, elapseMs); }
BOOL CWnd::KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }

BOOL CWnd::ShowWindow(int cmd) {
  WndImpl* d = m_impl.get();
  const BOOL was = IsWindowVisible();
  if (!m_hWnd) return FALSE;
  if (!d->widget) {
    d->visible = cmd != SW_HIDE;
    return was;
  }
  // As Windows does, the window hears of its own change of visibility before it happens (WM_SHOWWINDOW, wParam
  // the new state, lParam 0).
  // Its own state counts, not whether its parents show it.
  const bool show = cmd != SW_HIDE;
  const bool changes = show == d->widget->isHidden();
  if (changes) SendMessage(WM_SHOWWINDOW, static_cast<WPARAM>(show ? TRUE : FALSE), 0);
  if (!m_hWnd) return was;
  if (show) wndlayer::BeforeShow(this);
  switch (cmd) {
    case SW_HIDE: d->widget->hide(); break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE: d->widget->showMinimized(); break;
    case SW_SHOWMAXIMIZED: d->widget->showMaximized(); break;
    case SW_RESTORE:
    case SW_SHOWNORMAL: d->widget->showNormal(); break;
    default: d->widget->show(); break;
  }
  // And after the change, as SetWindowPos reports it: the place and size stay.
  if (changes && m_hWnd) {
    CRect rect;
    GetWindowRect(&rect);
    WINDOWPOS pos{m_hWnd, nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                  SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW)};
    SendMessage(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
  }
  return was;
}

BOOL CWnd::IsWindowVisible() const {
  if (!m_hWnd) return FALSE;
  return m_impl->widget ? m_impl->widget->isVisible() : m_impl->visible;
}
BOOL CWnd::IsIconic() const { return m_impl->widget && m_impl->widget->isMinimized(); }
BOOL CWnd::IsZoomed() const { return m_impl->widget && m_impl->widget->isMaximized(); }

void CWnd::SetWindowText(const std::string& text) {
  m_impl->title = text;
  if (m_impl->textSink) m_impl->textSink(text);
  if (m_impl->widget) m_impl->widget->setWindowTitle(QString::fromStdString(text));
  if (m_hWnd) {
    Table& t = TheTable();
    std::lock_guard<std::recursive_mutex> lock(t.mu);
    auto it = t.rows.find(Key(m_hWnd));
    if (it != t.rows.end()) it->second.title = text;
  }
}

std::string CWnd::GetWindowText() const { return m_impl->textSource ? m_impl->textSource() : m_impl->title; }

namespace {
CWnd::InvalidateObserver& InvalidateObserverSlot() {
  static CWnd::InvalidateObserver observer;
  return observer;
}
}  // namespace

void CWnd::SetInvalidateObserver(InvalidateObserver observer) { InvalidateObserverSlot() = std::move(observer); }

void CWnd::Invalidate(BOOL erase) { InvalidateRect(nullptr, erase); }

void CWnd::InvalidateRect(const CRect* rect, BOOL) {
  if (!m_impl->widget) return;
  if (rect == nullptr) {
    m_impl->widget->update();
    if (InvalidateObserverSlot()) {
      CRect client;
      GetClientRect(&client);
      InvalidateObserverSlot()(m_hWnd, client);
    }
    return;
  }
  CRect r = *rect;
  r.NormalizeRect();
  if (r.IsRectEmpty()) return;
  m_impl->widget->update(QRect(r.left, r.top, r.Width(), r.Height()));
  if (InvalidateObserverSlot()) InvalidateObserverSlot()(m_hWnd, r);
}

BOOL CWnd::ScrollWindow(int dx, int dy, const CRect* rect, const CRect* clip) {
  WndWidget* widget = m_impl->widget;
  if (!widget || !widget->isVisible()) return FALSE;
  CRect part;
  GetClientRect(&part);
  if (rect != nullptr) part.IntersectRect(part, *rect);
  if (clip != nullptr) part.IntersectRect(part, *clip);
  if (part.IsRectEmpty() || (dx == 0 && dy == 0)) return TRUE;
  // Qt moves the pixels it keeps only for a window that covers all of them with its own paint.
  SetPaintsEveryPixel(this);
  widget->scroll(dx, dy, QRect(part.left, part.top, part.Width(), part.Height()));
  if (InvalidateObserverSlot()) {
    // What the move uncovered: a band on the side the pixels left.
    const int w = part.Width(), h = part.Height();
    if (dy > 0) InvalidateObserverSlot()(m_hWnd, CRect(part.left, part.top, part.right, part.top + std::min(dy, h)));
    if (dy < 0)
      InvalidateObserverSlot()(m_hWnd, CRect(part.left, part.bottom - std::min(-dy, h), part.right, part.bottom));
    if (dx > 0) InvalidateObserverSlot()(m_hWnd, CRect(part.left, part.top, part.left + std::min(dx, w), part.bottom));
    if (dx < 0)
      InvalidateObserverSlot()(m_hWnd, CRect(part.right - std::min(-dx, w), part.top, part.right, part.bottom));
  }
  return TRUE;
}

BOOL CWnd::RedrawWindow(const CRect* rect, UINT flags) {
  WndWidget* widget = m_impl->widget;
  if (!widget) return FALSE;
  if (flags & RDW_INVALIDATE) InvalidateRect(rect, FALSE);
  // Marked parts are painted when the top-level window handles its update request: handled here, now.
  if ((flags & RDW_UPDATENOW) && widget->isVisible())
    QCoreApplication::sendPostedEvents(widget->window(), QEvent::UpdateRequest);
  return TRUE;
}

CWnd* CWnd::SetCapture() {
  if (!m_impl->widget || !m_hWnd) return GetCapture();
  CWnd* previous = GetCapture();
  if (previous == this) return previous;
  if (previous != nullptr && WndImpl::Of(previous)->widget) WndImpl::Of(previous)->widget->releaseMouse();
  m_impl->widget->grabMouse();
  wndlayer::SetCaptureWindow(m_hWnd);
  return previous;
}

CWnd* CWnd::GetCapture() { return FromHandle(wndlayer::CaptureWindow()); }

HWND GetCapture() { return CWnd::GetCapture() != nullptr ? wndlayer::CaptureWindow() : nullptr; }

BOOL ReleaseCapture() {
  CWnd* holder = CWnd::GetCapture();
  wndlayer::SetCaptureWindow(nullptr);
  if (holder == nullptr) return FALSE;
  if (WndWidget* widget = WndImpl::Of(holder)->widget) widget->releaseMouse();
  return TRUE;
}

void CWnd::UpdateWindow() {
  if (m_impl->widget && m_impl->widget->isVisible()) m_impl->widget->repaint();
}

BOOL CWnd::SetForegroundWindow() {
  if (!m_impl->widget) return m_hWnd != nullptr;
  QWidget* top = m_impl->widget->window();
  top->raise();
  top->activateWindow();
  // Activation through the window system arrives later (and never on the offscreen platform); the program
  // expects the window to be the active one, with the keyboard focus, when the call returns.
  QApplication::setActiveWindow(top);
  return TRUE;
}

BOOL CWnd::EnableWindow(BOOL enable) {
  const BOOL wasDisabled = !IsWindowEnabled();
  m_impl->enabled = enable != FALSE;
  if (m_impl->widget) m_impl->widget->setEnabled(enable != FALSE);
  return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return m_impl->widget ? m_impl->widget->isEnabled() : m_impl->enabled; }

CWnd* CWnd::SetFocus() {
  if (m_impl->widget) m_impl->widget->setFocus(Qt::OtherFocusReason);
  return nullptr;
}

int CWnd::OnCreate(LPCREATESTRUCT) { return 0; }
void CWnd::OnDestroy() {}
void CWnd::OnClose() { DestroyWindow(); }
void CWnd::OnTimer(UINT_PTR) {}
BOOL CWnd::OnCommand(WPARAM, LPARAM) { return FALSE; }
BOOL CWnd::OnNotify(WPARAM, LPARAM, LRESULT*) { return FALSE; }
void CWnd::OnPaint(CDC&) {}
void CWnd::OnSize(UINT, int, int) {}
BOOL CWnd::OnCopyData(CWnd*, COPYDATASTRUCT*) { return FALSE; }
void CWnd::OnLButtonDown(UINT, CPoint) {}
void CWnd::OnLButtonUp(UINT, CPoint) {}
void CWnd::OnLButtonDblClk(UINT, CPoint) {}
void CWnd::OnRButtonDown(UINT, CPoint) {}
// As Windows' default handling of the release: the window is asked for its context menu at the point on the
// screen (a window with a menu of its own handles WM_CONTEXTMENU; the others hand it to their parent).
void CWnd::OnRButtonUp(UINT, CPoint point) {
  const HWND hwnd = GetSafeHwnd();
  if (hwnd == nullptr) return;
  CPoint screen = point;
  ClientToScreen(hwnd, &screen);
  WindowProc(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(screen.x, screen.y));
}
void CWnd::OnMouseMove(UINT, CPoint) {}
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return FALSE; }
void CWnd::OnKeyDown(UINT, UINT, UINT) {}
void CWnd::OnKeyUp(UINT, UINT, UINT) {}
void CWnd::OnChar(UINT, UINT, UINT) {}
void CWnd::OnSetFocus(CWnd*) {}
void CWnd::OnKillFocus(CWnd*) {}
void CWnd::PostNcDestroy() {}

// ---- free functions ----

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!hwnd) return 0;
  if (wndlayer::IsRemote(hwnd)) return wndlayer::RemoteSend(hwnd, message, wParam, lParam);
  CWnd* local = nullptr;
  std::shared_ptr<wndlayer::CallSync> sync;
  {
    Table& t = TheTable();
    std::lock_guard<std::recursive_mutex> lock(t.mu);
    auto it = t.rows.find(Key(hwnd));
    if (it == t.rows.end()) return 0;
    if (it->second.thread == std::this_thread::get_id()) {
      local = it->second.wnd;
    } else {
      sync = std::make_shared<wndlayer::CallSync>();
      // Counted and posted under the queue's lock, so whoever reads the count finds the event queued.
      ThreadQueue& q = *it->second.queue;
      std::lock_guard<std::mutex> qlock(q.mu);
      ++*q.sentWaiting;
      wndlayer::PostLayerEvent(it->second.receiver,
                               new wndlayer::SentEvent(message, wParam, lParam, sync, q.sentWaiting),
                               Qt::HighEventPriority);
    }
  }
  // A window of this thread cannot be destroyed by another thread, so the pointer stays good for the call.
  if (local) return local->WindowProc(message, wParam, lParam);
  wndlayer::WakeWaiters();
  QCoreApplication* app = QCoreApplication::instance();
  if (app && QThread::currentThread() == app->thread()) {
    // As on Windows, the main thread keeps handling messages sent to it while it waits for its own send, so
    // a window thread that sends back to it cannot deadlock the two.
    WaitHandlingSends([&sync] { return sync->IsDone(); }, INFINITE);
  }
  return sync->Wait();
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return PostMessage(hwnd, message, wParam, lParam, std::function<void()>{});
}

namespace {
BOOL PostQueued(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, std::function<void()> freeUndelivered,
                bool lent);
}  // namespace

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, std::function<void()> freeUndelivered) {
  return PostQueued(hwnd, message, wParam, lParam, std::move(freeUndelivered), false);
}

BOOL PostLentMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, std::function<void()> release) {
  return PostQueued(hwnd, message, wParam, lParam, std::move(release), true);
}

namespace {
BOOL PostQueued(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, std::function<void()> freeUndelivered,
                bool lent) {
  if (hwnd && wndlayer::IsRemote(hwnd)) {
    if (freeUndelivered) freeUndelivered();  // nothing owned can cross to another process
    return wndlayer::RemotePost(hwnd, message, wParam, lParam);
  }
  bool queued = false;
  size_t high = 0;
  std::thread::id receiver;
  if (hwnd && QCoreApplication::instance()) {
    Table& t = TheTable();
    std::lock_guard<std::recursive_mutex> lock(t.mu);
    auto it = t.rows.find(Key(hwnd));
    if (it != t.rows.end()) {
      // Queued under the table lock, so a destroy that follows cannot miss it.
      ThreadQueue& q = *it->second.queue;
      std::lock_guard<std::mutex> qlock(q.mu);
      high = PushLocked(q, QueuedMessage{hwnd, message, wParam, lParam, std::move(freeUndelivered), {}, lent});
      receiver = q.thread;
      SchedulePumpLocked(q);
      queued = true;
    }
  }
  if (high) LogQueueHigh(receiver, high);
  if (!queued && freeUndelivered) freeUndelivered();
  return queued ? TRUE : FALSE;
}
}  // namespace

int RemoveQueuedMessages(HWND hwnd, UINT message) {
  if (!hwnd || wndlayer::IsRemote(hwnd)) return 0;
  std::shared_ptr<ThreadQueue> queue;
  {
    Table& t = TheTable();
    std::lock_guard<std::recursive_mutex> lock(t.mu);
    auto it = t.rows.find(Key(hwnd));
    if (it == t.rows.end()) return 0;
    queue = it->second.queue;
  }
  if (!queue) return 0;
  std::vector<std::function<void()>> releases;
  int removed = 0;
  {
    std::lock_guard<std::mutex> lock(queue->mu);
    for (auto it = queue->items.begin(); it != queue->items.end();) {
      if (it->hwnd == hwnd && it->msg == message) {
        if (it->release) releases.push_back(std::move(it->release));
        it = queue->items.erase(it);
        ++removed;
      } else {
        ++it;
      }
    }
  }
  // An owned payload that is never delivered is freed here, outside the queue's lock, as a destroy frees it.
  for (auto& release : releases) release();
  return removed;
}

BOOL IsWindow(HWND hwnd) {
  if (!hwnd) return FALSE;
  if (wndlayer::IsRemote(hwnd)) return wndlayer::RemoteConnected() ? TRUE : FALSE;
  Table& t = TheTable();
  std::lock_guard<std::recursive_mutex> lock(t.mu);
  return t.rows.count(Key(hwnd)) ? TRUE : FALSE;
}

namespace wndlayer {
HWND FindLocalWindow(const char* className, const char* windowName) {
  {
    Table& t = TheTable();
    std::lock_guard<std::recursive_mutex> lock(t.mu);
    HWND found = nullptr;
    std::uintptr_t best = 0;
    for (const auto& [key, e] : t.rows) {
      if (className && e.className != className) continue;
      if (windowName && e.title != windowName) continue;
      // The oldest match, so the answer does not depend on the table's order.
      if (!found || key < best) {
        found = reinterpret_cast<HWND>(key);
        best = key;
      }
    }
    return found;
  }
}
}  // namespace wndlayer

HWND FindWindowA(const char* className, const char* windowName) {
  if (HWND local = wndlayer::FindLocalWindow(className, windowName)) return local;
  return wndlayer::RemoteFind(className, windowName);
}

std::vector<HWND> FindWindowsOfClass(const std::string& className) {
  auto lower = [](std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  };
  const std::string wanted = lower(className);
  std::vector<std::uintptr_t> keys;
  {
    Table& t = TheTable();
    std::lock_guard<std::recursive_mutex> lock(t.mu);
    for (const auto& [key, e] : t.rows)
      if (lower(e.className) == wanted) keys.push_back(key);
  }
  // Handles grow with each window made: sorted, the oldest comes first.
  std::sort(keys.begin(), keys.end());
  std::vector<HWND> found;
  for (std::uintptr_t key : keys) found.push_back(reinterpret_cast<HWND>(key));
  return found;
}

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, void*) {
  CWnd* wnd = CWnd::FromHandle(hwnd);
  if (!wnd) return 0;
  WndImpl* d = WndImpl::Of(wnd);
  if (d->thread != std::this_thread::get_id() || !d->receiver) return 0;
  auto it = d->timers.find(id);
  if (it != d->timers.end()) {
    d->receiver->killTimer(it->second);
    d->timers.erase(it);
  }
  const int qtId = d->receiver->startTimer(static_cast<int>(std::max<UINT>(elapseMs, 1)), Qt::PreciseTimer);
  if (qtId == 0) return 0;
  d->timers[id] = qtId;
  return id ? id : 1;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  CWnd* wnd = CWnd::FromHandle(hwnd);
  if (!wnd) return FALSE;
  WndImpl* d = WndImpl::Of(wnd);
  if (d->thread != std::this_thread::get_id() || !d->receiver) return FALSE;
  auto it = d->timers.find(id);
  if (it == d->timers.end()) return FALSE;
  d->receiver->killTimer(it->second);
  d->timers.erase(it);
  return TRUE;
}

namespace wndlayer {
void PostQuitAction(std::function<void()> action) {
  const std::shared_ptr<ThreadQueue>& q = MyQueue();
  size_t high = 0;
  {
    std::lock_guard<std::mutex> lock(q->mu);
    high = PushLocked(*q, QueuedMessage{nullptr, 0, 0, 0, {}, std::move(action)});
    SchedulePumpLocked(*q);
  }
  if (high) LogQueueHigh(q->thread, high);
}
}  // namespace wndlayer

MessageQueueStatus GetMessageQueueStatus() {
  MessageQueueStatus status;
  if (!t_queue) return status;
  std::lock_guard<std::mutex> lock(t_queue->mu);
  status.posted = t_queue->items.size();
  status.postedHighWater = t_queue->highWater;
  status.sentWaiting = t_queue->sentWaiting->load();
  return status;
}

void SetMessageQueueLogHook(std::function<void(const std::string& line)> hook) {
  std::lock_guard<std::mutex> lock(g_queueLogMu);
  g_queueLogHook = std::move(hook);
}

void DestroyAllWindows() {
  std::vector<HWND> mine;
  {
    Table& t = TheTable();
    std::lock_guard<std::recursive_mutex> lock(t.mu);
    for (const auto& [key, e] : t.rows) {
      if (e.thread == std::this_thread::get_id()) mine.push_back(reinterpret_cast<HWND>(key));
    }
  }
  std::sort(mine.begin(), mine.end());
  for (HWND h : mine) {
    // A child may already be gone with its parent.
    CWnd* wnd = CWnd::FromHandle(h);
    if (wnd && !wnd->GetParent()) wnd->DestroyWindow();
  }
  for (HWND h : mine) {
    if (CWnd* wnd = CWnd::FromHandle(h)) wnd->DestroyWindow();
  }
}

BOOL RouteCommand(CWnd* wnd, WPARAM wParam, LPARAM lParam) {
  if (wnd == nullptr || wnd->GetSafeHwnd() == nullptr) return FALSE;
  return wnd->SendMessage(WM_ROUTECOMMAND, wParam, lParam) != 0 ? TRUE : FALSE;
}
