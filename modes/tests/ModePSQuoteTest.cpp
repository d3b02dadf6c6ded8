// The quote table sheet: the general page shows the copy's list, column set and switches, keeps the sheet open
// for a number outside its range (the period only while cycling is on), wraps the column set's field names, and
// the default buttons go through def.xml; the group page's chooser pair moves lists between its two lists.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/Config.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/GroupListDlg.h"
#include "ext/symbols/KVTitle.h"
#include "ext/symbols/KVTitleMgr.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/SymbolListSelectDlg.h"
#include "ext/symbols/TitleEditDlg.h"
#include "modes/ModeConstants.h"
#include "modes/ModePS_Quote.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/tests/ModeSheetRun.h"
#include "pages/model/DefaultModeSet.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/PaneData.h"
#include "pages/model/QuoteModeData.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/KVSpinBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Wait.h"

namespace {

// Runs the quote table sheet against a small stock manager with one user list, two groups and two
// column sets, and drives its general, group and alert pages as a user would. Each test gives the
// sheet a prepared CQuoteModeData copy, acts inside a callback while the sheet is modal, and
// afterwards compares the copy, the boxes and sometimes def.xml. Some choices reach the copy at
// once, others only when OK passes, so the place of a check inside or after the callback matters.
// The defaults, the class table and stockMgr are shared state that the fixture sets up anew.
constexpr int kFocusWaitMs = 2000;

// Two column sets: a short one and one of twenty fields (their captions are the field table's).
constexpr const char* kTitleSets =
    "<TitleLists Default=\"T1\">"
    "<Title ID=\"T1\" Name=\"Basic\"><Col F1=\"1\"/><Col F1=\"2\"/><Col F1=\"48\"/></Title>"
    "<Title ID=\"T2\" Name=\"Wide\"><Col F1=\"1\"/><Col F1=\"2\"/><Col F1=\"48\"/><Col F1=\"49\"/><Col F1=\"50\"/><Col F1=\"51\"/><Col F1=\"52\"/><Col F1=\"53\"/><Col F1=\"54\"/><Col F1=\"55\"/><Col F1=\"1\"/><Col F1=\"2\"/><Col F1=\"48\"/><Col F1=\"49\"/><Col F1=\"50\"/><Col F1=\"51\"/><Col F1=\"52\"/><Col F1=\"53\"/><Col F1=\"54\"/><Col F1=\"55\"/></Title>"
    "<Field ID=\"1\" Text=\"代碼\"/><Field ID=\"2\" Text=\"名稱\"/><Field ID=\"48\" Text=\"成交價\"/>"
    "<Field ID=\"49\" Text=\"買進價\"/><Field ID=\"50\" Text=\"賣出價\"/><Field ID=\"51\" Text=\"單量\"/>"
    "<Field ID=\"52\" Text=\"總量\"/><Field ID=\"53\" Text=\"內外盤\"/><Field ID=\"54\" Text=\"開盤價\"/>"
    "<Field ID=\"55\" Text=\"最高價\"/></TitleLists>";

// Replaces the registered class of the quote mode for one test and fills stockMgr with the lists
// and column sets that the expected texts refer to.
class ModePSQuoteTest : public ModeSheetTestBase {
 protected:
  void SetUp() override {
    ModeSheetTestBase::SetUp();
    // Noted before the next line replaces it, for TearDown to restore.
    m_before = GetModeDataClass(GetModeDataClassTable(), PM_QUOTE);
    RegisterModeDataClass(PM_QUOTE, GetQuoteModeDataClass());
    // Follows the registration, since the tests cast the defaults of this mode to CQuoteModeData.
    CDefaultModeSet::Get().ResetAll();
    ASSERT_TRUE(stockMgr.Init(std::string(), std::string()));
    CKVSymbolListMgr* lists = stockMgr.GetSymbolListMgr();
    lists->AddSymbolList("L1", kListUser, "Mine", "2330.TW,2317.TW", 1);
    lists->AddGroup(kGroupNormal, "TSE", "Semis", {"2330.TW"});
    lists->AddGroup(kGroupNormal, "OTC", "Bio", {"4743.TW"});
    // The group page lists markets by these titles, so its tests expect 上市 and 上櫃 and not TSE and
    // OTC.
    lists->SetGroupTitle(kGroupNormal, "TSE", "上市");
    lists->SetGroupTitle(kGroupNormal, "OTC", "上櫃");
    ASSERT_TRUE(stockMgr.GetTitleMgr()->LoadText(kTitleSets));
  }
  void TearDown() override {
    RegisterModeDataClass(PM_QUOTE, m_before);
    ModeSheetTestBase::TearDown();
  }
  // The baseline of the tests: list L1, set T1, 2 rows, 1 column, a period of 10. The typed values
  // are compared against these to tell a stored number from a kept one.
  static std::unique_ptr<CQuoteModeData> Copy() {
    auto copy = std::make_unique<CQuoteModeData>();
    copy->SetListID(CListID(kListUser, "L1"));
    copy->SetTitleListID("T1");
    copy->SetRow(2);
    copy->SetColumn(1);
    copy->SetCycleTime(10);
    return copy;
  }
  static CKVSpinBox* Spin(CPropertyPage* page, int id) { return page->GetDlgItemAs<CKVSpinBox>(id); }
  // Gives a BOOL, which is why the callers compare it with TRUE or FALSE and not with a bool.
  static BOOL Enabled(CPropertyPage* page, int id) { return page->GetDlgItem(id)->IsWindowEnabled(); }

