#include "data/StockTable.h"

BOOL CStockTable::Add(const std::string& id, int value) {
  if (id.empty()) return FALSE;
  auto [it, inserted] = m_map.emplace(id, value);
  if (inserted || it->second == value) return TRUE;
  if (!m_overflow) m_overflow = std::make_unique<CStockTable>();
  return m_overflow->Add(id, value);
}

BOOL CStockTable::Lookup(const std::string& id, int& value) const {
  auto it = m_map.find(id);
  if (it == m_map.end()) return FALSE;
  value = it->second;
  return TRUE;
}

BOOL CStockTable::AppendValues(const std::string& id, std::vector<int>& values) const {
  BOOL any = FALSE;
  for (const CStockTable* table = this; table != nullptr; table = table->m_overflow.get()) {
    auto it = table->m_map.find(id);
    if (it == table->m_map.end()) continue;
    values.push_back(it->second);
    any = TRUE;
  }
  return any;
}

void CStockTable::RemoveAll() {
  m_map.clear();
  m_overflow.reset();
}
