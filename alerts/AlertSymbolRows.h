#pragma once
// One row per symbol of the alert list, each the symbol's newest record, with an index from the symbol (without
// regard to case) to its row, so that an arriving alert finds its symbol's row without reading every row.

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ext/alerts/ZRSymbolAlertCenterDataItem.h"

class CAlertSymbolRows {
 public:
  using Less = std::function<bool(const ZRAlertRecordPtr&, const ZRAlertRecordPtr&)>;

  size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  const ZRAlertRecordPtr& operator[](size_t row) const { return rows_[row]; }
  std::vector<ZRAlertRecordPtr>::const_iterator begin() const { return rows_.begin(); }
  std::vector<ZRAlertRecordPtr>::const_iterator end() const { return rows_.end(); }

  // The row of a symbol; -1 when it has none.
  int Find(const std::string& symbol) const;
  // Replaces the record of the symbol's row, or inserts a row before the first whose symbol text is greater
  // (case-sensitive), or at the end. The row, and whether it was inserted.
  std::pair<int, bool> Place(const ZRAlertRecordPtr& record);
  // Appends a row for a symbol that has none; false when it has one.
  bool Append(const ZRAlertRecordPtr& record);
  void Clear();
  void Sort(const Less& less);

 private:
  void Reindex();

  std::vector<ZRAlertRecordPtr> rows_;
  std::unordered_map<std::string, size_t> at_;  // upper-case symbol -> row
};