  const CModeDataClass* m_before = nullptr;
};

// One number out of range holds back the whole page: in the row without grid rows the 2 columns
// are valid, yet the copy keeps its 1 column and its header switch.
TEST_F(ModePSQuoteTest, TheGeneralPageRefusesNumbersOutOfRangeAndChecksThePeriodOnlyWhileCycling) {
  struct Row {
    const char* name;
    const char* rows;
    const char* columns;
    const char* cycle;
    // Whether the cycle switch is on in the copy; the page never changes it here.
    bool cycling;
    bool closes;
  };
  // Five columns pass and six are refused. A period of 2 is refused while cycling is on, and even
  // 0 passes when it is off.
  const Row kRows[] = {{"in range", "3", "5", "20", true, true},
                       {"too many grids side by side", "2", "6", "20", true, false},
                       {"no rows", "0", "2", "20", true, false},
                       {"cycling faster than three seconds", "2", "2", "2", true, false},
                       {"a period of a switched-off cycle is not checked", "2", "2", "0", false, true}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    auto copy = Copy();
    copy->SetCycleMode(row.cycling ? 1 : 0);
    copy->SetShowHeader(1);
    CModePS_Quote sheet(nullptr, std::move(copy));
    std::vector<std::string> boxes;
    const INT_PTR result = RunSettingsSheet(sheet, boxes, IDOK, [&] {
      CPropertyPage* page = sheet.GetActivePage();
      // Checks the loading first, so that the later comparisons start from known values.
      EXPECT_EQ(Spin(page, IDC_QUOTE_GRID_ROWS)->GetPos(), 2);
      EXPECT_EQ(Spin(page, IDC_QUOTE_GRID_COLUMNS)->GetPos(), 1);
      EXPECT_EQ(Spin(page, IDC_QUOTE_CYCLE_TIME)->GetPos(), 10);
      EXPECT_EQ(Spin(page, IDC_QUOTE_CYCLE_TIME)->IsWindowEnabled(), row.cycling ? TRUE : FALSE);
      EXPECT_TRUE(page->IsDlgButtonChecked(IDC_QUOTE_SHOW_HEADER));
      Spin(page, IDC_QUOTE_GRID_ROWS)->TypeAsUser(row.rows);
      Spin(page, IDC_QUOTE_GRID_COLUMNS)->TypeAsUser(row.columns);
      Spin(page, IDC_QUOTE_CYCLE_TIME)->TypeAsUser(row.cycle);
      page->CheckDlgButton(IDC_QUOTE_SHOW_HEADER, 0);
      sheet.SendMessage(WM_COMMAND, IDOK, 0);
      return IDCANCEL;
    });
    EXPECT_EQ(result, row.closes ? IDOK : IDCANCEL);
    // A refused row has one wrong number and gives one box.
    EXPECT_EQ(boxes.size(), row.closes ? 0u : 1u) << "a refusal says why";
    CQuoteModeData* data = sheet.GetQuoteData();
    EXPECT_EQ(data->GetRow(), row.closes ? std::stoi(row.rows) : 2);
    EXPECT_EQ(data->GetColumn(), row.closes ? std::stoi(row.columns) : 1);
    // The period is stored only if the sheet closed and cycling is on. In the last row the sheet
    // closes with 0 typed and the copy still holds 10.
    EXPECT_EQ(data->GetCycleTime(), row.closes && row.cycling ? std::stoi(row.cycle) : 10);
    EXPECT_EQ(data->GetShowHeader(), row.closes ? 0 : 1);
  }
}

// Two conditions meet here: the groups button depends on the list's type alone, while the
// sub-title box needs a user list and a sub-title count above 0. A group with 3 sub-titles
// therefore has both off.
TEST_F(ModePSQuoteTest, TheGeneralPageEnablesWhatTheListAndTheSubTitlesAllow) {
  struct Row {
    const char* name;
    int listType;
    const char* listText;
    int subTitles;
    bool groupsButton;
    bool subTitleBox;
  };
  const Row kRows[] = {{"a user list with sub-titles", kListUser, "L1", 3, true, true},
                       {"a user list without sub-titles", kListUser, "L1", 0, true, false},
                       {"a group", kListGroup, "TSE,Semis", 3, false, false}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    auto copy = Copy();
    // The text of a group's id is the market and the group name joined by a comma, as in
    // TSE,Semis.
    copy->SetListID(CListID(row.listType, row.listText));
    copy->SetSubTitleCnt(row.subTitles);
    copy->SetShowSubTitle(1);
    copy->SetPartialSort(true);
    CModePS_Quote sheet(nullptr, std::move(copy));
    std::vector<std::string> boxes;
    RunSettingsSheet(sheet, boxes, IDOK, [&] {
      CPropertyPage* page = sheet.GetActivePage();
      EXPECT_EQ(Enabled(page, IDC_QUOTE_LIST_GROUPS), row.groupsButton ? TRUE : FALSE);
      EXPECT_EQ(Enabled(page, IDC_QUOTE_SHOW_SUBTITLE), row.subTitleBox ? TRUE : FALSE);
      // The copy has sub-titles switched on, so the sort radios follow the sub-title box; with
      // that switch off they would be disabled even for a list that has sub-titles, as the end of
      // this test shows.
      EXPECT_EQ(Enabled(page, IDC_QUOTE_SORT_WHOLE), row.subTitleBox ? TRUE : FALSE);
      EXPECT_EQ(Enabled(page, IDC_QUOTE_SORT_PARTIAL), row.subTitleBox ? TRUE : FALSE);
      // A disabled radio still shows the stored sort.
      EXPECT_TRUE(page->IsDlgButtonChecked(IDC_QUOTE_SORT_PARTIAL));
      if (row.subTitleBox) {
        // Unchecking the sub-titles turns the sort radios off at once and leaves the sort as it was.
        page->CheckDlgButton(IDC_QUOTE_SHOW_SUBTITLE, 0);
        // Setting the check is only the state; this message is what makes the page react, as it
        // would to a click.
        page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QUOTE_SHOW_SUBTITLE, BN_CLICKED), 0);
        EXPECT_FALSE(Enabled(page, IDC_QUOTE_SORT_PARTIAL));
        // The switch is written to the copy on the click, before any OK.
        EXPECT_EQ(sheet.GetQuoteData()->GetShowSubTitle(), 0);
        EXPECT_TRUE(sheet.GetQuoteData()->GetPartialSort());
      }
      return IDCANCEL;
    });
  }
}

