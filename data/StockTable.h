#pragma once
// A map from symbol ID to entry index that answers "which entries hold this symbol" with one look-up; a symbol
// that occurs more than once keeps its first index here and the next ones down a chain of overflow tables.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/WinTypes.h"

class CStockTable {
 public:
  // Empty ID: FALSE. A new ID is stored; the same value again changes nothing; another value goes to the
  // overflow table, made on first need.
  BOOL Add(const std::string& id, int value);
  // The first value of the ID.
  BOOL Lookup(const std::string& id, int& value) const;
  // Appends the ID's values, first this table's, then each overflow table's; TRUE when any held it.
  BOOL AppendValues(const std::string& id, std::vector<int>& values) const;
  void RemoveAll();
  int GetCount() const { return static_cast<int>(m_map.size()); }

 private:
  std::unordered_map<std::string, int> m_map;
  std::unique_ptr<CStockTable> m_overflow;
};
