// The time-and-sales sheet: the view page shows the controls of the chosen view kind and writes its choices at
// once, the field page offers the fields of that view kind and refuses a table without symbol columns, the page
// selectors switch pages, and the defaults keep their column widths.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/Config.h"
#include "modes/ModeConstants.h"
#include "modes/ModePS_TS.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/tests/ModeSheetRun.h"
#include "pages/model/DefaultModeSet.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/PaneData.h"
#include "pages/model/SeamModeData.h"
#include "pages/model/ZIVModeData.h"
#include "pages/panes/ZIVConstants.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/ListBox.h"
#include "testsupport/PreTranslateKey.h"

namespace {

class ModePSTSTest : public ModeSheetTestBase {
 protected:
  void SetUp() override {
    ModeSheetTestBase::SetUp();
    m_before = GetModeDataClass(GetModeDataClassTable(), PM_TS);
    ASSERT_TRUE(RegisterSeamModeDataClasses());
    CDefaultModeSet::Get().ResetAll();
    ASSERT_TRUE(stockMgr.Init(std::string(), std::string()));
  }
  void TearDown() override {
    RegisterModeDataClass(PM_TS, m_before);
    ModeSheetTestBase::TearDown();
  }
  static bool Shown(CPropertyPage* page, int id) { return page->GetDlgItem(id)->IsWindowVisible() != FALSE; }
  static bool Enabled(CPropertyPage* page, int id) { return page->GetDlgItem(id)->IsWindowEnabled() != FALSE; }
  static std::vector<std::string> Texts(CListBox* list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list->GetCount(); ++i) texts.push_back(list->GetText(i));
    return texts;
  }
  const CModeDataClass* m_before = nullptr;
};

TEST_F(ModePSTSTest, TheViewPageShowsTheControlsOfItsViewKindAndWritesItsChoicesAtOnce) {
  auto copy = std::make_unique<ZIVModeData>();
  copy->SetUIType(0);
  copy->SetType(kZIVTypeMarquee);
  copy->SetMarqueeData(3);
  CModePS_TS sheet(nullptr, std::move(copy));
  std::vector<std::string> boxes;
  const INT_PTR result = RunSettingsSheet(sheet, boxes, IDOK, [&] {
    CPropertyPage* page = sheet.GetActivePage();
    const int kMatch[] = {IDC_TS_LIST_CHOOSE, IDC_TS_LIST_NAME, IDC_TS_TYPE_MARQUEE, IDC_TS_TYPE_GRIDS, IDC_TS_COLUMNS,
                          IDC_TS_SPEED, IDC_TS_SHOW_HEADER, IDC_TS_SHOW_UPDOWN, IDC_TS_LOCK_SYMBOL, IDC_TS_LABEL_1,
                          IDC_TS_LABEL_2, IDC_TS_LABEL_3};
    const int kMonitor[] = {IDC_TS_MONITOR_LIST_CHOOSE, IDC_TS_MONITOR_LIST_NAME, IDC_TS_SORT_ARRIVAL,
                            IDC_TS_SORT_COLUMN, IDC_TS_FILTER_PROD};
    // The marquee: its speed on, the grids' controls off; speed 3 is the second entry.
    EXPECT_TRUE(Enabled(page, IDC_TS_SPEED));
    EXPECT_FALSE(Enabled(page, IDC_TS_COLUMNS));
    EXPECT_FALSE(Enabled(page, IDC_TS_SHOW_HEADER));
    auto* speeds = page->GetDlgItemAs<CComboBox>(IDC_TS_SPEED);
    EXPECT_EQ(speeds->GetCurSel(), 1);
    speeds->SelectAsUser(2);
    EXPECT_EQ(sheet.GetTSData()->GetMarqueeData(), 6);
    // The grids: the reverse.
    page->CheckDlgButton(IDC_TS_TYPE_GRIDS, 1);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TS_TYPE_GRIDS, BN_CLICKED), 0);
    EXPECT_EQ(sheet.GetTSData()->GetType(), 1);
    EXPECT_FALSE(Enabled(page, IDC_TS_SPEED));
    EXPECT_TRUE(Enabled(page, IDC_TS_COLUMNS));
    for (int id : kMatch) EXPECT_TRUE(Shown(page, id)) << id;
    for (int id : kMonitor) EXPECT_FALSE(Shown(page, id)) << id;
    // View kind 1 swaps the two sets; both list names read the same.
    auto* kinds = page->GetDlgItemAs<CComboBox>(IDC_TS_UI_TYPE);
    kinds->SelectAsUser(1);
    EXPECT_EQ(sheet.GetTSData()->GetUIType(), 1);
    for (int id : kMatch) EXPECT_FALSE(Shown(page, id)) << id;
    for (int id : kMonitor) EXPECT_TRUE(Shown(page, id)) << id;
    EXPECT_EQ(page->GetDlgItemText(IDC_TS_LIST_NAME), page->GetDlgItemText(IDC_TS_MONITOR_LIST_NAME));
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ModePSTSTest, AMarqueeSpeedOrAViewKindOutsideItsEntriesSelectsNothing) {
  struct Row {
    int uiType;
    int speed;
    int column;
    int kindEntry;
    int speedEntry;
    int columnEntry;
  };
  const Row kRows[] = {{0, 0, 1, 0, 0, 0}, {1, 4, 5, 1, 1, 4}, {1, 6, 6, 1, 2, -1}, {2, 6, 0, -1, 2, -1}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.speed);
    auto copy = std::make_unique<ZIVModeData>();
    copy->SetUIType(row.uiType);
    copy->SetMarqueeData(row.speed);
    copy->SetColumn(row.column);
    CModePS_TS sheet(nullptr, std::move(copy));
    std::vector<std::string> boxes;
    RunSettingsSheet(sheet, boxes, IDOK, [&] {
      CPropertyPage* page = sheet.GetActivePage();
      EXPECT_EQ(page->GetDlgItemAs<CComboBox>(IDC_TS_UI_TYPE)->GetCurSel(), row.kindEntry);
      EXPECT_EQ(page->GetDlgItemAs<CComboBox>(IDC_TS_SPEED)->GetCurSel(), row.speedEntry);
      EXPECT_EQ(page->GetDlgItemAs<CComboBox>(IDC_TS_COLUMNS)->GetCurSel(), row.columnEntry);
      return IDCANCEL;
    });
    EXPECT_EQ(sheet.GetTSData()->GetMarqueeData(), row.speed) << "nothing stored until the user selects";
  }
}

