#pragma once
// The rules of the past-day chart that need no window: the month range of the trading-date request, the
// default day, which days may be shown, and how the title's fields and the quote table's columns fit a width.

#include <map>
#include <string>
#include <vector>

#include "platform/core/Time.h"

class CHistDayRules {
 public:
  // "YYYYMM,YYYYMM": the month eleven months before the clock's month and the clock's month, older first; empty
  // when the older one is at or before the oldest month kept (the newer alone when only that one is).
  static std::string GetMonthRange(const CTime& now);
  // The first day of the range's first month (local midnight); unset when the range is empty.
  static bool GetRangeStart(const std::string& range, CTime& out);
  // The trading dates of the rows of item 47: the first text of each row split at commas, in the order given.
  static std::vector<int> ParseDateRows(const std::vector<std::vector<std::string>>& rows);
  // The reference day (YYYYMMDD) of a quote time (field 3, seconds since 1970): its local date, the clock's date
  // when it is not positive or falls on 1970-01-01.
  static int ReferenceDay(int quoteTime, const CTime& now);
  // The first listed date before the reference day; without one, the day before the reference day.
  static int DefaultDate(const std::vector<int>& dates, int quoteTime, const CTime& now);
  // A date may be shown when it is not positive, the list is empty, or the list holds it.
  static bool IsDateAllowed(int date, const std::vector<int>& dates);
  static int DateOf(const CTime& time);
  static CTime MidnightOf(int yyyymmdd);

  // The title fields that fit from x to right, tried in the order 48, 78, 52, 79, 47 until one does not fit,
  // returned in the order they are drawn: 47, 48, 78, 79, 52. widths: each field's width.
  static std::vector<int> FitTitleFields(int x, int right, const std::map<int, int>& widths);

  struct TableFit {
    int columns = 0;
    int columnWidth = 0;
    int gap = 0;
  };
  // The quote table's columns in a band width: cells of width cell with a gap, at most `columns` of them.
  static TableFit FitTableColumns(int width, int cell, int gap, int columns);

  // A day's volume in shares, as the text of its field (a day of a busy symbol passes 32 bits), divided by the
  // quote's unit field 128 (integer division); false ("--") when the unit is 0 or missing, or the text no number.
  static bool DivideVolume(const std::string& volume, int unit, long long& out);
};
