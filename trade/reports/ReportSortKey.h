#pragma once
// The keys a trade report sorts its rows by: a tagged value compared first by its tag, then by its value, so
// every integer key of a column (a market-price code) sorts before every price of it. Tag 0 is a time in
// seconds (0: no key, which sorts as one block), 1 a text, 3 a 32-bit integer, 4 a double; tag 2 is never
// made.

#include <cstdint>
#include <string>
#include <tuple>
#include <variant>

using ReportSortKey = std::variant<std::int64_t, std::string, std::monostate, std::int32_t, double>;

inline ReportSortKey ReportTimeKey(std::int64_t seconds) { return ReportSortKey(std::in_place_index<0>, seconds); }
inline ReportSortKey ReportTextKey(std::string text) { return ReportSortKey(std::in_place_index<1>, std::move(text)); }
inline ReportSortKey ReportIntKey(std::int32_t value) { return ReportSortKey(std::in_place_index<3>, value); }
inline ReportSortKey ReportDoubleKey(double value) { return ReportSortKey(std::in_place_index<4>, value); }
// A column without a key: the empty time.
inline ReportSortKey ReportNoKey() { return ReportTimeKey(0); }

// One row of a sorted report: the record behind it and its two keys, compared first keys first.
struct ReportSortEntry {
  int record = 0;
  ReportSortKey first = ReportNoKey();
  ReportSortKey second = ReportNoKey();

  friend bool operator<(const ReportSortEntry& a, const ReportSortEntry& b) {
    return std::tie(a.first, a.second) < std::tie(b.first, b.second);
  }
};
