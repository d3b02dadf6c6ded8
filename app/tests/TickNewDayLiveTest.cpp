// The demo's tick page (502) on a stock across a trading day: after the next day's open and before the stock's
// first trade of that day, its quote board shows no change and no volume of its own, not the day before's.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"
#include "tick/QuoteBoardWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickPaneWnd.h"
#include "app/tests/TickPageOpen.h"

namespace tick_new_day_test {

constexpr std::uint64_t kNewDaySeed = 57;
constexpr int kNewDayRate = 200;
constexpr const char* kStock = "2891.TW";
// From the test market's Wednesday 09:00: the morning trades, then the market waits (no trades) to Thursday
// 09:00:05, after the stocks' open.
constexpr int kMorningMs = 2 * 60 * 60 * 1000;
constexpr int kToThursdayMs = 22 * 60 * 60 * 1000 + 5000;

// The board's text of an item for the pane's symbol.
std::string BoardText(CTickPaneWnd* pane, int item) {
  auto* board = dynamic_cast<CTickQuoteWnd*>(pane->GetChild(kTickKindQuote));
  std::string text;
  if (board != nullptr && pane->GetStockKey() != nullptr) board->GetItems().GetItemValue(pane->GetStockKey(), item, text);
  return text;
}

TEST(TickNewDayLiveTest, BeforeTheFirstTradeOfTheDayTheBoardShowsNoChange) {
  DemoMarketClock market(kNewDaySeed, kNewDayRate);
  HQTestAdvance(kMorningMs);
  HQTestSetRate(0);
  HQTestAdvance(kToThursdayMs);
  DemoProgram program{"tick-new-day"};
  CTickPaneWnd* pane = StartOnTickPage(program);
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(pane->SetSymbol(kStock, TRUE, FALSE));
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        const auto stored = CQuoteStore::Find(kStock);
        return stored && stored->fields.count(kFieldChange) != 0 && pane->GetStockKey() != nullptr;
      },
      kDemoWaitMs))
      << "the stock's quote reaches the store";
  // The stock traded on Wednesday: its reference is Wednesday's close, and Thursday has no trade yet.
  EXPECT_EQ(BoardText(pane, kFieldChange), "--");
  EXPECT_EQ(BoardText(pane, kFieldTotalVolume), "0");
  EXPECT_EQ(pane->GetStockKey()->GetField(kFieldChange), kMissingInt);
  EXPECT_TRUE(RenderToPng(pane, (PictureFolder() / "tick-new-day.png").string()));
}

}  // namespace tick_new_day_test
