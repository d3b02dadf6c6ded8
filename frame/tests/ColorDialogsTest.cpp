// The field and symbol colour dialogs over a real field table and colour set on offscreen dialogs: the field
// groups without the uncoloured fields, the reset marks, a colour chosen in a cell coming back in its entry, a
// click on the name column opening nothing, and the rows handed back no more than the dialog holds.
#include "frame/ColorDialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVTitleMgr.h"
#include "frame/ColorEntries.h"
#include "frame/MainFrameIds.h"
#include "frame/SelectFieldColorDlg.h"
#include "frame/SelectSymbolColorDlg.h"
#include "ext/ui/MyXTColorPopup.h"
#include "platform/ui/ColorPopup.h"
#include "platform/ui/Messages.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/testing/ResponderScope.h"

namespace {

// Field 2 is one the colour rules never colour; fields 6 and 9 are in the first group, 17 in the second.
const char* const kTitles =
    "<TitleLists Default='A'><Title ID='A' Name='A'><Col F1='6'/></Title>"
    "<FieldGroup Name='Price'><Field ID='2' Text='Name'/><Field ID='6' Text='Last'/><Field ID='9' Text='Open'/>"
    "</FieldGroup><FieldGroup Name='Volume'><Field ID='17' Text='Vol'/></FieldGroup></TitleLists>";

class ColorDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    ASSERT_TRUE(titles_.LoadText(kTitles));
  }
  void TearDown() override { kvRCFileFini(); }

  std::vector<std::string> Shown(CColorListCtrl& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.GetItemCount(); ++i) names.push_back(list.GetItemText(i, 0));
    return names;
  }

  CKVTitleMgr titles_;
  CColorSet colors_;
};

TEST_F(ColorDialogsTest, TheFieldDialogShowsEachGroupWithoutUncolouredFieldsAndResetsToTheMark) {
  std::vector<ColorEntry> entries = FieldColorEntries(&titles_, "");
  ASSERT_EQ(entries.size(), 4u);
  for (ColorEntry& entry : entries) entry.colors.fill(0x0000FF);
  std::vector<std::vector<std::string>> groups;
  std::vector<std::string> resetTexts;
  BOOL nameColumnOpens = TRUE;
  ResponderScope scope([&](const ModalRequest& request) {
    auto* dialog = dynamic_cast<CSelectFieldColorDlg*>(request.dialog);
    if (dialog == nullptr) return static_cast<int>(IDCANCEL);
    CColorListCtrl& list = dialog->GetList();
    groups.push_back(Shown(list));
    dialog->GetDlgItemAs<CComboBox>(IDC_COLOR_DLG_GROUP)->SelectAsUser(1);
    groups.push_back(Shown(list));
    dialog->GetDlgItemAs<CComboBox>(IDC_COLOR_DLG_GROUP)->SelectAsUser(0);
    nameColumnOpens = list.OpenColorPopup(0, 0);
    dialog->GetDlgItemAs<CButton>(IDC_COLOR_DLG_RESET)->Click();
    for (int column = 1; column <= 6; ++column) resetTexts.push_back(list.GetItemText(1, column));
    dialog->GetDlgItemAs<CButton>(IDOK)->Click();
    return static_cast<int>(IDOK);
  });
  ASSERT_TRUE(RunColorDialog(nullptr, kCmdFieldColors, colors_, entries, &titles_));
  EXPECT_EQ(groups, (std::vector<std::vector<std::string>>{{"Last", "Open"}, {"Vol"}}));
  EXPECT_FALSE(nameColumnOpens) << "the name column is no colour cell";
  EXPECT_EQ(resetTexts, std::vector<std::string>(6, "-1"));
  for (const ColorEntry& entry : entries)
    EXPECT_EQ(entry.colors, (std::array<COLORREF, 6>{kColorMarkWhiteBlack, kColorMarkWhiteBlack, kColorMarkWhiteBlack,
                                                     kColorMarkWhiteBlack, kColorMarkWhiteBlack, kColorMarkWhiteBlack}))
        << entry.name << ": every row resets, shown or not";
}

