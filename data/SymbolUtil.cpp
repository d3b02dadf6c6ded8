#include "data/SymbolUtil.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <set>
#include <vector>

#include "data/AppHooks.h"
#include "data/DataConstants.h"
#include "config/SysParam.h"
#include "data/StockMgr.h"
#include "ext/login/KvsProxy.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/Wnd.h"
#include "platform/core/TextCompare.h"

namespace {

constexpr int kLoginItemExchNumber = 28;
constexpr int kLoginValueSize = 16;  // 15 usable bytes and the terminating zero
constexpr int kUserInfoExchanges = 0;
constexpr int kUserInfoSize = 1024;
constexpr int kExchangeLimit = 36;
constexpr int kRestrictedExchange = 12;
constexpr int kModuleEditionBound = 14;

struct ExchAuthSet {
  std::mutex mutex;
  std::set<int> exchanges;
};

ExchAuthSet& AuthSet() {
  static ExchAuthSet set;
  return set;
}

std::vector<std::string> SplitSkippingEmpty(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t comma = text.find(',', start);
    std::string token = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (!token.empty()) parts.push_back(std::move(token));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return parts;
}

CSymbolTableMgr* Table() { return g_pStockMgr ? g_pStockMgr->GetSymbolTableMgr() : nullptr; }

}  // namespace

// ---- symbol texts ----

std::string GetSymbolDisplayName(const std::string& id, const std::string& exchange, BOOL withCode,
                                 BOOL exchangeRequired) {
  if (exchange.empty() && exchangeRequired) {
    std::string part;
    if (CSymbolTableMgr* table = Table()) {
      std::string symbol;
      table->GetSymbolAndExchID(id, symbol, part);
    } else {
      const size_t dot = id.find('.');
      if (dot != std::string::npos) part = id.substr(dot + 1);
    }
    if (part.empty()) return id;
  }
  std::string name;
  if (g_pStockMgr == nullptr || !g_pStockMgr->LookUpSymbolGetString(kSymLookUpName, id, exchange, name)) return id;
  if (!withCode) return name;
  const std::string code = g_pStockMgr->HandleDefaultExchangeSymbol(id);
  if (!name.empty()) return StrFormat("%s(%s)", name.c_str(), code.c_str());
  if (!code.empty()) return StrFormat("%s(%s)", code.c_str(), code.c_str());
  return std::string();
}

std::string GetSymbolNameOrId(const std::string& id) {
  std::string name;
  if (g_pStockMgr == nullptr || !g_pStockMgr->LookUpSymbolGetString(kSymLookUpName, id, std::string(), name) ||
      name.empty())
    return id;
  return name;
}

std::string FormatSymbolRecord(const SymbolRecord& record) {
  const std::string id = record.GetID();
  CKVSymbolListMgr* lists = g_pStockMgr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  if (lists != nullptr && lists->IsDefaultExchange(record.exchId)) {
    std::string symbol = id, exchange;
    if (CSymbolTableMgr* table = Table()) {
      table->GetSymbolAndExchID(id, symbol, exchange);
    } else {
      const size_t dot = id.rfind('.');
      if (dot != std::string::npos && dot != 0) symbol = id.substr(0, dot);
    }
    return StrFormat("%s %s", symbol.c_str(), record.GetName().c_str());
  }
  return StrFormat("%s %s", id.c_str(), record.GetName().c_str());
}

BOOL FormatSymbolInfo(const std::string& id, std::string& text) {
  CKVSymbolListMgr* lists = g_pStockMgr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  SymbolRecord record;
  if (lists == nullptr || !lists->GetSymbolInfo(id, record)) return FALSE;
  text = FormatSymbolRecord(record);
  return TRUE;
}

BOOL FormatListedSymbolInfo(const std::string& id, std::string& text) {
  CKVSymbolListMgr* lists = g_pStockMgr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  SymbolRecord record;
  if (lists == nullptr || !lists->GetSymbolInfo(id, CStockKey::GetExchInfo(), record)) return FALSE;
  text = FormatSymbolRecord(record);
  return TRUE;
}

std::string GetSymbolExchange(const std::string& id) {
  if (id.empty()) return std::string();
  if (CSymbolTableMgr* table = Table()) {
    std::string symbol, exchange;
    table->GetSymbolAndExchID(id, symbol, exchange);
    return exchange;
  }
  const size_t dot = id.rfind('.');
  return dot == std::string::npos ? std::string() : id.substr(dot + 1);
}

