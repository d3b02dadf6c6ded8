// The balloon a chart shows over a CDP label: where its tail points, what it paints, and that it closes itself
// after its time-out, on the offscreen platform.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include "platform/ui/BalloonHelp.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WndInternal.h"
#include "platform/ui/testing/Spin.h"

namespace {

// These two differ from each other in every channel, so an exact pixel comparison cannot take one
// for the other.
constexpr COLORREF kBalloonBack = RGB(200, 230, 250);
constexpr COLORREF kBalloonText = RGB(120, 20, 20);

// Gives each test a visible owner window inside the first monitor's work area. The balloons are
// placed by client points of this owner, and the expected screen positions come from its window
// rectangle.
class BalloonHelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::vector<CRect> areas = EnumDisplayMonitorWorkAreas();
    ASSERT_FALSE(areas.empty());
    work = areas.front();
    // 300 x 200 and 40 pixels in from the top left corner. A popup has no frame, so its window
    // origin is also its client origin, which ScreenOf relies on.
    ASSERT_TRUE(owner.CreateEx(0, "BalloonOwner", "owner", WS_POPUP | WS_VISIBLE,
                               CRect(work.left + 40, work.top + 40, work.left + 340, work.top + 240), nullptr, 0));
  }
  void TearDown() override {
    // A test may already have destroyed the owner itself.
    if (owner.GetSafeHwnd()) owner.DestroyWindow();
  }
  CPoint ScreenOf(CPoint client) {
    CRect r;
    owner.GetWindowRect(&r);
    return CPoint(r.left + client.x, r.top + client.y);
  }
  CRect work;
  CWnd owner;
};

COLORREF PixelOf(const QImage& image, int x, int y) {
  const QColor c = image.pixelColor(x, y);
  return RGB(c.red(), c.green(), c.blue());
}

TEST_F(BalloonHelpTest, TheTailPointsAtTheAnchorAndTheBoxShowsTheColours) {
  CBalloonHelp balloon;
  EXPECT_EQ(balloon.GetBackgroundColor(), GetSysColor(COLOR_INFOBK)) << "tips' colours unless told otherwise";
  EXPECT_EQ(balloon.GetForegroundColor(), GetSysColor(COLOR_INFOTEXT));
  balloon.SetBackgroundColor(kBalloonBack);
  balloon.SetForegroundColor(kBalloonText);
  // The anchor is given in the owner's client coordinates and reported in screen coordinates: (30,
  // 40) becomes (work.left + 70, work.top + 80). The last argument is the time-out, and 0 means
  // none.
  ASSERT_TRUE(balloon.Create("105.50", "CDP high", CPoint(30, 40), 0, &owner, 0));
  EXPECT_FALSE(balloon.Create("again", "", CPoint(0, 0), 0, &owner, 0)) << "one window per balloon";
  EXPECT_TRUE(balloon.IsWindowVisible());
  EXPECT_EQ(balloon.GetAnchorPoint(), ScreenOf(CPoint(30, 40)));

  // Room below: the balloon hangs from the anchor, its tail's tip on the anchor's pixel.
  CRect rect;
  balloon.GetWindowRect(&rect);
  const CPoint anchor = balloon.GetAnchorPoint();
  EXPECT_EQ(rect.top, anchor.y);
  EXPECT_TRUE(rect.PtInRect(anchor));
  QWidget* widget = wndlayer::WidgetOf(&balloon);
  ASSERT_NE(widget, nullptr);
  // The widget's mask is in window coordinates, so the screen anchor is moved by the window's
  // corner before the lookup.
  const CPoint tip(anchor.x - rect.left, anchor.y - rect.top);
  EXPECT_TRUE(widget->mask().contains(QPoint(tip.x, tip.y))) << "the tip belongs to the window";
  EXPECT_FALSE(widget->mask().contains(QPoint(rect.Width() - 1, 0))) << "beside the tail is not the window";

  // The box in the background colour, the title's strokes and the outline in the text colour.
  const CRect body = balloon.GetBodyRect();
  const QImage image = widget->grab().toImage();
  // Counts the pixels that have exactly the text colour. The scan starts two pixels inside the box
  // so that the outline, drawn in the same colour, is left out; the low threshold keeps the check
  // independent of the font.
  int textPixels = 0;
  for (int y = body.top + 2; y < body.bottom - 2; ++y)
    for (int x = body.left + 2; x < body.right - 2; ++x) textPixels += PixelOf(image, x, y) == kBalloonText;
  EXPECT_GT(textPixels, 10) << "the texts are drawn";
  EXPECT_EQ(PixelOf(image, body.right - 3, body.top + body.Height() / 2), kBalloonBack) << "the padding";
  EXPECT_EQ(PixelOf(image, body.left, body.top + body.Height() / 2), kBalloonText) << "the outline";
}

