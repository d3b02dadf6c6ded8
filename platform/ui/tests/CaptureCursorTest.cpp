/*
 * Checks mouse capture, cursors, partial repaints, cursor clipping and the Ctrl state against real
 * windows, driven through QTest events and the Win32-style calls. Small window classes record what
 * reaches them in a vector; a test clears it, causes one event and compares what was recorded.
 * Capture, the current cursor and the cursor clip are shared by the whole process, so a test that
 * takes one has to give it back before the next test runs. The windows are found again as Qt
 * widgets by their titles, which therefore have to differ.
 */
#include <utility>
#include <vector>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace {

// A window that keeps the area each paint was asked to cover.
class ClipWnd : public CWnd {
 public:
  // One entry for each paint, oldest first. Tests clear it before they invalidate, so that an
  // earlier paint is not taken for the new one.
  std::vector<CRect> boxes;

 protected:
  void OnPaint(CDC& dc) override {
    CRect box;
    dc.GetClipBox(&box);
    boxes.push_back(box);
  }
};

// A window that keeps the client point of every mouse move and button message.
class MousePointWnd : public CWnd {
 public:
  // Client coordinates in order of arrival; a click adds one point for the press and one for the
  // release.
  std::vector<CPoint> points;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP)
      points.emplace_back(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    // The message is recorded first and then still gets its normal handling.
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// Returns the first top-level widget with this title, or null when there is none.
QWidget* WidgetTitled(const QString& title) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowTitle() == title) return w;
  return nullptr;
}

TEST(CaptureTest, OneWindowHoldsTheMouseUntilReleasedOrGone) {
  CWnd first, second, hidden;
  ASSERT_TRUE(first.Create("Cap1", "cap one", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 100, 80), nullptr, 0));
  ASSERT_TRUE(second.Create("Cap2", "cap two", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 100, 80), nullptr, 0));
  ASSERT_TRUE(hidden.CreateHidden("CapHidden"));
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
  // With no capture held there is nothing to release, and the call says so.
  EXPECT_FALSE(ReleaseCapture());

  // SetCapture returns the window that held the mouse before, so null here and the previous holder
  // in the calls below.
  EXPECT_EQ(first.SetCapture(), nullptr);
  EXPECT_EQ(CWnd::GetCapture(), &first);
  EXPECT_EQ(GetCapture(), first.GetSafeHwnd());
  // The capture has to be a real Qt mouse grab as well as a stored handle, otherwise events
  // outside the window would not arrive.
  EXPECT_EQ(QWidget::mouseGrabber(), WidgetTitled("cap one"));
  EXPECT_EQ(first.SetCapture(), &first);  // taking it again changes nothing
  EXPECT_EQ(second.SetCapture(), &first);
  EXPECT_EQ(GetCapture(), second.GetSafeHwnd());
  EXPECT_EQ(QWidget::mouseGrabber(), WidgetTitled("cap two"));
  // A message-only window has no mouse to take.
  EXPECT_EQ(hidden.SetCapture(), &second);
  EXPECT_EQ(GetCapture(), second.GetSafeHwnd());

  EXPECT_TRUE(ReleaseCapture());
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

  first.SetCapture();
  // Destroying the holder without a ReleaseCapture has to clear the handle and the Qt grab, or
  // both would refer to a window that is gone.
  first.DestroyWindow();
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  second.DestroyWindow();
  hidden.DestroyWindow();
}

