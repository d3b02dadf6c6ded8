// The sector sheet over a sector table of two groups with sub-groups and one without: the groups read from the
// table, what a group without sub-groups switches off, stale stored groups, the two refusals and the times.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "market/sector/SectorConfig.h"
#include "modes/MarketModeConstants.h"
#include "modes/ModePS_Sector.h"
#include "modes/SectorGroupTable.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/tests/ModeSheetRun.h"
#include "pages/model/SectorModeData.h"
#include "platform/ui/DlgControls.h"

namespace {

const CInfoArray kRows = {
    {"台灣", "1", "1", "上市", "1", "IX0001.TW"},
    {"台灣", "1", "1", "上市", "1", "IX0002.TW"},  // the same sub-group again: nothing new
    {"台灣", "1", "1", "上櫃", "2", "IX0101.TW"},
    {"short", "9"},                                 // too few columns: skipped
    {"國際", "2", "0", "", "", "IX9001.TW"},
    {"概念", "3", "1", "電動車", "7", "IX7001.TW"},
};

TEST(SectorGroupTable, GroupsSubGroupsAndKeysFollowTheTableOrder) {
  CSectorGroupTable table;
  table.Build(kRows);
  const auto& groups = table.Groups();
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].id, "1");
  ASSERT_EQ(groups[0].subGroups.size(), 2u);
  EXPECT_EQ(groups[0].subGroups[0].key, "1,1");
  EXPECT_EQ(groups[0].subGroups[1].key, "1,2");
  EXPECT_EQ(groups[0].subGroups[1].name, "上櫃");
  EXPECT_FALSE(groups[1].hasSubGroups);
  ASSERT_EQ(groups[1].subGroups.size(), 1u);
  EXPECT_EQ(groups[1].subGroups[0].key, "2,");
  EXPECT_TRUE(CSectorGroupTable::NamedSubGroups(groups[1]).empty());
  EXPECT_EQ(groups[2].subGroups[0].key, "3,7");
  EXPECT_EQ(table.FindGroup("3"), 2);
  EXPECT_EQ(table.FindGroup("9"), -1);
}

class ModePSSectorTest : public ModeSheetTestBase {
 protected:
  void SetUp() override {
    ModeSheetTestBase::SetUp();
    CStockKey::SetInfoArray(CSectorConfig::kInfoTable, kRows);
  }
  void TearDown() override {
    CStockKey::SetInfoArray(CSectorConfig::kInfoTable, {});
    ModeSheetTestBase::TearDown();
  }
  std::unique_ptr<CModePS_Sector> MakeSheet(const std::function<void(CSectorModeData&)>& prepare) {
    auto copy = std::make_unique<CSectorModeData>();
    prepare(*copy);
    return std::make_unique<CModePS_Sector>(nullptr, std::move(copy));
  }
  static BOOL Enabled(CDialog& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }
  static void Click(CDialog& page, int id, int check) {
    page.CheckDlgButton(id, check);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
  }
};

