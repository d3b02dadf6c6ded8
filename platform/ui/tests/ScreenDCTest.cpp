// Pattern fills and inversions: PatBlt on a memory DC, and the half-tone tracker a splitter drag draws on the
// screen DC over real offscreen windows, gone again when drawn a second time.
#include "platform/ui/ScreenDC.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndInternal.h"
#include "platform/ui/ZRMemDC.h"

namespace {

// The three channels differ from one another and from the child's colour, so an inverted, copied
// or untouched pixel can be told apart by its value alone.
constexpr COLORREF kScreenTestBack = RGB(0x20, 0x60, 0xA0);
constexpr COLORREF kScreenTestChild = RGB(0xF0, 0xD0, 0x10);

// The complement also sets the unused top byte of a COLORREF, and the mask clears it so the result
// compares equal to a pixel read back. RGB(0x20, 0x60, 0xA0) becomes RGB(0xDF, 0x9F, 0x5F).
COLORREF Inverted(COLORREF color) { return (~color) & 0xFFFFFF; }

TEST(PatBltTest, FillsAndInversionsByOperationAndBrush) {
  // Declared before the DC, so the DC that has the bitmap selected is destroyed first.
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(nullptr, 12, 8);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&bitmap);
  struct Case {
    const char* what;
    CBrush* brush;
    DWORD rop;
    // The colours of an even pixel ((x + y) even) and an odd one inside the rectangle.
    COLORREF even, odd;
  };
  CBrush red(RGB(255, 0, 0));
  CBrush white(RGB(255, 255, 255));
  // The half-tone brush is white on even pixels and black on odd ones. PATINVERT combines brush
  // and destination by XOR, so white flips a pixel and black leaves it. DSTINVERT takes no account
  // of the brush, which is why the same half-tone brush flips both kinds there.
  const Case cases[] = {
      {"solid copy", &red, PATCOPY, RGB(255, 0, 0), RGB(255, 0, 0)},
      {"half-tone copy", CDC::GetHalftoneBrush(), PATCOPY, RGB(255, 255, 255), RGB(0, 0, 0)},
      {"white invert", &white, PATINVERT, Inverted(kScreenTestBack), Inverted(kScreenTestBack)},
      {"half-tone invert", CDC::GetHalftoneBrush(), PATINVERT, Inverted(kScreenTestBack), kScreenTestBack},
      {"destination invert", CDC::GetHalftoneBrush(), DSTINVERT, Inverted(kScreenTestBack), Inverted(kScreenTestBack)},
  };
  for (const Case& c : cases) {
    // Each case starts from a plain background, since a copy leaves its pixels behind and the
    // checks outside the rectangle compare with this colour.
    dc.FillSolidRect(CRect(0, 0, 12, 8), kScreenTestBack);
    dc.SelectObject(c.brush);
    ASSERT_TRUE(dc.PatBlt(2, 1, 6, 4, c.rop)) << c.what;
    // The rectangle at (2, 1), 6 wide and 4 high, covers x 2 to 7 and y 1 to 4. (2, 2) sums to 4
    // and is even, (3, 2) sums to 5 and is odd, and (7, 4) is the last pixel inside.
    EXPECT_EQ(dc.GetPixel(2, 2), c.even) << c.what;
    EXPECT_EQ(dc.GetPixel(3, 2), c.odd) << c.what;
    EXPECT_EQ(dc.GetPixel(7, 4), c.odd) << c.what;
    EXPECT_EQ(dc.GetPixel(8, 2), kScreenTestBack) << c.what << ": right edge excluded";
    EXPECT_EQ(dc.GetPixel(2, 5), kScreenTestBack) << c.what << ": bottom edge excluded";
    // A copy is not its own inverse, so only the inversions go on to be drawn twice and compared
    // over the whole bitmap.
    if (c.rop == PATCOPY) continue;
    ASSERT_TRUE(dc.PatBlt(2, 1, 6, 4, c.rop));
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 12; ++x) ASSERT_EQ(dc.GetPixel(x, y), kScreenTestBack) << c.what << " twice at " << x << "," << y;
  }
  EXPECT_FALSE(dc.PatBlt(0, 0, 4, 4, SRCCOPY)) << "not a pattern operation";
}

class PaintedWnd : public CWnd {
 public:
  explicit PaintedWnd(COLORREF color) : color_(color) {}

 protected:
  // One flat colour over the whole client area means that any other colour in a grab of the window
  // comes from the tracker.
  void OnPaint(CDC& dc) override {
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, color_);
  }

 private:
  COLORREF color_;
};

