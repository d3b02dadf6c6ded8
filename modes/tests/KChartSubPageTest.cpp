// The K-chart sheet's sub-chart page: the indicator lists and their editors (labels, ranges, the option and
// mode pairs, the symbol row), each frequency's sub charts kept apart until OK writes them, the range checks
// and the refusal of a chart left empty, and a cancel that leaves the copy as it was.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modes/ModeConstants.h"
#include "modes/ModePP_K_5.h"
#include "modes/ModePS_K.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/tests/ModeSheetRun.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/KVSpinBox.h"
#include "ta/kchart/KChartMainParam.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/KChartSubParam.h"

namespace {

using KChartSubPageTest = ModeSheetTestBase;

constexpr int kSubDaily = 8;
constexpr int kSubWeekly = 9;
// The page's index in the sheet of the indicator pages (averages, overlays, sub charts).
constexpr int kSubPageIndex = 2;

CPropertyPage* SubPage(CModePS_K& sheet) {
  sheet.SetActivePage(kSubPageIndex);
  return sheet.GetActivePage();
}
CKVSpinBox* RowSpin(CPropertyPage* page, int sub, int r) {
  return dynamic_cast<CKVSpinBox*>(page->GetDlgItem(IDC_K_SUB_PARAM + sub * kKChartSubRows + r));
}
CComboBox* SubList(CPropertyPage* page, int id) { return page->GetDlgItemAs<CComboBox>(id); }
bool Visible(CPropertyPage* page, int id) { return page->GetDlgItem(id)->IsWindowVisible() != FALSE; }
// Chooses an indicator of sub chart `sub` as the user does: the type, then the entry.
void ChooseIndicator(CPropertyPage* page, int sub, int type, int entry) {
  SubList(page, IDC_K_SUB_TYPE + sub)->SelectAsUser(type);
  SubList(page, IDC_K_SUB_INDICATOR + sub)->SelectAsUser(entry);
}
void ChooseSubFreq(CPropertyPage* page, int freq) {
  CComboBox* list = SubList(page, IDC_K_SUB_FREQ_LIST);
  for (int i = 0; i < list->GetCount(); ++i)
    if (static_cast<int>(list->GetItemData(i)) == freq) list->SelectAsUser(i);
}
int VisibleRows(CPropertyPage* page, int sub) {
  int rows = 0;
  for (int r = 0; r < kKChartSubRows; ++r) rows += RowSpin(page, sub, r)->IsWindowVisible() ? 1 : 0;
  return rows;
}

// A daily copy whose first sub chart is shown.
std::unique_ptr<CKChartModeData> DailyCopy() {
  auto copy = std::make_unique<CKChartModeData>();
  copy->SetFreq(kSubDaily);
  copy->GetSubParam(kSubDaily, 0)->SetShown(TRUE);
  return copy;
}

TEST_F(KChartSubPageTest, IndicatorIdsMapToTheirTypeAndEntryAndKeysJoinTheDigits) {
  const struct {
    int id;
    int type;
    int entry;
  } rows[] = {{1001, 0, 0}, {1030, 0, 29}, {1033, 0, 32}, {2001, 1, 0}, {2017, 1, 16}, {37, 2, 24},
              {46, 2, 33},  {24, 3, 4},    {107, 3, 13},  {9999, 0, 0}, {60, 0, 0}};
  for (const auto& row : rows) {
    const auto [type, entry] = CModePP_K_5::TypeEntryOf(row.id);
    EXPECT_EQ(type, row.type) << row.id;
    EXPECT_EQ(entry, row.entry) << row.id;
  }
  EXPECT_EQ(CModePP_K_Mediator::MakeKey(1, 30), 130);
  EXPECT_EQ(CModePP_K_Mediator::MakeKey(5, 34), 534);
  EXPECT_EQ(CModePP_K_Mediator::MakeKey(2, 1), 21);
  EXPECT_EQ(CModePP_K_5::FamilyOf(7), 1000) << "an unknown type reads as the first family";
}

TEST_F(KChartSubPageTest, PageFiveIsInTheSheetsThatNameIt) {
  CModePS_K all(nullptr, std::make_unique<CKChartModeData>(), kKChartPageSetAll);
  EXPECT_TRUE(all.IsPagePresent(5));
  CModePS_K indicators(nullptr, std::make_unique<CKChartModeData>(), kKChartPageSetIndicators);
  EXPECT_TRUE(indicators.IsPagePresent(5));
  CModePS_K averages(nullptr, std::make_unique<CKChartModeData>(), kKChartPageSetAverages);
  EXPECT_FALSE(averages.IsPagePresent(5));
}

// Each type lists its family's entries by name, and the type list names the five types.
TEST_F(KChartSubPageTest, TheListsNameEveryTypeAndIndicator) {
  const int sizes[kKChartSubTypes] = {33, 17, 34, 14, 39};
  CModePS_K sheet(nullptr, DailyCopy(), kKChartPageSetIndicators);
  std::vector<std::string> boxes;
  RunSettingsSheet(sheet, boxes, IDOK, [&] {
    CPropertyPage* page = SubPage(sheet);
    CComboBox* types = SubList(page, IDC_K_SUB_TYPE + 1);
    EXPECT_EQ(types->GetCount(), kKChartSubTypes);
    for (int type = 0; type < kKChartSubTypes; ++type) {
      EXPECT_FALSE(types->GetLBText(type).empty()) << type;
      types->SelectAsUser(type);
      CComboBox* entries = SubList(page, IDC_K_SUB_INDICATOR + 1);
      EXPECT_EQ(entries->GetCount(), sizes[type]) << type;
      EXPECT_EQ(entries->GetCurSel(), 0) << "a new type starts on its first entry";
      for (int entry = 0; entry < entries->GetCount(); ++entry)
        EXPECT_FALSE(entries->GetLBText(entry).empty()) << type << " entry " << entry;
    }
    return IDCANCEL;
  });
}

// Each editor lays out its rows: how many, the option pair of 1030, the mode pair and editable symbol row of 37,
// the read-only symbol row of the other symbol indicators, the line boxes of 1002 and 2001.
TEST_F(KChartSubPageTest, ChoosingAnIndicatorRunsItsEditor) {
  const struct {
    const char* name;
    int type;
    int entry;
    int rows;
    bool option;
    bool mode;
    bool symbol;
    bool editable;
    int lineBoxes;
  } cases[] = {
      {"1001", 0, 0, 2, false, false, false, false, 0},
      {"1002 and its J line", 0, 1, 3, false, false, false, false, 1},
      {"1030 and its option", 0, 29, 3, true, false, false, false, 1},
      {"1033", 0, 32, 4, false, false, false, false, 0},
      {"1017 without parameters", 0, 16, 0, false, false, false, false, 0},
      {"2001 and its four lines", 1, 0, 4, false, false, false, false, 4},
      {"37 compares a symbol", 2, 24, 0, false, true, true, true, 0},
      {"38 a finance code", 2, 25, 0, false, false, true, false, 0},
      {"24 breadth", 3, 4, 1, false, false, false, false, 0},
  };
  CModePS_K sheet(nullptr, DailyCopy(), kKChartPageSetIndicators);
  std::vector<std::string> boxes;
  RunSettingsSheet(sheet, boxes, IDOK, [&] {
    CPropertyPage* page = SubPage(sheet);
    for (const auto& c : cases) {
      ChooseIndicator(page, 0, c.type, c.entry);
      EXPECT_EQ(VisibleRows(page, 0), c.rows) << c.name;
      EXPECT_EQ(Visible(page, IDC_K_SUB_OPTION), c.option) << c.name;
      EXPECT_EQ(Visible(page, IDC_K_SUB_OPTION + 1), c.option) << c.name;
      EXPECT_EQ(Visible(page, IDC_K_SUB_MODE), c.mode) << c.name;
      EXPECT_EQ(Visible(page, IDC_K_SUB_SYMBOL), c.symbol) << c.name;
      EXPECT_EQ(Visible(page, IDC_K_SUB_SEARCH), c.symbol) << c.name;
      if (c.symbol) {
        EXPECT_EQ(page->GetDlgItemAs<CEdit>(IDC_K_SUB_SYMBOL)->IsReadOnly() == FALSE, c.editable) << c.name;
      }
      int lines = 0;
      for (int r = 0; r < kKChartSubRows; ++r) lines += Visible(page, IDC_K_SUB_LINE + r) ? 1 : 0;
      EXPECT_EQ(lines, c.lineBoxes) << c.name;
      // The other sub charts' rows are untouched by the editor of the first.
      EXPECT_FALSE(Visible(page, IDC_K_SUB_OPTION + 2)) << c.name;
    }
    EXPECT_EQ(page->GetDlgItemText(IDC_K_SUB_LABEL), LoadString(44070));
    ChooseIndicator(page, 0, 0, 32);
    EXPECT_EQ(RowSpin(page, 0, 1)->GetEdit()->GetText(), "2.00") << "1033's multiplier keeps two decimals";
    EXPECT_EQ(RowSpin(page, 0, 0)->GetUpper(), 720);
    return IDCANCEL;
  });
  EXPECT_TRUE(boxes.empty());
}

// Values typed for the indicator the record holds survive choosing it again; another indicator opens with the
// stored or default arguments.
TEST_F(KChartSubPageTest, ReselectingTheRecordsIndicatorKeepsTheTypedValues) {
  auto copy = DailyCopy();
  CKChartSubParam* sub = copy->GetSubParam(kSubDaily, 0);
  sub->SetID(0, 1000);
  sub->SetID(1, 1007);
  for (int r = 0; r < 3; ++r) sub->SetNParam(r, 7 + r);
  CModePS_K sheet(nullptr, std::move(copy), kKChartPageSetIndicators);
  std::vector<std::string> boxes;
  RunSettingsSheet(sheet, boxes, IDOK, [&] {
    CPropertyPage* page = SubPage(sheet);
    EXPECT_EQ(SubList(page, IDC_K_SUB_INDICATOR)->GetCurSel(), 6);
    EXPECT_EQ(RowSpin(page, 0, 0)->GetPos(), 7);
    EXPECT_EQ(RowSpin(page, 0, 2)->GetPos(), 9);
    ChooseIndicator(page, 0, 0, 0);  // 1001: not shown, so its arguments
    EXPECT_EQ(VisibleRows(page, 0), 2);
    EXPECT_NE(RowSpin(page, 0, 0)->GetPos(), 7);
    ChooseIndicator(page, 0, 0, 6);
    EXPECT_EQ(RowSpin(page, 0, 1)->GetPos(), 8) << "the record still holds 1007";
    return IDCANCEL;
  });
}

// Each frequency keeps its own sub charts while the list switches; nothing reaches the copy before OK; OK writes
// the ids, parameters, line flags and the option of 1030.
TEST_F(KChartSubPageTest, OKWritesEveryFrequencysSubCharts) {
  CModePS_K sheet(nullptr, DailyCopy(), kKChartPageSetIndicators);
  const CKChartSubParam before = *sheet.GetKData()->GetSubParam(kSubDaily, 0);
  std::vector<std::string> boxes;
  const INT_PTR result = RunSettingsSheet(sheet, boxes, IDOK, [&] {
    CPropertyPage* page = SubPage(sheet);
    ChooseIndicator(page, 0, 0, 6);  // 1007
    RowSpin(page, 0, 2)->TypeAsUser("33");
    ChooseSubFreq(page, kSubWeekly);
    page->CheckDlgButton(IDC_K_SUB_SHOWN + 1, BST_CHECKED);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_K_SUB_SHOWN + 1, BN_CLICKED), 0);
    ChooseIndicator(page, 1, 0, 29);  // 1030
    page->CheckDlgButton(IDC_K_SUB_OPTION + 3, BST_CHECKED);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_K_SUB_OPTION + 3, BN_CLICKED), 0);
    ChooseSubFreq(page, kSubDaily);
    EXPECT_EQ(SubList(page, IDC_K_SUB_INDICATOR)->GetCurSel(), 6) << "the daily record kept its choice";
    EXPECT_EQ(RowSpin(page, 0, 2)->GetPos(), 33);
    EXPECT_TRUE(*sheet.GetKData()->GetSubParam(kSubDaily, 0) == before) << "nothing reaches the copy before OK";
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_TRUE(boxes.empty());
  CKChartModeData* data = sheet.GetKData();
  const CKChartSubParam* daily = data->GetSubParam(kSubDaily, 0);
  EXPECT_EQ(daily->GetID(0), 1000);
  EXPECT_EQ(daily->GetID(1), 1007);
  EXPECT_EQ(daily->GetNParam(2), 33);
  const CKChartSubParam* weekly = data->GetSubParam(kSubWeekly, 1);
  EXPECT_TRUE(weekly->IsShown());
  EXPECT_EQ(weekly->GetID(1), 1030);
  EXPECT_EQ(weekly->GetNParam(3), 2) << "the option's second choice";
}

