// The story view's title-bar buttons: where a click lands and how the pin looks down and up.

#include <gtest/gtest.h>

#include "news/PinButton.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"

namespace {

// The bar and ink colours must differ, because the tests tell drawn pixels from untouched ones by
// colour alone.
constexpr COLORREF kBar = RGB(0, 0, 64);
constexpr COLORREF kInk = RGB(255, 255, 255);

// A memory surface prefilled with the bar colour. At 40 by 20 it holds the whole button box used
// below, with room on every side. The bitmap has to be selected before the fill, or the colour
// would not land in it.
struct Canvas {
  CDC dc;
  CBitmap bitmap;
  Canvas() {
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&dc, 40, 20);
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 40, 20, kBar);
  }
};

TEST(PinButtonTest, AClickCountsInsideItsBoxOnly) {
  CPinButton pin(CPinButton::kGlyphPin);
  // The box covers columns 10 to 25 and rows 2 to 17, so (25, 17) is the last point inside.
  pin.SetRect(CRect(10, 2, 26, 18));
  struct Case {
    CPoint point;
    BOOL inside;
  };
  // Right and bottom edges lie outside, as every box of the windows does.
  for (const Case& c : {Case{{10, 2}, TRUE}, Case{{25, 17}, TRUE}, Case{{26, 10}, FALSE}, Case{{15, 18}, FALSE},
                        Case{{9, 10}, FALSE}}) {
    EXPECT_EQ(pin.HitTest(c.point), c.inside) << c.point.x << "," << c.point.y;
  }
}

TEST(PinButtonTest, ThePinIsFilledWhileDownAndAnOutlineWhileUp) {
  CPinButton pin(CPinButton::kGlyphPin);
  pin.SetRect(CRect(10, 2, 26, 18));
  // The box's centre is (18, 10), a point that only the filled pin covers.
  const CPoint middle = pin.GetRect().CenterPoint();
  struct Case {
    const char* what;
    BOOL down;
    COLORREF middle;
  };
  for (const Case& c : {Case{"up", FALSE, kBar}, Case{"down", TRUE, kInk}}) {
    pin.SetDown(c.down);
    // A fresh canvas for each state keeps ink from one drawing out of the next one's checks.
    Canvas canvas;
    pin.Draw(canvas.dc, kInk);
    EXPECT_EQ(canvas.dc.GetPixel(middle.x, middle.y), c.middle) << c.what;
    EXPECT_EQ(canvas.dc.GetPixel(14, 6), kInk) << c.what << ": the box's corner is drawn either way";
    EXPECT_EQ(canvas.dc.GetPixel(11, 3), kBar) << c.what << ": the glyph keeps off the box's edge";
  }
  // The loop ends with the pin down, so one toggle must bring it up.
  pin.Toggle();
  EXPECT_FALSE(pin.IsDown());
}

TEST(PinButtonTest, TheMailBoxIsAnEnvelopeThatIsNeverFilled) {
  CPinButton mail(CPinButton::kGlyphMail);
  mail.SetRect(CRect(10, 2, 26, 18));
  Canvas canvas;
  mail.Draw(canvas.dc, kInk);
  // Both corners sit two columns and four rows in from the box's edges: 10 + 2 and 2 + 4 here, 25
  // - 2 and 17 - 4 below.
  EXPECT_EQ(canvas.dc.GetPixel(12, 6), kInk) << "the envelope's top-left corner";
  EXPECT_EQ(canvas.dc.GetPixel(23, 13), kInk) << "the envelope's bottom-right corner";
  EXPECT_EQ(canvas.dc.GetPixel(18, 12), kBar) << "below the flap the envelope is open";
}

}  // namespace
