// The bookmark bar on the installed program: hidden at the first start, shown from the View menu with a
// person's click and keys, it takes a row over the page, where its group combo and the demo pages' bookmarks
// are drawn with their captions.

#include "app/tests/installed/InstalledProgramTest.h"

namespace {

// The menu bar's View menu (檢視); the bar's item (書籤列) stands sixth from the menu's end, before the bottom
// news bar's two items, the tool bars' customising, full screen and the colour schemes.
constexpr size_t kViewMenu = 2;
constexpr const char* kBookmarkBarKeys = "Up Up Up Up Up Up Return";
// The bar is a row of buttons with a picture above each caption: at least this tall.
constexpr int kLeastBarHeight = 24;

using BookmarkBarScreenTest = InstalledProgramTest;

TEST_F(BookmarkBarScreenTest, TheViewMenusBookmarkBarShowsTheDemoPagesOverThePage) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  const ScreenPicture before = Capture("bookmark-bar-off");
  const CRect pageBefore = FindPageArea(before, frame_.client);
  ASSERT_FALSE(pageBefore.IsRectEmpty()) << "no page area in " << PicturePath("bookmark-bar-off");

  ASSERT_TRUE(ChooseFromMenu(kViewMenu, kBookmarkBarKeys));
  CRect band;
  const auto barShown = [&](const ScreenPicture& shown) {
    const CRect page = FindPageArea(shown, frame_.client);
    if (page.IsRectEmpty() || page.top < pageBefore.top + kLeastBarHeight) return false;
    // The row the page gave up, across the frame's width: the bar with its combo and captions.
    band = CRect(pageBefore.left, pageBefore.top, pageBefore.right, page.top);
    return InkShare(shown, band) >= kDrawnInkShare;
  };
  const ScreenPicture shown = CaptureWhen("bookmark-bar", barShown, kPageDrawWait);
  EXPECT_TRUE(barShown(shown)) << "the bookmark bar's row over the page in " << Describe(band) << " ("
                               << PicturePath("bookmark-bar") << ")";
  StopProgram();
}

}  // namespace