// Out-of-range rows of a shown sub chart refuse OK with the spin box's range message (1004's slow line may not
// be shorter than its fast line); rows of a sub chart switched off are not checked.
TEST_F(KChartSubPageTest, RangeChecksRefuseBadRows) {
  const struct {
    const char* name;
    bool shown;
    const char* fast;
    const char* slow;
    bool accepted;
  } rows[] = {
      {"slow under fast", true, "20", "15", false},
      {"over the limit", true, "400", "26", false},
      {"in order", true, "12", "30", true},
      {"switched off", false, "20", "15", true},
  };
  for (const auto& row : rows) {
    auto copy = DailyCopy();
    copy->GetSubParam(kSubDaily, 0)->SetShown(row.shown);
    copy->GetSubParam(kSubDaily, 1)->SetShown(TRUE);  // the chart is never left empty here
    CModePS_K sheet(nullptr, std::move(copy), kKChartPageSetIndicators);
    std::vector<std::string> boxes;
    bool stillOpen = false;
    const INT_PTR result = RunSettingsSheet(sheet, boxes, IDOK, [&] {
      CPropertyPage* page = SubPage(sheet);
      ChooseIndicator(page, 0, 0, 3);  // 1004
      RowSpin(page, 0, 0)->TypeAsUser(row.fast);
      RowSpin(page, 0, 1)->TypeAsUser(row.slow);
      sheet.SendMessage(WM_COMMAND, IDOK, 0);
      stillOpen = sheet.GetSafeHwnd() != nullptr && sheet.IsModalRunning();
      return IDCANCEL;
    });
    EXPECT_EQ(result, row.accepted ? IDOK : IDCANCEL) << row.name;
    EXPECT_EQ(stillOpen, !row.accepted) << row.name;
    EXPECT_EQ(boxes.size(), row.accepted ? 0u : 1u) << row.name;
    if (row.shown && row.accepted) {
      EXPECT_EQ(sheet.GetKData()->GetSubParam(kSubDaily, 0)->GetNParam(1), 30) << row.name;
    }
  }
}

