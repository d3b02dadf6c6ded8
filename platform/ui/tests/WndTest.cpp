// Windows: creation and destruction, handles, the window procedure's dispatch, parents and children,
// FindWindowA, and the widget of visible windows forwarding Qt events as Win32 messages.

#include <gtest/gtest.h>

#include <set>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "platform/ui/DC.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/WindowPos.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndInternal.h"
#include "platform/ui/testing/RecordingWnd.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace {

// Records the standard handlers the default window procedure calls.
class HandlerWnd : public CWnd {
 public:
  // What OnCreate answers. With -1 the creation is refused, and Create has to report failure.
  int createResult = 0;
  // A copy of the whole structure, so the tests can read it after the creation call has returned.
  CREATESTRUCT created;
  // One log for all handlers, in the order they ran. Tests clear it and compare it as a whole, so
  // a newly overridden handler that adds an entry can break rows that now expect exactly one.
  std::vector<std::string> calls;
  CSize lastSize;
  CPoint lastPoint;
  UINT lastKey = 0;
  UINT lastChar = 0;
  COPYDATASTRUCT* lastCopy = nullptr;
  std::string copied;
  UINT_PTR lastTimer = 0;

 protected:
  int OnCreate(LPCREATESTRUCT cs) override {
    created = *cs;
    calls.push_back("create");
    return createResult;
  }
  void OnDestroy() override { calls.push_back("destroy"); }
  void OnClose() override {
    // Logged before the base call, since CWnd::OnClose destroys the window and thereby runs
    // OnDestroy. The log then reads close, destroy.
    calls.push_back("close");
    CWnd::OnClose();
  }
  void OnTimer(UINT_PTR id) override {
    lastTimer = id;
    calls.push_back("timer");
  }
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    // The low word of wParam is the command id; the high word, which carries a notification code,
    // is left out of the log.
    calls.push_back("command " + std::to_string(LOWORD(wParam)));
    return TRUE;
  }
  // The reply travels through the result pointer while the return value only says the message was
  // handled. A sender must therefore get 42 back, not TRUE.
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    calls.push_back("notify " + std::to_string(reinterpret_cast<NMHDR*>(lParam)->code));
    *result = 42;
    return TRUE;
  }
  void OnSize(UINT, int cx, int cy) override {
    lastSize = CSize(cx, cy);
    calls.push_back("size");
  }
  void OnPaint(CDC& dc) override {
    CRect rc;
    GetClientRect(&rc);
    dc.FillSolidRect(rc, RGB(0, 128, 0));
    calls.push_back("paint");
  }
  BOOL OnCopyData(CWnd*, COPYDATASTRUCT* data) override {
    // The length comes from cbData, as the data need not end in a zero byte. The bytes are copied
    // because the buffer belongs to the sender.
    copied.assign(static_cast<const char*>(data->lpData), data->cbData);
    calls.push_back("copydata");
    return TRUE;
  }
  void OnLButtonDown(UINT, CPoint point) override {
    lastPoint = point;
    calls.push_back("lbuttondown");
  }
  void OnKeyDown(UINT ch, UINT, UINT) override {
    lastKey = ch;
    calls.push_back("keydown");
  }
  void OnChar(UINT ch, UINT, UINT) override {
    lastChar = ch;
    calls.push_back("char");
  }

 public:
  bool Called(const std::string& what) const {
    // Tells only that the handler ran at least once; tests that care about order or number compare
    // the log itself.
    return std::find(calls.begin(), calls.end(), what) != calls.end();
  }
};

// Hidden widgets are searched as well, so a null answer means no top-level widget bears the title,
// not merely that none is on screen. With equal titles the first one found wins, so a test needs a
// title of its own.
QWidget* TopLevelTitled(const QString& title) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->windowTitle() == title) return w;
  }
  return nullptr;
}