TEST_F(BalloonHelpTest, NearTheScreensEdgesTheBalloonTurnsUpOrMovesSideways) {
  // The anchor lands 5 pixels from the right edge and 10 from the bottom of the work area, so
  // there is no room to hang down or to extend to the right.
  owner.MoveWindow(work.right - 100, work.bottom - 60, 100, 60);
  CBalloonHelp balloon;
  ASSERT_TRUE(balloon.Create("CDP", "a longer text than the room on the right", CPoint(95, 50), 0, &owner, 0));
  CRect rect;
  balloon.GetWindowRect(&rect);
  const CPoint anchor = balloon.GetAnchorPoint();
  // The bottom of a CRect is exclusive, so the last row of the window is bottom - 1.
  EXPECT_EQ(rect.bottom - 1, anchor.y) << "the tip is the last row";
  EXPECT_LE(rect.right, work.right);
  EXPECT_LT(rect.left, anchor.x - 16) << "moved left of where it would hang";
  EXPECT_TRUE(wndlayer::WidgetOf(&balloon)->mask().contains(QPoint(anchor.x - rect.left, anchor.y - rect.top)));

  // At the screen's left edge it moves right instead.
  owner.MoveWindow(work.left, work.top, 100, 60);
  CBalloonHelp leftmost;
  ASSERT_TRUE(leftmost.Create("CDP", "text", CPoint(2, 10), 0, &owner, 0));
  leftmost.GetWindowRect(&rect);
  EXPECT_EQ(rect.left, work.left);
  EXPECT_EQ(rect.top, leftmost.GetAnchorPoint().y);
  EXPECT_TRUE(wndlayer::WidgetOf(&leftmost)->mask().contains(
      QPoint(leftmost.GetAnchorPoint().x - rect.left, leftmost.GetAnchorPoint().y - rect.top)));
}

TEST_F(BalloonHelpTest, ItClosesItselfAfterItsTimeOutAndCanShowAgain) {
  constexpr UINT kShortTimeoutMs = 120;
  CBalloonHelp balloon;
  QElapsedTimer clock;
  // Started before Create, so the measured time includes the whole time-out and the lower bound
  // below holds even when creation is slow.
  clock.start();
  ASSERT_TRUE(balloon.Create("105.50", "CDP", CPoint(10, 10), 0, &owner, kShortTimeoutMs));
  // The handle is kept apart because the balloon's own handle is null once its window has closed.
  const HWND first = balloon.GetSafeHwnd();
  EXPECT_TRUE(IsWindow(first));
  ASSERT_TRUE(SpinUntil([&] { return !IsWindow(first); }, 5000));
  EXPECT_GE(clock.elapsed(), static_cast<qint64>(kShortTimeoutMs));
  EXPECT_EQ(balloon.GetSafeHwnd(), nullptr) << "the object outlives its window";
  // Without a time-out it stays.
  ASSERT_TRUE(balloon.Create("105.50", "CDP", CPoint(10, 10), 0, &owner, 0));
  // Twice the earlier time-out, long enough for a timer left over from the first window to show
  // itself.
  SpinFor(2 * kShortTimeoutMs);
  EXPECT_TRUE(IsWindow(balloon.GetSafeHwnd()));
}

