#pragma once
// Ticks and minutes with any fields for the intraday chart's series tests, given to the listed stock of the quote
// store as the feed gives them.
#include <initializer_list>
#include <utility>
#include <vector>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "tick/tests/TickChartFixture.h"

constexpr int kSeriesMissing = static_cast<int>(0x80000000u);

class TickChartSeriesTest : public TickChartTest {
 protected:
  // One record of fields (field, value); a field left out is missing.
  static QuoteFields Record(std::initializer_list<std::pair<int, int>> fields) {
    QuoteFields record;
    for (const auto& [field, value] : fields) record[field].number = value;
    return record;
  }
  // Appends the records to the symbol's series of the frequency and brings the key up to them.
  void AddRecords(int frequency, const std::vector<QuoteFields>& records) {
    for (const QuoteFields& record : records) CQuoteStore::AddTick(kHostListed, frequency, record);
    Key()->UpdateTick(frequency, 0, 0);
  }
  // The symbol's series of the frequency becomes these records.
  void ReplaceRecords(int frequency, const std::vector<QuoteFields>& records) {
    CQuoteStore::ReplaceTicksFrom(kHostListed, frequency, 0, records);
    Key()->UpdateTick(frequency, 0, 0);
  }
};
