// The quote table's settings on the installed program as a user meets them: on page 501 the pane's menu opens
// the settings sheet, two rows and two grids side by side are typed and OK pressed, and the page then shows a
// second row of grids: the lower grids' header row repeats the upper grids' header row further down, where the
// page showed data rows before.

#include <chrono>

#include "app/tests/installed/InstalledProgramTest.h"

namespace {

using namespace std::chrono_literals;

// The pane menu's fifth item is the settings command (6115).
constexpr const char* kSettingsKeys = "Down Down Down Down Down Return";
// Where the sheet's general page puts the two grid counts and where OK lies, in the sheet's client area.
constexpr CPoint kRowsField(120, 214);
constexpr CPoint kColumnsField(272, 214);
constexpr CPoint kOkButton(364, 427);
constexpr std::chrono::seconds kSheetWait{15};
// A header row is not one flat colour: at least this many of its pixels differ from its first.
constexpr int kHeaderTextPixels = 20;
// The band compared: about a header row's height, with text on several of its pixel rows.
constexpr int kHeaderBand = 14;
constexpr int kHeaderTextRows = 4;

using QuoteSettingsScreenTest = InstalledProgramTest;

// Whether a band of pixel rows in the top third of the left half of the area, text in it, comes again pixel for
// pixel in the lower part: the lower grids' header under the upper ones'. Data rows differ by their codes and
// figures, so no band of them repeats.
bool ShowsStackedHeader(const ScreenPicture& picture, const CRect& area) {
  const int left = area.left + 2;
  const int right = area.left + area.Width() / 2 - 2;
  const auto drawn = [&](int y) {
    int differing = 0;
    for (int x = left; x < right; ++x) differing += picture.At(x, y) != picture.At(left, y) ? 1 : 0;
    return differing >= kHeaderTextPixels;
  };
  const auto same = [&](int a, int b) {
    for (int x = left; x < right; ++x)
      if (picture.At(x, a) != picture.At(x, b)) return false;
    return true;
  };
  const auto bandRepeats = [&](int y, int lower) {
    int text = 0;
    for (int k = 0; k < kHeaderBand; ++k) {
      if (!same(y + k, lower + k)) return false;
      text += drawn(y + k) ? 1 : 0;
    }
    return text >= kHeaderTextRows;
  };
  for (int y = area.top; y < area.top + area.Height() / 3; ++y)
    for (int lower = area.top + area.Height() / 3; lower + kHeaderBand < area.bottom; ++lower)
      if (bandRepeats(y, lower)) return true;
  return false;
}

TEST_F(QuoteSettingsScreenTest, TwoRowsOfGridsChosenInTheSettingsShowOnThePage) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  OpenPage("501");
  const ScreenPicture before = CaptureWhen("quote-settings-before", [&](const ScreenPicture& shown) {
    return !PageArea(shown).IsRectEmpty();
  }, kPageDrawWait);
  const CRect area = PageArea(before);
  ASSERT_FALSE(area.IsRectEmpty());
  EXPECT_FALSE(ShowsStackedHeader(before, area)) << "one row of grids at first: " << PicturePath("quote-settings-before");
  // A data row of the first grid opens the pane's menu.
  ASSERT_TRUE(ChooseFromContextMenu("quote-settings-menu",
                                    CPoint(area.left + area.Width() / 4, area.top + area.Height() / 2), kSettingsKeys));
  XWindow sheet;
  ASSERT_TRUE(WaitForDialog(kSheetWait, &sheet)) << "no settings sheet";
  Capture("quote-settings-sheet");
  for (const CPoint& field : {kRowsField, kColumnsField}) {
    desktop_.Click(CPoint(sheet.client.left + field.x, sheet.client.top + field.y));
    desktop_.Key("ctrl+a");
    desktop_.Type("2");
  }
  desktop_.Click(CPoint(sheet.client.left + kOkButton.x, sheet.client.top + kOkButton.y));
  ASSERT_TRUE(WaitForDialogGone(sheet, kSheetWait)) << "OK left the sheet open: " << PicturePath("quote-settings-sheet");
  const ScreenPicture after = CaptureWhen("quote-settings-after", [&](const ScreenPicture& shown) {
    return ShowsStackedHeader(shown, area);
  }, kPageDrawWait);
  EXPECT_TRUE(ShowsStackedHeader(after, area)) << "no second row of grids on " << PicturePath("quote-settings-after");
  StopProgram();
}

}  // namespace
