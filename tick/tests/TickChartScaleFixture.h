#pragma once
// The intraday chart on a symbol of the test's own kind (type, tick table), with its reference price, limits and
// minute or tick series given through the quote store as the feed gives them.
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SpreadTable.h"
#include "ext/symbols/StockAttr.h"
#include "tick/tests/TickChartFixture.h"

// A minute of the time chart's minute series: its end, high, low and volume.
inline std::map<int, int> MinuteBar(int time, int high, int low, int volume = 0) {
  constexpr int kMinuteHigh = 512;
  constexpr int kMinuteLow = 513;
  constexpr int kMinuteVolume = 515;
  return {{kTickFieldTime, time}, {kMinuteHigh, high}, {kMinuteLow, low}, {kMinuteVolume, volume}};
}

class TickChartScaleTest : public TickChartTest {
 protected:
  static constexpr const char* kScaleSymbol = "9901.TW";
  // Opens the chart on a symbol of this type (tick table and decimals) trading 09:00-13:30.
  void OpenSymbol(int symbolType, int subType, int spreadTable, const std::function<void(CTickModeData&)>& settings,
                  int decimals = 2) {
    CStockAttr attr(kScaleSymbol, 1, symbolType, subType);
    attr.SetSpreadTable(spreadTable);
    attr.SetDecimalPt(decimals);
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kScaleSymbol, "9901", kScaleSymbol), attr);
    CQuoteStore::SetTradeTimes(kScaleSymbol, {9001330});
    OpenWith(RUNTIME_CLASS(CTickChartWnd), kScaleSymbol);
    ASSERT_NE(Chart(), nullptr);
    ASSERT_NE(Key(), nullptr);
    if (settings) settings(*Data());
    Key()->UpdateQuote();
    Reload();
  }
  // Quote fields of the symbol, brought to the key.
  void SetFields(std::initializer_list<std::pair<const int, int>> fields) {
    for (const auto& [field, value] : fields) CQuoteStore::SetField(kScaleSymbol, field, value);
    Key()->UpdateQuote();
  }
  // Appends bars (each a map of field to value) to a series of the symbol and brings the key up to them.
  void AddBars(int frequency, const std::vector<std::map<int, int>>& bars) {
    for (const auto& bar : bars) {
      QuoteFields tick;
      for (const auto& [field, value] : bar) tick[field].number = value;
      CQuoteStore::AddTick(kScaleSymbol, frequency, tick);
    }
    Key()->UpdateTick(frequency, 0, 0);
  }
  void ClearBars(int frequency) {
    CQuoteStore::ClearTicks(kScaleSymbol, frequency);
    Key()->UpdateTick(frequency, 0, 0);
  }
};