TEST_F(ColorDialogsTest, AColourChosenInACellComesBackInItsEntryAndCancelKeepsThemAll) {
  const CInfoArray categories = {{"1", "Stocks"}, {"2", "Warrants"}};
  for (int answer : {IDOK, IDCANCEL}) {
    SCOPED_TRACE(answer);
    std::vector<ColorEntry> entries = SymbolColorEntries(categories, "");
    const std::vector<ColorEntry> before = entries;
    COLORREF offered = 0;
    COLORREF paletteSixth = 1;
    int paletteSize = 0;
    ResponderScope scope([&](const ModalRequest& request) {
      auto* dialog = dynamic_cast<CSelectSymbolColorDlg*>(request.dialog);
      if (dialog == nullptr) return static_cast<int>(IDCANCEL);
      CColorListCtrl& list = dialog->GetList();
      int count = 0;
      const COLORREF* palette = nullptr;
      COLORREF defaultColor = 0;
      EXPECT_TRUE(list.GetPalette(1, 4, &count, &palette, &defaultColor));
      paletteSize = count;
      EXPECT_EQ(defaultColor, 0x5FF4FFu) << "scheme 3's fixed symbol colour";
      paletteSixth = palette[5];
      EXPECT_TRUE(list.OpenColorPopup(1, 4));
      CColorPopup* popup = list.GetColorPopup() != nullptr ? list.GetColorPopup()->GetPopup() : nullptr;
      if (popup != nullptr) {
        // The palette's sixth cell, clicked as the user does.
        offered = popup->GetCellColor(5);
        const CPoint centre = popup->GetCellRect(5).CenterPoint();
        popup->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
        popup->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
      }
      EXPECT_NE(popup, nullptr);
      dialog->GetDlgItemAs<CButton>(answer)->Click();
      return answer;
    });
    EXPECT_EQ(RunColorDialog(nullptr, kCmdSymbolColors, colors_, entries, nullptr), answer == IDOK ? TRUE : FALSE);
    EXPECT_EQ(paletteSize, 64);
    EXPECT_EQ(offered, paletteSixth) << "the pop-up offers the column's palette";
    if (answer == IDOK) {
      EXPECT_EQ(entries[1].colors[3], offered);
      EXPECT_EQ(entries[0], before[0]);
    } else {
      EXPECT_EQ(entries, before);
    }
  }
}

TEST_F(ColorDialogsTest, RowsAndPalettesAreCheckedAndHandedBackNoMoreThanTheDialogHolds) {
  CSelectSymbolColorDlg dialog(nullptr);
  ColorDlgRow rows[2] = {{"A", {1, 2, 3, 4, 5, 6}, 0}, {"B", {7, 8, 9, 10, 11, 12}, 1}};
  EXPECT_FALSE(dialog.SetRows(0, rows));
  EXPECT_FALSE(dialog.SetRows(2, nullptr));
  ASSERT_TRUE(dialog.SetRows(2, rows));
  const COLORREF palette[] = {1, 2};
  EXPECT_FALSE(dialog.SetPalette(6, 2, palette, 0));
  EXPECT_FALSE(dialog.SetPalette(0, 0, palette, 0));
  EXPECT_FALSE(dialog.SetPalette(0, 2, nullptr, 0));
  EXPECT_TRUE(dialog.SetPalette(5, 2, palette, 0));
  ColorDlgRow back[5];
  EXPECT_EQ(dialog.GetRows(5, back), 2);
  EXPECT_EQ(back[1].name, "B");
  EXPECT_EQ(back[1].colors[5], 12u);
  EXPECT_EQ(back[2].name, "") << "only the dialog's rows are copied";
}

}  // namespace