TEST_F(ModePSTSTest, EachViewKindOffersItsFieldsWhileTheirTextsExist) {
  EXPECT_EQ(CModePP_TS_2::OfferedFields(0), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 11}));
  EXPECT_EQ(CModePP_TS_2::OfferedFields(1),
            (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 11, -1, -2, -3, -4, -5, -6, -7, -8, -9}));
  struct Code {
    int id;
    UINT_PTR coded;
  };
  for (const Code& code : {Code{2, 2}, Code{11, 11}, Code{-1, 12}, Code{-9, 20}}) {
    EXPECT_EQ(CModePP_TS_2::EncodeField(code.id), code.coded);
    EXPECT_EQ(CModePP_TS_2::DecodeField(code.coded), code.id);
  }
  EXPECT_TRUE(CModePP_TS_2::FieldText(10).empty()) << "no field 10";
  EXPECT_EQ(CModePP_TS_2::FieldText(-1), LoadString(64102));
  for (int id : CModePP_TS_2::OfferedFields(0)) EXPECT_EQ(CModePP_TS_2::FieldText(id).find('%'), std::string::npos);
}

TEST_F(ModePSTSTest, TheFieldPageEditsTheListsOfTheViewKindAndRefusesATableWithoutSymbolColumns) {
  auto copy = std::make_unique<ZIVModeData>();
  copy->SetUIType(0);
  copy->SetSelectFields({"2", "3", "10", "4"});
  copy->SetCheckFields({"3"});
  CModePS_TS sheet(nullptr, std::move(copy));
  std::vector<std::string> boxes;
  const INT_PTR result = RunSettingsSheet(sheet, boxes, IDOK, [&] {
    sheet.SendMessage(WM_COMMAND, ID_MODE_PAGE_SELECTOR_FIRST + 1, 0);
    EXPECT_EQ(sheet.GetActiveIndex(), 1) << "(&Q) opens the field page";
    CPropertyPage* page = sheet.GetActivePage();
    auto* available = page->GetDlgItemAs<CListBox>(IDC_TS_FIELD_AVAILABLE);
    auto* chosen = page->GetDlgItemAs<CCheckListBox>(IDC_TS_FIELD_CHOSEN);
    const std::string f2 = CModePP_TS_2::FieldText(2), f3 = CModePP_TS_2::FieldText(3), f4 = CModePP_TS_2::FieldText(4);
    EXPECT_EQ(Texts(chosen), (std::vector<std::string>{f2, f3, f4})) << "field 10 is no field";
    EXPECT_EQ(chosen->GetCheck(1), 1);
    EXPECT_EQ(chosen->GetCheck(0), 0);
    EXPECT_EQ(available->GetCount(), 6);
    // Added after the selected chosen field: chosen and on at once.
    chosen->SetCurSel(0);
    available->SetCurSel(0);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TS_FIELD_ADD, BN_CLICKED), 0);
    EXPECT_EQ(sheet.GetTSData()->GetSelectFields().back(), "5");
    EXPECT_EQ(sheet.GetTSData()->GetCheckFields().back(), "5");
    // Neither symbol column: message 43521 and the sheet stays open with both switches off in the copy.
    page->CheckDlgButton(IDC_TS_SHOW_SYMBOL_ID, 0);
    page->CheckDlgButton(IDC_TS_SHOW_SYMBOL_NAME, 0);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TS_SHOW_SYMBOL_NAME, BN_CLICKED), 0);
    EXPECT_FALSE(Enabled(page, IDC_TS_NAME_FIELD));
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(sheet.GetTSData()->GetShowSymbolIDField());
    page->CheckDlgButton(IDC_TS_SHOW_SYMBOL_ID, 1);
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(sheet.GetTSData()->GetSelectFields(), (std::vector<std::string>{"2", "5", "3", "4"}))
      << "the order of the list, the new field after the selected one";
  EXPECT_EQ(sheet.GetTSData()->GetCheckFields(), (std::vector<std::string>{"5", "3"}));
}

