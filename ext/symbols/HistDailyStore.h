#pragma once
// The quote library's store of past trading days: a symbol's record of one past day (its quote fields and its
// tick series by number), filled by the data service on a key's request and read by the keys.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ext/symbols/QuoteFields.h"
#include "platform/core/WinTypes.h"

struct QuoteHistDaily {
  int date = 0;
  QuoteFields fields;
  std::map<int, std::vector<QuoteFields>> series;  // tick series by number (1 trades, 50 minutes)
  std::vector<std::pair<int, int>> sections;        // first and last trade (series 1) of each time section
};

class CHistDailyStore {
 public:
  // What the data service is asked: fill the record of the symbol's day; FALSE when it has none.
  using Service = std::function<BOOL(const std::string& id, int date, QuoteHistDaily& out)>;
  static void SetService(Service service);
  // Asks the service for the day unless the store holds it; FALSE when neither has it.
  static BOOL Request(const std::string& id, int date);
  // The record of the symbol's day, shared with the store so a key taking it copies no ticks; null when none.
  static std::shared_ptr<const QuoteHistDaily> Find(const std::string& id, int date);
  static void Set(const std::string& id, const QuoteHistDaily& record);
  static void Clear();
};