TEST(CursorTest, SystemCursorsShowOverTheCapturingOrHoveredWindow) {
  struct Row {
    int id;
    bool known;
  };
  const std::vector<Row> rows = {{IDC_ARROW, true}, {IDC_SIZEWE, true}, {IDC_SIZENS, true}, {IDC_HAND, true},
                                 {IDC_NO, true},    {1, false},         {996, false}};
  CWnd wnd, other;
  ASSERT_TRUE(wnd.Create("Cur", "cursor one", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 120, 80), nullptr, 0));
  ASSERT_TRUE(other.Create("Cur2", "cursor two", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 120, 80), nullptr, 0));
  // While a window holds the capture, SetCursor applies to it wherever the mouse is. The second
  // window proves that no other one is changed.
  wnd.SetCapture();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    const HCURSOR cursor = LoadCursor(nullptr, r.id);
    EXPECT_EQ(cursor != nullptr, r.known);
    if (!r.known) continue;
    SetCursor(cursor);
    EXPECT_EQ(GetCursor(), cursor);
    EXPECT_EQ(GetWindowCursor(wnd.GetSafeHwnd()), cursor);
    EXPECT_EQ(GetWindowCursor(other.GetSafeHwnd()), nullptr);
  }
  // A program resource is not a system cursor; an unknown handle leaves the cursor as it was.
  EXPECT_EQ(LoadCursor(reinterpret_cast<HINSTANCE>(1), IDC_ARROW), nullptr);
  const HCURSOR before = GetCursor();
  // SetCursor returns the cursor in use before the call, also when it refuses the new handle.
  EXPECT_EQ(SetCursor(reinterpret_cast<HCURSOR>(7)), before);
  EXPECT_EQ(GetCursor(), before);
  ReleaseCapture();

  // Without a capture the cursor goes to the window the mouse was over last; a move without a button held
  // reaches the window too.
  QWidget* otherWidget = WidgetTitled("cursor two");
  ASSERT_NE(otherWidget, nullptr);
  QTest::mouseMove(otherWidget, QPoint(30, 30));
  SpinFor(20);
  SetCursor(LoadCursor(nullptr, IDC_SIZEWE));
  EXPECT_EQ(GetWindowCursor(other.GetSafeHwnd()), LoadCursor(nullptr, IDC_SIZEWE));
  // A null cursor hides the pointer, unlike the unknown handle above, which changes nothing.
  EXPECT_EQ(SetCursor(nullptr), LoadCursor(nullptr, IDC_SIZEWE));
  EXPECT_EQ(GetWindowCursor(other.GetSafeHwnd()), nullptr);  // hidden
  wnd.DestroyWindow();
  other.DestroyWindow();
}

TEST(InvalidateRectTest, APaintCoversTheInvalidatedPart) {
  ClipWnd wnd;
  ASSERT_TRUE(wnd.Create("Clip", "clip", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 120), nullptr, 0));
  // Gets the first full paint out of the way; arriving later, it would be mistaken for the paint
  // of the first row.
  wnd.UpdateWindow();
  SpinFor(30);
  struct Row {
    const char* name;
    CRect rect;
  };
  const std::vector<Row> rows = {
      {"cell", CRect(10, 20, 60, 35)},
      {"one-pixel line", CRect(70, 0, 71, 120)},
      {"reversed corners", CRect(150, 90, 120, 60)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The paint reports ordered corners: (150, 90, 120, 60) is expected back as (120, 60, 150,
    // 90).
    CRect expected = r.rect;
    expected.NormalizeRect();
    wnd.boxes.clear();
    wnd.InvalidateRect(&r.rect, FALSE);
    ASSERT_TRUE(SpinUntil([&] { return !wnd.boxes.empty(); }));
    EXPECT_EQ(wnd.boxes.back(), expected);
  }
  wnd.boxes.clear();
  // A null rectangle stands for the whole client area.
  wnd.InvalidateRect(nullptr, TRUE);
  ASSERT_TRUE(SpinUntil([&] { return !wnd.boxes.empty(); }));
  CRect client;
  wnd.GetClientRect(&client);
  EXPECT_EQ(wnd.boxes.back(), client);
  // An empty rectangle asks for no paint at all.
  wnd.boxes.clear();
  // Left and right are both 40, so the width is 0. The wait that follows gives a wrongly requested
  // paint time to arrive.
  const CRect empty(40, 40, 40, 60);
  wnd.InvalidateRect(&empty, FALSE);
  SpinFor(50);
  EXPECT_TRUE(wnd.boxes.empty());
  wnd.DestroyWindow();
}

}  // namespace

TEST(CursorPositionTest, TheMousePositionIsWhereItWasMoved) {
  for (const CPoint& at : {CPoint(123, 45), CPoint(0, 0), CPoint(640, 480)}) {
    ASSERT_TRUE(SetCursorPos(at.x, at.y));
    // Starts at a value that is not in the list, so a call that reports success without writing
    // the point fails, even for (0, 0).
    CPoint read(-1, -1);
    ASSERT_TRUE(GetCursorPos(&read));
    EXPECT_EQ(read, at);
  }
  EXPECT_FALSE(GetCursorPos(nullptr));
}

