#pragma once
// One entry of a symbol list: the symbol library's record, an entry value and the entry's own quote key.

#include <memory>

#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolRecord.h"

class CStockInfo {
 public:
  CStockInfo() = default;
  explicit CStockInfo(const SymbolRecord& info, int value = 0) : m_info(info), m_value(value) {}
  virtual ~CStockInfo() = default;

  SymbolRecord m_info;
  int m_value = 0;
  std::unique_ptr<CStockKey> m_key;

  // Deletes the entry's key (null afterwards).
  void ReleaseKey() { m_key.reset(); }
};
