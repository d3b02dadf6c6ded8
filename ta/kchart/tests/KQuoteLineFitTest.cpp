#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "ta/kchart/KQuoteLineFit.h"

TEST(KQuoteLineFit, ItemsAreDroppedWholeFromTheLowestPriority) {
  // Each item's width; the line has `room` pixels.
  const std::map<int, int> widths{{kQuoteItemSymbol, 60}, {kQuoteItemDate, 50}, {kQuoteItemOpen, 40},
                                  {kQuoteItemHigh, 40},   {kQuoteItemLow, 40},   {kQuoteItemClose, 60},
                                  {kQuoteItemVolume, 50}, {kQuoteItemChange, 60}};
  struct Case {
    bool tick;
    int room;
    std::vector<int> shown;
  };
  const std::vector<Case> cases{
      {false, 400, {2, 47, 7, 8, 9, 48, 51, 78}},
      {false, 399, {2, 47, 7, 8, 48, 51, 78}},  // the low goes first
      {false, 280, {2, 47, 48, 51, 78}},        // then high and open
      {false, 279, {2, 47, 48, 51}},            // then the change
      {false, 219, {2, 47, 48}},                // then the volume
      {true, 400, {2, 47, 48, 51, 78}},         // ticks never show open, high or low
      {true, 50, {}},
  };
  for (const Case& c : cases) {
    const auto measure = [&](int code, int& x) {
      const int w = widths.at(code);
      if (x + w > c.room) return false;
      x += w;
      return true;
    };
    EXPECT_EQ(ChooseQuoteLineItems(c.tick, 0, measure), c.shown) << c.tick << " " << c.room;
  }
}