TEST_F(KChartSubPageTest, NoSubChartUnderNoMainChartIsRefused) {
  auto copy = DailyCopy();
  for (int i = 0; i < kKChartSubChartsPage; ++i) copy->GetSubParam(kSubDaily, i)->SetShown(FALSE);
  copy->GetMainParam(kSubDaily)->SetChartType(kKChartMainTypeNone);
  CModePS_K sheet(nullptr, std::move(copy), kKChartPageSetIndicators);
  std::vector<std::string> boxes;
  const INT_PTR result = RunSettingsSheet(sheet, boxes, IDOK, [&] {
    CPropertyPage* page = SubPage(sheet);
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(boxes, std::vector<std::string>{LoadString(IDS_K_NOTHING_SHOWN)});
    page->CheckDlgButton(IDC_K_SUB_SHOWN + 2, BST_CHECKED);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_K_SUB_SHOWN + 2, BN_CLICKED), 0);
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_TRUE(sheet.GetKData()->GetSubParam(kSubDaily, 2)->IsShown());
}

TEST_F(KChartSubPageTest, ASubChartTickedUnderNoMainChartIsAcceptedWhenTheMainChartPageWasOpenedToo) {
  auto copy = DailyCopy();
  for (int i = 0; i < kKChartSubChartsPage; ++i) copy->GetSubParam(kSubDaily, i)->SetShown(FALSE);
  copy->GetMainParam(kSubDaily)->SetChartType(kKChartMainTypeNone);
  CModePS_K sheet(nullptr, std::move(copy), kKChartPageSetAll);
  std::vector<std::string> boxes;
  const INT_PTR result = RunSettingsSheet(sheet, boxes, IDOK, [&] {
    // Every page is opened once, the main-chart page among them, then a sub chart is ticked on the last one.
    for (int i = 0; i < sheet.GetPageCount(); ++i) sheet.SetActivePage(i);
    CPropertyPage* page = sheet.GetActivePage();
    EXPECT_NE(dynamic_cast<CModePP_K_5*>(page), nullptr);
    page->CheckDlgButton(IDC_K_SUB_SHOWN + 1, BST_CHECKED);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_K_SUB_SHOWN + 1, BN_CLICKED), 0);
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(sheet.GetKData()->GetSubParam(kSubDaily, 1)->IsShown());
}

