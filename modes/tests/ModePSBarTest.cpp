// The bar sheet driven by its controls: what the chosen list shows of stored kinds, where add puts a bar, what
// remove selects and gives back, and the two refusals that keep the sheet open.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "ext/symbols/BarCategories.h"
#include "modes/MarketModeConstants.h"
#include "modes/ModePS_Bar.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/tests/ModeSheetRun.h"
#include "pages/model/BarModeData.h"
#include "platform/ui/DlgControls.h"

namespace {

// Opens the bar sheet on a copy with given chosen and switched-on kinds, presses its buttons from
// inside the RunSettingsSheet lambda, and compares the two lists by the kind number kept in each
// row's item data. The chosen list's order is the order of the bars, and its ticks are the
// switched-on selection. A bar moves between the lists: adding takes it out of the available list,
// and removing brings it back when its category is shown. The boxes vector gathers the texts of
// the message boxes, which is how refusals are recognised.
class ModePSBarTest : public ModeSheetTestBase {
 protected:
  // The order of kinds is the order of the chosen list. The second list may name kinds that are
  // not chosen or do not exist, which one test uses on purpose.
  std::unique_ptr<CModePS_Bar> MakeSheet(const std::vector<UINT>& kinds, const std::vector<UINT>& on) {
    auto copy = std::make_unique<CBarModeData>();
    copy->SetBarIDs(kinds);
    copy->SetSelection(on);
    return std::make_unique<CModePS_Bar>(nullptr, std::move(copy));
  }
  static CListBox& Available(CModePP_Bar_1& page) { return *page.GetDlgItemAs<CListBox>(IDC_BAR_AVAILABLE); }
  static CCheckListBox& Chosen(CModePP_Bar_1& page) { return *page.GetDlgItemAs<CCheckListBox>(IDC_BAR_CHOSEN); }
  static std::vector<UINT> ChosenKinds(CModePP_Bar_1& page) {
    std::vector<UINT> kinds;
    for (int i = 0; i < Chosen(page).GetCount(); ++i) kinds.push_back(static_cast<UINT>(Chosen(page).GetItemData(i)));
    return kinds;
  }
  // Answers -1 when the kind is not listed, which the tests use to show that a bar is not on
  // offer.
  static int IndexOfKind(CListBox& list, UINT kind) {
    for (int i = 0; i < list.GetCount(); ++i)
      if (list.GetItemData(i) == kind) return i;
    return -1;
  }
  // Sends the click straight to the page, so it arrives even when the button is disabled. The
  // tests for Up on an empty list and on the first row rely on this.
  static void Press(CDialog& page, int id) { page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
  static void ChooseCategory(CModePP_Bar_1& page, int category) {
    page.GetDlgItemAs<CComboBox>(IDC_BAR_CATEGORY)->SelectAsUser(category);
  }
  static BOOL Enabled(CDialog& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }
};

TEST(BarCategories, EveryKindOfABlockHasItsTitleAndKindsBetweenBlocksHaveNone) {
  struct Row {
    UINT kind;
    int category;
    UINT title;
  };
  // The rows sit on the edges of the blocks: 13 ends the first one and 14 is already outside, as
  // 212 is after 211 and 606 after 605. A title of 0 marks a kind that does not exist. Its
  // category column is then ignored, because -1 is expected.
  const Row rows[] = {{1, 0, 43001},   {13, 0, 43013},  {14, 0, 0},       {0, 0, 0},     {101, 1, 43021},
                      {211, 2, 43051}, {212, 0, 0},     {309, 3, 43069},  {401, 4, 43081}, {550, 0, 0},
                      {601, 5, 43121}, {605, 5, 43125}, {606, 0, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    EXPECT_EQ(GetBarKindTitle(row.kind), row.title);
    EXPECT_EQ(FindBarCategory(row.kind), row.title == 0 ? -1 : row.category);
  }
}

TEST_F(ModePSBarTest, StoredKindsOutsideTheTableAreLostAndOnlySwitchedOnKindsAreTicked) {
  // Kind 14 belongs to no category and is dropped, while 5, 103 and 3 keep their stored order.
  // Category 0 has thirteen kinds, and two of them are chosen, which leaves eleven on offer. Kind
  // 103 is from category 1 and does not lower that count.
  auto sheet = MakeSheet({14, 5, 103, 3}, {3, 99, 14});
  std::vector<std::string> boxes;
  const INT_PTR result = RunSettingsSheet(*sheet, boxes, IDOK, [&] {
    CModePP_Bar_1& page = sheet->GetPage1();
    EXPECT_EQ(ChosenKinds(page), (std::vector<UINT>{5, 103, 3}));
    EXPECT_EQ(Chosen(page).GetCheck(0), 0);
    EXPECT_EQ(Chosen(page).GetCheck(1), 0);
    EXPECT_EQ(Chosen(page).GetCheck(2), 1);
    EXPECT_EQ(Chosen(page).GetText(0), LoadString(43005));
    EXPECT_EQ(Chosen(page).GetCurSel(), 2) << "the last chosen bar is selected";
    EXPECT_FALSE(Enabled(page, IDC_BAR_DOWN));
    EXPECT_TRUE(Enabled(page, IDC_BAR_UP));
    // Category 0 is shown, less the two of its bars that are chosen.
    EXPECT_EQ(Available(page).GetCount(), 11);
    EXPECT_EQ(IndexOfKind(Available(page), 3), -1);
    EXPECT_EQ(IndexOfKind(Available(page), 5), -1);
    EXPECT_EQ(Available(page).GetCurSel(), 0);
    sheet->SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_TRUE(boxes.empty());
  // OK writes back what the list shows, so 14 is gone from the stored kinds, and 99 and 14 are
  // gone from the switched-on ones.
  EXPECT_EQ(sheet->GetBarData()->GetBarIDs(), (std::vector<UINT>{5, 103, 3}));
  EXPECT_EQ(sheet->GetBarData()->GetSelection(), (std::vector<UINT>{3}));
}

TEST_F(ModePSBarTest, ANewPaneShowsTheThirdBarOfTheFirstCategoryChosenAndTicked) {
  // The default settings are used as they are, not through MakeSheet, because the bar expected
  // here comes from the data class itself.
  auto sheet = std::make_unique<CModePS_Bar>(nullptr, std::make_unique<CBarModeData>());
  std::vector<std::string> boxes;
  RunSettingsSheet(*sheet, boxes, IDOK, [&] {
    CModePP_Bar_1& page = sheet->GetPage1();
    EXPECT_EQ(ChosenKinds(page), (std::vector<UINT>{3}));
    EXPECT_EQ(Chosen(page).GetCheck(0), 1);
    EXPECT_EQ(Chosen(page).GetText(0), LoadString(43003));
    EXPECT_EQ(Available(page).GetCount(), 12);
    return IDCANCEL;
  });
}

TEST_F(ModePSBarTest, AddPutsTheBarAfterTheSelectionOrAtTheTopOfAnEmptyList) {
  struct Row {
    std::vector<UINT> kinds;
    int select;  // the chosen entry selected before the add; -1 none
    std::vector<UINT> after;
  };
  // Available entry 0 of category 0 is kind 1 (it is not chosen in any row).
  const Row rows[] = {
      {{5, 7, 9}, 0, {5, 1, 7, 9}}, {{5, 7, 9}, 2, {5, 7, 9, 1}}, {{5, 7, 9}, -1, {1, 5, 7, 9}}, {{}, -1, {1}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.select);
    auto sheet = MakeSheet(row.kinds, row.kinds);
    std::vector<std::string> boxes;
    RunSettingsSheet(*sheet, boxes, IDOK, [&] {
      CModePP_Bar_1& page = sheet->GetPage1();
      // Opening the sheet selects the last chosen bar, so the row's own selection has to be set
      // after that.
      Chosen(page).SetCurSel(row.select);
      EXPECT_EQ(Available(page).GetItemData(0), 1u);
      Press(page, IDC_BAR_ADD);
      EXPECT_EQ(ChosenKinds(page), row.after);
      // The new bar goes one below the selection: 0 gives index 1, and -1 gives index 0, which
      // also covers the empty list.
      const int added = row.select + 1;
      EXPECT_EQ(Chosen(page).GetCurSel(), added);
      EXPECT_EQ(Chosen(page).GetCheck(added), 1) << "an added bar is switched on";
      EXPECT_EQ(IndexOfKind(Available(page), 1), -1);
      EXPECT_EQ(Available(page).GetCurSel(), 0) << "the entry now at the same index";
      return IDCANCEL;
    });
    EXPECT_TRUE(boxes.empty());
  }
}

TEST_F(ModePSBarTest, RemoveSelectsTheNewLastOrNothingAndGivesTheBarBackOnlyToItsCategory) {
  auto sheet = MakeSheet({2, 104, 4}, {2});
  std::vector<std::string> boxes;
  RunSettingsSheet(*sheet, boxes, IDOK, [&] {
    CModePP_Bar_1& page = sheet->GetPage1();
    // The last of three: the new last is selected; kind 4 returns to category 0, which is shown.
    Chosen(page).SetCurSel(2);
    Press(page, IDC_BAR_REMOVE);
    EXPECT_EQ(ChosenKinds(page), (std::vector<UINT>{2, 104}));
    EXPECT_EQ(Chosen(page).GetCurSel(), 1);
    EXPECT_NE(IndexOfKind(Available(page), 4), -1);
    // Kind 104 belongs to category 1, which is not shown: it does not appear among category 0's bars.
    const int availableBefore = Available(page).GetCount();
    // Kind 104 was selected by the first removal, so the second press takes it without a new
    // selection.
    Press(page, IDC_BAR_REMOVE);
    EXPECT_EQ(Available(page).GetCount(), availableBefore);
    EXPECT_EQ(IndexOfKind(Available(page), 104), -1);
    ChooseCategory(page, 1);
    EXPECT_NE(IndexOfKind(Available(page), 104), -1) << "it is offered again under its own category";
    // The only entry: nothing is selected and Remove is disabled.
    Press(page, IDC_BAR_REMOVE);
    EXPECT_EQ(Chosen(page).GetCount(), 0);
    EXPECT_EQ(Chosen(page).GetCurSel(), -1);
    EXPECT_FALSE(Enabled(page, IDC_BAR_REMOVE));
    EXPECT_TRUE(boxes.empty());
    // With nothing chosen the page still answers the message, by telling the user that no bar is
    // selected.
    Press(page, IDC_BAR_UP);
    EXPECT_EQ(boxes, std::vector<std::string>{LoadString(IDS_MODE_NO_SELECTION)});
    return IDCANCEL;
  });
}

TEST_F(ModePSBarTest, MovingKeepsTheCheckAndAFullCategoryDisablesAdd) {
  // Category 5 runs from 601 to 605. With four of them chosen, 605 is the single one left, and
  // adding it empties the available list.
  auto sheet = MakeSheet({601, 602, 603, 604}, {602});
  std::vector<std::string> boxes;
  RunSettingsSheet(*sheet, boxes, IDOK, [&] {
    CModePP_Bar_1& page = sheet->GetPage1();
    Chosen(page).SelectAsUser(1);
    Press(page, IDC_BAR_UP);
    EXPECT_EQ(ChosenKinds(page), (std::vector<UINT>{602, 601, 603, 604}));
    EXPECT_EQ(Chosen(page).GetCheck(0), 1);
    EXPECT_EQ(Chosen(page).GetCurSel(), 0);
    EXPECT_FALSE(Enabled(page, IDC_BAR_UP));
    Press(page, IDC_BAR_UP);
    EXPECT_EQ(ChosenKinds(page), (std::vector<UINT>{602, 601, 603, 604})) << "up on the first does nothing";
    ChooseCategory(page, 5);
    EXPECT_EQ(Available(page).GetCount(), 1);
    Press(page, IDC_BAR_ADD);
    EXPECT_EQ(Available(page).GetCount(), 0);
    EXPECT_FALSE(Enabled(page, IDC_BAR_ADD));
    return IDCANCEL;
  });
}

TEST_F(ModePSBarTest, NoBarOrNoBarSwitchedOnKeepsTheSheetOpen) {
  struct Row {
    std::vector<UINT> kinds;
    std::vector<UINT> on;
    UINT message;
    std::vector<UINT> storedKinds;
  };
  // The rows show how far a refused OK gets. With no bar chosen, the copy keeps kind 1. With 7 and
  // 8 chosen but not ticked, the new kinds are already in the copy when the refusal comes, while
  // the switched-on list is still {1}.
  const Row rows[] = {{{}, {}, IDS_BAR_NONE_CHOSEN, {1}}, {{7, 8}, {}, IDS_BAR_NONE_SELECTED, {7, 8}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    // Starting from one ticked bar gives the copy a known earlier state, against which a refused
    // OK can be compared.
    auto sheet = MakeSheet({1}, {1});
    std::vector<std::string> boxes;
    const INT_PTR result = RunSettingsSheet(*sheet, boxes, IDOK, [&] {
      CModePP_Bar_1& page = sheet->GetPage1();
      Press(page, IDC_BAR_REMOVE);
      for (UINT kind : row.kinds) {
        // The first add goes into an empty list and selects kind 7, so the next add puts 8 below
        // it and the order matches the row.
        Available(page).SetCurSel(IndexOfKind(Available(page), kind));
        Press(page, IDC_BAR_ADD);
      }
      // Added bars arrive ticked, so the ticks are cleared to reach the refusal for no bar
      // switched on.
      for (int i = 0; i < Chosen(page).GetCount(); ++i) Chosen(page).SetCheck(i, 0);
      sheet->SendMessage(WM_COMMAND, IDOK, 0);
      EXPECT_EQ(boxes, std::vector<std::string>{LoadString(row.message)});
      return IDCANCEL;
    });
    EXPECT_EQ(result, IDCANCEL) << "OK did not close the sheet";
    EXPECT_EQ(sheet->GetBarData()->GetBarIDs(), row.storedKinds);
    EXPECT_EQ(sheet->GetBarData()->GetSelection(), std::vector<UINT>{1});
  }
}

}  // namespace