TEST_F(ModePSQuoteTest, TheColumnSetsFieldNamesRunInLinesOfAboutThreeHundredSeventyPixels) {
  // Ten pixels a byte: a break comes where the text so far and the next name pass 370 pixels a line.
  const auto tenPerByte = [](const std::string& text) { return static_cast<int>(text.size()) * 10; };
  // Six names of ten bytes, each 100 pixels wide under the measure above.
  const std::vector<std::string> ten(6, std::string(10, 'n'));
  // Two names and a blank are 21 bytes or 210 pixels, and 210 + 100 stays within 370, so the third
  // joins. Three names are 32 bytes or 320 pixels, and 320 + 100 passes the limit, so the fourth
  // starts a new line.
  EXPECT_EQ(CModePP_Quote_1::JoinFieldNames(ten, 370, tenPerByte),
            "nnnnnnnnnn nnnnnnnnnn nnnnnnnnnn\r\nnnnnnnnnnn nnnnnnnnnn nnnnnnnnnn");
  // The 50 bytes measure 500 pixels, already over the limit, but with no text before them no break
  // is written. The one-byte name then has to go to the next line.
  EXPECT_EQ(CModePP_Quote_1::JoinFieldNames({std::string(50, 'w'), "x"}, 370, tenPerByte),
            std::string(50, 'w') + "\r\nx")
      << "a first name wider than a line stands alone, never after a break";
  EXPECT_EQ(CModePP_Quote_1::JoinFieldNames({}, 370, tenPerByte), "");

  // On the page: the short set on one line, the wide set on several; an unknown set shows the default one.
  auto copy = Copy();
  // No column set has this id, so the page must fall back for display without overwriting what the
  // copy holds.
  copy->SetTitleListID("NOPE");
  CModePS_Quote sheet(nullptr, std::move(copy));
  std::vector<std::string> boxes;
  RunSettingsSheet(sheet, boxes, IDOK, [&] {
    CPropertyPage* page = sheet.GetActivePage();
    auto* sets = page->GetDlgItemAs<CComboBox>(IDC_QUOTE_TITLE_LIST);
    EXPECT_EQ(sets->GetCurSel(), 0) << "the default set";
    EXPECT_EQ(page->GetDlgItemText(IDC_QUOTE_FIELD_TEXT), "代碼 名稱 成交價");
    EXPECT_EQ(sheet.GetQuoteData()->GetTitleListID(), "NOPE") << "kept until the user chooses";
    // A choice by the user is written to the copy at once, unlike the fallback shown before it.
    sets->SelectAsUser(1);
    const std::string wide = page->GetDlgItemText(IDC_QUOTE_FIELD_TEXT);
    // rfind with position 0 can only match at the start, so 0 means that the text begins with
    // these two names.
    EXPECT_EQ(wide.rfind("代碼 名稱", 0), 0u);
    EXPECT_NE(wide.find('\n'), std::string::npos) << wide;
    // The first and the last occurrence differ only if the name appears at least twice; the wide
    // set lists field 55 twice.
    EXPECT_NE(wide.find("最高價"), wide.rfind("最高價")) << "every column named, the repeated ones too";
    EXPECT_EQ(sheet.GetQuoteData()->GetTitleListID(), "T2");
    return IDCANCEL;
  });
}

// Three stages: both default buttons answered No, then storing answered Yes, then a load into a
// second sheet from a file that was read back. Column widths and the first column belong to one
// pane and must not travel with the defaults.
TEST_F(ModePSQuoteTest, TheDefaultButtonsGoThroughDefXmlWithoutThePanesWidths) {
  // Points at the shared defaults and is read only up to the ResetAll further down.
  CQuoteModeData* defaults = dynamic_cast<CQuoteModeData*>(CDefaultModeSet::Get().GetModeData(PM_QUOTE));
  ASSERT_NE(defaults, nullptr);
  // Differs from the copy's 2 rows, so a load that went ahead in spite of the No would show 4.
  defaults->SetRow(4);
  auto copy = Copy();
  // Two widths and a first column of 3 give the pane something that the defaults must not take
  // over.
  copy->SetColumnWidthCount(2);
  copy->SetColumnWidth(0, 50, FALSE);
  copy->SetFirstCol(3);
  CModePS_Quote sheet(nullptr, std::move(copy));
  std::vector<std::string> boxes;
  RunSettingsSheet(sheet, boxes, IDNO, [&] {
    CPropertyPage* page = sheet.GetActivePage();
    // 5052 answered No changes nothing.
    sheet.SendMessage(WM_COMMAND, ID_MODE_LOAD_DEFAULT, 0);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(sheet.GetQuoteData()->GetRow(), 2);
    EXPECT_EQ(Spin(page, IDC_QUOTE_GRID_ROWS)->GetPos(), 2);
    // Loading defaults drops the widths, as the end of this test shows, so both still being there
    // confirms that nothing was loaded.
    EXPECT_EQ(sheet.GetQuoteData()->GetColumnWidths().size(), 2u);
    // 5051 answered No stores nothing.
    sheet.SendMessage(WM_COMMAND, ID_MODE_SAVE_DEFAULT, 0);
    EXPECT_FALSE(std::filesystem::exists(CConfig::GetDefaultPagePath())) << "nothing stored";
    return IDCANCEL;
  });
  boxes.clear();
  RunSettingsSheet(sheet, boxes, IDYES, [&] {
    CPropertyPage* page = sheet.GetActivePage();
    // OK is never sent. The typed 3 can reach the defaults only because the save command takes the
    // page's values itself.
    Spin(page, IDC_QUOTE_GRID_COLUMNS)->TypeAsUser("3");
    sheet.SendMessage(WM_COMMAND, ID_MODE_SAVE_DEFAULT, 0);
    return IDCANCEL;
  });
  // The defaults: the sheet's values without widths, from the first column; the copy keeps its own.
  EXPECT_TRUE(std::filesystem::exists(CConfig::GetDefaultPagePath()));
  EXPECT_EQ(defaults->GetColumn(), 3);
  EXPECT_TRUE(defaults->GetColumnWidths().empty());
  EXPECT_EQ(defaults->GetFirstCol(), 0);
  // The widths are left out of the stored defaults only; the sheet's own copy is not cut down by
  // the save.
  EXPECT_EQ(sheet.GetQuoteData()->GetColumnWidths().size(), 2u);
  EXPECT_EQ(sheet.GetQuoteData()->GetFirstCol(), 3);
  // Read back from def.xml, and restored by 5052 into a new sheet, without the new sheet's widths.
  CDefaultModeSet::Get().ResetAll();
  // The reset before this line drops the defaults in memory, so the 3 columns found later can only
  // come from the file.
  ASSERT_TRUE(CConfig::LoadDefaultPage());
  auto other = Copy();
  // The new pane has widths of its own, so their absence at the end shows that loading defaults
  // clears them.
  other->SetColumnWidthCount(4);
  CModePS_Quote second(nullptr, std::move(other));
  boxes.clear();
  RunSettingsSheet(second, boxes, IDYES, [&] {
    second.SendMessage(WM_COMMAND, ID_MODE_LOAD_DEFAULT, 0);
    EXPECT_EQ(Spin(second.GetActivePage(), IDC_QUOTE_GRID_COLUMNS)->GetPos(), 3);
    return IDCANCEL;
  });
  // The sheet was cancelled, yet the value stays: the load command writes into the copy at once
  // and does not wait for OK.
  EXPECT_EQ(second.GetQuoteData()->GetColumn(), 3);
  EXPECT_TRUE(second.GetQuoteData()->GetColumnWidths().empty());
}

