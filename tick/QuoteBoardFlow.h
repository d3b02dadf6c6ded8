#pragma once
// The quote board's minute flow: the day's trades (tick series 1) gathered into minute records, each with its
// outer (side 1) and inner (side 2) amounts and the running amounts of the last 16 minutes, kept in a ring so the
// flow grows from the newest record as trades arrive instead of being rebuilt. The middle bar of the board
// compares these amounts.

#include <array>
#include <cstdint>
#include <set>
#include <vector>

class CStockKey;

struct QuoteMinuteRecord {
  int minuteKey = 0;  // seconds of the day less the seconds within the minute, at least 1
  int open = 0;
  int high = 0;
  int low = 0;
  int close = 0;
  std::int64_t amount = 0;
  std::int64_t side1 = 0;
  std::int64_t side2 = 0;
  int first = 0;  // index of the first tick
  int end = 0;    // index after the last tick
  std::int64_t recent1 = 0;  // side-1 amount of the last 16 minutes
  std::int64_t recent2 = 0;
  bool operator==(const QuoteMinuteRecord&) const = default;
};

// The four values the board's middle bar compares: the day's side amounts and the last 16 minutes'.
struct QuoteFlowValues {
  std::int64_t day1 = 0;
  std::int64_t day2 = 0;
  std::int64_t recent1 = 0;
  std::int64_t recent2 = 0;
  bool operator==(const QuoteFlowValues&) const = default;
};

class CQuoteBoardFlow {
 public:
  void Clear();
  // Adds the series-1 ticks [first, end) of the key, leaving out the excluded indexes; TRUE when a record
  // changed or was added.
  bool AddTicks(const CStockKey& key, int first, int end, const std::set<int>& excluded);
  const std::vector<QuoteMinuteRecord>& GetRecords() const { return m_records; }
  // The index after the newest record's last tick (0 without records): where an incremental update goes on.
  int GetEndIndex() const { return m_records.empty() ? 0 : m_records.back().end; }

  // The side amounts of series-1 tick i by the symbol type's rule (outer and inner trades, or the running sided
  // volumes of series 5 for indices); both 0 where the rule gives none.
  static void GetTickSideAmounts(const CStockKey& key, int index, std::int64_t& side1, std::int64_t& side2);
  // The tick series the flow counts on for a symbol type (1 or 5), 0 for types without a flow.
  static int GetFlowFrequency(int symbolType);
  // The bar's values for the key with this flow.
  QuoteFlowValues ComputeFlowValues(const CStockKey& key) const;
  // The series-1 indexes that series 28 marks with the excluded-tick text.
  static std::set<int> LoadExcludedTicks(const CStockKey& key);

 private:
  void Recount(const CStockKey& key, QuoteMinuteRecord& record, const std::set<int>& excluded) const;
  void AdvanceRing(QuoteMinuteRecord& record);

  std::vector<QuoteMinuteRecord> m_records;
  std::array<std::int64_t, 16> m_ring1{};
  std::array<std::int64_t, 16> m_ring2{};
  int m_ringPos = 0;
};
