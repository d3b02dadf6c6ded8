// The option chain's settings on the installed program as a user meets them: on page 506 the pane's menu opens
// the settings sheet, a column is added on its column page and OK pressed, and the chain then draws one column
// more: its call grid's header shows one more column separator than before.

#include <algorithm>
#include <chrono>

#include "app/tests/installed/InstalledProgramTest.h"

#include "pages/window/PageWindowConstants.h"
#include "platform/ui/DC.h"

namespace {

using namespace std::chrono_literals;

// The pane's menu: the chain's seven items (its kinds, views and fitting the columns), then the pane's own:
// the switch of modes and the settings command (6115).
constexpr const char* kSettingsKeys = "Down Down Down Down Down Down Down Down Down Return";
constexpr std::chrono::seconds kSheetWait{15};
// The lowest part of the pane's body holds the boards and the contract table, where no row's menu opens.
constexpr int kDetailBandPercent = 35;

// The light edge of the header row's column separators, RGB(118, 118, 126), and the least height of it that
// makes a separator (the header row's height is about twice that).
constexpr COLORREF kColumnLineColour = 0x7E7676;
constexpr int kColumnLineHeight = 8;
// The sheet's column tab, its Add button (the first offered field is selected, the end entry of the chosen
// ones, so the field goes last) and OK, in its client area.
constexpr CPoint kColumnTab(113, 22);
constexpr CPoint kAddButton(231, 190);
constexpr CPoint kOkButton(352, 419);
// The grids stand in the upper part of the pane's body, the call grid left of the strikes in the middle.
constexpr int kGridBandPercent = 45;
constexpr int kStrikeHalfWidth = 60;

using OptionSettingsScreenTest = InstalledProgramTest;

// The column lines of the call grid: runs of neighbouring pixel columns where the lines' colour stands at least
// kColumnLineHeight pixels high.
int CallColumnLines(const ScreenPicture& picture, const CRect& body) {
  const CRect grid(body.left, body.top, body.left + body.Width() / 2 - kStrikeHalfWidth,
                   body.top + body.Height() * kGridBandPercent / 100);
  int lines = 0;
  bool inLine = false;
  for (int x = grid.left; x < grid.right; ++x) {
    int run = 0;
    int longest = 0;
    for (int y = grid.top; y < grid.bottom; ++y) {
      run = picture.At(x, y) == kColumnLineColour ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    const bool line = longest >= kColumnLineHeight;
    if (line && !inLine) ++lines;
    inLine = line;
  }
  return lines;
}

TEST_F(OptionSettingsScreenTest, AColumnAddedInTheSettingsIsDrawnByTheChain) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  const COLORREF gutter = program_.SchemeColour(kColorSplitBack);
  ASSERT_NE(gutter, CLR_INVALID);
  OpenPage("506");
  const ScreenPicture before = CaptureWhen("option-settings-before", [&](const ScreenPicture& shown) {
    return !OnlyPaneBody(shown, frame_.client, gutter).IsRectEmpty();
  }, kPageDrawWait);
  const CRect body = OnlyPaneBody(before, frame_.client, gutter);
  ASSERT_FALSE(body.IsRectEmpty());
  const CPoint menuAt(body.left + body.Width() / 2, body.bottom - body.Height() * kDetailBandPercent / 200);
  ASSERT_TRUE(ChooseFromContextMenu("option-settings-menu", menuAt, kSettingsKeys));
  XWindow sheet;
  ASSERT_TRUE(WaitForDialog(kSheetWait, &sheet)) << "no settings sheet";
  const int linesBefore = CallColumnLines(before, body);
  EXPECT_GT(linesBefore, 0) << "the call grid's header draws its columns: " << PicturePath("option-settings-before");
  const auto click = [&](CPoint at) { desktop_.Click(CPoint(sheet.client.left + at.x, sheet.client.top + at.y)); };
  click(kColumnTab);
  Capture("option-settings-columns");
  click(kAddButton);
  Capture("option-settings-added");
  click(kOkButton);
  ASSERT_TRUE(WaitForDialogGone(sheet, kSheetWait)) << "OK left the sheet open: " << PicturePath("option-settings-added");
  const ScreenPicture after = CaptureWhen("option-settings-after", [&](const ScreenPicture& shown) {
    return CallColumnLines(shown, body) > linesBefore;
  }, kPageDrawWait);
  EXPECT_EQ(CallColumnLines(after, body), linesBefore + 1)
      << "one more column drawn: " << PicturePath("option-settings-before") << " against " << PicturePath("option-settings-after");
  StopProgram();
}

}  // namespace