TEST_F(KChartSubPageTest, CancelLeavesTheCopyAsItWas) {
  CModePS_K sheet(nullptr, DailyCopy(), kKChartPageSetIndicators);
  const CKChartSubParam first = *sheet.GetKData()->GetSubParam(kSubDaily, 0);
  const CKChartSubParam fifth = *sheet.GetKData()->GetSubParam(kSubDaily, 4);
  std::vector<std::string> boxes;
  const INT_PTR result = RunSettingsSheet(sheet, boxes, IDOK, [&] {
    CPropertyPage* page = SubPage(sheet);
    ChooseIndicator(page, 0, 1, 4);
    RowSpin(page, 0, 0)->TypeAsUser("50");
    page->CheckDlgButton(IDC_K_SUB_SHOWN + 4, BST_CHECKED);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_K_SUB_SHOWN + 4, BN_CLICKED), 0);
    sheet.SendMessage(WM_COMMAND, IDCANCEL, 0);
    return IDCANCEL;
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_TRUE(*sheet.GetKData()->GetSubParam(kSubDaily, 0) == first);
  EXPECT_TRUE(*sheet.GetKData()->GetSubParam(kSubDaily, 4) == fifth);
}

// The compare indicator's symbol, typed into its edit, is resolved before OK writes it with the chosen mode; a
// text that names no symbol keeps the sheet open.
class KChartCompareSymbolTest : public KChartSubPageTest {
 protected:
  void SetUp() override {
    KChartSubPageTest::SetUp();
    AddPageSymbol("2317.TW", 1, 1);
    ASSERT_TRUE(stockMgr.Init());
    stockMgr.GetSymbolTableMgr()->AddSymbol("2317.TW", "Hon Hai");
    stockMgr.GetSymbolTableMgr()->SetDefaultExchange("TW");
  }
};

