// The reload of the shared settings after an import, on the demo's running program: the login service is told
// of each kind of setting in turn, and the chain stops at the step whose piece is missing.

#include <gtest/gtest.h>

#include <vector>

#include "config/SysParam.h"
#include "data/StockMgr.h"
#include "ext/login/KvsTestSwitch.h"
#include "frame/MainFrame.h"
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
  const std::vector<int> colours = {24, 24};
  const std::vector<int> hotKeys = {23, 29, 26, 27, 28, 25};
  std::vector<int> all;
  for (const auto* part : {&lists, &pageNumbers, &colours, &hotKeys}) all.insert(all.end(), part->begin(), part->end());
  all.push_back(12);  // the system parameters saved
  std::vector<int> upToPageNumbers = lists;
  upToPageNumbers.insert(upToPageNumbers.end(), pageNumbers.begin(), pageNumbers.end());
  const struct {
    const char* name;
    bool noStockMgr;
    bool noSysParam;
    BOOL done;
    std::vector<int> codes;
  } rows[] = {
      {"every piece there", false, false, TRUE, all},
      {"no stock manager: the lists' step stops it", true, false, FALSE, {}},
      {"no system parameters: the colours' step stops it", false, true, FALSE, upToPageNumbers},
  };
  for (const auto& row : rows) {
    const size_t before = KVSTestGetCalls().size();
    ScopedGlobal<CStockMgr*> stock(g_pStockMgr);
    ScopedGlobal<CSysParam*> params(g_pSysParam);
    if (row.noStockMgr) g_pStockMgr = nullptr;
    if (row.noSysParam) g_pSysParam = nullptr;
    EXPECT_EQ(frame->ReloadImportedSettings(), row.done) << row.name;
    EXPECT_EQ(CodesSince(before), row.codes) << row.name;
  }
}

}  // namespace