// The structure handed to OnCreate carries position and size, not edges: CRect(10, 20, 110, 70)
// arrives as x 10, y 20, cx 100, cy 50.
TEST(WndTest, CreateHandsTheCreateStructAndFailingOnCreateLeavesNoWindow) {
  HandlerWnd ok;
  ASSERT_TRUE(ok.CreateEx(WS_EX_TOOLWINDOW, "TestClassA", "Title A", WS_OVERLAPPEDWINDOW, CRect(10, 20, 110, 70),
                          nullptr, 0));
  EXPECT_EQ(ok.created.className, "TestClassA");
  EXPECT_EQ(ok.created.name, "Title A");
  EXPECT_EQ(ok.created.x, 10);
  EXPECT_EQ(ok.created.y, 20);
  EXPECT_EQ(ok.created.cx, 100);
  EXPECT_EQ(ok.created.cy, 50);
  EXPECT_EQ(ok.created.exStyle, WS_EX_TOOLWINDOW);
  EXPECT_TRUE(IsWindow(ok.GetSafeHwnd()));
  EXPECT_EQ(CWnd::FromHandle(ok.GetSafeHwnd()), &ok);
  EXPECT_FALSE(ok.IsWindowVisible());  // no WS_VISIBLE

  // A refused creation is undone fully: Create answers FALSE, the object holds no handle, and the
  // class name finds no window. OnDestroy still runs, so a handler must cope with a window whose
  // OnCreate failed.
  HandlerWnd refused;
  refused.createResult = -1;
  EXPECT_FALSE(refused.Create("TestClassB", "", WS_CHILD, CRect(), &ok, 5));
  EXPECT_EQ(refused.GetSafeHwnd(), nullptr);
  EXPECT_TRUE(refused.Called("destroy"));
  EXPECT_EQ(FindWindowA("TestClassB", nullptr), nullptr);
  // The first call ends the window, the second finds none and answers FALSE.
  EXPECT_TRUE(ok.DestroyWindow());
  EXPECT_FALSE(ok.DestroyWindow());
}

// A handle kept after its window has gone must never reach a newer window. Every handle of the 500
// rounds is remembered, and a repeat would make the set's insert report false.
TEST(WndTest, HandlesAreNeverReusedAndGoneHandlesAreRefused) {
  std::set<HWND> seen;
  std::vector<HWND> gone;
  for (int i = 0; i < 500; ++i) {
    CWnd wnd;
    // Odd rounds make a message-only window and even rounds a top-level one, so handles may not
    // repeat across the two kinds either. Each window ends with its round, when the object leaves
    // scope.
    ASSERT_TRUE(i % 2 ? wnd.CreateHidden("Reuse") : wnd.Create("Reuse", "", 0, CRect(0, 0, 5, 5), nullptr, 0));
    EXPECT_TRUE(seen.insert(wnd.GetSafeHwnd()).second) << "handle reused at round " << i;
    gone.push_back(wnd.GetSafeHwnd());
  }
  for (HWND h : gone) {
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(CWnd::FromHandle(h), nullptr);
    // On a gone handle sending answers 0, posting FALSE and setting a timer 0, so callers can tell
    // that a post or a timer was refused, but not that a send was.
    EXPECT_EQ(SendMessage(h, WM_USER + 1, 1, 2), 0);
    EXPECT_FALSE(PostMessage(h, WM_USER + 1, 1, 2));
    EXPECT_EQ(SetTimer(h, 1, 10), 0u);
  }
  EXPECT_FALSE(IsWindow(nullptr));
}

