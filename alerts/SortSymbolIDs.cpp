#include "alerts/SortSymbolIDs.h"

#include <algorithm>
#include <numeric>

#include "data/StockMgr.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "platform/core/TextCompare.h"

namespace {

std::string SymbolPartOf(const std::string& id, const CSymbolTableMgr* table) {
  std::string symbol, exchange;
  if (table != nullptr) {
    if (table->GetSymbolAndExchID(id, symbol, exchange)) return symbol;
    return id;
  }
  const size_t dot = id.rfind('.');
  return dot == std::string::npos || dot == 0 ? id : id.substr(0, dot);
}

}  // namespace

BOOL SortSymbolIDs(const std::vector<std::string>& ids, std::vector<std::string>& out) {
  if (ids.empty()) return FALSE;
  if (ids.size() == 1) {
    out.push_back(ids.front());
    return TRUE;
  }
  const CSymbolTableMgr* table = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolTableMgr() : nullptr;
  std::vector<std::string> keys;
  keys.reserve(ids.size());
  for (const std::string& id : ids) keys.push_back(Upper(SymbolPartOf(id, table)));
  std::vector<size_t> order(ids.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
  for (size_t i : order) out.push_back(ids[i]);
  return TRUE;
}
