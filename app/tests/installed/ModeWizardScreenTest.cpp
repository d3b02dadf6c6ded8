// The mode wizard on the installed program as a user meets it: on page 500 the Page menu splits the active
// frame, a double click on the new pane opens the wizard with its column of modes, and once the tick mode is
// chosen its preview moves: two pictures of it differ.

#include <algorithm>

#include "app/tests/installed/InstalledProgramTest.h"

namespace {

// The menu bar's page menu (頁面): the application menu, 檔案, 檢視, 頁面; its second item opens the split submenu,
// whose first item splits the frame into two columns.
constexpr size_t kPageMenu = 3;
constexpr const char* kSplitColumnsKeys = "Down Down Right Return";
// Where the wizard's page lies in its dialog, and the choice page's column of modes and preview in the page.
constexpr int kSheetMargin = 7;
constexpr CRect kModeColumn(8, 8, 140, 314);
constexpr int kModeButtonHeight = 17;
constexpr CRect kPreview(164, 104, 572, 312);
// The sheet's Cancel button, at the right under the page (in the dialog's client area).
constexpr CPoint kCancelButton(549, 345);
// The column's colour, RGB(180, 213, 241), as the picture's COLORREF gives it.
constexpr COLORREF kColumnColour = 0xF1D5B4;
// Most of the column is of its colour (the buttons' faces and the gaps between them); the rest is their text.
constexpr double kColumnShare = 0.5;
constexpr std::chrono::seconds kWizardWait{15};
// The wizard's caption (string 8438) while no mode is chosen.
constexpr const char* kWizardTitle = "模式精靈";
// Page 500 opens with its top-left frame active, a quarter of the page area; split into two columns, its
// right column is the new pane: its middle lies at these parts of the page area's width and height.
constexpr double kNewPaneX = 0.375;
constexpr double kNewPaneY = 0.25;

using ModeWizardScreenTest = InstalledProgramTest;

CRect Within(const XWindow& dialog, const CRect& inPage) {
  CRect rect = inPage;
  rect.OffsetRect(dialog.client.left + kSheetMargin, dialog.client.top + kSheetMargin);
  return rect;
}

// The smallest rectangle round the pixels two pictures of the same screen do not share.
CRect Changed(const ScreenPicture& before, const ScreenPicture& after, const CRect& area) {
  CRect changed;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) {
      if (before.At(x, y) == after.At(x, y)) continue;
      if (changed.IsRectEmpty()) changed = CRect(x, y, x + 1, y + 1);
      changed.left = std::min(changed.left, x);
      changed.top = std::min(changed.top, y);
      changed.right = std::max(changed.right, x + 1);
      changed.bottom = std::max(changed.bottom, y + 1);
    }
  return changed;
}

double ShareOf(const ScreenPicture& picture, const CRect& area, COLORREF colour) {
  int matching = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) matching += picture.At(x, y) == colour ? 1 : 0;
  return area.IsRectEmpty() ? 0.0 : static_cast<double>(matching) / (area.Width() * area.Height());
}

TEST_F(ModeWizardScreenTest, ADoubleClickOnASplitPaneShowsTheColumnOfModesAndTheChosenModesPreviewMoves) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  OpenPage("500");
  const ScreenPicture page = Capture("wizard-page-500");
  const CRect area = PageArea(page);
  ASSERT_FALSE(area.IsRectEmpty());
  ASSERT_TRUE(ChooseFromMenu(kPageMenu, kSplitColumnsKeys));
  const CPoint pane(area.left + static_cast<int>(area.Width() * kNewPaneX),
                    area.top + static_cast<int>(area.Height() * kNewPaneY));
  const CRect around(pane.x - 20, pane.y - 20, pane.x + 20, pane.y + 20);
  CaptureWhen("wizard-split", [&](const ScreenPicture& shown) { return !Changed(page, shown, around).IsRectEmpty(); },
              kPageDrawWait);
  desktop_.DoubleClick(pane);
  XWindow dialog;
  ASSERT_TRUE(WaitForDialog(kWizardWait, &dialog)) << "no wizard after the double click";
  EXPECT_EQ(dialog.title, kWizardTitle) << "the window manager titles the wizard by its own caption";
  const CRect column = Within(dialog, kModeColumn);
  const ScreenPicture choice = CaptureWhen("wizard-column", [&](const ScreenPicture& shown) {
    return ShareOf(shown, column, kColumnColour) >= kColumnShare;
  }, kWizardWait);
  EXPECT_GE(ShareOf(choice, column, kColumnColour), kColumnShare) << PicturePath("wizard-column");
  // The tick mode's button, the column's first.
  desktop_.Click(CPoint(column.left + column.Width() / 2, column.top + kModeButtonHeight / 2));
  const CRect preview = Within(dialog, kPreview);
  const ScreenPicture first = CaptureWhen("wizard-preview-1", [&](const ScreenPicture& shown) {
    return !Changed(choice, shown, preview).IsRectEmpty();
  }, kWizardWait);
  EXPECT_FALSE(Changed(choice, first, preview).IsRectEmpty()) << "no preview on " << PicturePath("wizard-preview-1");
  const ScreenPicture second = CaptureWhen("wizard-preview-2", [&](const ScreenPicture& shown) {
    return !Changed(first, shown, preview).IsRectEmpty();
  }, kWizardWait);
  EXPECT_FALSE(Changed(first, second, preview).IsRectEmpty()) << "the preview stood still";
  desktop_.Click(CPoint(dialog.client.left + kCancelButton.x, dialog.client.top + kCancelButton.y));
  EXPECT_TRUE(WaitForDialogGone(dialog, kWizardWait)) << "Cancel left the wizard open";
  StopProgram();
}

}  // namespace
