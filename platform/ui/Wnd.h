#pragma once
// CWnd: a window of the program in Win32 terms. A window is either visible (it owns a private Qt widget that
// forwards paint, size, mouse, key, focus and close events to the handlers) or message-only (a receiver of
// messages and timers without any widget). Either way it is reached by its HWND, a number from the table of
// live windows, so a worker thread never holds a pointer to a window that may be gone.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Rect.h"

class CDC;
struct WndImpl;

// A message as the message loop hands it out: the window it is for, the message and its parameters.
struct MSG {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

// Every window is an object with a run-time class, so the program can make window classes by name and ask a
// window what it is (see platform/core/Object.h).
class CWnd : public CObject {
  DECLARE_DYNCREATE(CWnd, CObject)
  CWnd();
  virtual ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  // Creates the window. A visible window gets a widget (shown when the style has WS_VISIBLE); a WS_CHILD of a
  // message-only parent is message-only too. WM_CREATE reaches OnCreate before this returns; -1 from it
  // destroys the window again and makes the call fail.
  virtual BOOL CreateEx(DWORD exStyle, const std::string& className, const std::string& windowName, DWORD style,
                        const CRect& rect, CWnd* parent, UINT id, void* createParam = nullptr);
  virtual BOOL Create(const std::string& className, const std::string& windowName, DWORD style, const CRect& rect,
                      CWnd* parent, UINT id, void* createParam = nullptr);
  // A message-only window: messages and timers only, no widget, never shown. It belongs to the creating thread.
  BOOL CreateHidden(const std::string& className, const std::string& windowName = {}, CWnd* parent = nullptr,
                    UINT id = 0);
  // Sends WM_DESTROY, destroys the child windows, drops the messages still queued for the window (freeing
  // their payloads) and retires the handle. Must run on the window's thread. PostNcDestroy comes last.
  virtual BOOL DestroyWindow();

  HWND GetSafeHwnd() const { return m_hWnd; }
  // The live window of a handle of this process, or null.
  static CWnd* FromHandle(HWND hwnd);
  CWnd* GetParent() const;
  // Moves a child window under another parent of the same thread, keeping its position (now in the new parent's
  // client area) and its shown state; the previous parent, or null when the window was not moved (no window, a
  // parent without one, the window itself or one of its own children, or one of another kind or thread).
  CWnd* SetParent(CWnd* parent);
  int GetDlgCtrlID() const;
  void SetDlgCtrlID(int id);
  std::string GetClassName() const;
  DWORD GetStyle() const;
  bool IsMessageOnly() const;

  // The window procedure. The default dispatches the standard messages to the handlers below and passes
  // everything else to DefWindowProc; program messages are handled by an override with a switch.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  // Offered every keyboard message, mouse-button message and WM_CONTEXTMENU of the window or of a window
  // inside it before the target window gets it, whether it came from the user or from the message queue
  // (a sent message is never offered). TRUE consumes the message. The default takes nothing.
  virtual BOOL PreTranslateMessage(MSG* msg);
  // The walk of the message loop: the target window, then each parent up to and including the target's
  // top-level window, is offered the message; TRUE when one consumed it (then the target never gets it).
  static BOOL WalkPreTranslateTree(MSG* msg);
  // Whether the loop offers a message to PreTranslateMessage before dispatching it.
  static bool IsPreTranslated(UINT message);

  UINT_PTR SetTimer(UINT_PTR id, UINT elapseMs, void* unusedTimerProc = nullptr);
  BOOL KillTimer(UINT_PTR id);

