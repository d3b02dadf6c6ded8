// The term-rate pages of the demo's View menu in the program's own main frame, over the simulated market: each
// item opens its module on the one-month term with the chart of that rate's trades; a term chosen in the module's
// bar shows the chart of that term with the trade date in the bar, and the page's link keeps the term. A picture of
// each is kept for a person to look at (term-rate.png, term-rate-primary.png).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "frame/MainFrame.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/MenuBarCommand.h"
#include "testsupport/PictureFolder.h"
#include "tick/TickChartChequeAccRateBaseModuleWnd.h"
#include "tick/TickChartChequeSymbolRateBaseModuleWnd.h"
#include "tick/TickChartWnd.h"
#include "tick/TickConstants.h"

namespace fs = std::filesystem;

namespace demotermrate_test {

constexpr std::uint64_t kTermRateMarketSeed = 53;
constexpr int kTermRateMarketRate = 20;

template <class Module>
Module* ShownModule(CMainFrame* frame) {
  CkvView* view = frame->GetActiveView();
  return view != nullptr ? dynamic_cast<Module*>(view->GetContentWnd()) : nullptr;
}

// The pane's key is bound to the symbol and holds its trades.
bool ShowsTrades(CTickChartBaseModuleWnd& module, const std::string& symbol) {
  CStockKey* key = module.GetPane().GetStockKey();
  return key != nullptr && EqualsNoCase(key->GetSymbolID(), symbol) && key->GetTickCurrentIndex(kTickFreqTrade) > 0;
}

TEST(DemoTermRatePageTest, TheViewMenusTermRatePagesShowTheTermsChosenInTheirBars) {
  DemoMarketClock market(kTermRateMarketSeed, kTermRateMarketRate);
  DemoProgram program{"term-rate-pages"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  frame->MoveWindow(20, 20, 1100, 760);

  // The secondary rates: the module opens on one month; the person picks six months in the bar.
  const UINT secondary = MenuBarCommand(frame->GetMenuBarMenu(), "票券次級市場利率");
  ASSERT_NE(secondary, 0u) << "the View menu offers the term-rate pages";
  frame->SendMessage(WM_COMMAND, secondary, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ShownModule<CTickChartChequeAccRateBaseModuleWnd>(frame) != nullptr; },
                                kDemoWaitMs));
  auto* acc = ShownModule<CTickChartChequeAccRateBaseModuleWnd>(frame);
  EXPECT_EQ(acc->GetBar().GetSelectedButton(), 0);
  // Five minutes of the market's morning.
  market.Run(60, 5000);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ShowsTrades(*acc, "ri01.TW"); }, kDemoWaitMs))
      << (acc->GetPane().GetStockKey() != nullptr ? acc->GetPane().GetStockKey()->GetSymbolID() + " " +
                                                       std::to_string(acc->GetPane().GetStockKey()->GetTickCurrentIndex(kTickFreqTrade)) + " last " +
                                                       std::to_string(acc->GetPane().GetStockKey()->GetField(48))
                                                 : std::string("no key"));
  acc->GetBar().GetButton(2)->Click();
  market.Run(12, 5000);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ShowsTrades(*acc, "ri06.TW"); }, kDemoWaitMs));
  EXPECT_EQ(acc->GetBar().GetSelectedButton(), 2);
  const std::string date = acc->GetBar().GetControl(kBtnBarDateId)->GetText();
  EXPECT_EQ(date.find(LoadString(kStrBtnBarDate)), 0u);
  EXPECT_EQ(date.find("--/--/--"), std::string::npos) << date;
  std::string query;
  ASSERT_TRUE(acc->GetNavParamText(query));
  EXPECT_EQ(query, "ri06.TW") << "the page's link keeps the term";
  // The chart's scale reads as rates of three decimals.
  auto* chart = dynamic_cast<CTickChartWnd*>(acc->GetPane().GetPlaceChild(0));
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->PriceLabelText(acc->GetPane().GetStockKey(), 146), "1.460");
  PumpMessagesUntil([] { return false; }, 1500);
  acc->UpdateWindow();
  const fs::path png = PictureFolder() / "term-rate.png";
  ASSERT_TRUE(frame->WriteScreenshot(png.string()));
  EXPECT_GT(fs::file_size(png), 0u);

  // The primary rates: the control bar's twelve-month term.
  const UINT primary = MenuBarCommand(frame->GetMenuBarMenu(), "票券發行利率");
  ASSERT_NE(primary, 0u);
  frame->SendMessage(WM_COMMAND, primary, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ShownModule<CTickChartChequeSymbolRateBaseModuleWnd>(frame) != nullptr; },
                                kDemoWaitMs));
  auto* symbolRate = ShownModule<CTickChartChequeSymbolRateBaseModuleWnd>(frame);
  market.Run(12, 5000);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ShowsTrades(*symbolRate, "rit01.TW"); }, kDemoWaitMs));
  symbolRate->GetBar().GetButton(4)->Click();
  market.Run(12, 5000);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ShowsTrades(*symbolRate, "rit12.TW"); }, kDemoWaitMs));
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return symbolRate->GetBar().GetDateText().find("--/--/--") == std::string::npos; }, kDemoWaitMs));
  PumpMessagesUntil([] { return false; }, 1500);
  symbolRate->UpdateWindow();
  const fs::path primaryPng = PictureFolder() / "term-rate-primary.png";
  ASSERT_TRUE(frame->WriteScreenshot(primaryPng.string()));
  EXPECT_GT(fs::file_size(primaryPng), 0u);
}

}  // namespace demotermrate_test
