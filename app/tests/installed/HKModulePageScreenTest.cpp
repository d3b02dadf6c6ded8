// The Hong Kong module page on the installed program as a user reaches it: the View menu's demo pages, picked with
// a click and the keys, open 港股模組頁, which fills the page area with the title strip (the stock's name at its
// left) over the page's ten modules: the quote list and the symbol information in the left column, the time and
// sales, the ratio strip, the bid/ask table and a tab container in the middle one, the credit rate, the broker
// queue and a tab container on the right, the news along the bottom. Each half of each column and the news strip
// are drawn, none a flat colour.

#include <string>

#include <vector>

#include "app/tests/installed/InstalledProgramTest.h"

namespace {

// The menu bar's View menu (檢視): its eighth item opens the demo pages, whose eighteenth is 港股模組頁.
constexpr size_t kViewMenu = 2;
constexpr const char* kOpenDemoPagesKeys = "Down Down Down Down Down Down Down Down Right";
// In the opened list the first item is chosen already: seventeen steps down lead to the eighteenth.
constexpr const char* kPickHKModulePageKeys =
    "Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Return";
// The module page's document title, which the frame's title bar shows.
constexpr const char* kPageTitle = "港股模組";
// The title strip is twice a text line high: its top rows hold the stock's name at the left.
constexpr int kTitleRows = 24;
// The page lies right of the frame's narrow help bar, across the rest of the client: its columns are found by
// the page's own fractions, not by dark runs, which the modules' lines of text break.
constexpr int kHelpBarWidth = 28;
// The news strip along the bottom: its lines take at least this much of the page's height.
constexpr int kNewsRows = 40;
// A place is drawn when this share of its pixels differs from its main colour (a frame and a few texts).
constexpr double kPlaceInk = 0.01;

using HKModulePageScreenTest = InstalledProgramTest;

TEST_F(HKModulePageScreenTest, TheViewMenusHongKongModulePageDrawsItsTitleStripAndEveryModule) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  ASSERT_TRUE(ChooseFromMenu(kViewMenu, kOpenDemoPagesKeys));
  desktop_.Key(kPickHKModulePageKeys);
  // The upper and lower halves of the three columns below the strip (the quote list and the symbol information;
  // the time and sales with the ratio strip and the bid/ask table with the left tabs; the credit rate with the
  // broker queue and the right tabs), and the news strip across the bottom.
  const auto places = [&](const CRect& area) {
    std::vector<CRect> out;
    const int top = area.top + 2 * kTitleRows;
    const int bottom = area.bottom - kNewsRows;
    const int middle = (top + bottom) / 2;
    const int q = area.Width() / 4;
    const int columns[][2] = {{0, q}, {q, 2 * q}, {2 * q, area.Width()}};
    for (const auto& column : columns)
      for (const int half : {0, 1})
        out.emplace_back(area.left + column[0], half == 0 ? top : middle, area.left + column[1],
                         half == 0 ? middle : bottom);
    out.emplace_back(area.left, bottom, area.right, area.bottom);
    return out;
  };
  // The page's rows are the dark ones across the client; its columns those right of the help bar.
  const auto pageArea = [&](const ScreenPicture& shown) {
    const CRect rows = FindPageArea(shown, frame_.client);
    if (rows.IsRectEmpty()) return CRect();
    return CRect(frame_.client.left + kHelpBarWidth, rows.top, frame_.client.right, rows.bottom);
  };
  const auto drawn = [&](const ScreenPicture& shown) {
    // The module page, not the page shown before it: the frame's title names its document.
    if (!FindFrame(&frame_) || frame_.title.find(kPageTitle) == std::string::npos) return false;
    const CRect area = pageArea(shown);
    if (area.IsRectEmpty()) return false;
    const CRect title(area.left, area.top, area.left + area.Width() / 4, area.top + kTitleRows);
    if (InkShare(shown, title) < kPlaceInk) return false;
    for (CRect place : places(area)) {
      place.DeflateRect(4, 4);
      if (place.IsRectEmpty() || InkShare(shown, place) < kPlaceInk) return false;
    }
    return true;
  };
  const ScreenPicture page = CaptureWhen("hk-module-page-installed", drawn, kPageDrawWait);
  ASSERT_TRUE(FindFrame(&frame_));
  EXPECT_NE(frame_.title.find(kPageTitle), std::string::npos) << frame_.title;
  const CRect area = pageArea(page);
  ASSERT_FALSE(area.IsRectEmpty()) << "no page area in " << PicturePath("hk-module-page-installed");
  const CRect title(area.left, area.top, area.left + area.Width() / 4, area.top + kTitleRows);
  EXPECT_GE(InkShare(page, title), kPlaceInk) << "the stock's name in the title strip " << Describe(title);
  int child = 0;
  for (CRect place : places(area)) {
    place.DeflateRect(4, 4);
    EXPECT_GE(InkShare(page, place), kPlaceInk)
        << "place " << child << " at " << Describe(place) << " of " << Describe(area) << " in " << PicturePath("hk-module-page-installed");
    ++child;
  }
  StopProgram();
}

}  // namespace