  // Visible windows (harmless no-ops or stored values on message-only windows).
  BOOL ShowWindow(int cmd);
  BOOL IsWindowVisible() const;
  BOOL IsIconic() const;
  BOOL IsZoomed() const;
  void SetWindowText(const std::string& text);
  std::string GetWindowText() const;
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(const CRect& rect, BOOL repaint = TRUE);
  // Draws the window as the screen shows it, its children and the toolkit's own controls in it included, into a
  // DC with its top-left corner at (x, y); FALSE for a window without a face or an empty one.
  BOOL DrawImageInto(CDC* dc, int x, int y);
  void GetClientRect(CRect* rect) const;
  void GetWindowRect(CRect* rect) const;
  void Invalidate(BOOL erase = TRUE);
  // Marks only a part of the client area for repainting (null: all of it); the paint DC's GetClipBox then
  // covers at least that part. Erasing is the window's own business (its paint fills what it covers).
  void InvalidateRect(const CRect* rect, BOOL erase = TRUE);
  // Every rectangle a visible window marks for repainting (its client rectangle for Invalidate or a null
  // rectangle) goes to one observer, on the window's thread: tests read what a change repainted. Null: none.
  using InvalidateObserver = std::function<void(HWND hwnd, const CRect& rect)>;
  static void SetInvalidateObserver(InvalidateObserver observer);
  // Mouse capture: the window gets every mouse message, also outside it, until ReleaseCapture. Returns the
  // window that held the capture before (null when none). Message-only windows cannot take it.
  CWnd* SetCapture();
  static CWnd* GetCapture();
  void UpdateWindow();
  // Moves the pixels of the client rectangle (or of the given part, narrowed by the clip) by dx, dy, as Windows
  // does, and marks the part they uncovered for repainting (the observer above sees it); pixels moved out of the
  // part are gone. A window that scrolls paints every pixel it shows from then on (nothing is painted under
  // it), as every window on Windows does. FALSE without a visible window.
  BOOL ScrollWindow(int dx, int dy, const CRect* rect = nullptr, const CRect* clip = nullptr);
  // RDW_INVALIDATE marks the rectangle (null: the client area) for repainting; RDW_UPDATENOW then paints what
  // is marked in the window's top-level window at once, and only that (a window with nothing marked is not
  // painted), as Windows does.
  BOOL RedrawWindow(const CRect* rect = nullptr, UINT flags = RDW_INVALIDATE | RDW_UPDATENOW);
  BOOL SetForegroundWindow();
  // Centres the window over its parent (or the alternate window), or on the screen for a top-level window.
  void CenterWindow(CWnd* alternateOwner = nullptr);
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  CWnd* SetFocus();

  HWND m_hWnd = nullptr;

 protected:
  virtual int OnCreate(LPCREATESTRUCT createStruct);
  virtual void OnDestroy();
  // The default destroys the window.
  virtual void OnClose();
  virtual void OnTimer(UINT_PTR id);
  // Return TRUE when handled; otherwise DefWindowProc gets the message.
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual void OnPaint(CDC& dc);
  // WM_PRINT (platform/ui/PrintMessage.h): the window, and with PRF_CHILDREN its visible children at their
  // places, painted into the DC.
  void PrintInto(CDC* dc, LPARAM flags);
  virtual void OnSize(UINT type, int cx, int cy);
  virtual BOOL OnCopyData(CWnd* from, COPYDATASTRUCT* data);
  virtual void OnLButtonDown(UINT flags, CPoint point);
  virtual void OnLButtonUp(UINT flags, CPoint point);
  virtual void OnLButtonDblClk(UINT flags, CPoint point);
  virtual void OnRButtonDown(UINT flags, CPoint point);
  virtual void OnRButtonUp(UINT flags, CPoint point);
  virtual void OnMouseMove(UINT flags, CPoint point);
  virtual BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
  virtual void OnKeyDown(UINT ch, UINT repeat, UINT flags);
  virtual void OnKeyUp(UINT ch, UINT repeat, UINT flags);
  // ch is a Unicode code point (a typed Chinese character arrives whole, as one WM_CHAR).
  virtual void OnChar(UINT ch, UINT repeat, UINT flags);
  virtual void OnSetFocus(CWnd* oldWnd);
  virtual void OnKillFocus(CWnd* newWnd);
  // Called after the window is gone (handle retired); a window that deletes itself does it here.
  virtual void PostNcDestroy();