TEST_F(ModePSSectorTest, AGroupWithoutSubGroupsSwitchesOffWhatNeedsThemAndAnotherGroupGivesItBack) {
  auto sheet = MakeSheet([](CSectorModeData& d) {
    d.SetGroupIdx("1");
    d.SetGroupSubIdx("1,2");
    d.SetShowChart(TRUE);
    d.SetShowTable(TRUE);
    d.SetType(2);
    d.SetChartRotate(TRUE);
    d.SetShowIdxInfo(TRUE);
    d.SetShowScatter(TRUE);
  });
  std::vector<std::string> boxes;
  RunSettingsSheet(*sheet, boxes, IDOK, [&] {
    CModePP_Sector_1& page = sheet->GetPage1();
    CSectorModeData& data = *sheet->GetSectorData();
    EXPECT_EQ(page.GetDlgItemAs<CComboBox>(IDC_SECTOR_SUB_GROUP)->GetCurSel(), 1);
    EXPECT_TRUE(Enabled(page, IDC_SECTOR_TYPE_2));
    EXPECT_TRUE(Enabled(page, IDC_SECTOR_CHART_ROTATE));
    EXPECT_TRUE(Enabled(page, kSectorFieldIds[7]));
    page.GetDlgItemAs<CComboBox>(IDC_SECTOR_GROUP)->SelectAsUser(1);
    EXPECT_FALSE(Enabled(page, IDC_SECTOR_SUB_GROUP));
    EXPECT_EQ(data.GetType(), 1);
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_SECTOR_TYPE_1));
    EXPECT_FALSE(Enabled(page, IDC_SECTOR_TYPE_2));
    EXPECT_FALSE(Enabled(page, IDC_SECTOR_TYPE_3));
    EXPECT_EQ(data.GetChartRotate(), FALSE);
    EXPECT_FALSE(Enabled(page, IDC_SECTOR_CHART_ROTATE));
    EXPECT_FALSE(Enabled(page, IDC_SECTOR_CHART_CYCLE));
    EXPECT_EQ(data.GetShowIdxInfo(), FALSE);
    EXPECT_EQ(data.GetShowScatter(), FALSE);
    EXPECT_FALSE(Enabled(page, IDC_SECTOR_IDX_INFO));
    for (int f = 0; f < kSectorFieldCount; ++f) EXPECT_EQ(Enabled(page, kSectorFieldIds[f]), f < 4) << f;
    EXPECT_EQ(data.GetNationalIndex(), TRUE);
    EXPECT_EQ(data.GetGroupIdx(), "2");
    EXPECT_EQ(data.GetGroupSubIdx(), "2,");
    // Rotating the chart stays off while the group has no sub-groups.
    Click(page, IDC_SECTOR_CHART_ROTATE, 1);
    EXPECT_EQ(data.GetChartRotate(), FALSE);
    page.GetDlgItemAs<CComboBox>(IDC_SECTOR_GROUP)->SelectAsUser(2);
    EXPECT_TRUE(Enabled(page, IDC_SECTOR_SUB_GROUP));
    EXPECT_TRUE(Enabled(page, IDC_SECTOR_TYPE_3));
    EXPECT_TRUE(Enabled(page, kSectorFieldIds[7]));
    EXPECT_TRUE(Enabled(page, IDC_SECTOR_SCATTER));
    EXPECT_EQ(data.GetNationalIndex(), FALSE);
    EXPECT_EQ(data.GetGroupSubIdx(), "3,7") << "the new group's first sub-group";
    return IDCANCEL;
  });
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ModePSSectorTest, StaleGroupsSelectTheFirstAndALayoutOutsideTheTwoBecomesOneWhileTheChartShows) {
  struct Row {
    std::string group, sub;
    int layout;
    BOOL chart;
    int groupShown, subShown;
    std::string subStored;
    int layoutStored;
  };
  const Row rows[] = {{"8", "8,1", 3, TRUE, 0, 0, "1,1", 1},
                      {"1", "3,7", 3, FALSE, 0, 0, "1,1", 3},
                      {"3", "3,7", 2, TRUE, 2, 0, "3,7", 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.group + " " + row.sub);
    auto sheet = MakeSheet([&](CSectorModeData& d) {
      d.SetGroupIdx(row.group);
      d.SetGroupSubIdx(row.sub);
      d.SetLayout(row.layout);
      d.SetShowChart(row.chart);
      d.SetShowTable(TRUE);
    });
    std::vector<std::string> boxes;
    RunSettingsSheet(*sheet, boxes, IDOK, [&] {
      CModePP_Sector_1& page = sheet->GetPage1();
      EXPECT_EQ(page.GetDlgItemAs<CComboBox>(IDC_SECTOR_GROUP)->GetCurSel(), row.groupShown);
      EXPECT_EQ(page.GetDlgItemAs<CComboBox>(IDC_SECTOR_SUB_GROUP)->GetCurSel(), row.subShown);
      EXPECT_EQ(sheet->GetSectorData()->GetGroupSubIdx(), row.subStored);
      EXPECT_EQ(sheet->GetSectorData()->GetLayout(), row.layoutStored);
      return IDCANCEL;
    });
  }
}

TEST_F(ModePSSectorTest, NeitherPartOrNoFieldColumnKeepsTheSheetOpen) {
  struct Row {
    bool clearParts;
    UINT message;
  };
  for (const Row& row : {Row{true, IDS_SECTOR_NOTHING_SHOWN}, Row{false, IDS_SECTOR_NO_FIELD}}) {
    SCOPED_TRACE(row.message);
    auto sheet = MakeSheet([](CSectorModeData& d) { d.SetGroupIdx("1"); });
    std::vector<std::string> boxes;
    const INT_PTR result = RunSettingsSheet(*sheet, boxes, IDOK, [&] {
      CModePP_Sector_1& page = sheet->GetPage1();
      if (row.clearParts) {
        Click(page, IDC_SECTOR_SHOW_TABLE, 0);
        Click(page, IDC_SECTOR_SHOW_CHART, 0);
      } else {
        for (int id : kSectorFieldIds) page.CheckDlgButton(id, 0);
      }
      sheet->SendMessage(WM_COMMAND, IDOK, 0);
      EXPECT_EQ(boxes, std::vector<std::string>{LoadString(row.message)});
      return IDCANCEL;
    });
    EXPECT_EQ(result, IDCANCEL) << "OK did not close the sheet";
  }
}

TEST_F(ModePSSectorTest, ACycleTimeIsTakenOnlyWhileItsSwitchIsOn) {
  struct Row {
    BOOL cycle;
    int typed;
    int stored;
    size_t boxes;
  };
  const Row rows[] = {{FALSE, 60, 5, 0}, {TRUE, 60, 60, 0}, {TRUE, 500, 5, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.cycle << " " << row.typed);
    auto sheet = MakeSheet([&](CSectorModeData& d) {
      d.SetGroupIdx("1");
      d.SetCycleMode(row.cycle);
      d.SetCycleSec(5);
    });
    std::vector<std::string> boxes;
    const INT_PTR result = RunSettingsSheet(*sheet, boxes, IDOK, [&] {
      auto* spin = sheet->GetPage1().GetDlgItemAs<CKVSpinBox>(IDC_SECTOR_CYCLE_SEC);
      EXPECT_EQ(spin->IsWindowEnabled(), row.cycle);
      spin->TypeAsUser(std::to_string(row.typed));
      sheet->SendMessage(WM_COMMAND, IDOK, 0);
      return IDCANCEL;
    });
    EXPECT_EQ(boxes.size(), row.boxes);
    EXPECT_EQ(result, row.boxes == 0 ? IDOK : IDCANCEL);
    EXPECT_EQ(sheet->GetSectorData()->GetCycleSec(), row.stored);
  }
}

}  // namespace
