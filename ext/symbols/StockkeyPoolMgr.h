#pragma once
// A pane's pool of stock keys of the quote library: one key per symbol ID, made on first request and kept
// until the pool is emptied.

#include <map>
#include <memory>
#include <string>

#include "ext/symbols/StockKey.h"

class CStockkeyPoolMgr {
 public:
  // The pool's key of a symbol, set up on first request; null when the symbol cannot be set up.
  CStockKey* GetPoolStockKey(const std::string& id);
  // The key when the pool already holds it, else null.
  CStockKey* FindPoolStockKey(const std::string& id) const;
  // Puts a key made elsewhere into the pool (replacing one of the same ID).
  void AddPoolStockKey(const std::string& id, std::unique_ptr<CStockKey> key);
  void RemoveAll() { m_keys.clear(); }
  int GetCount() const { return static_cast<int>(m_keys.size()); }

 private:
  std::map<std::string, std::unique_ptr<CStockKey>> m_keys;
};