 private:
  friend struct WndImpl;
  friend struct WndAccess;
  BOOL CreateInternal(DWORD exStyle, const std::string& className, const std::string& windowName, DWORD style,
                      const CRect& rect, CWnd* parent, UINT id, void* createParam, bool messageOnly);
  std::unique_ptr<WndImpl> m_impl;
};

// Free functions with the Win32 names. Handles of gone windows are refused harmlessly.
//
// SendMessage: on the window's thread a direct call; from another thread the message runs on the window's
// thread (before its posted messages) and the caller blocks until it returned, getting its result. A gone
// window gives 0. A handle of the running first instance (see InstanceLock.h) carries WM_COPYDATA only.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
inline LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return SendMessage(hwnd, message, wParam, lParam);
}
// PostMessage: safe from any thread; the window is looked up and the message queued under the table lock, so a
// gone window makes it return FALSE without touching anything. Messages to one window arrive in order.
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
inline BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return PostMessage(hwnd, message, wParam, lParam);
}
// A posted message that carries an owned payload: when the message is delivered the handler owns the payload;
// when it cannot be delivered (FALSE returned, or the window destroyed with the message still queued) the
// layer calls freeUndelivered exactly once.
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, std::function<void()> freeUndelivered);
// The usual form: the payload's address travels in wParam; the handler takes it back with
// std::unique_ptr<T>(reinterpret_cast<T*>(wParam)).
template <class T>
BOOL PostOwnedMessage(HWND hwnd, UINT message, std::unique_ptr<T> payload, LPARAM lParam = 0) {
  T* raw = payload.release();
  return PostMessage(hwnd, message, reinterpret_cast<WPARAM>(raw), lParam, [raw] { delete raw; });
}
BOOL IsWindow(HWND hwnd);
// The state of Shift, Ctrl or Alt (VK_SHIFT, VK_CONTROL, VK_MENU) as of the keyboard input this thread took
// last, from the user or from its message queue: negative while the key is down. 0 for other keys.
short GetKeyState(int virtualKey);
// Ends the mouse capture of this program's windows; FALSE when no window held it.
BOOL ReleaseCapture();
// The window holding the mouse capture, or null.
HWND GetCapture();
// Finds a window of this process by class name (and title when not null); failing that, the window of the
// running first instance when this process found the instance lock taken (a remote handle).
HWND FindWindowA(const char* className, const char* windowName);
// Timers keep their Windows id; WM_TIMER carries it in wParam. The window must belong to the calling thread.
// Setting an id again restarts it; killing an unknown id is harmless (FALSE).
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, void* unusedTimerProc = nullptr);
BOOL KillTimer(HWND hwnd, UINT_PTR id);
// Ends the message loop of CWinApp::Run with this code, after the messages posted before it.
void PostQuitMessage(int exitCode);
// Destroys every window still alive on the calling thread (top-level first, children with them); the program's
// main calls it before the Qt application ends so no window outlives it.
void DestroyAllWindows();
// The calling thread's message queue: the posted messages waiting now, the most that ever waited at once, and
// the messages sent from other threads that wait to be handled.
struct MessageQueueStatus {
  size_t posted = 0;
  size_t postedHighWater = 0;
  int sentWaiting = 0;
};
MessageQueueStatus GetMessageQueueStatus();
// Receives a line each time a thread's posted-message queue reaches a new high of 256, 512, 1024 ... messages
// (the log is above this layer); without a hook the line goes to standard error. Called on the posting thread.
void SetMessageQueueLogHook(std::function<void(const std::string& line)> hook);
// True while the calling thread is in the restricted wait (see Wait.h), where posted messages, timers, input,
// second-instance requests and signals are held back.
bool IsInRestrictedWait();
// Runs an action on the calling thread once its restricted wait ends (at once when there is none).
void RunAfterRestrictedWait(std::function<void()> action);