TEST(CursorClipTest, AClippedCursorReportsOnlyPointsInsideTheClip) {
  MousePointWnd wnd;
  ASSERT_TRUE(wnd.Create("ClipMouse", "clip mouse", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 30, 240, 180), nullptr, 0));
  QWidget* widget = WidgetTitled("clip mouse");
  ASSERT_NE(widget, nullptr);
  CRect clip(20, 30, 120, 80);  // client coordinates, right and bottom exclusive
  // ClipCursor works in screen coordinates, while the mouse points below are relative to the
  // client area.
  ASSERT_TRUE(ClientToScreen(wnd.GetSafeHwnd(), &clip));
  ASSERT_TRUE(ClipCursor(&clip));
  CRect got;
  ASSERT_TRUE(GetClipCursor(&got));
  EXPECT_EQ(got, clip);

  struct Case {
    QPoint at;
    CPoint reported;
  };
  // A point outside goes to the nearest pixel inside, each axis on its own. The clip is 20 to 120
  // by 30 to 80 with the far edges exclusive, so the last pixel is (119, 79): (150, 100) becomes
  // (119, 79), and (120, 40) changes in x alone, to (119, 40).
  const Case cases[] = {{QPoint(50, 50), CPoint(50, 50)},  {QPoint(5, 5), CPoint(20, 30)},
                        {QPoint(150, 100), CPoint(119, 79)}, {QPoint(119, 79), CPoint(119, 79)},
                        {QPoint(120, 40), CPoint(119, 40)}};
  for (const Case& c : cases) {
    wnd.points.clear();
    QTest::mouseMove(widget, c.at);
    ASSERT_FALSE(wnd.points.empty()) << c.at.x();
    EXPECT_EQ(wnd.points.back(), c.reported) << c.at.x() << "," << c.at.y();
  }
  wnd.points.clear();
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(190, 140));
  // Press and release are both pulled from (190, 140) to the last pixel of the clip, and no mouse
  // move is recorded between them.
  EXPECT_EQ(wnd.points, (std::vector<CPoint>{CPoint(119, 79), CPoint(119, 79)})) << "buttons too";

  // A clip of width 0 contains no pixel the cursor could be on, so it is refused.
  const CRect empty(10, 10, 10, 40);
  EXPECT_FALSE(ClipCursor(&empty));
  ASSERT_TRUE(GetClipCursor(&got));
  EXPECT_EQ(got, clip) << "a refused clip leaves the one before";

  ASSERT_TRUE(SetCursorPos(0, 0));
  CPoint pointer;
  ASSERT_TRUE(GetCursorPos(&pointer));
  EXPECT_EQ(pointer, clip.TopLeft()) << "the pointer cannot be moved out";

  // Null removes the clip. Besides being checked here, this keeps the clip from affecting tests
  // that run later.
  ASSERT_TRUE(ClipCursor(nullptr));
  wnd.points.clear();
  QTest::mouseMove(widget, QPoint(5, 5));
  ASSERT_FALSE(wnd.points.empty());
  EXPECT_EQ(wnd.points.back(), CPoint(5, 5)) << "lifted";
  ASSERT_TRUE(GetClipCursor(&got));
  EXPECT_FALSE(got.IsRectEmpty()) << "the desktop";
  wnd.DestroyWindow();
}

// The Ctrl state as a handler reads it with GetAsyncKeyState while each key or mouse message is handled.
class CtrlStateWnd : public CWnd {
 public:
  // Each message paired with whether Ctrl was down at that moment. The state is read inside the
  // handler because it may have changed by the time the test looks. A negative result from
  // GetAsyncKeyState means the key is held.
  std::vector<std::pair<UINT, bool>> seen;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_KEYDOWN || message == WM_LBUTTONDOWN || message == WM_MOUSEWHEEL)
      seen.emplace_back(message, GetAsyncKeyState(VK_CONTROL) < 0);
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

TEST(KeyStateTest, GetAsyncKeyStateTellsCtrlHeldDuringKeysAndMouseMessages) {
  CtrlStateWnd wnd;
  ASSERT_TRUE(wnd.Create("CtrlState", "ctrl state", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 120, 90), nullptr, 0));
  QWidget* widget = WidgetTitled("ctrl state");
  ASSERT_NE(widget, nullptr);
  // Key events go to the window with the focus, so it is activated before the first key case.
  widget->activateWindow();
  widget->setFocus();
  struct Case {
    bool key;
    Qt::KeyboardModifiers mods;
    UINT message;
    bool ctrl;
  };
  // The cases without Ctrl come right after those with it, so a state that stays set after the
  // earlier event is caught.
  const Case cases[] = {
      {true, Qt::ControlModifier, WM_KEYDOWN, true},      // Ctrl+Enter
      {true, Qt::NoModifier, WM_KEYDOWN, false},          // Enter
      {false, Qt::ControlModifier, WM_LBUTTONDOWN, true},  // Ctrl+click, Ctrl pressed outside the window
      {false, Qt::NoModifier, WM_LBUTTONDOWN, false},
  };
  for (const Case& c : cases) {
    wnd.seen.clear();
    if (c.key) {
      QTest::keyClick(widget, Qt::Key_Return, c.mods);
    } else {
      QTest::mouseClick(widget, Qt::LeftButton, c.mods, QPoint(30, 30));
    }
    ASSERT_FALSE(wnd.seen.empty()) << c.message;
    EXPECT_EQ(wnd.seen.front(), std::make_pair(c.message, c.ctrl)) << c.message << " " << c.ctrl;
  }
  wnd.DestroyWindow();
}
