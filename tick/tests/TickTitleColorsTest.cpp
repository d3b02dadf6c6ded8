/*
 * Checks, through tables of cases, the colour of a tick's time field and the direction given by a
 * key's latest ticks.
 */
#include <gtest/gtest.h>

#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "tick/TickTitleColors.h"

namespace {

// A key holding ticks at these prices.
CStockKey TickedKey(std::initializer_list<int> prices) {
  CStockKey key(CStockAttr("0001.TW", 1, 2));
  for (int price : prices) {
    QuoteFields tick;
    tick[kFieldLast].number = price;
    // Ticks go in oldest first, so the last price in the list is the newest tick.
    key.AddTick(1, tick);
  }
  return key;
}

}  // namespace

TEST(TickTitleColors, TimeFieldFollowsTheLastTickForIndicesAndField53Otherwise) {
  // Type 2 with direction 1 and field 53 at 49 expects 28, where type 1 with the same inputs
  // expects 29, so each row shows which input decided.
  const struct {
    int symbolType;
    int direction;
    int field53;
    int colour;
  } cases[] = {
      {2, 1, 49, 28}, {3, -1, 50, 29}, {4, 0, 50, 27}, {11, 1, 0, 28},  // by the last tick
      {1, 1, 49, 29}, {1, -1, 50, 28}, {16, 0, 51, 27}, {5, 1, 0, 27},  // by field 53
  };
  for (const auto& c : cases)
    EXPECT_EQ(TickTimeFieldColor(c.symbolType, c.direction, c.field53), c.colour)
        << c.symbolType << " " << c.direction << " " << c.field53;
}

TEST(TickTitleColors, LastTickDirectionComparesTheLastTwoTicks) {
  // With fewer than two ticks the direction is 0. 90, 100, 100 also gives 0, as the earlier rise
  // doesn't carry over.
  const struct {
    std::initializer_list<int> prices;
    int direction;
  } cases[] = {{{}, 0}, {{100}, 0}, {{100, 101}, 1}, {{101, 100}, -1}, {{90, 100, 100}, 0}, {{100, 99, 100}, 1}};
  for (const auto& c : cases) EXPECT_EQ(LastTickDirection(TickedKey(c.prices)), c.direction) << c.prices.size();
}