// The group page's chooser pair over the default list and two groups, as one table of steps: each row starts
// from the stored choice, runs its commands and checks the two lists, the buttons and the focus.
// A def.xml that cannot be replaced (a folder stands at its place) keeps what stands there, and the user is told.
TEST_F(ModePSQuoteTest, AFailedDefaultsWriteKeepsWhatStoodAndTellsTheUser) {
  const std::filesystem::path path = CConfig::GetDefaultPagePath();
  // Creates a folder at the very path of def.xml with another folder in it, so that writing a file
  // there has to fail.
  std::filesystem::create_directories(path / "kept");
  CModePS_Quote sheet(nullptr, Copy());
  std::vector<std::string> boxes;
  RunSettingsSheet(sheet, boxes, IDYES, [&] {
    sheet.SendMessage(WM_COMMAND, ID_MODE_SAVE_DEFAULT, 0);
    return IDCANCEL;
  });
  // An assertion, because the next lines index the second box.
  ASSERT_EQ(boxes.size(), 2u) << "the question, then the failure";
  EXPECT_NE(boxes[1], boxes[0]);
  EXPECT_FALSE(boxes[1].empty());
  EXPECT_TRUE(std::filesystem::is_directory(path / "kept")) << "nothing replaced";
}

// Each row loads a stored choice, runs its steps and compares both lists, the selection, the
// buttons and the focus; OK then has to store exactly what is shown. Removed entries return to the
// available list, and added ones go in checked.
TEST_F(ModePSQuoteTest, TheGroupPagesChooserPairFollowsItsRules) {
  // Only the two selecting steps use the index that comes with a step; Add and Remove act on the
  // current selections.
  enum class Step { Add, Remove, SelectChosen, SelectAvailable };
  struct Row {
    const char* name;
    // Parallel to the ids: entry i of both together names one list.
    std::vector<UINT> types;
    std::vector<std::string> ids;
    // Positions in the stored lists above, not in what the page ends up showing.
    std::vector<UINT> selected;
    std::vector<std::pair<Step, int>> steps;
    std::vector<std::string> chosen;   // the chosen list afterwards, "*" before a checked entry
    int chosenSelection;
    std::vector<std::string> available;
    size_t messages;
    bool addOn;
    bool removeOn;
    int focus;  // the button with the focus afterwards, 0 when no matter
  };
  // The text shown for the user list type with an empty id, which the rows use as the default
  // list.
  const std::string user = "自選股";
  // In the first row 上市 goes in at position 1 and pushes the checked 上櫃 to 2 with its check;
  // nothing is left to add, so Add goes off and the focus moves to Remove. The second row adds
  // without selecting, which works because the page opens with the first available entry selected.
  // In the last row the check was stored for position 0, the lost entry, so 上市 from position 1 is
  // shown unchecked although it now stands first.
  const Row kRows[] = {
      {"add after the chosen selection", {kListUser, kListGroup}, {"", "OTC"}, {1},
       {{Step::SelectChosen, 0}, {Step::SelectAvailable, 0}, {Step::Add, 0}}, {user, "*上市", "*上櫃"}, 1, {},
       0, false, true, IDC_QUOTE_GROUP_REMOVE},
      {"add at the end without a chosen selection", {}, {}, {}, {{Step::Add, 0}}, {"*" + user}, 0, {"上市", "上櫃"}, 0,
       true, true, 0},
      {"removing the last of three selects the new last", {kListUser, kListGroup, kListGroup}, {"", "TSE", "OTC"},
       {0, 1, 2}, {{Step::SelectChosen, 2}, {Step::Remove, 0}}, {"*" + user, "*上市"}, 1, {"上櫃"}, 0, true, true, 0},
      {"removing the only one leaves remove off, the focus on add", {kListGroup}, {"TSE"}, {0},
       {{Step::Remove, 0}}, {}, -1, {user, "上市", "上櫃"}, 0, true, false, IDC_QUOTE_GROUP_ADD},
      {"remove without a selection says so", {}, {}, {}, {{Step::Remove, 0}}, {}, -1, {user, "上市", "上櫃"}, 1, true,
       false, 0},
      {"a stored entry gone: the checks stay with their stored positions", {kListGroup, kListGroup, kListUser},
       {"GONE", "TSE", ""}, {0}, {}, {"上市", user}, 1, {"上櫃"}, 0, true, true, 0},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    auto copy = Copy();
    copy->SetGroupTypes(row.types);
    copy->SetGroupIDs(row.ids);
    copy->SetSelectedGroups(row.selected);
    CModePS_Quote sheet(nullptr, std::move(copy));
    std::vector<std::string> boxes;
    RunSettingsSheet(sheet, boxes, IDOK, [&] {
      // The pages count from 0: general, groups, alerts.
      sheet.SetActivePage(1);
      CPropertyPage* page = sheet.GetActivePage();
      auto* available = page->GetDlgItemAs<CListBox>(IDC_QUOTE_GROUP_AVAILABLE);
      auto* chosen = page->GetDlgItemAs<CCheckListBox>(IDC_QUOTE_GROUP_CHOSEN);
      for (const auto& [step, index] : row.steps) {
        switch (step) {
          case Step::Add:
            page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QUOTE_GROUP_ADD, BN_CLICKED), 0);
            break;
          case Step::Remove:
            // Sent to the page and not through the button, so the handler runs even while Remove
            // is off. The row without a selection relies on this to get its message.
            page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QUOTE_GROUP_REMOVE, BN_CLICKED), 0);
            break;
          case Step::SelectChosen:
            chosen->SelectAsUser(index);
            break;
          case Step::SelectAvailable:
            available->SelectAsUser(index);
            break;
        }
      }
      std::vector<std::string> shown;
      // Puts text and check into one string, so a single comparison covers the entries, their
      // order and their checks.
      for (int i = 0; i < chosen->GetCount(); ++i) shown.push_back((chosen->GetCheck(i) == 1 ? "*" : "") + chosen->GetText(i));
      EXPECT_EQ(shown, row.chosen);
      EXPECT_EQ(chosen->GetCurSel(), row.chosenSelection);
      std::vector<std::string> left;
      for (int i = 0; i < available->GetCount(); ++i) left.push_back(available->GetText(i));
      EXPECT_EQ(left, row.available);
      EXPECT_EQ(boxes.size(), row.messages);
      EXPECT_EQ(Enabled(page, IDC_QUOTE_GROUP_ADD), row.addOn ? TRUE : FALSE);
      EXPECT_EQ(Enabled(page, IDC_QUOTE_GROUP_REMOVE), row.removeOn ? TRUE : FALSE);
      if (row.focus != 0) {
        CWnd* expected = page->GetDlgItem(row.focus);
        // The focus may settle only after queued messages are handled, so the test pumps them
        // until it does or the time is up.
        EXPECT_TRUE(PumpMessagesUntil([&] { return GetFocusWnd() == expected; }, kFocusWaitMs));
      }
      sheet.SendMessage(WM_COMMAND, IDOK, 0);
      return IDCANCEL;
    });
    // What the page shows is what it stores.
    CQuoteModeData* data = sheet.GetQuoteData();
    // The rows have different numbers of chosen entries; the last one stored three ids and keeps
    // two, the lost one being dropped on OK.
    ASSERT_EQ(data->GetGroupIDs().size(), row.chosen.size());
    // Derives the expected positions from the asterisks: the first row shows them at entries 1 and
    // 2, so the stored selection must be {1, 2}.
    std::vector<UINT> checked;
    for (size_t i = 0; i < row.chosen.size(); ++i)
      if (row.chosen[i].rfind("*", 0) == 0) checked.push_back(static_cast<UINT>(i));
    EXPECT_EQ(data->GetSelectedGroups(), checked);
  }
}

