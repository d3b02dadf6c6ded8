// The name a page shows for its symbol list, by each page's own rule: the multi-chart step names the default list
// for a list it does not know and for the types without names, the news filter step shows a list id's own text for
// those, and the performance pane's settings page likewise while its first step shows nothing for them. Every rule
// takes the symbol-list manager's name of a symbol list or group it names.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "modes/ModePS_Performance.h"
#include "modes/MarketModeConstants.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/tests/ModeSheetRun.h"
#include "modes/wizard/WizardListName.h"
#include "ta/compare/EffectModeData.h"

namespace wizard_list_name_test {

constexpr const char* kDefaultList = "ID_1";
constexpr const char* kDefaultListName = "Watch";
constexpr const char* kOtherList = "ID_2";
constexpr const char* kOtherListName = "Banks";
constexpr const char* kKept = "kept";  // what a page showed before: a rule that finds nothing may leave it

class WizardListNameTest : public ModeSheetTestBase {
 protected:
  void SetUp() override {
    ModeSheetTestBase::SetUp();
    CKVSymbolListMgr* lists = StartWithTwoUserLists(stockMgr, kDefaultList, kDefaultListName, kOtherList, kOtherListName);
    ASSERT_NE(lists, nullptr);
    lists->AddGroup(kGroupNormal, "TW", "Cement", {"1101.TW"});
    lists->AddGroup(kGroupSpecial, "SRC", "2330.TW", {"2330.TW"});
    lists->AddGroup(kGroupSecond, "HK", "Banks2", {"0005.HK"});
  }
  std::vector<std::string> boxes;
};

TEST_F(WizardListNameTest, EachPageNamesItsListByItsOwnRule) {
  const struct {
    int type;
    const char* id;
    const char* multiChart;
    const char* news;
    const char* perfSheet;
    const char* perfStep;
  } rows[] = {
      {kListDefault, "", kDefaultListName, kDefaultListName, "", ""},
      {kListUser, kOtherList, kOtherListName, kOtherListName, kOtherListName, kOtherListName},
      {kListUser, "ID_9", kDefaultListName, "", "", ""},
      {kListTrade, "", kDefaultListName, "", "", ""},
      {kListGroup, "TW,Cement", "Cement", "Cement", "Cement", "Cement"},
      {kListGroup, "TW,None", kKept, "", "", ""},
      {kListSpecial, "SRC,2330.TW", "2330.TW", "SRC,2330.TW", "SRC,2330.TW", ""},
      {kListAll, "ALL", kDefaultListName, "ALL", "ALL", ""},
      {kListSymbols, "2330.TW,2882.TW", kDefaultListName, "2330.TW,2882.TW", "2330.TW,2882.TW", ""},
      {kListGroup2, "HK,Banks2", "Banks2", "Banks2", "Banks2", "Banks2"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.type) + " " + row.id);
    std::string multi = kKept;
    WizardListName(row.type, row.id, true, multi);
    EXPECT_EQ(multi, row.multiChart);
    std::string news = kKept;
    EXPECT_TRUE(NewsStepListName(row.type, row.id, news));
    EXPECT_EQ(news, row.news);
    EXPECT_EQ(PerformanceListName(row.type, row.id, false), row.perfSheet);
    EXPECT_EQ(PerformanceListName(row.type, row.id, true), row.perfStep);
  }
  // Without a default list the news step leaves its text for type 0.
  stockMgr.GetSymbolListMgr()->SetDefaultListID("");
  std::string news = kKept;
  EXPECT_FALSE(NewsStepListName(kListDefault, "", news));
  EXPECT_EQ(news, kKept);
}

// The performance page shows its watch list by that rule: a list of every symbol by its own text.
TEST_F(WizardListNameTest, ThePerformancePageShowsTheWatchListsOwnTextForAListWithoutAName) {
  auto copy = std::make_unique<CEffectModeData>();
  copy->SetSymbolID("2330.TW", TRUE, 0);
  copy->SetListID(CListID(kListAll, "ALL"));
  CModePS_Performance sheet(nullptr, std::move(copy));
  RunSettingsSheet(sheet, boxes, IDOK, [&] {
    EXPECT_EQ(sheet.GetPage1().GetDlgItemText(IDC_PERF_LIST_NAME), "ALL");
    return IDCANCEL;
  });
}

}  // namespace wizard_list_name_test