TEST_F(ModePSTSTest, TheMonitorsFieldsFollowTheViewKindChosenOnTheViewPage) {
  auto copy = std::make_unique<ZIVModeData>();
  copy->SetUIType(0);
  CModePS_TS sheet(nullptr, std::move(copy));
  std::vector<std::string> boxes;
  RunSettingsSheet(sheet, boxes, IDOK, [&] {
    sheet.GetActivePage()->GetDlgItemAs<CComboBox>(IDC_TS_UI_TYPE)->SelectAsUser(1);
    sheet.SetActivePage(1);
    CPropertyPage* page = sheet.GetActivePage();
    auto* chosen = page->GetDlgItemAs<CCheckListBox>(IDC_TS_FIELD_CHOSEN);
    auto* available = page->GetDlgItemAs<CListBox>(IDC_TS_FIELD_AVAILABLE);
    // A new object's monitor fields: 2, 3, 4, 6, -1, -8, -3.
    std::vector<std::string> expected;
    for (int id : {2, 3, 4, 6, -1, -8, -3}) expected.push_back(CModePP_TS_2::FieldText(id));
    EXPECT_EQ(Texts(chosen), expected);
    EXPECT_EQ(available->GetCount(), 18 - 7);
    return IDCANCEL;
  });
}

TEST_F(ModePSTSTest, TheDefaultsKeepTheirColumnWidths) {
  auto copy = std::make_unique<ZIVModeData>();
  copy->SetColumnWidthCount(3);
  copy->SetColumnWidth(0, 60, FALSE);
  copy->SetColumn(3);
  CModePS_TS sheet(nullptr, std::move(copy));
  std::vector<std::string> boxes;
  RunSettingsSheet(sheet, boxes, IDYES, [&] {
    sheet.SendMessage(WM_COMMAND, ID_MODE_SAVE_DEFAULT, 0);
    return IDCANCEL;
  });
  auto* defaults = dynamic_cast<ZIVModeData*>(CDefaultModeSet::Get().GetModeData(PM_TS));
  ASSERT_NE(defaults, nullptr);
  EXPECT_EQ(defaults->GetColumn(), 3);
  ASSERT_EQ(defaults->GetColumnWidthCount(), 3);
  EXPECT_EQ(defaults->GetColumnWidths()[0], 60u);
}


// The two selector keys switch pages though their buttons have no size; 5052 answered No changes nothing, Yes
// shows the defaults' view kind on the view page and puts it into the copy.
TEST_F(ModePSTSTest, AltGAndAltQSwitchPagesAndRestoringTheDefaultsAnsweredNoChangesNothing) {
  auto* defaults = dynamic_cast<ZIVModeData*>(CDefaultModeSet::Get().GetModeData(PM_TS));
  ASSERT_NE(defaults, nullptr);
  defaults->SetUIType(1);
  for (int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer);
    auto copy = std::make_unique<ZIVModeData>();
    copy->SetUIType(0);
    CModePS_TS sheet(nullptr, std::move(copy));
    std::vector<std::string> boxes;
    RunSettingsSheet(sheet, boxes, answer, [&] {
      CWnd* viewKind = sheet.GetActivePage()->GetDlgItem(IDC_TS_UI_TYPE);
      EXPECT_TRUE(PreTranslateKey(viewKind, WM_SYSKEYDOWN, 'Q'));
      EXPECT_EQ(sheet.GetActiveIndex(), 1) << "Alt+Q opens the field page";
      CWnd* available = sheet.GetActivePage()->GetDlgItem(IDC_TS_FIELD_AVAILABLE);
      EXPECT_TRUE(PreTranslateKey(available, WM_SYSKEYDOWN, 'G'));
      EXPECT_EQ(sheet.GetActiveIndex(), 0) << "Alt+G opens the view page";
      EXPECT_FALSE(PreTranslateKey(viewKind, WM_SYSKEYDOWN, 'Z')) << "a letter no selector has";
      sheet.SendMessage(WM_COMMAND, ID_MODE_LOAD_DEFAULT, 0);
      EXPECT_EQ(boxes.size(), 1u) << "the question is asked";
      EXPECT_EQ(sheet.GetActivePage()->GetDlgItemAs<CComboBox>(IDC_TS_UI_TYPE)->GetCurSel(), answer == IDNO ? 0 : 1);
      EXPECT_EQ(sheet.GetTSData()->GetUIType(), answer == IDNO ? 0 : 1);
      return IDCANCEL;
    });
  }
}

}  // namespace