TEST(WndTest, DefaultWindowProcDispatchesStandardMessages) {
  HandlerWnd wnd;
  ASSERT_TRUE(wnd.CreateHidden("Dispatch"));
  NMHDR hdr;
  hdr.code = 77;
  std::string text = "ShellCmd:x,k,2330,";
  COPYDATASTRUCT cds;
  // The size is that of the text alone, 18 bytes without a terminating zero, so the handler has to
  // go by cbData.
  cds.cbData = static_cast<DWORD>(text.size());
  cds.lpData = text.data();
  struct Row {
    UINT msg;
    WPARAM wp;
    LPARAM lp;
    // What SendMessage must return, which is not always the handler's own answer: WM_COMMAND gives
    // 0 here although OnCommand returns TRUE.
    LRESULT result;
    std::string call;
  };
  // The rows for WM_NOTIFY and WM_COPYDATA hold the addresses of the locals above as numbers, so
  // those must stay alive until the loop is done.
  const std::vector<Row> rows = {
      {WM_COMMAND, MAKELONG(6483, 0), 0, 0, "command 6483"},
      {WM_NOTIFY, 3, reinterpret_cast<LPARAM>(&hdr), 42, "notify 77"},
      {WM_TIMER, 9, 0, 0, "timer"},
      {WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 200), 0, "size"},
      {WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds), TRUE, "copydata"},
      {WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 34), 0, "lbuttondown"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.call);
    wnd.calls.clear();
    EXPECT_EQ(wnd.SendMessage(row.msg, row.wp, row.lp), row.result);
    // Comparing the whole log proves that the message reached this one handler once and no other
    // recorded one. Sending is synchronous, so nothing has to be waited for.
    EXPECT_EQ(wnd.calls, std::vector<std::string>{row.call});
  }
  EXPECT_EQ(wnd.lastTimer, 9u);
  EXPECT_EQ(wnd.lastSize, CSize(300, 200));
  EXPECT_EQ(wnd.copied, text);
  EXPECT_EQ(wnd.lastPoint, CPoint(12, 34));
  // WM_CLOSE's default destroys the window.
  wnd.calls.clear();
  wnd.SendMessage(WM_CLOSE);
  EXPECT_EQ(wnd.calls, (std::vector<std::string>{"close", "destroy"}));
  EXPECT_EQ(wnd.GetSafeHwnd(), nullptr);
}

// The children ask for nothing special: they become message-only because their parent is.
// Destroying the parent ends each child exactly once and clears its handle.
TEST(WndTest, ChildrenOfMessageOnlyParentAreMessageOnlyAndDieWithIt) {
  RecordingWnd parent;
  ASSERT_TRUE(parent.CreateHidden("VESKAFrameMgrTEST", "frame manager"));
  RecordingWnd child1;
  RecordingWnd child2;
  ASSERT_TRUE(child1.Create("", "", WS_CHILD, CRect(), &parent, 1));
  ASSERT_TRUE(child2.Create("", "", WS_CHILD, CRect(), &parent, 2));
  EXPECT_TRUE(parent.IsMessageOnly());
  EXPECT_TRUE(child1.IsMessageOnly());
  EXPECT_EQ(child1.GetParent(), &parent);
  EXPECT_EQ(child2.GetDlgCtrlID(), 2);
  // A null title matches whatever the title is, while a given one must match too. The class name
  // is needed in either case here.
  EXPECT_EQ(FindWindowA("VESKAFrameMgrTEST", nullptr), parent.GetSafeHwnd());
  EXPECT_EQ(FindWindowA("VESKAFrameMgrTEST", "frame manager"), parent.GetSafeHwnd());
  EXPECT_EQ(FindWindowA("VESKAFrameMgrTEST", "other title"), nullptr);
  EXPECT_EQ(FindWindowA("VESKAFrameMgrNONE", nullptr), nullptr);
  // Read before the parent goes, since the child object loses its handle then and the checks below
  // still need the old value.
  const HWND c1 = child1.GetSafeHwnd();
  // Children are listed in the order they were made.
  EXPECT_EQ(GetChildWindows(parent.GetSafeHwnd()), (std::vector<HWND>{c1, child2.GetSafeHwnd()}));
  EXPECT_TRUE(GetChildWindows(c1).empty());
  ASSERT_TRUE(parent.DestroyWindow());
  EXPECT_FALSE(IsWindow(c1));
  EXPECT_TRUE(GetChildWindows(c1).empty());
  EXPECT_EQ(child1.destroyed.load(), 1);
  EXPECT_EQ(child2.destroyed.load(), 1);
  EXPECT_EQ(child2.GetSafeHwnd(), nullptr);
  // A child cannot be made under a gone parent.
  RecordingWnd orphan;
  // The parent object still exists in C++, but its window is gone, and that is what counts.
  EXPECT_FALSE(orphan.Create("", "", WS_CHILD, CRect(), &parent, 3));
}

