// The fixed page on the installed program as a user reaches it: the View menu's 個股定格頁, picked with a click and
// the keys, shows 2330.TW's page of the data service in the page area: the template's labels and cells drawn (not
// one flat colour), and as the market trades its cells change in place: two pictures three seconds apart differ
// inside the page.

#include <chrono>
#include <string>

#include "app/tests/installed/InstalledProgramTest.h"

namespace {

using namespace std::chrono_literals;

// The menu bar's View menu (檢視): its tenth item, after the demo pages and the bill rates, is 個股定格頁.
constexpr size_t kViewMenu = 2;
constexpr const char* kFixedPageKeys = "Down Down Down Down Down Down Down Down Down Down Return";
// Pictures this far apart must differ inside the page.
constexpr auto kChangeGap = 3s;
// The market may take a few seconds more to trade the stock.
constexpr auto kChangeWait = 20s;
// A few characters of a cell are at least this many pixels.
constexpr int kChangedPixels = 8;

using FixedPageScreenTest = InstalledProgramTest;

TEST_F(FixedPageScreenTest, TheViewMenusFixedPageIsDrawnAndItsCellsChange) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  ASSERT_TRUE(ChooseFromMenu(kViewMenu, kFixedPageKeys));
  const auto area = [&](const ScreenPicture& shown) { return FindPageArea(shown, frame_.client); };
  const ScreenPicture first = CaptureWhen(
      "fixed-page-first",
      [&](const ScreenPicture& shown) {
        const CRect page = area(shown);
        return !page.IsRectEmpty() && InkSpread(shown, page) >= kDrawnInkSpread;
      },
      kPageDrawWait);
  const CRect page = area(first);
  ASSERT_FALSE(page.IsRectEmpty()) << "no page area in " << PicturePath("fixed-page-first");
  EXPECT_GE(InkSpread(first, page), kDrawnInkSpread) << "the template drawn in " << Describe(page);
  Pause(kChangeGap);
  const ScreenPicture second = CaptureWhen(
      "fixed-page-second",
      [&](const ScreenPicture& shown) { return ChangedPixels(first, shown, page) >= kChangedPixels; }, kChangeWait);
  EXPECT_GE(ChangedPixels(first, second, page), kChangedPixels)
      << "the cells changed between " << PicturePath("fixed-page-first") << " and " << PicturePath("fixed-page-second");
  StopProgram();
}

}  // namespace
