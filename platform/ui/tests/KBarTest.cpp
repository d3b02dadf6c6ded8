/*
 * Draws candles and raised triangles on small off-screen bitmaps and judges them by their pixels.
 * A fresh canvas is filled with the background colour, so whatever differs from that colour
 * afterwards was painted by the call under test. The tests either count a colour over an area, to
 * show that something was drawn and stayed in its box, or read single pixels, to show where a
 * price landed.
 */
#include <gtest/gtest.h>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/KBar.h"
#include "platform/ui/WinApp.h"

namespace {

constexpr COLORREF kKBarBack = RGB(255, 255, 255);
constexpr COLORREF kKBarBody = RGB(200, 0, 0);
constexpr COLORREF kKBarLine = RGB(0, 0, 200);
constexpr int kM = CKBar::kMissing;

struct KBarCanvas {
  KBarCanvas(int width, int height) {
    EXPECT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, width, height));
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, width, height, kKBarBack);
  }
  // The right and bottom bounds are exclusive, as in a CRect, so neighbouring areas share no pixel
  // and an empty area gives 0.
  int Count(COLORREF colour, const CRect& area) const {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) n += dc.GetPixel(x, y) == colour;
    return n;
  }
  // Declared before the dc that selects it, so it is destroyed after the dc.
  CBitmap bitmap;
  CDC dc;
};

TEST(KBarTest, ACandleNeedsFourPricesAndTwoDifferentLimits) {
  EnsureApplicationInstance();
  struct Row {
    int open, high, low, close, upper, lower;
    BOOL drawn;
  };
  // Open above close and open below close must both draw; a missing limit, open or close, or
  // limits that leave no range to scale by, must paint nothing and return FALSE.
  const Row kRows[] = {
      {90, 98, 62, 70, 100, 60, TRUE},  {70, 98, 62, 90, 100, 60, TRUE},
      {80, 80, 80, 80, 100, 60, TRUE},   // a doji: a one-row body
      {90, 98, 62, 70, kM, 60, FALSE},   // no upper limit
      {90, 98, 62, 70, 100, kM, FALSE},  // no lower limit
      {90, 98, 62, 70, 80, 80, FALSE},   // equal limits: no scale
      {kM, 98, 62, 70, 100, 60, FALSE},  {90, 98, 62, kM, 100, 60, FALSE},
  };
  for (const Row& row : kRows) {
    KBarCanvas canvas(20, 45);
    const CRect box(4, 2, 16, 43);
    EXPECT_EQ(CKBar::DrawKBar(&canvas.dc, box, row.open, row.high, row.low, row.close, row.upper, row.lower,
                              kKBarBody, kKBarLine),
              row.drawn)
        << row.open << "/" << row.upper << "/" << row.lower;
    // Both colours count as painted, so a candle made of edge or wick pixels alone still passes.
    const int painted = canvas.Count(kKBarBody, CRect(0, 0, 20, 45)) + canvas.Count(kKBarLine, CRect(0, 0, 20, 45));
    EXPECT_EQ(painted > 0, row.drawn != FALSE) << row.open << "/" << row.upper << "/" << row.lower;
    EXPECT_EQ(canvas.Count(kKBarBack, CRect(0, 0, 4, 45)), 4 * 45) << "nothing left of the box";
    EXPECT_EQ(canvas.Count(kKBarBack, CRect(16, 0, 20, 45)), 4 * 45) << "nothing right of the box";
  }
}

TEST(KBarTest, PricesAreScaledBetweenTheLimits) {
  EnsureApplicationInstance();
  // 41 rows for 40 price steps: one row a step, the upper limit at the top row.
  KBarCanvas canvas(20, 45);
  const CRect box(4, 2, 16, 43);
  ASSERT_TRUE(CKBar::DrawKBar(&canvas.dc, box, 90, 98, 62, 70, 100, 60, kKBarBody, kKBarLine));
  // The box holds columns 4 to 15, so the integer division picks column 9, the left one of the two
  // middle columns.
  const int mid = (box.left + box.right - 1) / 2;
  // A price lies at row 2 + (100 - price): the high 98 at row 4, the open 90 at 12, the close 70
  // at 32, the low 62 at 40.
  EXPECT_EQ(canvas.dc.GetPixel(mid, 2 + 2), kKBarLine) << "the wick reaches the high";
  EXPECT_EQ(canvas.dc.GetPixel(mid, 2 + 1), kKBarBack) << "and no higher";
  EXPECT_EQ(canvas.dc.GetPixel(mid, 2 + 38), kKBarLine) << "the wick reaches the low";
  EXPECT_EQ(canvas.dc.GetPixel(mid, 2 + 39), kKBarBack) << "and no lower";
  // Column 11 is beside the wick, so line colour found there belongs to the body's edges.
  EXPECT_EQ(canvas.dc.GetPixel(mid + 2, 2 + 20), kKBarBody) << "inside the body";
  EXPECT_EQ(canvas.dc.GetPixel(mid + 2, 2 + 10), kKBarLine) << "the open is the body's top edge";
  EXPECT_EQ(canvas.dc.GetPixel(mid + 2, 2 + 30), kKBarLine) << "the close is the body's bottom edge";
  EXPECT_EQ(canvas.dc.GetPixel(mid + 2, 2 + 8), kKBarBack) << "above the body";
}

TEST(KBarTest, RaisedTriangleLightsOneSideAndStaysInItsBox) {
  EnsureApplicationInstance();
  const COLORREF light = RGB(250, 250, 0);
  const COLORREF shadow = RGB(0, 90, 0);
  for (BOOL up : {TRUE, FALSE}) {
    KBarCanvas canvas(30, 30);
    const CRect box(10, 10, 19, 18);
    CDrawFunc::Draw3DTriangle(&canvas.dc, box, up, light, shadow);
    EXPECT_GT(canvas.Count(light, box), 0) << up;
    EXPECT_GT(canvas.Count(shadow, box), 0) << up;
    const int outside = 30 * 30 - box.Width() * box.Height();
    // Background pixels of the whole canvas less those in the box must equal 900 - 72 = 828, so no
    // pixel outside was touched.
    EXPECT_EQ(canvas.Count(kKBarBack, CRect(0, 0, 30, 30)) - canvas.Count(kKBarBack, box), outside) << up;
    // The apex row: at the top for an up triangle, at the bottom otherwise.
    const int apexRow = up ? box.top : box.bottom - 1;
    const int baseRow = up ? box.bottom - 1 : box.top;
    EXPECT_LT(canvas.Count(kKBarBack, CRect(box.left, apexRow, box.right, apexRow + 1)), box.Width());
    EXPECT_EQ(canvas.Count(kKBarBack, CRect(box.left, baseRow, box.right, baseRow + 1)), 0) << "the base is whole";
  }
  // A box of two by two pixels is too small for a triangle, and all 100 pixels stay background.
  KBarCanvas tiny(10, 10);
  CDrawFunc::Draw3DTriangle(&tiny.dc, CRect(2, 2, 4, 4), TRUE, light, shadow);
  EXPECT_EQ(tiny.Count(kKBarBack, CRect(0, 0, 10, 10)), 100);
}

}  // namespace
