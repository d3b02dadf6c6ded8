#pragma once
// Stand-alone symbols for the intraday chart calculators: a key of a given type with its quote fields, minute
// prices and ticks set as the feed sets them, and tick settings of its own; no pane, no window.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "tick/TickModeData.h"
#include "tick/chartcalc/ChartCalcConstants.h"

inline int CalcSeconds(int h, int m, int s = 0) { return (h * 60 + m) * 60 + s; }

class TickChartCalcTest : public ::testing::Test {
 protected:
  // A key of the type (2 decimals, the spread table, quote fields).
  static std::unique_ptr<CStockKey> MakeKey(int symbolType, int spreadTable,
                                            std::initializer_list<std::pair<int, int>> fields, int decimals = 2) {
    CStockAttr attr("9901.TW", 1, symbolType);
    attr.SetSpreadTable(spreadTable);
    attr.SetDecimalPt(decimals);
    auto key = std::make_unique<CStockKey>(attr);
    for (const auto& [field, value] : fields) key->SetField(field, value);
    return key;
  }
  static void AddMinutes(CStockKey& key, std::initializer_list<int> prices) {
    int time = CalcSeconds(9, 1);
    for (int price : prices) {
      QuoteFields minute;
      minute[kTickFieldTime].number = time;
      minute[kMinuteFieldClose].number = price;
      key.AddTick(chartcalc::kFreqMinutes, minute);
      time += 60;
    }
  }
  // Ticks as (time, price, volume).
  static void AddTicks(CStockKey& key, const std::vector<std::tuple<int, int, int>>& ticks) {
    for (const auto& [time, price, volume] : ticks) {
      QuoteFields tick;
      tick[kTickFieldTime].number = time;
      tick[kFieldLast].number = price;
      tick[kTickFieldVolume].number = volume;
      key.AddTick(chartcalc::kFreqTicks, tick);
    }
  }
  // Unit tests of the calculators: the size and digit face a page file gives the settings when the pane loads
  // them.
  void SetUp() override {
    settings_.SetFontSize(kFontSize);
    settings_.SetDigitFontFace("DejaVu Sans Mono");
  }
  static constexpr int kFontSize = 16;
  CTickModeData settings_;
};
