#pragma once
// The quote library's store of history: each symbol's bars of a frequency and its analysis series as the data
// service gave them, held once for every key of the symbol. What the store lacks it asks the service for (the
// service announces the first arrival of each with its own notification); a released entry, and every entry on
// the symbol's next trading day, is asked again.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ext/symbols/KBarRecord.h"
#include "platform/core/WinTypes.h"

// An analysis series: its records and the values each holds (1 to 4).
struct QuoteTASeries {
  std::vector<QuoteTARecord> records;
  int values = 0;
};

// What the data service answers; a missing function answers FALSE (or 0).
struct HistDataService {
  // Bars before today, oldest first.
  std::function<BOOL(const std::string& id, int frequency, std::vector<KBar>& bars)> bars;
  std::function<BOOL(const std::string& id, int type, int frequency, const std::string& text, QuoteTASeries& series)>
      series;
  // Whether the type is kept for the symbol at the frequency, and its values per record.
  std::function<BOOL(const std::string& id, int type, int frequency, int& values)> seriesSupported;
  std::function<BOOL(const std::string& id)> adjusted;
  // Whether the service makes the frequency's bars itself (else the library builds them from minutes).
  std::function<BOOL(int frequency)> serverFrequency;
  // The symbol's current trading date (YYYYMMDD); 0 when unknown.
  std::function<int(const std::string& id)> tradingDate;
};

class CHistStore {
 public:
  static void SetService(HistDataService service);
  // The symbol's bars of a frequency; null when the service has none.
  static std::shared_ptr<const std::vector<KBar>> Bars(const std::string& id, int frequency);
  static std::shared_ptr<const QuoteTASeries> Series(const std::string& id, int type, int frequency,
                                                    const std::string& text);
  // Lets go of what is held; the next request asks the service again.
  static void ReleaseBars(const std::string& id, int frequency);
  static void ReleaseSeries(const std::string& id, int type, int frequency, const std::string& text);
  static void Clear();

  static BOOL SeriesSupported(const std::string& id, int type, int frequency, int* values);
  static BOOL AdjustedAvailable(const std::string& id);
  static BOOL ServerFrequency(int frequency);
  static int TradingDate(const std::string& id);
};