BOOL IsKnownSymbol(CStockMgr* stockMgr, const std::string& id) {
  std::string name;
  return stockMgr != nullptr && !id.empty() && stockMgr->LookUpSymbolGetString(kSymLookUpName, id, "", name);
}

// ---- symbol search ----

BOOL SearchSymbol(CWnd* owner, const std::string& typed, std::string& id) {
  if (g_pStockMgr == nullptr || g_pStockMgr->GetSymbolListMgr() == nullptr) return FALSE;
  const std::string text = TrimWhitespace(typed);
  std::string symbol, exchange, name;
  const size_t blank = text.find(' ');
  if (CSymbolTableMgr* table = Table()) {
    table->GetSymbolAndExchID(text.substr(0, blank), symbol, exchange);
    name = blank != std::string::npos && blank != 0 ? text.substr(blank + 1) : symbol;
  } else {
    const size_t dot = text.find('.');
    if (dot != std::string::npos && dot > 0 && dot < blank) {
      symbol = text.substr(0, dot);
      exchange = text.substr(dot + 1, blank == std::string::npos ? std::string::npos : blank - dot - 1);
      name = blank == std::string::npos ? std::string() : text.substr(blank + 1);
    } else if (blank != std::string::npos && blank > 0) {
      symbol = text.substr(0, blank);
      name = text.substr(blank + 1);
    } else {
      symbol = name = text;
    }
  }
  std::string found;
  bool resolved = false;
  if (!exchange.empty()) {
    resolved = g_pStockMgr->LookUpSymbolGetString(kSymLookUpID, symbol, exchange, found) && !found.empty();
  } else {
    resolved = g_pStockMgr->LookUpSymbolGetString(kSymLookUpID, symbol, "", found) && !found.empty();
    if (!resolved) {
      // The market's symbol search: records whose ID or name matches the text.
      int count = 0;
      for (const SymbolRecord& record : CQuoteStore::GetAllSymbolInfos()) {
        const std::string recordId = record.GetID();
        const std::string recordName = record.GetName();
        const bool match = name.empty() || name == symbol
                               ? EqualsNoCase(recordName, symbol) || EqualsNoCase(recordId, symbol)
                               : EqualsNoCase(recordName, name) && recordId.compare(0, symbol.size(), symbol) == 0;
        if (match) {
          ++count;
          found = recordId;
        }
      }
      resolved = count == 1;
    }
  }
  if (!resolved) {
    // The user chooses among the matches (or types again) in the symbol library's search, the preferred
    // exchanges first.
    CKVSymbolListMgr* lists = g_pStockMgr->GetSymbolListMgr();
    std::vector<UINT> order;
    if (g_pSysParam != nullptr) g_pSysParam->GetUserDefExchOrder(order);
    lists->LoadDefExchOrder(order);
    SymbolRecord chosen;
    if (CKVSymbolListMgr::DoSearchUI(lists, Table(), owner, text, &chosen, 0, nullptr) == 0) return FALSE;
    found = chosen.GetID();
  }
  id = found;
  return TRUE;
}

BOOL SearchCommodityIndicator(CWnd* owner, const std::string& current, std::string& name, std::string& code,
                              const std::string& captionA, const std::string& captionB, int infoType) {
  CKVSymbolListMgr* lists = g_pStockMgr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  if (lists == nullptr) return FALSE;
  lists->DoSearchCommIndi(owner, current, name, code, captionA, captionB, infoType);
  return TRUE;
}

BOOL SearchFinanceIndicator(CWnd* owner, const std::string& current, std::string& name, std::string& code) {
  CKVSymbolListMgr* lists = g_pStockMgr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  if (lists == nullptr) return FALSE;
  lists->DoSearchFinIndi(owner, current, name, code);
  return TRUE;
}

BOOL SearchOptionIndicator(CWnd* owner, const std::string& current, std::string& name, std::string& code,
                           std::string& number) {
  CKVSymbolListMgr* lists = g_pStockMgr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  if (lists == nullptr) return FALSE;
  lists->DoSearchOptionIndi(owner, current, name, code, number);
  return TRUE;
}

