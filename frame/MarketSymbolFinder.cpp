#include "frame/MarketSymbolFinder.h"

#include <strings.h>

#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/KVSymbolListMgr.h"

namespace {

// Takes over an array the library handed out and gives the ids of its records (of the wanted code only, when
// one is given).
std::vector<std::string> TakeIds(SymbolInfo* records, int count, const std::string* code = nullptr) {
  std::vector<std::string> ids;
  for (int i = 0; records != nullptr && i < count; ++i) {
    // The record fields are fixed-size and may fill their whole width: never read past them.
    const std::string id(records[i].id, strnlen(records[i].id, sizeof records[i].id));
    const std::string own(records[i].id2, strnlen(records[i].id2, sizeof records[i].id2));
    if (code != nullptr && strcasecmp(own.c_str(), code->c_str()) != 0) continue;
    if (!id.empty()) ids.push_back(id);
  }
  delete[] records;
  return ids;
}

}  // namespace

std::vector<std::string> CMarketSymbolFinder::MapExchangeCode(const std::string& code) {
  if (code.empty()) return {};
  SymbolInfo* records = nullptr;
  int count = 0;
  if (!HQFindSymbol(code, &records, &count, 0, 0, -1)) return TakeIds(records, 0);
  return TakeIds(records, count, &code);
}

std::vector<std::string> CMarketSymbolFinder::GetSymbolInfos(const std::string& id) {
  // One id: a comma would make it a list.
  if (id.empty() || id.find(',') != std::string::npos) return {};
  SymbolInfo* records = nullptr;
  int count = 0;
  if (!HQGetSymbolInfos(id, &records, &count)) return TakeIds(records, 0);
  return TakeIds(records, count);
}

std::vector<std::string> CMarketSymbolFinder::FindSymbol(const std::string& text, int maximum) {
  SymbolInfo* records = nullptr;
  int count = 0;
  if (!HQFindSymbol(text, &records, &count, 0, 0, maximum)) return TakeIds(records, 0);
  return TakeIds(records, count);
}

std::vector<std::string> CMarketSymbolFinder::FindSymbolIn(const std::string& text, int exchange, int maximum) {
  SymbolInfo* records = nullptr;
  int count = 0;
  if (!HQFindSymbol2(text, std::to_string(exchange), &records, &count, 0, 0, maximum)) return TakeIds(records, 0);
  return TakeIds(records, count);
}

std::vector<int> CMarketSymbolFinder::GetDefExchOrder() {
  std::vector<int> order;
  if (m_listMgr == nullptr) return order;
  for (UINT exchange : m_listMgr->GetDefExchOrder()) order.push_back(static_cast<int>(exchange));
  return order;
}
