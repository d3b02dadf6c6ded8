// The shared off-screen context: each use starts from a clean state, the screen bitmap only grows, a printing
// use gets exactly its size, and sizes beyond the limits give no context at all.
#include "platform/ui/OffscreenDC.h"

#include <gtest/gtest.h>

#include "platform/ui/Gdi.h"

namespace {

TEST(OffscreenDCTest, ScreenBitmapGrowsAndIsReused) {
  COffscreenDC offscreen;
  EXPECT_EQ(offscreen.GetBitmapSize(), CSize(0, 0));
  struct Step {
    CSize asked;
    bool screen;
    CSize bitmap;
  };
  const Step steps[] = {
      {CSize(200, 100), true, CSize(200, 100)},
      {CSize(50, 300), true, CSize(200, 300)},   // grows in the direction asked, keeps the other
      {CSize(10, 10), true, CSize(200, 300)},    // never shrinks for the screen
      {CSize(120, 80), false, CSize(120, 80)},   // printing: exactly the size
      {CSize(60, 60), true, CSize(120, 80)},
  };
  for (const Step& s : steps) {
    CDC* dc = offscreen.GetDC(s.asked, s.screen);
    ASSERT_NE(dc, nullptr) << s.asked.cx << "x" << s.asked.cy;
    EXPECT_EQ(offscreen.GetBitmapSize(), s.bitmap) << s.asked.cx << "x" << s.asked.cy;
  }
  offscreen.Release();
  EXPECT_EQ(offscreen.GetBitmapSize(), CSize(0, 0));
}

TEST(OffscreenDCTest, DrawingLandsInTheBitmapAndEachUseStartsClean) {
  COffscreenDC offscreen;
  CDC* dc = offscreen.GetDC(CSize(40, 40), true);
  ASSERT_NE(dc, nullptr);
  dc->FillSolidRect(CRect(0, 0, 40, 40), RGB(255, 0, 0));
  EXPECT_EQ(dc->GetPixel(20, 20), RGB(255, 0, 0));
  dc->SetTextColor(RGB(0, 255, 0));
  dc->SetBkMode(TRANSPARENT);

  CDC* again = offscreen.GetDC(CSize(40, 40), true);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetPixel(20, 20), RGB(255, 0, 0)) << "the same bitmap is kept";
  EXPECT_EQ(again->GetTextColor(), RGB(0, 0, 0)) << "what the last user set is gone";
  EXPECT_EQ(again->GetBkMode(), OPAQUE);
}

TEST(OffscreenDCTest, SizesBeyondTheLimitsGiveNoContext) {
  COffscreenDC offscreen;
  const CSize refused[] = {CSize(0, 10), CSize(10, 0), CSize(-5, 10), CSize(kOffscreenMaxSide + 1, 10),
                           CSize(10, kOffscreenMaxSide + 1), CSize(kOffscreenMaxSide, kOffscreenMaxSide)};
  for (const CSize& size : refused) {
    EXPECT_EQ(offscreen.GetDC(size, true), nullptr) << size.cx << "x" << size.cy;
    EXPECT_EQ(offscreen.GetDC(size, false), nullptr) << size.cx << "x" << size.cy;
  }
  EXPECT_EQ(offscreen.GetBitmapSize(), CSize(0, 0)) << "nothing was made";
  ASSERT_NE(offscreen.GetDC(CSize(100, 100), true), nullptr);
  EXPECT_EQ(offscreen.GetDC(CSize(kOffscreenMaxSide, 5000), true), nullptr) << "grown past the pixel limit";
  EXPECT_EQ(&COffscreenDC::Shared(), &COffscreenDC::Shared());
}

}  // namespace
