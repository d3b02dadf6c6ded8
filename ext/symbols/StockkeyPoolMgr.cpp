#include "ext/symbols/StockkeyPoolMgr.h"

CStockKey* CStockkeyPoolMgr::GetPoolStockKey(const std::string& id) {
  if (CStockKey* known = FindPoolStockKey(id)) return known;
  auto key = std::make_unique<CStockKey>();
  if (id.empty() || !key->Setup(id, 0, nullptr, std::string(), 1, 0)) return nullptr;
  CStockKey* raw = key.get();
  m_keys[id] = std::move(key);
  return raw;
}

CStockKey* CStockkeyPoolMgr::FindPoolStockKey(const std::string& id) const {
  auto it = m_keys.find(id);
  return it == m_keys.end() ? nullptr : it->second.get();
}

void CStockkeyPoolMgr::AddPoolStockKey(const std::string& id, std::unique_ptr<CStockKey> key) {
  if (key) m_keys[id] = std::move(key);
}
