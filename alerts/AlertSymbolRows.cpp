#include "alerts/AlertSymbolRows.h"

#include <algorithm>

#include "platform/core/TextCompare.h"

int CAlertSymbolRows::Find(const std::string& symbol) const {
  const auto it = at_.find(Upper(symbol));
  return it == at_.end() ? -1 : static_cast<int>(it->second);
}

std::pair<int, bool> CAlertSymbolRows::Place(const ZRAlertRecordPtr& record) {
  const std::string key = Upper(record->symbolId);
  if (const auto it = at_.find(key); it != at_.end()) {
    rows_[it->second] = record;
    return {static_cast<int>(it->second), false};
  }
  const auto at = std::find_if(rows_.begin(), rows_.end(),
                               [&record](const ZRAlertRecordPtr& row) { return row->symbolId > record->symbolId; });
  const size_t row = static_cast<size_t>(at - rows_.begin());
  rows_.insert(at, record);
  // The rows below moved down by one; a new symbol is rare beside the alerts of symbols already listed.
  for (auto& [symbol, position] : at_)
    if (position >= row) ++position;
  at_.emplace(key, row);
  return {static_cast<int>(row), true};
}

bool CAlertSymbolRows::Append(const ZRAlertRecordPtr& record) {
  if (!at_.emplace(Upper(record->symbolId), rows_.size()).second) return false;
  rows_.push_back(record);
  return true;
}

void CAlertSymbolRows::Clear() {
  rows_.clear();
  at_.clear();
}

void CAlertSymbolRows::Sort(const Less& less) {
  std::stable_sort(rows_.begin(), rows_.end(), less);
  Reindex();
}

void CAlertSymbolRows::Reindex() {
  at_.clear();
  for (size_t row = 0; row < rows_.size(); ++row) at_.emplace(Upper(rows_[row]->symbolId), row);
}
