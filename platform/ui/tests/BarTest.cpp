// The volume bar of the bid/ask boards: its length over the full scale, its side by style, and what it paints.
#include <gtest/gtest.h>

#include "platform/ui/Bar.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/WinApp.h"

namespace {

TEST(BarTest, LengthAndSideFollowValueScaleAndStyle) {
  const CRect rect(10, 5, 110, 15);
  const struct {
    double value, scale;
    int style;
    CRect bar;
  } rows[] = {
      {50, 100, CBar::kGrowRight, {10, 5, 60, 15}},   // half, from the left edge
      {50, 100, CBar::kGrowLeft, {60, 5, 110, 15}},   // half, from the right edge
      {100, 100, CBar::kGrowLeft, {10, 5, 110, 15}},  // full
      {250, 100, CBar::kGrowRight, {10, 5, 110, 15}}, // over the scale: full, no more
      {1, 100000, CBar::kGrowRight, {10, 5, 11, 15}}, // a little: one pixel
      {0, 100, CBar::kGrowRight, {}},                 // nothing
      {-3, 100, CBar::kGrowLeft, {}},
      {40, 0, CBar::kGrowRight, {}},                  // no scale
      {33, 99, 7, {10, 5, 43, 15}},                   // another style grows right
  };
  for (const auto& row : rows)
    EXPECT_EQ(CBar::BarRect(rect, row.value, row.scale, row.style), row.bar) << row.value << "/" << row.scale;
  EXPECT_EQ(CBar::BarRect(CRect(0, 0, 0, 8), 5, 10, CBar::kGrowRight), CRect());
}

TEST(BarTest, DrawBarPaintsOnlyTheBarWithADarkerFreeEnd) {
  EnsureApplicationInstance();
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, 60, 10));
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&bitmap);
  const COLORREF back = RGB(0, 0, 0), colour = RGB(200, 40, 80);
  dc.FillSolidRect(CRect(0, 0, 60, 10), back);
  CBar::DrawBar(&dc, CRect(0, 2, 60, 8), 30, 60, colour, CBar::kGrowLeft);
  EXPECT_EQ(dc.GetPixel(59, 4), colour);
  EXPECT_EQ(dc.GetPixel(30, 4), RGB(150, 30, 60));  // the free end
  EXPECT_EQ(dc.GetPixel(29, 4), back);
  EXPECT_EQ(dc.GetPixel(45, 1), back);               // above the rectangle
  CBar::DrawBar(nullptr, CRect(0, 2, 60, 8), 30, 60, colour, CBar::kGrowLeft);
}

}  // namespace