// Guards against a double entry twice over: selecting the twin turns Add off, and the handler
// itself refuses when the message arrives anyway.
TEST_F(ModePSQuoteTest, AnEntryAlreadyChosenIsNotAddedAgainAndTheFocusGoesToRemove) {
  auto copy = Copy();
  copy->SetGroupTypes({kListGroup});
  copy->SetGroupIDs({"TSE"});
  copy->SetSelectedGroups({0});
  CModePS_Quote sheet(nullptr, std::move(copy));
  std::vector<std::string> boxes;
  RunSettingsSheet(sheet, boxes, IDOK, [&] {
    sheet.SetActivePage(1);
    CPropertyPage* page = sheet.GetActivePage();
    auto* available = page->GetDlgItemAs<CListBox>(IDC_QUOTE_GROUP_AVAILABLE);
    auto* chosen = page->GetDlgItemAs<CCheckListBox>(IDC_QUOTE_GROUP_CHOSEN);
    // An available entry of the same text as a chosen one (a list renamed after loading).
    const int twin = available->AddString("上市");
    // Borrows the record of the first available entry, so the item data is valid but belongs to
    // another list. The refusal must therefore come from the equal text.
    available->SetItemData(twin, available->GetItemData(0));
    available->SelectAsUser(twin);
    EXPECT_FALSE(Enabled(page, IDC_QUOTE_GROUP_ADD));
    // Goes past the disabled button to reach the handler's own check.
    page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QUOTE_GROUP_ADD, BN_CLICKED), 0);
    EXPECT_EQ(chosen->GetCount(), 1);
    CWnd* remove = page->GetDlgItem(IDC_QUOTE_GROUP_REMOVE);
    EXPECT_TRUE(PumpMessagesUntil([&] { return GetFocusWnd() == remove; }, kFocusWaitMs));
    EXPECT_FALSE(Enabled(page, IDC_QUOTE_GROUP_ADD));
    return IDCANCEL;
  });
}

}  // namespace

