#pragma once
// CEffectCompareData: the numbers of the performance chart, without its window: the date range of the pane's
// settings, the period keys of days, weeks and months, the trimming of a history to the range with today's bar
// merged, the common calendar of every symbol's periods, each symbol's percentage change against its own first
// close in the range (a period a symbol lacks repeats its previous close), and the value axis in percent with its
// margins, step and labels.

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "ext/symbols/KBarRecord.h"
#include "platform/core/Time.h"

class CEffectModeData;

class CEffectCompareData {
 public:
  // The missing value of a series element.
  static constexpr double kMissing = -2147483648.0;
  // At most this many value labels.
  static constexpr int kMaxValueRows = 12;

  // The value axis made for a plot: its bounds in percent, the labels' (y, text) and whether they show a decimal.
  struct ValueScale {
    double top = 0;
    double bottom = 0;
    std::vector<std::pair<int, std::string>> labels;
    bool oneDecimal = false;
    std::string widest;
  };

  // The kinds of the settings' frequency codes: 0 and 3 days, 1 and 4 weeks, 2 and 5 months.
  static constexpr int kCodeDay = 0;
  static constexpr int kCodeWeek = 1;
  static constexpr int kCodeMonth = 2;
  // The kind of a frequency code; -1 for a code outside 0 to 5.
  static int CodeKind(int freqCode);

  // Whether a close is a price: not 0 and not either end of the 32-bit range.
  static bool IsPrice(int close);
  // yyyymmdd of a time's local day.
  static int DateOf(const CTime& time);

  // ---- dates and periods ----
  // The first day of a period (1 to 10) that ends on (year, month, day): 1, 2, 3 or 6 months back, 1 January of
  // the year, or 1 to 5 years back; a day the start month lacks becomes its last day (February 29 in a leap year).
  // FALSE, the start untouched, for a month outside 1 to 12, a day outside 1 to 31 or a period outside 1 to 10.
  static bool PeriodStart(int period, int year, int month, int day, int& startYear, int& startMonth, int& startDay);
  // A year divisible by 4 and not by 100, or by 400 and not by 3200.
  static bool IsLeapYear(int year);
  // The start of a relative period (RangeType 0 to 9) before today, at local midnight: 1, 2, 3 or 6 months back,
  // 1 January, or 1 to 5 years back; a day the target month lacks becomes its last day.
  static CTime GetRelativeStart(int rangeType, const CTime& today);
  // The settings' range: the relative period up to now, HistDate up to now, or StartDate to EndDate. FALSE for a
  // range mode outside 0 to 2.
  static bool GetDateRange(CEffectModeData& data, const CTime& now, CTime& start, CTime& end);
  // The key all dates of one period share, for the settings' frequency code (0 and 3 day, 1 and 4 week, 2 and 5
  // month; 0 for another code): the date, (year * 100 + month) * 100 + the Sunday-first week of the year, or yyyymm.
  static int PeriodKey(int date, int freqCode);
  // The periods of frequency f (8 day, 9 week, 10 month, 11 to 13 adjusted) from start to end, counted as the
  // history request counts them; not above 0 when the end lies before the start.
  static int CountPeriods(int f, const CTime& start, const CTime& end);
  // The bars a history request asks for: the periods and ten more; none when the range ends before it starts.
  static int RequestCount(int f, const CTime& start, const CTime& end);
  // Where a history of frequency f must reach back to: the start's day, the Saturday before its week, or the first
  // of its month.
  static int AlignRangeStart(int f, int startDate);
  // The bars from the one at the aligned start on; when the first one past it is later, the one before it too;
  // none when no bar reaches the aligned start.
  static std::vector<KBar> TrimBeforeStart(const std::vector<KBar>& bars, int alignedStart);
  // Whether today's bar belongs to the period of the history's last bar h: -1 when the range ends before today,
  // 1 the same period, 0 another.
  static int IsSamePeriod(int f, int today, int h, int endDate);
  // The last key the calendar holds: the end's own key, except that a week whose Saturday lies in the next month
  // takes the Saturday's key.
  static int GetRangeEndKey(int freqCode, int endDate);

  // ---- a symbol's history ----
  // The bars of one symbol for the range of the settings at `now`, as the chart keeps them: the fetched bars
  // trimmed to the range, today's bar merged into its period or appended (unless the range ends before today or
  // it has no close). An end before the start asks for nothing and keeps nothing.
  static std::vector<KBar> PrepareHistory(const std::vector<KBar>& fetched, const KBar& today, int f,
                                          const CTime& start, const CTime& end, int todayDate);

  // ---- the calendar and the series ----
  // Every symbol's period keys from the earliest first bar's up to the range's end key, ascending and unique.
  static std::vector<int> BuildCalendar(const std::vector<const std::vector<KBar>*>& symbols, int freqCode,
                                        int endDate);
  // A symbol's percentage changes against its first close, one per calendar key from its first bar in the range
  // (the missing value before it); a key the symbol lacks repeats its previous close. Widens [low, high].
  static std::deque<double> Normalize(const std::vector<int>& calendar, std::vector<KBar>& bars, int freqCode,
                                      double& high, double& low);
  // The axis over [min, max] in a plot from top to bottom with a font fh high; tickAtOne is the main symbol's
  // price tick at the price 1, the margin of a flat chart.
  static ValueScale CalcValueScale(int top, int bottom, double max, double min, int fh, double tickAtOne);
  // The room kept above and below the values: half a range under 10 %, a tenth under 40 %, 3 % of a wider one;
  // the price tick at 1 for a flat chart.
  static double ValueMargin(double range, double tickAtOne);
  // The step between labels for a raw step over a span of the axis (both in per cent); oneDecimal says whether
  // the labels show a decimal.
  static double LabelStep(double rawStep, double span, bool& oneDecimal);
  // "12%" or "0.4%": the label text of a value.
  static std::string FormatPercentLabel(double value, bool oneDecimal);
};