TEST_F(KChartCompareSymbolTest, TheTypedSymbolIsResolvedBeforeOK) {
  const struct {
    const char* typed;
    bool accepted;
  } rows[] = {{"2317.TW", true}, {"nosuchsymbol", false}};
  for (const auto& row : rows) {
    CModePS_K sheet(nullptr, DailyCopy(), kKChartPageSetIndicators);
    std::vector<std::string> boxes;
    bool stillOpen = false;
    const INT_PTR result = RunSettingsSheet(sheet, boxes, IDOK, [&] {
      CPropertyPage* page = SubPage(sheet);
      ChooseIndicator(page, 0, 2, 24);
      page->CheckDlgButton(IDC_K_SUB_MODE + 1, BST_CHECKED);
      page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_K_SUB_MODE + 1, BN_CLICKED), 0);
      page->SetDlgItemText(IDC_K_SUB_SYMBOL, row.typed);
      sheet.SendMessage(WM_COMMAND, IDOK, 0);
      stillOpen = sheet.GetSafeHwnd() != nullptr && sheet.IsModalRunning();
      return IDCANCEL;
    });
    EXPECT_EQ(result, row.accepted ? IDOK : IDCANCEL) << row.typed;
    EXPECT_EQ(stillOpen, !row.accepted) << row.typed;
    const CKChartSubParam* sub = sheet.GetKData()->GetSubParam(kSubDaily, 0);
    if (!row.accepted) {
      EXPECT_NE(sub->GetID(1), 37) << "nothing written";
      continue;
    }
    EXPECT_EQ(sub->GetID(0), 0);
    EXPECT_EQ(sub->GetID(1), 37);
    EXPECT_EQ(sub->GetParam(), "2317.TW");
    EXPECT_EQ(sub->GetNParam(0), 2) << "the second mode";
  }
}

}  // namespace