namespace {

// A face of the TW edition stored by 5051 under the edition's Big5 declaration reads back as the same face: the
// file's body is written in the code page it declares.
// The general page's four buttons run the library's dialogs: the list chooser (Cancel keeps the list, a chosen
// group shows its name and turns the groups button off), the list editor on the user list, the column-set editor
// for a new set (listed last and chosen) and for the chosen set (its new name shown); OK keeps the choices.
TEST_F(ModePSQuoteTest, TheGeneralPagesButtonsRunTheLibraryDialogsAndShowWhatTheyChose) {
  CKVSymbolListMgr* lists = stockMgr.GetSymbolListMgr();
  const CListID group(kListGroup, "TSE,Semis");
  // The name is asked from the manager, so the test does not assume how a group's name is put
  // together.
  std::string groupName;
  ASSERT_TRUE(lists->GetListName(group, groupName));
  CModePS_Quote sheet(nullptr, Copy());
  // What each library dialog does when it opens next; none opened stays empty.
  std::function<int(CWnd*)> answer;
  // Gets one entry per library dialog; only the number is compared, because the text of typeid
  // names differs between compilers.
  std::vector<std::string> opened;
  SetModalResponder([&](const ModalRequest& request) {
    // Boxes are answered but not recorded, since this test is about the dialogs.
    if (request.kind == ModalRequest::Kind::MessageBox) return IDOK;
    if (request.dialog != &sheet) {
      opened.push_back(request.dialog != nullptr ? typeid(*request.dialog).name() : "");
      // With no answer set, a dialog is cancelled.
      return answer ? answer(request.dialog) : IDCANCEL;
    }
    // Reached for the sheet itself. The clicks below open further dialogs, and each of them comes
    // back into this same responder while this call is still running.
    CPropertyPage* page = sheet.GetActivePage();
    // SendMessage returns after the page has handled the click, dialog included, so the checks can
    // follow directly. The answer has to be set before the click.
    auto click = [&](int id) { page->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); };
    const std::string shownList = page->GetDlgItemText(IDC_QUOTE_LIST_NAME);
    EXPECT_EQ(shownList, "Mine");

    // The list editor on the user list: its first row removed, OK.
    answer = [](CWnd* dialog) {
      auto* editor = dynamic_cast<CGroupListDlg*>(dialog);
      if (editor == nullptr) return IDCANCEL;
      editor->GetRowList().SelectAsUser(0);
      editor->GetDlgItemAs<CButton>(kIdGroupListRemove)->Click();
      editor->GetDlgItemAs<CButton>(IDOK)->Click();
      // OK has already ended the dialog by now, so this value does not undo it, as the list check
      // after the click shows.
      return IDCANCEL;
    };
    click(IDC_QUOTE_LIST_GROUPS);
    std::vector<std::string> rows;
    lists->GetSymbolListIDs(kListUser, lists->FindSymbolList(kListUser, "L1"), rows);
    // The user list was 2330.TW and 2317.TW; the editor's OK wrote the shorter list back to the
    // manager.
    EXPECT_EQ(rows, (std::vector<std::string>{"2317.TW"}));

    // The list chooser opens on the pane's list; Cancel keeps it.
    int openedAt = -1;
    std::string openedOn;
    answer = [&](CWnd* dialog) {
      auto* chooser = dynamic_cast<CSymbolListSelectDlg*>(dialog);
      if (chooser == nullptr) return IDCANCEL;
      openedAt = chooser->GetLists().GetCurSel();
      // The chooser may open without a selection, and -1 must not be used as an index.
      if (openedAt >= 0) openedOn = chooser->GetChoices()[static_cast<size_t>(openedAt)].text;
      return IDCANCEL;
    };
    click(IDC_QUOTE_LIST_CHOOSE);
    // Opening on the pane's own list means that Cancel and an unchanged OK lead to the same
    // choice.
    EXPECT_EQ(openedOn, "L1");
    EXPECT_EQ(page->GetDlgItemText(IDC_QUOTE_LIST_NAME), shownList);
    EXPECT_TRUE(Enabled(page, IDC_QUOTE_LIST_GROUPS));
    // A group chosen: its name shows and the groups button goes off.
    answer = [&](CWnd* dialog) {
      auto* chooser = dynamic_cast<CSymbolListSelectDlg*>(dialog);
      if (chooser == nullptr) return IDCANCEL;
      for (size_t i = 0; i < chooser->GetChoices().size(); ++i)
        if (chooser->GetChoices()[i].type == group.GetType() && chooser->GetChoices()[i].text == group.GetText())
          chooser->GetLists().SelectAsUser(static_cast<int>(i));
      // OK takes whatever entry the loop above selected, the one whose type and text both match
      // the group's id.
      chooser->GetDlgItemAs<CButton>(IDOK)->Click();
      return IDCANCEL;
    };
    click(IDC_QUOTE_LIST_CHOOSE);
    EXPECT_EQ(page->GetDlgItemText(IDC_QUOTE_LIST_NAME), groupName);
    // The list editor works on a user list, so a chosen group turns its button off without waiting
    // for OK.
    EXPECT_FALSE(Enabled(page, IDC_QUOTE_LIST_GROUPS));

    // A new column set, made from the default's columns: listed last, chosen, its fields shown.
    auto* sets = page->GetDlgItemAs<CComboBox>(IDC_QUOTE_TITLE_LIST);
    // With n sets before, the new one is listed last at index n, so this count is also the index
    // used in the checks below.
    const int setsBefore = sets->GetCount();
    answer = [](CWnd* dialog) {
      auto* editor = dynamic_cast<CTitleEditDlg*>(dialog);
      if (editor == nullptr) return IDCANCEL;
      // Accepted just as it opens, so the new set has the default set's columns and the preset
      // name.
      editor->GetDlgItemAs<CButton>(IDOK)->Click();
      return IDCANCEL;
    };
    click(IDC_QUOTE_TITLE_NEW);
    EXPECT_EQ(sets->GetCount(), setsBefore + 1);
    EXPECT_EQ(sets->GetCurSel(), setsBefore);
    EXPECT_EQ(page->GetDlgItemText(IDC_QUOTE_FIELD_TEXT), "代碼 名稱 成交價");
    EXPECT_TRUE(Enabled(page, IDC_QUOTE_TITLE_EDIT));

    // The chosen set edited: renamed and its first column removed; the entry shows the new name and fields.
    std::string editedSet;
    answer = [&](CWnd* dialog) {
      auto* editor = dynamic_cast<CTitleEditDlg*>(dialog);
      if (editor == nullptr) return IDCANCEL;
      // Noted before the renaming, to show which set the editor opened on.
      editedSet = editor->GetSetList().GetText(editor->GetSetList().GetCurSel());
      editor->GetDlgItemAs<CEdit>(kIdTitleName)->TypeText("Renamed");
      editor->GetColumnList().SelectAsUser(0);
      // Removes 代碼, the first of the three columns, which leaves 名稱 成交價 in the field text.
      editor->GetDlgItemAs<CButton>(kIdTitleRemoveColumn)->Click();
      editor->GetDlgItemAs<CButton>(IDOK)->Click();
      return IDCANCEL;
    };
    click(IDC_QUOTE_TITLE_EDIT);
    EXPECT_EQ(editedSet, kTextTitleNewName) << "the editor opens on the chosen set";
    // The set is renamed in place: the selection stays where it was and no further entry appears.
    EXPECT_EQ(sets->GetCurSel(), setsBefore);
    EXPECT_EQ(sets->GetLBText(setsBefore), "Renamed");
    EXPECT_EQ(page->GetDlgItemText(IDC_QUOTE_FIELD_TEXT), "名稱 成交價");
    // The last answer refers to locals of this call, so it is dropped before the call ends.
    answer = nullptr;
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  SetModalResponder(nullptr);
  // One list editor, two list choosers, one new column set and one edited set.
  EXPECT_EQ(opened.size(), 5u) << "one dialog a click";
  CListID* chosen = sheet.GetQuoteData()->GetListID(1);
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(*chosen, group);
  CKVTitleMgr* titles = stockMgr.GetTitleMgr();
  CKVTitle* last = nullptr;
  ASSERT_TRUE(titles->GetTitle(titles->GetCount() - 1, &last));
  // The test owns the object that GetTitle handed out, and this frees it also when a check below
  // fails.
  std::unique_ptr<CKVTitle> owned(last);
  // The copy has to carry the id of the set created here and not that of the default set it was
  // copied from.
  EXPECT_EQ(sheet.GetQuoteData()->GetTitleListID(), last->GetID());
  EXPECT_EQ(last->GetName(), "Renamed");
}

TEST_F(ModePSQuoteTest, AChineseFaceStoredAsDefaultReadsBackEqual) {
  const std::string face = "細明體";
  // A static setting of CConfig that the save below uses, so the last line of this test sets a
  // utf-8 declaration again.
  CConfig::SetXmlDeclaration("<?xml version='1.0' encoding='big5' ?>");
  // The defaults as 5051 leaves them (the sheet's face boxes list the installed faces only).
  CDefaultModeSet::Get().GetModeData(PM_QUOTE)->SetTextFontFace(face);
  CDefaultModeSet::Get().GetModeData(PM_QUOTE)->SetInit(TRUE);
  ASSERT_TRUE(CConfig::SaveDefaultPage());
  std::string bytes;
  ASSERT_TRUE(ReadFileContent(CConfig::GetDefaultPagePath(), &bytes));
  // Looks at the raw bytes, because a writer and a reader that shared the same wrong code page
  // would still agree with each other.
  EXPECT_NE(bytes.find("\xB2\xD3\xA9\xFA\xC5\xE9"), std::string::npos) << "the face in Big5";
  // Forgets the face in memory, so that it can only come back from the file.
  CDefaultModeSet::Get().ResetAll();
  ASSERT_TRUE(CConfig::LoadDefaultPage());
  EXPECT_EQ(CDefaultModeSet::Get().GetModeData(PM_QUOTE)->GetTextFontFace(), face);
  // A new sheet restores it into its copy.
  CModePS_Quote second(nullptr, Copy());
  std::vector<std::string> boxes;
  // Answers the load question with Yes; the face reaches the copy without OK.
  RunSettingsSheet(second, boxes, IDYES, [&] {
    second.SendMessage(WM_COMMAND, ID_MODE_LOAD_DEFAULT, 0);
    return IDCANCEL;
  });
  EXPECT_EQ(second.GetQuoteData()->GetTextFontFace(), face);
  CConfig::SetXmlDeclaration("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
}

}  // namespace

namespace {

// The alert page over two markets' alert groups.
class ModePSQuoteAlertTest : public ModePSQuoteTest {
 protected:
  void SetUp() override {
    ModePSQuoteTest::SetUp();
    // Needs the list manager that the base SetUp has initialised, so it comes second.
    AddQuoteAlertGroups(stockMgr.GetSymbolListMgr());
  }
  // The shown entries in their order, so that a single comparison covers content and sequence.
  static std::vector<std::string> Texts(CListBox* list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list->GetCount(); ++i) texts.push_back(list->GetText(i));
    return texts;
  }
};

TEST_F(ModePSQuoteAlertTest, TheAlertsAreListedRedFirstAndTheChosenOnesKeepTheirOrderAndChecks) {
  auto copy = Copy();
  // One id of each market with an unknown one between them, so dropping it must not disturb the
  // order of the other two.
  copy->SetSelectAlertIDs({"AL9.HK", "GONE.TW", "AL1.TW"});
  copy->SetCheckedAlertIDs({"AL1.TW"});
  CModePS_Quote sheet(nullptr, std::move(copy));
  std::vector<std::string> boxes;
  const INT_PTR result = RunSettingsSheet(sheet, boxes, IDOK, [&] {
    sheet.SetActivePage(2);
    CPropertyPage* page = sheet.GetActivePage();
    auto* groups = page->GetDlgItemAs<CComboBox>(IDC_QUOTE_ALERT_GROUP);
    EXPECT_EQ(groups->GetCount(), 2) << "no second family without its feature code";
    auto* available = page->GetDlgItemAs<CListBox>(IDC_QUOTE_ALERT_AVAILABLE);
    auto* chosen = page->GetDlgItemAs<CCheckListBox>(IDC_QUOTE_ALERT_CHOSEN);
    // Red (mark 0) before green (1) before the rest; what is chosen is not available.
    EXPECT_EQ(Texts(available), (std::vector<std::string>{"up", "down"}));
    // The chosen list follows the stored order and is not sorted by colour like the available one.
    EXPECT_EQ(Texts(chosen), (std::vector<std::string>{"big(港)", "flat(台)"})) << "an id no group has is dropped";
    EXPECT_EQ(chosen->GetCheck(1), 1);
    // The item data is a pointer to the page's record of the alert; the cast relies on the entries
    // being filled by the page.
    EXPECT_EQ(reinterpret_cast<const ModeListRecord*>(chosen->GetItemData(0))->mark, 2)
        << "the entries carry the page's records";
    // Add the selected one (red) after the selected chosen entry; a missing selection does nothing, silently.
    chosen->SetCurSel(0);
    // Index 0 is the red alert named up. It goes in at position 1, right after the selected entry,
    // and not at the end.
    available->SetCurSel(0);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QUOTE_ALERT_ADD, BN_CLICKED), 0);
    EXPECT_EQ(Texts(chosen), (std::vector<std::string>{"big(港)", "up(台)", "flat(台)"}));
    // -1 clears the selection.
    available->SetCurSel(-1);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QUOTE_ALERT_ADD, BN_CLICKED), 0);
    EXPECT_TRUE(boxes.empty());
    // Removing an alert lists it again in its place.
    chosen->SetCurSel(1);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QUOTE_ALERT_REMOVE, BN_CLICKED), 0);
    // The entry returns to its sorted place in front of the green one and is not appended.
    EXPECT_EQ(Texts(available), (std::vector<std::string>{"up", "down"}));
    // The other group lists its market's alerts.
    groups->SelectAsUser(1);
    EXPECT_TRUE(Texts(available).empty()) << "its only alert is chosen";
    // Checks big(港), which was stored unchecked; flat(台) brought its check from the copy.
    chosen->ClickCheckAsUser(0);
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  EXPECT_EQ(result, IDOK);
  // The unknown id is gone from the copy after OK, and up(台) is absent because it was added and
  // removed again.
  EXPECT_EQ(sheet.GetQuoteData()->GetSelectAlertIDs(), (std::vector<std::string>{"AL9.HK", "AL1.TW"}));
  // The checked ids come in the order of the chosen list, not in the order in which they were
  // checked.
  EXPECT_EQ(sheet.GetQuoteData()->GetCheckedAlertIDs(), (std::vector<std::string>{"AL9.HK", "AL1.TW"}));
}

