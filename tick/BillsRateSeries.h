#pragma once
// The bills-rate chart's data: the deal filters the user sets on the filter page (deal kinds, classes and terms),
// the correction and cancellation records of the day's deals, and the minute series built from the deals that
// pass: for every minute the volume-weighted average rate of its deals, the minute volume and the day's volume up
// to it. A correction counts at the place of the deal it corrects, with its rate and volume; a cancelled deal
// counts nowhere. The series are rebuilt whole from all deals on every change.

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CStockKey;

// One record of the bills symbol's tick series: fields 47, 48, 51 and 220 to 224 (kChartMissing where missing).
struct BillsDeal {
  int time = 0;    // 47, seconds since midnight
  int rate = 0;    // 48
  int volume = 0;  // 51
  int id = 0;      // 220; 0 or missing: not a deal
  int kind = 0;    // 221, 1..5
  int cls = 0;     // 222, 1..2
  int term = 0;    // 223, days
  int record = 0;  // 224: 1 correction of the deal with the same id, 2 its cancellation
};

class CBillsRateFilter {
 public:
  static constexpr int kKinds = 5;
  static constexpr int kClasses = 2;
  static constexpr int kOpenTerm = -1;

  // Every kind and class shown, terms of 1 to 30 days.
  CBillsRateFilter();
  // A filter text "terms-kinds-classes", each part numbers joined by ",": the second and third term numbers are
  // the term bounds (no third: open upwards), every kind 1..5 and class 1..2 named is shown. Only a text of
  // exactly three parts of digits and commas is taken; any other text changes nothing (FALSE).
  BOOL Apply(const std::string& text);
  // All kinds and classes hidden, both bounds open.
  void Reset();
  BOOL IsTermShown(int term) const;
  BOOL IsKindShown(int kind) const;
  BOOL IsClassShown(int cls) const;
  int GetTermLow() const { return m_termLow; }
  int GetTermHigh() const { return m_termHigh; }

 private:
  std::array<int, kKinds> m_kinds{};
  std::array<int, kClasses> m_classes{};
  int m_termLow = 1;
  int m_termHigh = 30;
};

class CBillsRateSeries {
 public:
  // The deals of a key's trade series, in order; empty without a key.
  static std::vector<BillsDeal> ReadDeals(const CStockKey* key);

  // The correction map (deal id to the index of its last correction record) and the cancelled ids.
  void RebuildCancelSet(const std::vector<BillsDeal>& deals);
  BOOL IsCancelled(int id) const { return m_cancelled.count(id) != 0 ? TRUE : FALSE; }
  // The index of a deal id's correction record; FALSE when it has none.
  BOOL FindCorrection(int id, int& index) const;
  // Whether deal i is shown: a deal (id above 0), not cancelled, no cancellation record, and, with a filter,
  // its term, kind and class shown.
  BOOL IsDealShown(const std::vector<BillsDeal>& deals, int i, const CBillsRateFilter* filter) const;
  // The minute series from the deals shown (after RebuildCancelSet); 0 and empty series without deals.
  int BuildMinuteSeries(const std::vector<BillsDeal>& deals, const CBillsRateFilter* filter);
  // The highest and lowest minute average of the series last built and their middle; FALSE when there is none.
  BOOL CalcRateRange(int& high, int& low, int& middle) const;
  void Reset();

  struct Minute {
    int firstTick = 0;
    int time = 0;  // the minute's start, seconds
    double volume = 0;
    int average = 0;  // truncated
    double cumulative = 0;
  };
  const std::vector<Minute>& GetMinutes() const { return m_minutes; }
  double GetTotalVolume() const { return m_total; }
  int GetFirstRate() const { return m_first; }
  int GetHighRate() const { return m_high; }
  int GetLowRate() const { return m_low; }

  // The sessions from the symbol's trade times (HHMMhhmm, up to four, ending at the first not positive): the
  // first session's end cut at 12:00 and only the last one keeping the close extension (minutes). Seconds.
  struct Session {
    int start = 0;
    int end = 0;
  };
  static std::vector<Session> BuildSessions(const std::vector<int>& tradeTimes, int closeExtension);
  // A morning session that really ends after 12:00 grows by half hours while the newest minute lies at or after
  // its shown end, up to its real end with the extension.
  static void ExtendMorningSession(std::vector<Session>& sessions, const std::vector<int>& tradeTimes,
                                   int closeExtension, int lastMinute);

 private:
  struct Sums {
    double rateVolume = 0;
    double volume = 0;
  };

  std::map<int, int> m_corrections;
  std::set<int> m_cancelled;
  std::vector<Minute> m_minutes;
  double m_total = 0;
  int m_first = 0;
  int m_high = 0;
  int m_low = 0;
};