// A message to all descendants reaches each parent before its children and skips a child (with its own
// children) that an earlier sibling's handling destroyed; the window itself is not sent to.
TEST(WndTest, AMessageToDescendantsGoesParentsFirstAndSkipsWhatIsDestroyedOnTheWay) {
  RecordingWnd top;
  ASSERT_TRUE(top.CreateHidden("VESKADescendantsTEST", "top"));
  // The tree by control id: top holds a (1), b (4) and c (6); a holds a1 (2) and a2 (3); b holds
  // b1 (5).
  RecordingWnd a, a1, a2, b, b1, c;
  ASSERT_TRUE(a.Create("", "", WS_CHILD, CRect(), &top, 1));
  ASSERT_TRUE(a1.Create("", "", WS_CHILD, CRect(), &a, 2));
  ASSERT_TRUE(a2.Create("", "", WS_CHILD, CRect(), &a, 3));
  ASSERT_TRUE(b.Create("", "", WS_CHILD, CRect(), &top, 4));
  ASSERT_TRUE(b1.Create("", "", WS_CHILD, CRect(), &b, 5));
  ASSERT_TRUE(c.Create("", "", WS_CHILD, CRect(), &top, 6));
  std::vector<int> order;
  for (RecordingWnd* w : {&a, &a1, &a2, &b, &b1, &c}) {
    const int id = w->GetDlgCtrlID();
    // The id is captured by value because it changes with each turn of the loop, while b is taken
    // by reference and lives as long as the test.
    w->onMessage = [&order, id, &b](UINT, WPARAM, LPARAM) {
      order.push_back(id);
      if (id == 3) b.DestroyWindow();
    };
  }
  SendMessageToDescendants(top.GetSafeHwnd(), WM_USER + 7, 0, 0);
  // When window 3 gets the message it destroys b, which the walk has not reached yet. So 4 and its
  // child 5 drop out and 6 still follows; without the destruction the order would be 1 to 6.
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 6}));
  EXPECT_TRUE(top.Messages().empty());
  top.DestroyWindow();
}

TEST(WndTest, VisibleWindowForwardsQtEventsAsMessages) {
  HandlerWnd wnd;
  ASSERT_TRUE(wnd.Create("Visible", "visible window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 240, 120),
                         nullptr, 0));
  EXPECT_TRUE(wnd.IsWindowVisible());
  // Paint and size arrive through Qt's event loop, so they are waited for.
  ASSERT_TRUE(SpinUntil([&] { return wnd.Called("paint") && wnd.Called("size"); }));
  EXPECT_EQ(wnd.lastSize, CSize(240, 120));

  wnd.MoveWindow(0, 0, 300, 150);
  // The new client size can be read as soon as MoveWindow returns, while the size message is
  // waited for below.
  CRect client;
  wnd.GetClientRect(&client);
  EXPECT_EQ(client, CRect(0, 0, 300, 150));
  ASSERT_TRUE(SpinUntil([&] { return wnd.lastSize == CSize(300, 150); }));

  QWidget* widget = TopLevelTitled("visible window");
  ASSERT_NE(widget, nullptr);
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(17, 23));
  EXPECT_TRUE(wnd.Called("lbuttondown"));
  EXPECT_EQ(wnd.lastPoint, CPoint(17, 23));
  QTest::keyClick(widget, Qt::Key_A);
  // One key press gives two messages with different values: the key itself, 'A' whatever the case,
  // and then the character typed, 'a' as no Shift is held.
  EXPECT_EQ(wnd.lastKey, static_cast<UINT>('A'));
  EXPECT_EQ(wnd.lastChar, static_cast<UINT>('a'));

  wnd.SetWindowText("renamed");
  EXPECT_EQ(wnd.GetWindowText(), "renamed");
  EXPECT_EQ(FindWindowA("Visible", "renamed"), wnd.GetSafeHwnd());

  // The window manager's close goes through WM_CLOSE; the default OnClose destroys the window.
  const HWND h = wnd.GetSafeHwnd();
  // The handle was read beforehand because the object loses it in the close. After this call the
  // widget pointer must not be used either, as the window behind it has been destroyed.
  widget->close();
  EXPECT_TRUE(wnd.Called("close"));
  EXPECT_FALSE(IsWindow(h));
  // The handle is dead at once, but the widget gets a few turns of the event loop to go before the
  // search by title.
  SpinFor(20);
  EXPECT_EQ(TopLevelTitled("renamed"), nullptr);
}

