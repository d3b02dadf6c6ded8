// The reload of the shared settings after an import, on the demo's running program: the login service is told
// of each kind of setting in turn, and the chain stops at the step whose piece is missing.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "config/SysParam.h"
#include "data/StockMgr.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/alerts/KvAlertMgr.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameServices.h"
#include "pages/PageNoList.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/ScopedGlobal.h"

namespace {

std::vector<int> CodesSince(size_t before) {
  std::vector<int> codes;
  const std::vector<KVSCallRecord> calls = KVSTestGetCalls();
  for (size_t i = before; i < calls.size(); ++i) codes.push_back(calls[i].code);
  return codes;
}

TEST(SettingsReloadEndToEndTest, EachStepTellsItsCodesAndAMissingPieceStopsTheChain) {
  DemoProgram program("settings-reload");
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  const std::vector<int> lists = {4, 5};
  const std::vector<int> pageNumbers = {13};
  const std::vector<int> alerts = {38};
  const std::vector<int> colours = {24, 24};
  const std::vector<int> hotKeys = {23, 29, 26, 27, 28, 25};
  std::vector<int> all;
  for (const auto* part : {&lists, &pageNumbers, &alerts, &colours, &hotKeys}) all.insert(all.end(), part->begin(), part->end());
  all.push_back(12);  // the system parameters saved
  std::vector<int> upToPageNumbers = lists;
  upToPageNumbers.insert(upToPageNumbers.end(), pageNumbers.begin(), pageNumbers.end());
  std::vector<int> upToAlerts = upToPageNumbers;
  upToAlerts.insert(upToAlerts.end(), alerts.begin(), alerts.end());
  const struct {
    const char* name;
    bool noStockMgr;
    bool noSysParam;
    bool noAlertMgr;
    BOOL done;
    std::vector<int> codes;
  } rows[] = {
      {"every piece there", false, false, false, TRUE, all},
      {"no stock manager: the lists' step stops it", true, false, false, FALSE, {}},
      {"no alert manager: the alerts' step stops it", false, false, true, FALSE, upToPageNumbers},
      {"no system parameters: the colours' step stops it", false, true, false, FALSE, upToAlerts},
  };
  for (const auto& row : rows) {
    const size_t before = KVSTestGetCalls().size();
    ScopedGlobal<CStockMgr*> stock(g_pStockMgr);
    ScopedGlobal<CSysParam*> params(g_pSysParam);
    if (row.noStockMgr) g_pStockMgr = nullptr;
    if (row.noSysParam) g_pSysParam = nullptr;
    // The program's alert manager as the frames reach it; without it there are no alert settings to take.
    const MainFrameServices wired = GetMainFrameServices();
    if (row.noAlertMgr) {
      MainFrameServices without = wired;
      without.manager.updateAlertParams = nullptr;
      SetMainFrameServices(without);
    }
    const unsigned updatesBefore = CKvAlertMgr::GetSettingsUpdate();
    EXPECT_EQ(frame->ReloadImportedSettings(), row.done) << row.name;
    EXPECT_EQ(CodesSince(before), row.codes) << row.name;
    const bool alertsTaken = std::find(row.codes.begin(), row.codes.end(), 38) != row.codes.end();
    EXPECT_EQ(CKvAlertMgr::GetSettingsUpdate() > updatesBefore, alertsTaken) << row.name;
    SetMainFrameServices(wired);
  }
}

}  // namespace
