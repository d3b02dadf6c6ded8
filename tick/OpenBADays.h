#pragma once
// COpenBADays: the days the tick pane's opening bid/ask chart plots, without the window: the opening bid and ask
// values of the last trading days (the quote library's daily data of type 13) and today's, the days a plot's
// width shows, the two panels' readable ranges and divisions and the mapping of a day and a value to pixels.

#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CStockKey;

struct OpenBADayRecord {
  int date = 0;  // YYYYMMDD
  int value1 = 0;
  int value2 = 0;
  int difference = 0;  // from the untruncated values
  bool operator==(const OpenBADayRecord&) const = default;
};

class COpenBADays {
 public:
  static constexpr int kDataType = 13;
  static constexpr int kFrequency = 8;
  static constexpr int kMostDays = 100;
  static constexpr int kColumnWidth = 12;
  // The value the data service gives for a day it has no value of.
  static constexpr double kMissingValue = -2147483648.0;

  // The next readable ceiling of a value: 16 for 0, 12 for 5, 10 for 9, 20 for 10, 200 for 123. A value that is
  // not positive has no such ceiling by doubling: it gives what 0 gives.
  static int NiceCeiling(double x);
  // The value grid's divisions for a panel's height: 1, 2, 4 or 5, never more than the range's units.
  static int PickValueDivisions(int height, int fontHeight, int range);
  // The difference grid's divisions: 1, 3, 5 or 7.
  static int PickDiffDivisions(int height, int fontHeight, int range);
  // A panel's y of a value in [low, high] (the bottom when the range is empty) and back.
  static int ValueToY(double value, const CRect& panel, double low, double high);
  static double YToValue(int y, const CRect& panel, double low, double high);

  // ---- the days ----
  // The history the key holds (up to 100 days, oldest first) in place of the days; market "1" or "0".
  BOOL LoadDays(const CStockKey* key, bool secondMarket);
  // Today's values: appended once after a load, then replacing the newest day; TRUE when the days changed.
  BOOL UpdateToday(int date, double first, double second);
  void SetDays(std::vector<OpenBADayRecord> days);
  const std::vector<OpenBADayRecord>& GetDays() const { return m_days; }

  // ---- what a plot of a width shows ----
  static int Capacity(int plotWidth) { return plotWidth / kColumnWidth; }
  int VisibleCount(int plotWidth) const;
  int FirstVisible(int plotWidth) const { return static_cast<int>(m_days.size()) - VisibleCount(plotWidth); }
  // x of a day's column in a panel (lines and markers at x + 3, bars from x to x + 7).
  int DayToX(int day, const CRect& panel, int plotWidth) const;
  // The visible day whose column is nearest the x (the first on ties); -1 without visible days.
  int NearestDay(int x, const CRect& panel, int plotWidth) const;
  // The two panels' ranges over the visible days; FALSE (all four 0) when none is visible.
  BOOL ComputeRanges(int plotWidth);
  int GetUpperLow() const { return m_upperLow; }
  int GetUpperHigh() const { return m_upperHigh; }
  int GetLowerLow() const { return m_lowerLow; }
  int GetLowerHigh() const { return m_lowerHigh; }
  // The lower panel's mapping range for its division count, a third of a division beyond both ends; (0, 0)
  // when the count is below 1 or a division is empty.
  void GetLowerRange(int divisions, int& low, int& high) const;

 private:
  std::vector<OpenBADayRecord> m_days;
  bool m_todayAppended = false;
  int m_upperLow = 0;
  int m_upperHigh = 0;
  int m_lowerLow = 0;
  int m_lowerHigh = 0;
};