TEST(WndTest, CenterWindowCentresOnTheScreenOrOverTheParent) {
  CWnd top;
  ASSERT_TRUE(top.CreateEx(0, "Centred", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 236, 100), nullptr, 0));
  top.CenterWindow();
  CRect rc;
  top.GetWindowRect(&rc);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // The tolerance covers a difference in rounding: on a screen 800 wide starting at 0,
  // QRect::center gives 399, since it counts to the last pixel, whereas the centred window's
  // middle is 400.
  EXPECT_NEAR(rc.CenterPoint().x, screen.center().x(), 1);
  EXPECT_NEAR(rc.CenterPoint().y, screen.center().y(), 1);
  CWnd child;
  ASSERT_TRUE(child.Create("", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 36, 20), &top, 1));
  child.CenterWindow();
  CRect inParent;
  child.GetWindowRect(&inParent);
  // Both rectangles are in screen coordinates, so the parent's corner is subtracted. The child's
  // offset is (236 - 36) / 2 = 100 across and (100 - 20) / 2 = 40 down.
  EXPECT_EQ(inParent.left - rc.left, 100);
  EXPECT_EQ(inParent.top - rc.top, 40);
}

TEST(WndTest, AWindowHearsOfItsOwnChangesOfVisibility) {
  CWnd top;
  ASSERT_TRUE(top.CreateEx(0, "Shown", "", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
  // Only the wParam of WM_SHOWWINDOW is kept, TRUE for shown and FALSE for hidden.
  CRecordingWnd child(WM_SHOWWINDOW);
  ASSERT_TRUE(child.Create("", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 36, 20), &top, 1));
  // Its parent is hidden, yet the child's own state is what changes.
  child.ShowWindow(SW_HIDE);
  child.ShowWindow(SW_HIDE);
  child.ShowWindow(SW_SHOW);
  child.ShowWindow(SW_SHOWNORMAL);
  // Four calls but two changes: the first hide and the first show are reported, the repeats are
  // not. Being created with WS_VISIBLE leaves no entry either.
  EXPECT_EQ(child.received, (std::vector<WPARAM>{FALSE, TRUE}));
  child.DestroyWindow();
  top.DestroyWindow();
}

// After the change (the window already shown or hidden) it hears of it once more, as SetWindowPos reports it:
// the flag of the change, its place and size kept.
class CPlaceWatchingWnd : public CWnd {
 public:
  struct Notice {
    UINT flags;
    // Read while the message is being handled, which is how the test can tell that the change came
    // before the notice.
    bool visibleThen;
    CRect rect;
  };
  std::vector<Notice> notices;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_WINDOWPOSCHANGED) {
      const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
      notices.push_back({pos->flags, IsWindowVisible() != FALSE, CRect(pos->x, pos->y, pos->x + pos->cx, pos->y + pos->cy)});
      // The message ends here and does not reach CWnd::WindowProc, so the base class's handling of
      // it does not run for this window.
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

TEST(WndTest, AWindowHearsAfterwardsThatItWasShownOrHidden) {
  CPlaceWatchingWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, "Placed", "", WS_POPUP, CRect(40, 30, 140, 90), nullptr, 0));
  // The order of the steps matters, since each one starts from the state the last one left. The
  // window begins hidden: showing it is heard, showing it again is not, then likewise for hiding,
  // and the last step shows it once more.
  const struct {
    int cmd;
    bool heard;
    UINT flag;
  } steps[] = {{SW_SHOW, true, SWP_SHOWWINDOW}, {SW_SHOWNA, false, 0}, {SW_HIDE, true, SWP_HIDEWINDOW},
               {SW_HIDE, false, 0},             {SW_SHOWNOACTIVATE, true, SWP_SHOWWINDOW}};
  for (const auto& step : steps) {
    const size_t before = wnd.notices.size();
    wnd.ShowWindow(step.cmd);
    // An ASSERT rather than an EXPECT, because the code below takes the last notice, which must
    // not be done on an empty list.
    ASSERT_EQ(wnd.notices.size(), before + (step.heard ? 1 : 0)) << step.cmd;
    if (!step.heard) continue;
    const auto& notice = wnd.notices.back();
    EXPECT_EQ(notice.flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW), step.flag) << step.cmd;
    // The flags say that place and size did not change, yet the structure still carries the
    // current ones: CRect(40, 30, 140, 90) gives 100 by 60.
    EXPECT_EQ(notice.flags & (SWP_NOMOVE | SWP_NOSIZE), SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(notice.visibleThen, step.flag == SWP_SHOWWINDOW) << "sent once the change is made";
    EXPECT_EQ(notice.rect.Size(), CSize(100, 60));
  }
  wnd.DestroyWindow();
}