BOOL ResolveSymbolText(CWnd* owner, const std::string& text, std::string& id, std::string& display) {
  std::string foundId, foundText;
  if (!SearchSymbol(owner, text, foundId) || !FormatSymbolInfo(foundId, foundText)) return FALSE;
  id = foundId;
  display = foundText;
  return TRUE;
}

BOOL ResolveSymbolInWindow(CWnd* edit, CWnd* owner, const std::string& text, std::string& id, std::string& display) {
  if (edit != nullptr && edit->GetSafeHwnd() == nullptr) return FALSE;
  const std::string typed = text.empty() && edit != nullptr ? edit->GetWindowText() : text;
  if (!ResolveSymbolText(owner, typed, id, display)) return FALSE;
  if (edit != nullptr) edit->SetWindowText(display);
  return TRUE;
}

// ---- exchange rights ----

int GetLoginInfoIntByKey(const std::string& key, int* value) {
  if (key.empty()) return 0;
  char buffer[kLoginValueSize] = {};
  if (!KVSGetLoginInfo(kLoginItemExchNumber, buffer, kLoginValueSize - 1, key.c_str())) return 0;
  const int number = std::atoi(buffer);
  if (value != nullptr) *value = number;
  return number;
}

BOOL IsExchangeLoginCode(int exchange) {
  constexpr int kTenLevelExchangeA = 8, kTenLevelCodeA = 68;
  constexpr int kTenLevelExchangeB = 9, kTenLevelCodeB = 69;
  if (exchange != kTenLevelExchangeA && exchange != kTenLevelExchangeB) return FALSE;
  int value = 0;
  GetLoginInfoIntByKey(StrFormat("%d", exchange), &value);
  return value == (exchange == kTenLevelExchangeA ? kTenLevelCodeA : kTenLevelCodeB) ? TRUE : FALSE;
}

void LoadExchAuthSet() {
  std::set<int> exchanges;
  const DataAppHooks* hooks = GetDataAppHooks();
  const std::string value = hooks && hooks->getUserValue ? hooks->getUserValue("EXCHAUTH") : std::string();
  for (const std::string& token : SplitSkippingEmpty(value)) {
    const int exchange = std::atoi(token.c_str());
    const int item = GetLoginInfoIntByKey(StrFormat("%d", exchange), nullptr);
    // Exchange 12 needs its login item; every other exchange is refused by one.
    if (exchange == kRestrictedExchange ? item != 0 : item == 0) exchanges.insert(exchange);
  }
  std::lock_guard lock(AuthSet().mutex);
  AuthSet().exchanges = std::move(exchanges);
}

BOOL IsExchAuthorized(int exchange) {
  std::lock_guard lock(AuthSet().mutex);
  return AuthSet().exchanges.count(exchange) > 0;
}

int GetSymbolExchID(const std::string& id) {
  std::vector<SymbolRecord> records;
  if (id.empty() || !CQuoteStore::GetSymbolInfos(id, records) || records.empty()) return 0;
  const int exchange = records.front().exchId;
  return exchange < kExchangeLimit ? exchange : 0;
}

BOOL LoadExchAuthMap(std::map<std::string, std::string>& map) {
  char buffer[kUserInfoSize] = {};
  if (!KVSGetUserInfo(kUserInfoExchanges, buffer, kUserInfoSize, "")) return FALSE;
  for (const std::string& token : SplitSkippingEmpty(buffer)) {
    const int item = GetLoginInfoIntByKey(token, nullptr);
    map[token] = item != 0 ? StrFormat("%d", item) : std::string();
  }
  return TRUE;
}

BOOL IsExchAuthMatched(int exchange) {
  if (exchange != 8 && exchange != 9) return FALSE;
  const int item = GetLoginInfoIntByKey(StrFormat("%d", exchange), nullptr);
  return (exchange == 8 && item == 68) || (exchange == 9 && item == 69);
}

// ---- edition tests ----

BOOL IsModuleEnabled(int module) {
  const DataAppHooks* hooks = GetDataAppHooks();
  if (hooks == nullptr || !hooks->getEditionValue || module != kModuleEditionBound) return TRUE;
  const int edition = hooks->getEditionValue();
  return edition != 0 && edition != 4;
}

BOOL IsSupportedKind(int kind) {
  if (GetDataAppHooks() == nullptr) return TRUE;
  return kind == 1 || kind == 2 || kind == 4;
}
