// The warrant analysis of page 505 on the installed program, typed with real X input: the chart under the
// warrant list draws the lines of 2330.TW's call and put in the colours of their rows.

#include "app/tests/installed/InstalledProgramTest.h"

#include "platform/ui/DC.h"

namespace {

// The colour set's colours of the first two shown rows' curves.
constexpr int kFirstCurveColour = 450;
constexpr int kSecondCurveColour = 451;
// A line across the chart leaves at least this many pixels of its colour.
constexpr int kLinePixels = 100;

using WarrantScreenTest = InstalledProgramTest;

TEST_F(WarrantScreenTest, Page505DrawsTheLinesOfTheWarrantsOf2330) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  const COLORREF first = program_.SchemeColour(kFirstCurveColour);
  const COLORREF second = program_.SchemeColour(kSecondCurveColour);
  ASSERT_NE(first, CLR_INVALID);
  ASSERT_NE(second, CLR_INVALID);
  OpenPage("505");
  const auto drawn = [&](const ScreenPicture& shown) {
    const CRect area = FindPageArea(shown, frame_.client);
    return !area.IsRectEmpty() && CountColour(shown, area, first) >= kLinePixels &&
           CountColour(shown, area, second) >= kLinePixels;
  };
  const ScreenPicture picture = CaptureWhen("warrant-505", drawn, kPageDrawWait);
  const CRect area = FindPageArea(picture, frame_.client);
  ASSERT_FALSE(area.IsRectEmpty()) << "no page on the screen (" << PicturePath("warrant-505") << ")";
  EXPECT_GE(CountColour(picture, area, first), kLinePixels) << "the call's line (" << PicturePath("warrant-505") << ")";
  EXPECT_GE(CountColour(picture, area, second), kLinePixels) << "the put's line";
  StopProgram();
}

}  // namespace