TEST(MonitorsTest, OneRectanglePerScreenPrimaryFirst) {
  const std::vector<CRect> monitors = EnumDisplayMonitorRects();
  // Both lists must follow the same order of screens, as the loop below pairs them by index.
  const std::vector<CRect> work = EnumDisplayMonitorWorkAreas();
  ASSERT_EQ(monitors.size(), static_cast<size_t>(QGuiApplication::screens().size()));
  ASSERT_EQ(work.size(), monitors.size());
  const QRect primary = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(monitors[0], CRect(primary.x(), primary.y(), primary.x() + primary.width(), primary.y() + primary.height()));
  for (size_t i = 0; i < monitors.size(); ++i) {
    CRect inside;
    inside.IntersectRect(work[i], monitors[i]);
    EXPECT_EQ(inside, work[i]);  // a work area lies within its screen
  }
}

TEST(WndTest, ShowHideAndEnableOfVisibleAndMessageOnlyWindows) {
  for (bool messageOnly : {false, true}) {
    SCOPED_TRACE(messageOnly ? "message-only" : "visible");
    CWnd wnd;
    ASSERT_TRUE(messageOnly ? wnd.CreateHidden("Show") : wnd.Create("Show", "", 0, CRect(0, 0, 50, 50), nullptr, 0));
    // Both calls answer the earlier state, not success. ShowWindow says whether the window was
    // visible, and EnableWindow whether it was disabled: FALSE when an enabled window is disabled,
    // TRUE when it is enabled again. A message-only window keeps the same two states although it
    // never appears on screen.
    EXPECT_FALSE(wnd.ShowWindow(SW_SHOW));
    EXPECT_TRUE(wnd.IsWindowVisible());
    EXPECT_TRUE(wnd.ShowWindow(SW_HIDE));
    EXPECT_FALSE(wnd.IsWindowVisible());
    EXPECT_FALSE(wnd.EnableWindow(FALSE));
    EXPECT_FALSE(wnd.IsWindowEnabled());
    EXPECT_TRUE(wnd.EnableWindow(TRUE));
    EXPECT_TRUE(wnd.IsWindowEnabled());
  }
}