// QRgb and COLORREF hold red and blue in opposite places, so the colour is rebuilt channel by
// channel and the alpha dropped.
COLORREF ScreenPixelOf(const QImage& image, int x, int y) {
  const QRgb rgb = image.pixel(x, y);
  return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

TEST(ScreenDCTest, AHalftoneTrackerDrawnTwiceOnTheScreenLeavesTheWindowsAsTheyWere) {
  PaintedWnd parent(kScreenTestBack);
  PaintedWnd child(kScreenTestChild);
  ASSERT_TRUE(parent.Create("TrackerHost", "tracker host", WS_POPUP | WS_VISIBLE, CRect(50, 40, 250, 190), nullptr, 0));
  // The child covers the right half of the 200 pixel wide parent, so a tracker from x 20 to 179
  // crosses from one window to the other at x = 100.
  ASSERT_TRUE(child.Create("TrackerChild", "", WS_CHILD | WS_VISIBLE, CRect(100, 0, 200, 150), &parent, 1));
  QWidget* widget = wndlayer::WidgetOf(&parent);
  const QImage before = widget->grab().toImage();

  // A splitter tracker 2 pixels high across both windows, in screen coordinates.
  CRect tracker(20, 70, 180, 72);
  // Both corners are converted in place, because the screen DC draws in screen coordinates while
  // the expected pixels below are in the parent's.
  ASSERT_TRUE(ClientToScreen(parent.GetSafeHwnd(), &tracker));
  CScreenDC screen;
  screen.SelectObject(CDC::GetHalftoneBrush());
  ASSERT_TRUE(screen.PatBlt(tracker.left, tracker.top, tracker.Width(), tracker.Height(), PATINVERT));
  EXPECT_EQ(GetScreenInversionCount(), 1);
  const QImage shown = widget->grab().toImage();
  struct Case {
    int x, y;
    COLORREF color;
  };
  // In the parent's client coordinates: every other pixel inverted on both windows, nothing outside the line.
  CPoint origin(0, 0);
  ClientToScreen(parent.GetSafeHwnd(), &origin);
  // The half-tone pattern is aligned to the screen, not to the window, so the parity comes from
  // the screen position. With the client origin at (50, 40), pixel (20, 70) gives 50 + 20 + 40 +
  // 70 = 180, which is even and so inverted.
  const bool evenAt70 = (origin.x + 20 + origin.y + 70) % 2 == 0;
  const Case cases[] = {
      {20, 70, evenAt70 ? Inverted(kScreenTestBack) : kScreenTestBack},
      {21, 70, evenAt70 ? kScreenTestBack : Inverted(kScreenTestBack)},
      {20, 71, evenAt70 ? kScreenTestBack : Inverted(kScreenTestBack)},
      {120, 70, evenAt70 ? Inverted(kScreenTestChild) : kScreenTestChild},
      {121, 70, evenAt70 ? kScreenTestChild : Inverted(kScreenTestChild)},
      {20, 72, kScreenTestBack},
      {19, 70, kScreenTestBack},
      {180, 70, kScreenTestChild},
      {120, 69, kScreenTestChild},
  };
  for (const Case& c : cases) EXPECT_EQ(ScreenPixelOf(shown, c.x, c.y), c.color) << c.x << "," << c.y;

  // The same rectangle and operation must be repeated exactly: this takes the pending inversion
  // back, so the count returns to 0 instead of reaching 2.
  ASSERT_TRUE(screen.PatBlt(tracker.left, tracker.top, tracker.Width(), tracker.Height(), PATINVERT));
  EXPECT_EQ(GetScreenInversionCount(), 0);
  EXPECT_EQ(widget->grab().toImage(), before) << "erased by drawing it again";
  EXPECT_FALSE(screen.PatBlt(tracker.left, tracker.top, tracker.Width(), tracker.Height(), PATCOPY))
      << "the screen is only ever inverted";
  parent.DestroyWindow();
}

// These empty types serve only as template arguments that select two separate contexts.
class ChartClassA {};
class ChartClassB {};

TEST(ZRMemDCTest, EveryWindowOfAClassSharesOneGrowingContextApartFromOtherClasses) {
  CZRMemDC& a = CZRMemDC::ForClass<ChartClassA>();
  CZRMemDC& b = CZRMemDC::ForClass<ChartClassB>();
  EXPECT_EQ(&a, &CZRMemDC::ForClass<ChartClassA>());
  EXPECT_NE(&a, &b);
  EXPECT_NE(static_cast<void*>(&a), static_cast<void*>(&COffscreenDC::Shared()));

  // The first window of the class draws a 60 x 40 picture; the second, smaller one finds the bitmap kept.
  CDC* first = a.GetDC(CSize(60, 40), true);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetPixel(59, 39), RGB(255, 255, 255));
  first->FillSolidRect(CRect(0, 0, 60, 40), kScreenTestBack);
  CDC* second = a.GetDC(CSize(30, 20), false);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetPixel(10, 10), kScreenTestBack) << "not erased when not asked";
  CDC* erased = a.GetDC(CSize(20, 20), true);
  ASSERT_NE(erased, nullptr);
  EXPECT_EQ(erased->GetPixel(10, 10), RGB(255, 255, 255));
  EXPECT_EQ(erased->GetPixel(40, 10), kScreenTestBack) << "only the asked area is erased";
  // Width and height grow independently: 30 x 50 asked of a 60 x 40 bitmap gives 60 x 50.
  ASSERT_NE(a.GetDC(CSize(30, 50), false), nullptr);
  EXPECT_EQ(a.GetBitmapSize(), CSize(60, 50)) << "grows, never shrinks";

  EXPECT_EQ(b.GetBitmapSize(), CSize()) << "another class has its own, not yet made";
  // An empty size, here of zero width, yields no DC, so a caller has to check for null.
  EXPECT_EQ(a.GetDC(CSize(0, 10), true), nullptr);
  // The context is shared by the class rather than owned by this test, so its bitmap is given up
  // explicitly.
  a.Release();
  EXPECT_EQ(a.GetBitmapSize(), CSize());
}

}  // namespace
