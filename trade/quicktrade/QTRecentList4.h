#pragma once
// CQTRecentList4: the products of a quick-trade side bar's button grid, newest first. A product picked in the
// window enters at the front unless it is listed already (then nothing moves), and the oldest goes once the
// list is longer than its limit (5 futures and options, 100 stocks). A list loaded from a symbol list replaces
// it whole, however long. Also the filter the bars' list buttons apply to a comma-separated symbol list.

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "trade/quicktrade/SymbolType4.h"

class CQTRecentList4 {
 public:
  static constexpr std::size_t kFutOptLimit = 5;
  static constexpr std::size_t kStockLimit = 100;

  explicit CQTRecentList4(std::size_t limit) : m_limit(limit) {}

  // TRUE when the product entered the list (the list changed and is to be saved and shown again).
  bool Add(const CSymbolType4& entry);
  // The loaded products, in their order, without a limit.
  void Replace(const std::vector<CSymbolType4>& entries);
  void Clear();

  const std::vector<CSymbolType4>& Entries() const { return m_entries; }
  std::vector<std::string> Symbols() const;
  bool Contains(const std::string& symbol) const { return m_set.count(symbol) != 0; }
  std::size_t Size() const { return m_entries.size(); }

  // The fields of a comma-separated list up to its first empty field whose text after the last '.' (a '.' not
  // at the start) is the suffix, in either case; a field without such a '.' is left out.
  static std::vector<std::string> KeepBySuffix(const std::string& list, const std::string& suffix);

 private:
  std::size_t m_limit;
  std::vector<CSymbolType4> m_entries;
  std::set<std::string> m_set;
};