// A child moved to another parent lives and dies with the new one, keeps its position in the new parent's client
// area and its shown state; moves that would make no sense are refused and change nothing.
TEST(WndTest, SetParentMovesAChildUnderAnotherParentThatItThenDiesWith) {
  CWnd first;
  CWnd second;
  ASSERT_TRUE(first.Create("Parent", "", WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
  // The two parents lie at different places on the screen, so a child that kept its screen
  // position instead of its place within the parent would be noticed.
  ASSERT_TRUE(second.Create("Parent", "", WS_VISIBLE, CRect(300, 0, 500, 100), nullptr, 0));
  RecordingWnd child;
  ASSERT_TRUE(child.Create("", "", WS_CHILD | WS_VISIBLE, CRect(10, 20, 60, 40), &first, 5));
  RecordingWnd grandchild;
  // Serves two checks: a window cannot move under its own descendant, which would close a loop in
  // the tree, and a moved child brings its own children along to share its end.
  ASSERT_TRUE(grandchild.Create("", "", WS_CHILD, CRect(0, 0, 5, 5), &child, 6));
  CWnd hidden;
  ASSERT_TRUE(hidden.CreateHidden("Hidden"));

  // The answer is the former parent, which also tells success from the refusals below, where it is
  // null.
  EXPECT_EQ(child.SetParent(&second), &first);
  EXPECT_EQ(child.GetParent(), &second);
  EXPECT_TRUE(child.IsWindowVisible());
  CRect inParent;
  child.GetWindowRect(&inParent);
  CPoint origin(0, 0);
  ClientToScreen(second.GetSafeHwnd(), &origin);
  // GetWindowRect answers in screen coordinates; taking off the new parent's client origin turns
  // them into coordinates within that parent.
  inParent.OffsetRect(-origin.x, -origin.y);
  EXPECT_EQ(inParent, CRect(10, 20, 60, 40));
  // Refused: under itself or its own child, under a message-only window, without a parent.
  EXPECT_EQ(child.SetParent(&child), nullptr);
  EXPECT_EQ(child.SetParent(&grandchild), nullptr);
  EXPECT_EQ(child.SetParent(&hidden), nullptr);
  EXPECT_EQ(child.SetParent(nullptr), nullptr);
  EXPECT_EQ(child.GetParent(), &second);

  // The former parent's end leaves the child alone; the new parent's takes it along.
  ASSERT_TRUE(first.DestroyWindow());
  // Had the move left the child on the old parent's list, it would have been destroyed here.
  EXPECT_NE(child.GetSafeHwnd(), nullptr);
  EXPECT_EQ(child.destroyed.load(), 0);
  ASSERT_TRUE(second.DestroyWindow());
  EXPECT_EQ(child.GetSafeHwnd(), nullptr);
  EXPECT_EQ(child.destroyed.load(), 1);
  EXPECT_EQ(grandchild.destroyed.load(), 1);
  hidden.DestroyWindow();
}

}  // namespace

TEST(WndTest, InvalidatedRectanglesReachTheObserverNormalisedAndEmptyOnesDoNot) {
  std::vector<std::pair<HWND, CRect>> seen;
  // The observer is shared by all windows and refers to a local list, so it has to be removed
  // before the test returns. Otherwise a later invalidation would write to a list that no longer
  // exists.
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect& rect) { seen.emplace_back(hwnd, rect); });
  CWnd top, messageOnly;
  ASSERT_TRUE(top.Create("Inval", "", WS_OVERLAPPEDWINDOW, CRect(0, 0, 120, 80), nullptr, 0));
  ASSERT_TRUE(messageOnly.CreateHidden("InvalHidden"));
  CRect client;
  top.GetClientRect(&client);
  // Left and right as well as top and bottom are swapped, and the observer must see CRect(10, 5,
  // 30, 20). The next rectangle has equal left and right edges, so it covers nothing and is not
  // reported.
  const CRect flipped(30, 20, 10, 5);
  const CRect empty(10, 10, 10, 40);
  top.InvalidateRect(&flipped);
  top.InvalidateRect(&empty);
  top.Invalidate();
  messageOnly.Invalidate();
  CWnd::SetInvalidateObserver(nullptr);
  top.Invalidate();
  // Two out of five calls are seen: the swapped rectangle and the whole client area. The empty
  // rectangle, the message-only window and the call after the observer was removed add nothing.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].first, top.GetSafeHwnd());
  EXPECT_EQ(seen[0].second, CRect(10, 5, 30, 20));
  EXPECT_EQ(seen[1].second, client);
}

// A child made first lies under a later sibling that covers it, until it is raised; a top-level window is not a
// child to raise.
TEST(WndTest, ARaisedChildLiesAboveTheSiblingMadeAfterIt) {
  CWnd parent;
  ASSERT_TRUE(parent.Create("Parent", "", WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
  CWnd under;
  CWnd over;
  ASSERT_TRUE(under.Create("", "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 60, 40), &parent, 1));
  ASSERT_TRUE(over.Create("", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &parent, 2));
  QWidget* surface = wndlayer::WidgetOf(&parent);
  ASSERT_NE(surface, nullptr);
  // The point lies in both children, in CRect(10, 10, 60, 40) as well as in CRect(0, 0, 200, 100),
  // so the widget found there tells which one is on top.
  const QPoint middle(30, 20);
  EXPECT_EQ(surface->childAt(middle), wndlayer::WidgetOf(&over));
  EXPECT_TRUE(RaiseChildWindow(under.GetSafeHwnd()));
  EXPECT_EQ(surface->childAt(middle), wndlayer::WidgetOf(&under));
  EXPECT_FALSE(RaiseChildWindow(parent.GetSafeHwnd()));
  EXPECT_FALSE(RaiseChildWindow(nullptr));
  parent.DestroyWindow();
}