TEST_F(BalloonHelpTest, AClickClosesItOnlyWhenAskedAndTheOwnersEndTakesItsWindow) {
  CBalloonHelp stays;
  CBalloonHelp closes;
  ASSERT_TRUE(stays.Create("a", "b", CPoint(5, 5), 0, &owner, 0));
  ASSERT_TRUE(closes.Create("a", "b", CPoint(50, 5), CBalloonHelp::kCloseOnClick, &owner, 0));
  // Both balloons get the same click, so the option passed to Create is the one thing that can
  // make the difference.
  stays.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(20, 20));
  closes.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(20, 20));
  EXPECT_NE(stays.GetSafeHwnd(), nullptr);
  EXPECT_EQ(closes.GetSafeHwnd(), nullptr);
  // Destroying the owner closes the balloon's window while the C++ object lives on with a null
  // handle.
  owner.DestroyWindow();
  EXPECT_EQ(stays.GetSafeHwnd(), nullptr) << "a balloon goes with the window it explains";
}

// A mouse move over the owner's widget at a screen point.
void MoveMouse(CWnd& over, CPoint screen) {
  QWidget* widget = wndlayer::WidgetOf(&over);
  ASSERT_NE(widget, nullptr);
  // The event needs the point twice, on the screen and relative to the widget. sendEvent delivers
  // it before it returns, so nothing is queued.
  const QPointF global(screen.x, screen.y);
  QMouseEvent move(QEvent::MouseMove, widget->mapFromGlobal(global), global, Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

TEST_F(BalloonHelpTest, AMouseMoveBeyondTheToleranceClosesItWhenAsked) {
  struct Row {
    int dx, dy;
    bool closes;
  };
  // Each axis is compared with the tolerance by itself, and the tolerance still counts as inside.
  // With 11, a move of (11, 11) stays open although it is over 15 pixels long, while (12, 0)
  // closes, and so does (-12, 3), so the sign does not matter.
  const Row rows[] = {{11, 0, false}, {0, -11, false}, {11, 11, false}, {12, 0, true}, {0, 12, true}, {-12, 3, true}};
  for (const Row& r : rows) {
    CBalloonHelp balloon;
    balloon.SetMouseMoveTolerance(11);
    ASSERT_TRUE(balloon.Create("MAS", "price", CPoint(30, 40), CBalloonHelp::kCloseOnMouseMove, &owner, 0));
    const HWND hwnd = balloon.GetSafeHwnd();
    // Moves are measured from the mouse position the balloon noted, not from its anchor.
    const CPoint origin = balloon.GetMouseOrigin();
    MoveMouse(owner, CPoint(origin.x + r.dx, origin.y + r.dy));
    // Gives a close that is carried out later the time to happen before the handle is checked.
    SpinFor(50);
    EXPECT_EQ(!IsWindow(hwnd), r.closes) << r.dx << "," << r.dy;
  }
  // Without the option any move leaves it open.
  CBalloonHelp stays;
  ASSERT_TRUE(stays.Create("MAS", "price", CPoint(30, 40), 0, &owner, 0));
  MoveMouse(owner, CPoint(stays.GetMouseOrigin().x + 100, 0));
  SpinFor(50);
  EXPECT_TRUE(IsWindow(stays.GetSafeHwnd()));
}

TEST_F(BalloonHelpTest, AnOwnerWithoutAWindowGetsNoBalloon) {
  // A CWnd object that was never created: Create has to fail and leave the balloon without a
  // window.
  CWnd gone;
  CBalloonHelp balloon;
  EXPECT_FALSE(balloon.Create("a", "b", CPoint(1, 1), 0, &gone, 0));
  EXPECT_EQ(balloon.GetSafeHwnd(), nullptr);
}

}  // namespace
