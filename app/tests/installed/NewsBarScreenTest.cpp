// The bottom news bar on the installed program: off at the first start, turned on from the View menu with a
// person's click and keys, it takes the bottom band of the frame's page area, whose rows then show the news
// store's newest headlines, drawn line under line, where the page showed no rows of text before.

#include <algorithm>
#include <string>
#include <vector>

#include "app/tests/installed/InstalledProgramTest.h"

namespace {

// And the news detail bar: a double click on a headline of page 518's list brings the frame's floating news bar up,
// titled with the headline, its buttons drawn over the story's page.
//
// The menu bar's View menu (檢視): the application menu, 檔案, 檢視. The bar's item (底部新聞列) stands fifth from
// the menu's end: before its settings, the tool bars' customising, full screen and the colour schemes.
constexpr size_t kViewMenu = 2;
constexpr const char* kBottomNewsBarKeys = "Up Up Up Up Up Return";
// The band the bar's three rows take at the page's bottom (as the frame's screen shows them), and the part of
// its width judged: from the page's left edge, the rows' times and headlines, short of the bar's scroll bar.
constexpr int kBandHeight = 84;
constexpr int kBandWidth = 600;
// The bar shows at least three rows, each a line of headline text.
constexpr int kLeastTextLines = 3;
// The pane's border at the band's left end, left out of the judged band.
constexpr int kEdgeInset = 8;

using NewsBarScreenTest = InstalledProgramTest;

// How many lines of text the area holds: the runs of its pixel rows that carry ink (a colour other than their
// row's main colour), parted by rows without any.
int TextLines(const ScreenPicture& picture, const CRect& area) {
  int lines = 0;
  bool inLine = false;
  for (int y = area.top; y < area.bottom; ++y) {
    const bool ink = InkShare(picture, CRect(area.left, y, area.right, y + 1)) > 0;
    if (ink && !inLine) ++lines;
    inLine = ink;
  }
  return lines;
}

TEST_F(NewsBarScreenTest, TheViewMenusBottomNewsBarShowsHeadlinesAlongTheFramesBottom) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  const ScreenPicture before = Capture("news-bar-off");
  const CRect page = FindPageArea(before, frame_.client);
  ASSERT_FALSE(page.IsRectEmpty()) << "no page area in " << PicturePath("news-bar-off");
  // The page's bottom band, inside its left pane: the bar takes it over, under the page that gives it room.
  const CRect band(page.left + kEdgeInset, page.bottom - kBandHeight, page.left + kBandWidth, page.bottom);
  ASSERT_LT(TextLines(before, band), kLeastTextLines)
      << "the page's bottom shows rows of text with the bar off in " << PicturePath("news-bar-off");

  ASSERT_TRUE(ChooseFromMenu(kViewMenu, kBottomNewsBarKeys));
  const auto barShown = [&](const ScreenPicture& shown) {
    return InkShare(shown, band) >= kDrawnInkShare && TextLines(shown, band) >= kLeastTextLines;
  };
  const ScreenPicture shown = CaptureWhen("news-bar", barShown, kPageDrawWait);
  EXPECT_TRUE(barShown(shown)) << "the news bar's rows of headlines at the frame's bottom: " << TextLines(shown, band)
                               << " lines of text in " << Describe(band) << " (" << PicturePath("news-bar") << ")";
  StopProgram();
}

// Page 518's headline list fills its first pane, the left three fifths of the page: a point among its first rows.
constexpr const char* kNewsPage = "518";
constexpr double kHeadlineX = 0.25;
constexpr int kThirdRowY = 62;
// The bar's button row along its top, and the story below it.
constexpr int kButtonRowHeight = 28;

TEST_F(NewsBarScreenTest, ADoubleClickOnAHeadlineBringsTheNewsBarUpWithItsButtonsOverTheStory) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  OpenPage(kNewsPage);
  const ScreenPicture page = CaptureWhen("news-518-list", [&](const ScreenPicture& shown) {
    const CRect area = PageArea(shown);
    return !area.IsRectEmpty() && TextLines(shown, CRect(area.left + kEdgeInset, area.top, area.left + kBandWidth,
                                                         area.top + 4 * kThirdRowY)) >= kLeastTextLines;
  }, kPageDrawWait);
  const CRect area = PageArea(page);
  ASSERT_FALSE(area.IsRectEmpty()) << PicturePath("news-518-list");
  const std::vector<std::string> before = WindowIds();
  desktop_.DoubleClick(CPoint(area.left + static_cast<int>(area.Width() * kHeadlineX), area.top + kThirdRowY));
  XWindow bar;
  const auto findBar = [&] {
    for (const XWindow& window : desktop_.WindowsOf(program_.Pid())) {
      if (window.Framed() && !window.client.IsRectEmpty() && !window.title.empty() && window.title != kNoticeBarTitle &&
          std::find(before.begin(), before.end(), window.id) == before.end()) {
        bar = window;
        return true;
      }
    }
    return false;
  };
  ASSERT_TRUE(WaitUntil(findBar, kPageDrawWait)) << "no news bar after the double click (" << PicturePath("news-518-list")
                                                 << ")";
  const CRect buttons = ClipToPicture(page, CRect(bar.client.left, bar.client.top, bar.client.right,
                                                  bar.client.top + kButtonRowHeight));
  const CRect story = ClipToPicture(page, CRect(bar.client.left, bar.client.top + kButtonRowHeight, bar.client.right,
                                                bar.client.bottom));
  const auto drawn = [&](const ScreenPicture& shown) {
    return InkShare(shown, buttons) >= kDrawnInkShare && InkShare(shown, story) >= kDrawnInkShare;
  };
  const ScreenPicture shown = CaptureWhen("news-detail-bar-screen", drawn, kPageDrawWait);
  EXPECT_TRUE(drawn(shown)) << "the bar titled \"" << bar.title << "\" shows no buttons or no story in "
                            << Describe(bar.client) << " (" << PicturePath("news-detail-bar-screen") << ")";
  StopProgram();
}

}  // namespace