// Semicolons separate the markets' items. Within an item the third number is the market's check
// and the fourth its threshold, so unchecking Taiwan may turn only 1,0,1,150 into 1,0,0,150.
TEST_F(ModePSQuoteAlertTest, TheMarketConditionsLoadFromTheCopyAndAnUncheckedOneKeepsItsThresholds) {
  struct Row {
    const char* name;
    bool uncheckTaiwan;
    const char* stored;
  };
  const Row kRows[] = {{"as loaded", false, "1,0,1,150;7,0,0,20"},
                       {"Taiwan unchecked after a new threshold", true, "1,0,0,150;7,0,0,20"}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    auto copy = Copy();
    copy->SetAlertConditions(CQuoteModeData::DecodeAlertConditions("1,0,1,150;7,0,0,20"));
    CModePS_Quote sheet(nullptr, std::move(copy));
    std::vector<std::string> boxes;
    RunSettingsSheet(sheet, boxes, IDOK, [&] {
      sheet.SetActivePage(2);
      CPropertyPage* page = sheet.GetActivePage();
      // Taiwan's item has a 1 in third place and Hong Kong's a 0; Shanghai has no item and counts
      // as unchecked.
      EXPECT_TRUE(page->IsDlgButtonChecked(IDC_QUOTE_ALERT_MARKET_TW));
      EXPECT_FALSE(page->IsDlgButtonChecked(IDC_QUOTE_ALERT_MARKET_HK));
      EXPECT_FALSE(page->IsDlgButtonChecked(IDC_QUOTE_ALERT_MARKET_SH));
      EXPECT_EQ(Spin(page, IDC_QUOTE_ALERT_VALUE_TW)->GetPos(), 150);
      EXPECT_EQ(Spin(page, IDC_QUOTE_ALERT_VALUE_HK)->GetPos(), 20);
      EXPECT_EQ(Spin(page, IDC_QUOTE_ALERT_VALUE_SH)->GetPos(), 1000) << "no item: the market's default";
      if (row.uncheckTaiwan) {
        // Typed while the market is still checked and then given up: the stored text must say 150
        // and not 300.
        Spin(page, IDC_QUOTE_ALERT_VALUE_TW)->TypeAsUser("300");
        page->CheckDlgButton(IDC_QUOTE_ALERT_MARKET_TW, 0);
        page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QUOTE_ALERT_MARKET_TW, BN_CLICKED), 0);
      }
      // An unchecked market's threshold out of range is not checked.
      Spin(page, IDC_QUOTE_ALERT_VALUE_SH)->TypeAsUser("5");
      // The 5 typed for the unchecked market neither stops OK nor adds a third item to the stored
      // text.
      sheet.SendMessage(WM_COMMAND, IDOK, 0);
      return IDCANCEL;
    });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(CQuoteModeData::EncodeAlertConditions(sheet.GetQuoteData()->GetAlertCondition()), row.stored);
  }
}

// The counterpart of the unchecked case: the market is checked here, so its threshold of 50 is
// checked and OK is refused.
TEST_F(ModePSQuoteAlertTest, AThresholdOutOfRangeOnACheckedMarketKeepsTheSheetOpen) {
  auto copy = Copy();
  copy->SetAlertConditions(CQuoteModeData::DecodeAlertConditions("1,0,1,150"));
  CModePS_Quote sheet(nullptr, std::move(copy));
  std::vector<std::string> boxes;
  const INT_PTR result = RunSettingsSheet(sheet, boxes, IDOK, [&] {
    sheet.SetActivePage(2);
    Spin(sheet.GetActivePage(), IDC_QUOTE_ALERT_VALUE_TW)->TypeAsUser("50");
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(boxes.size(), 1u) << "the range message";
    return IDCANCEL;
  });
  // The callback's own IDCANCEL ended the sheet, so OK had left it open.
  EXPECT_EQ(result, IDCANCEL);
}

}  // namespace
