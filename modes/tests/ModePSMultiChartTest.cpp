// The multi-chart sheet driven by control ids: a mark without a symbol refused, the cycle time checked and stored
// only while cycling is on, the switches written at once, and the list name of a type that names no list of its
// own.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "modes/ModeConstants.h"
#include "modes/ModePS_MultiChart.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/tests/ModeSheetRun.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/KVSpinBox.h"
#include "ta/kchart/MultiChartModeData.h"

namespace {

class ModePSMultiChartTest : public ModeSheetTestBase {
 protected:
  // Toggles the box and then sends BN_CLICKED, in that order so that the page's handler finds the
  // new state. Two clicks on the same id bring back the first state, which the mark test relies
  // on. The page passed in must be a CDialog.
  static void Click(CWnd& page, int id) {
    auto* dialog = dynamic_cast<CDialog*>(&page);
    dialog->CheckDlgButton(id, dialog->IsDlgButtonChecked(id) ? 0 : 1);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
  }
};

TEST_F(ModePSMultiChartTest, AMarkWithoutASymbolIsRefusedAndKeepsTheSheetOpen) {
  CModePS_MultiChart sheet(nullptr, std::make_unique<CMultiChartModeData>());
  std::vector<std::string> boxes;
  const INT_PTR result = RunSettingsSheet(sheet, boxes, IDOK, [&] {
    CModePP_MultiChart_1& page = sheet.GetPage1();
    Click(page, IDC_MULTI_MARK);
    // Read before any OK, which shows that the click handler itself writes the switch to the
    // settings.
    EXPECT_EQ(sheet.GetMultiChartData()->GetMark(), 1) << "written at once";
    // This OK must be refused: the box is recorded, and the commands that follow need the sheet
    // still open.
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(boxes, std::vector<std::string>{LoadString(IDS_MULTICHART_NO_MARK)});
    sheet.SendMessage(WM_COMMAND, ID_MODE_SAVE_DEFAULT, 0);
    // The count covers both commands, one box each. A question after the second refusal would make
    // it three.
    EXPECT_EQ(boxes.size(), 2u) << "store as default refused with the same message, no question";
    // With the mark off a stale text is neither checked nor stored.
    Click(page, IDC_MULTI_MARK);
    // The same kind of OK that was refused above passes now, although the symbol box holds text
    // that names no symbol.
    page.SetDlgItemText(IDC_MULTI_MARK_SYMBOL, "no such symbol");
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(sheet.GetMultiChartData()->GetMark(), 0);
  // The typed text was dropped and not stored alongside the cleared mark.
  EXPECT_EQ(sheet.GetMultiChartData()->GetMarkID(), "");
}

TEST_F(ModePSMultiChartTest, TheCycleTimeIsCheckedAndStoredOnlyWhileCyclingIsOn) {
  struct Row {
    const char* name;
    bool cyclingOff;
    int typed;
    bool closes;
    int cycleTime;
  };
  // The accepted range is 3 to 180. 181 is just past its end and is refused, leaving the stored
  // 60, while 999 is further out yet closes the sheet because cycling is off. Starting from 60, a
  // value none of the rows types, tells a kept time from a stored one.
  const Row rows[] = {{"cycling on, in range", false, 120, true, 120},
                      {"cycling on, out of range", false, 181, false, 60},
                      {"cycling off, the typed time is ignored", true, 999, true, 60}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto copy = std::make_unique<CMultiChartModeData>();
    copy->SetCycleMode(1);
    copy->SetCycleTime(60);
    CModePS_MultiChart sheet(nullptr, std::move(copy));
    std::vector<std::string> boxes;
    const INT_PTR result = RunSettingsSheet(sheet, boxes, IDOK, [&] {
      CModePP_MultiChart_1& page = sheet.GetPage1();
      auto* spin = page.GetDlgItemAs<CKVSpinBox>(IDC_MULTI_CYCLE_TIME);
      EXPECT_EQ(spin->GetPos(), 60);
      // The copy starts with cycle mode 1, so one click turns it off, and the handler disables the
      // spin box with it.
      if (row.cyclingOff) {
        Click(page, IDC_MULTI_CYCLE_MODE);
        EXPECT_FALSE(spin->IsWindowEnabled());
      }
      spin->TypeAsUser(std::to_string(row.typed));
      sheet.SendMessage(WM_COMMAND, IDOK, 0);
      return IDCANCEL;
    });
    // When OK is refused the sheet is still running as the lambda returns, so its IDCANCEL becomes
    // the result.
    EXPECT_EQ(result, row.closes ? IDOK : IDCANCEL);
    EXPECT_EQ(boxes, row.closes ? std::vector<std::string>{} : std::vector<std::string>{RangeMessageText(3, 180)});
    EXPECT_EQ(sheet.GetMultiChartData()->GetCycleTime(), row.cycleTime);
    // The refused row keeps mode 1, as only the time was at fault there.
    EXPECT_EQ(sheet.GetMultiChartData()->GetCycleMode(), row.cyclingOff ? 0 : 1);
  }
}

TEST_F(ModePSMultiChartTest, AListTypeOutsideTheNamedOnesShowsTheDefaultListsName) {
  // stockMgr outlives a single test, so Init is called only if no list manager exists yet.
  ASSERT_TRUE(stockMgr.GetSymbolListMgr() != nullptr || stockMgr.Init(m_folder));
  CKVSymbolListMgr* lists = stockMgr.GetSymbolListMgr();
  ASSERT_NE(lists, nullptr);
  lists->AddSymbolList("L1", kListUser, "Mine", "2330.TW,2317.TW", 1);
  lists->SetDefaultListID("L1");
  // The expected name is obtained through InitListID, and the assertion pins it to "Mine" so that
  // the loop can't pass by comparing two empty names.
  CListID defaultList;
  CMultiChartModeData probe;
  probe.InitListID(defaultList, kListDefault, std::string());
  ASSERT_EQ(defaultList.GetName(), "Mine");
  // Each type gets the same symbol string as its data. For kListUser that string is not the id
  // "L1", so the lookup finds no list and falls back to the default one.
  for (int type : {kListDefault, kListAll, kListSymbols, kListUser}) {
    SCOPED_TRACE(type);
    auto copy = std::make_unique<CMultiChartModeData>();
    copy->GetListID(0)->SetData(type, "2330.TW,2317.TW");
    CModePS_MultiChart sheet(nullptr, std::move(copy));
    std::vector<std::string> boxes;
    std::string shown;
    RunSettingsSheet(sheet, boxes, IDOK, [&] {
      // Taken while the sheet runs, because the control's text is read from the live page. No OK
      // is sent, as only the display matters here.
      shown = sheet.GetPage1().GetDlgItemText(IDC_MULTI_LIST_NAME);
      return IDCANCEL;
    });
    EXPECT_EQ(shown, defaultList.GetName()) << "a user list that is not found shows the default list's name too";
  }
}

}  // namespace
