/*
 * Finds the contracts the quick trade starts from: it takes a pool reference on each near future
 * the trade pool knows, then scans one option group for an id that holds the at-the-money strike.
 * The futures' references go out to the caller in held, while the one on the strike's price source
 * is given back here. Without the option group the futures are still returned.
 */
#include "trade/quicktrade/QuickTradeProducts.h"

#include "data/StockMgr.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/StockMgr2.h"
#include "trade/quicktrade/QTSideBarFigures4.h"

#include <cstdlib>

namespace {

// The symbol-list groups the products are found in, the near futures offered first, and the option class
// whose price picks the strike.
constexpr const char* kMarketGroup = "G01010";
constexpr const char* kOptionGroup = "G11010110";
constexpr const char* kDefaultFutures[] = {"FITXN*1.TF", "FITE*1.TF", "FITF*1.TF", "FIMTXN*1.TF"};
constexpr const char* kAtTheMoneySource = "TXO00.TF";

// The named group, or the last of the kind when it is missing.
std::string FindOrLast(const std::vector<std::string>& names, const char* wanted) {
  // Each pass overwrites found, so a missing name leaves the last entry and an empty list leaves
  // an empty string.
  std::string found;
  for (const std::string& name : names) {
    found = name;
    if (name == wanted) break;
  }
  return found;
}

std::string AtTheMoneyStrike(CStockMgr2& pool) {
  // The zero stays when the pool has no key or the last price is blank, so a strike text is still
  // formed, from 0.
  std::string priceText = "0";
  if (CStockKey* key = pool.AddPoolStockKey(kAtTheMoneySource, 0)) {
    std::string text;
    key->GetFieldString(kFieldLast, text, 0);
    if (!text.empty()) priceText = text;
    pool.DelPoolStockKey(kAtTheMoneySource);
  }
  return CQTSideBarFigures4::StrikeText(std::atof(priceText.c_str()));
}

}  // namespace

QuickTradeProducts FindQuickTradeProducts() {
  QuickTradeProducts out;
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  CStockMgr2* pool = StockMgr();
  if (lists == nullptr || pool == nullptr) return out;
  std::vector<std::string> markets;
  for (int i = 0; i < lists->GetGroupCount(kGroupNormal); ++i) {
    std::string name;
    if (lists->GetGroupInfo(kGroupNormal, i, name)) markets.push_back(name);
  }
  const std::string market = FindOrLast(markets, kMarketGroup);
  for (const char* futures : kDefaultFutures) {
    CStockKey* key = pool->AddPoolStockKey(futures, 0);
    if (key == nullptr) continue;
    out.held.push_back(futures);
    const std::string& read = key->GetAttr().GetReadID();
    out.futures.push_back(read.empty() ? std::string(futures) : read);
  }
  const std::string option = FindOrLast(lists->GetSubGroups(kGroupNormal, market), kOptionGroup);
  const std::string strike = AtTheMoneyStrike(*pool);
  int handle = 0;
  if (option.empty() || !lists->GetGroupHandle(kGroupNormal, market + "," + option, handle, 0)) return out;
  const int count = lists->GetGroupSymbolCount(handle);
  for (int i = 0; i < count; ++i) {
    SymbolRecord record;
    if (!lists->GetGroupSymbolInfo(handle, i, record)) continue;
    out.option = record.GetID();
    // The option is stored before the test, so the last record read remains when none matches. A
    // strike at position 0 does not count, as an id must have something before it.
    const std::size_t at = out.option.find(strike);
    if (at != std::string::npos && at > 0) break;
  }
  return out;
}
