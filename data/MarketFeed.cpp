#include "data/MarketFeed.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQDBData.h"
#include "ext/marketdata/HQFixPages.h"
#include "ext/marketdata/HQSymbolFields.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StaticKey.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"
#include "platform/core/Time.h"

namespace {

// The extended attributes a symbol's keys read by number: the quote boards' levels (8), bar row (7) and quote
// column (15), a contract's month (2, 3), a stock's warrant group (16), an option product's underlying (17) and further products (19), and
// whether a stock has related futures (21) and a stock's average volume (4).
// The title of the warrants' group: the stocks that have warrants.
constexpr UINT IDS_FEED_WARRANT_GROUP_TITLE = 47289;
constexpr int kFeedBoardExtAttrs[] = {7,
                                       8,
                                       15,
                                       kExtAttrFuturesMonth,
                                       kExtAttrOptionContract,
                                       kExtAttrWarrantGroup,
                                       kExtAttrOptionUnderlying,
                                       kExtAttrFurtherProducts,
                                       kHqExtAttrFixPage,
                                       kExtAttrPreMarketPeriods,
                                       kExtAttrRelatedFutures,
                                       kExtAttrAverageVolume};

std::map<std::string, int>& Decimals() {
  static std::map<std::string, int> decimals;
  return decimals;
}

// The trading date of each symbol's last quote seen.
std::map<std::string, int>& TradeDates() {
  static std::map<std::string, int> dates;
  return dates;
}

void SetPrice(const std::string& id, int field, double price, int decimals) {
  const double scaled = std::round(price * std::pow(10.0, decimals));
  CQuoteStore::SetField(id, field, static_cast<int>(scaled), StrFormat("%.*f", decimals, price));
}

// A stock's board as the symbol table tells it: Taiwan's listed and OTC boards from the service's sub-exchange;
// a mainland stock is an A share (the service lists no B shares); empty for other symbols.
std::string BoardOf(int exchange, int symbolType, const std::string& subExchange) {
  if (symbolType != HQ_TYPE_STOCK) return std::string();
  if (exchange == HQ_EXCH_TW) return subExchange;
  return exchange == HQ_EXCH_SH || exchange == HQ_EXCH_SZ ? kBoardAShares : std::string();
}

// Puts the service's attribute records of the IDs into the store and the symbol table; the number of records.
int AddSymbols(CStockMgr& mgr, const std::string& joined, const std::map<int, std::string>& codes) {
  HQBaseAttr* attrs = nullptr;
  int attrCount = 0;
  if (joined.empty() || !HQGetBaseAttrs(joined, &attrs, &attrCount, 1)) {
    delete[] attrs;
    return 0;
  }
  CSymbolTableMgr* table = mgr.GetSymbolTableMgr();
  std::vector<std::string> ids;
  for (int i = 0; i < attrCount; ++i) {
    const HQBaseAttr& a = attrs[i];
    const std::string id(a.info.id, strnlen(a.info.id, sizeof(a.info.id)));
    ids.push_back(id);
    const std::string name(a.nameUtf8, strnlen(a.nameUtf8, sizeof(a.nameUtf8)));
    const std::string shortCode(a.info.id2, strnlen(a.info.id2, sizeof(a.info.id2)));
    CStockAttr attr(id, a.info.exchange, a.symbolType, a.subType);
    attr.SetDecimalPt(a.decimals);
    attr.SetSpreadTable(a.spreadTable);
    attr.SetReadID(std::string(a.readId, strnlen(a.readId, sizeof(a.readId))));
    attr.SetSpotID(std::string(a.spotId, strnlen(a.spotId, sizeof(a.spotId))));
    attr.SetSubExchange(std::string(a.subExchange, strnlen(a.subExchange, sizeof(a.subExchange))));
    attr.SetCurrency(std::string(a.currency, strnlen(a.currency, sizeof(a.currency))));
    // Every symbol the service lists has a quote record; a key without a quote header shows no quote fields.
    attr.SetHeaderSize(static_cast<int>(sizeof(HQQuoteRecord)));
    CQuoteStore::AddSymbol(SymbolRecord::Make(a.info.exchange, id, shortCode, name, a.symbolType), attr);
    // The tables that list other symbols' entries read each row symbol's decimals and price grid from here.
    CStaticKey::Register(attr);
    Decimals()[id] = a.decimals;
    std::vector<int> tradeTimes;
    for (const std::int32_t section : a.sessions) {
      if (section <= 0) break;
      tradeTimes.push_back(section);
    }
    CQuoteStore::SetTradeTimes(id, tradeTimes);
    CQuoteStore::SetField(id, kFieldSymbolID, 0, id);
    CQuoteStore::SetField(id, kFieldName, 0, name);
    CQuoteStore::SetField(id, kFieldTradeUnit, a.lotSize);
    if (!CQuoteStore::Find(id)->fields.count(kFieldQuoteTime)) CQuoteStore::SetField(id, kFieldQuoteTime, 0);
    SetPrice(id, kFieldReference, a.prevClose / std::pow(10.0, a.decimals), a.decimals);
    if (table != nullptr) {
      table->AddSymbol(id, name);
      table->SetValue(id, kSymbolFieldType, a.symbolType);
      table->SetValue(id, kSymbolFieldSubType, a.subType);
      table->SetValue(id, kSymbolFieldDecimals, a.decimals);
      table->SetValue(id, kSymbolFieldSpreadRule, a.spreadTable);
      table->SetValue(id, kFieldTradingUnit, a.lotSize);
      const std::string board = BoardOf(a.info.exchange, a.symbolType, attr.GetSubExchange());
      if (!board.empty()) table->SetString(id, kSymAttrBoard, board);
      auto code = codes.find(a.info.exchange);
      if (code != codes.end()) table->SetString(id, kLookupExchangeCode, code->second);
    }
  }
  delete[] attrs;
  // Warrants and options: the underlying, the strike and the side from the extended attributes.
  HQExtAttr* ext = nullptr;
  int extCount = 0;
  if (HQGetExtendAttr(joined, -1, &ext, &extCount)) {
    for (int i = 0; i < extCount && i < attrCount; ++i) {
      const std::string text(ext[i].text, strnlen(ext[i].text, sizeof(ext[i].text)));
      if (text.find("K=") == std::string::npos) continue;
      const std::string id = ids[i];
      const std::string side = CStockKey::ParseExtAttr(text, "S");
      CQuoteStore::SetField(id, kFieldUnderlying, 0, CStockKey::ParseExtAttr(text, "U"));
      CQuoteStore::SetField(id, kFieldStrike, std::atoi(CStockKey::ParseExtAttr(text, "K").c_str()),
                            CStockKey::ParseExtAttr(text, "K"));
      CQuoteStore::SetField(id, kFieldCallPut, 0, side);
      const std::string expiry = CStockKey::ParseExtAttr(text, "E");
      if (expiry != "--" && !expiry.empty()) CQuoteStore::SetField(id, kFieldExpiry, std::atoi(expiry.c_str()));
    }
  }
  delete[] ext;
  // The related symbols ("V1") and the units issued ("SV") become the keys' extended attribute and stock value.
  ext = nullptr;
  extCount = 0;
  if (HQGetExtendAttr(joined, kHqExtAttrRelated, &ext, &extCount)) {
    for (int i = 0; i < extCount && i < attrCount; ++i) {
      const std::string text(ext[i].text, strnlen(ext[i].text, sizeof(ext[i].text)));
      if (text.empty()) continue;
      const std::string units = CStockKey::ParseExtAttr(text, "SV");
      CQuoteStore::SetExtAttr(ids[i], text, units == "--" ? 0.0 : std::atof(units.c_str()));
    }
  }
  delete[] ext;
  // The numbered attributes the quote boards read by number (levels shown, bar row, quote column).
  for (const int number : kFeedBoardExtAttrs) {
    ext = nullptr;
    extCount = 0;
    if (!HQGetExtendAttr(joined, number, &ext, &extCount)) continue;
    for (int i = 0; i < extCount && i < attrCount; ++i) {
      const std::string text(ext[i].text, strnlen(ext[i].text, sizeof(ext[i].text)));
      if (!text.empty()) CQuoteStore::SetExtendAttr(ids[i], number, text);
    }
    delete[] ext;
  }
  // The fixed pages' entries, each under its own code.
  HQExtAttr* entries = nullptr;
  int* owners = nullptr;
  int entryCount = 0;
  if (HQGetFixPageEntries(joined, &entries, &owners, &entryCount)) {
    for (int i = 0; i < entryCount; ++i) {
      if (owners[i] < 0 || owners[i] >= static_cast<int>(ids.size())) continue;
      const std::string text(entries[i].text, strnlen(entries[i].text, sizeof(entries[i].text)));
      CQuoteStore::SetExtendAttr(ids[static_cast<size_t>(owners[i])], entries[i].kind, text);
    }
  }
  delete[] entries;
  delete[] owners;
  return attrCount;
}

std::map<int, std::string> ExchangeCodes(const HQExchange* exchanges, int count) {
  std::map<int, std::string> codes;
  for (int e = 0; e < count; ++e)
    codes[exchanges[e].id] = std::string(exchanges[e].code, strnlen(exchanges[e].code, sizeof(exchanges[e].code)));
  return codes;
}

// The warrant groups the stocks name ("V1=group.sub" of attribute 16): each holds the warrants whose related
// symbol ("V1" of attribute 12) is that stock, in the exchange's order.
void AddWarrantGroups(CKVSymbolListMgr& lists, const std::vector<std::string>& ids, const std::string& joined) {
  auto readAttr = [&](int kind, const std::function<void(const std::string& id, const std::string& v1)>& take) {
    HQExtAttr* ext = nullptr;
    int count = 0;
    if (HQGetExtendAttr(joined, kind, &ext, &count)) {
      for (int i = 0; i < count && i < static_cast<int>(ids.size()); ++i) {
        const std::string text(ext[i].text, strnlen(ext[i].text, sizeof(ext[i].text)));
        const std::string v1 = text.empty() ? std::string() : CStockKey::ParseExtAttr(text, "V1");
        if (!v1.empty() && v1 != "--") take(ids[static_cast<size_t>(i)], v1);
      }
    }
    delete[] ext;
  };
  std::map<std::string, std::string> groupOf;
  readAttr(kExtAttrWarrantGroup, [&](const std::string& id, const std::string& v1) { groupOf[id] = v1; });
  if (groupOf.empty()) return;
  std::map<std::string, std::vector<std::string>> warrantsOf;
  readAttr(kHqExtAttrRelated, [&](const std::string& id, const std::string& v1) {
    if (groupOf.count(v1) != 0) warrantsOf[v1].push_back(id);
  });
  for (const auto& [stock, group] : groupOf) {
    const size_t dot = group.find('.');
    if (dot == std::string::npos) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "AddWarrantGroups: %s names no sub-group (%s)", stock.c_str(), group.c_str());
      continue;
    }
    const std::string top = group.substr(0, dot);
    const std::string sub = group.substr(dot + 1);
    lists.AddGroup(kGroupNormal, top, sub, warrantsOf[stock]);
    // A person reads the stock behind a warrant group by its code and name.
    SymbolRecord record;
    if (lists.GetSymbolInfo(stock, record) && !record.GetName().empty())
      lists.SetSubGroupTitle(kGroupNormal, top, sub, sub + " " + record.GetName());
    const std::string title = LoadString(IDS_FEED_WARRANT_GROUP_TITLE);
    if (!title.empty()) lists.SetGroupTitle(kGroupNormal, top, title);
  }
}

}  // namespace

BOOL RefreshMarketSymbols(CStockMgr& mgr, const std::string& joinedIds) {
  HQExchange* exchanges = nullptr;
  int exchangeCount = 0;
  HQGetExch(&exchanges, &exchangeCount, 1);
  const int added = AddSymbols(mgr, joinedIds, ExchangeCodes(exchanges, exchangeCount));
  delete[] exchanges;
  return added > 0;
}

namespace {

// The markets whose bid and ask statistics the service keeps: one sub-group each in the statistics group, the
// market last in it, named by the market's code.
void AddStatisticsGroups(CKVSymbolListMgr& lists) {
  for (const char* id : kFeedStatisticsMarkets) {
    if (!CQuoteStore::IsKnown(id)) continue;
    const std::string market(id);
    lists.AddGroup(kFeedStatisticsGroupType, kFeedStatisticsGroupName, market.substr(0, market.find('.')), {market});
  }
}

// The option products by category (type 5): one sub-group per product, named and listing by its symbol, read
// by its display name. Hidden products are kept: the windows that list products leave them out by the table.
void AddOptionProductGroups(CKVSymbolListMgr& lists) {
  HQTextRows rows;
  if (!HQGetInfoData(kInfoOptionProducts, &rows)) return;
  for (const std::vector<std::string>& row : rows) {
    if (row.size() <= kFeedProductSymbol || row[kFeedProductCategory].empty() || row[kFeedProductSymbol].empty()) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "AddOptionProductGroups: a product row of %zu texts is left out",
                row.size());
      continue;
    }
    const std::string& category = row[kFeedProductCategory];
    const std::string& symbol = row[kFeedProductSymbol];
    lists.AddGroup(kGroupOptionProduct, category, symbol, {symbol});
    if (!row[kFeedProductName].empty())
      lists.SetSubGroupTitle(kGroupOptionProduct, category, symbol, row[kFeedProductName]);
  }
}

// The market's groups of list kind 1 (the futures market "G01010" with its near-month futures and the index
// options of the near month): each sub-group lists its symbols in the service's order.
void AddMarketGroups(CKVSymbolListMgr& lists) {
  HQTextRows rows;
  if (!HQGetInfoData(kFeedMarketGroupsKind, &rows)) return;
  for (const std::vector<std::string>& row : rows) {
    if (row.size() <= kFeedGroupSymbols || row[kFeedGroupName].empty() || row[kFeedSubGroupName].empty()) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "AddMarketGroups: a group row of %zu texts is left out", row.size());
      continue;
    }
    std::vector<std::string> ids;
    // Only what the universe lists: a group never names a symbol the table cannot answer.
    for (std::string& id : SplitSkipEmpty(row[kFeedGroupSymbols], ','))
      if (CQuoteStore::IsKnown(id)) ids.push_back(std::move(id));
    // A load of one other exchange leaves the groups of the futures market as they stand.
    if (ids.empty()) continue;
    lists.AddGroup(kGroupNormal, row[kFeedGroupName], row[kFeedSubGroupName], ids);
    if (!row[kFeedGroupTitle].empty()) lists.SetGroupTitle(kGroupNormal, row[kFeedGroupName], row[kFeedGroupTitle]);
    if (!row[kFeedSubGroupTitle].empty())
      lists.SetSubGroupTitle(kGroupNormal, row[kFeedGroupName], row[kFeedSubGroupName], row[kFeedSubGroupTitle]);
  }
}

}  // namespace

BOOL LoadMarketSymbols(CStockMgr& mgr, int onlyExchange) {
  HQExchange* exchanges = nullptr;
  int exchangeCount = 0;
  if (!HQGetExch(&exchanges, &exchangeCount, 1) || exchangeCount == 0) {
    delete[] exchanges;
    return FALSE;
  }
  CKVSymbolListMgr* lists = mgr.GetSymbolListMgr();
  const std::map<int, std::string> codes = ExchangeCodes(exchanges, exchangeCount);
  // The exchange table the pages read (their markets, in the service's order), each text read within its field.
  std::vector<CExchInfo> table;
  for (int e = 0; e < exchangeCount; ++e)
    table.push_back({exchanges[e].id, std::string(exchanges[e].code, strnlen(exchanges[e].code, sizeof(exchanges[e].code))),
                     HQExchangeName(exchanges[e]), exchanges[e].listed != 0 ? 1 : 0});
  if (onlyExchange == 0) CStockKey::SetExchInfo(table);
  for (int e = 0; e < exchangeCount; ++e) {
    if (onlyExchange != 0 && exchanges[e].id != onlyExchange) continue;
    const std::string code(exchanges[e].code, strnlen(exchanges[e].code, sizeof(exchanges[e].code)));
    SymbolInfo* records = nullptr;
    int count = 0;
    if (!HQGetExchSymbols(exchanges[e].id, &records, &count)) continue;
    std::vector<std::string> ids;
    std::string joined;
    for (int i = 0; i < count; ++i) {
      ids.emplace_back(records[i].id, strnlen(records[i].id, sizeof(records[i].id)));
      joined += (joined.empty() ? "" : ",") + ids.back();
    }
    delete[] records;
    AddSymbols(mgr, joined, codes);
    if (lists != nullptr) {
      lists->AddGroup(kGroupNormal, code, code, ids);
      // A person reads an exchange's group by the exchange's name, not its code.
      const std::string name(exchanges[e].name, strnlen(exchanges[e].name, sizeof(exchanges[e].name)));
      if (!name.empty()) {
        lists->SetGroupTitle(kGroupNormal, code, name);
        lists->SetSubGroupTitle(kGroupNormal, code, code, name);
      }
      AddWarrantGroups(*lists, ids, joined);
    }
  }
  delete[] exchanges;
  if (lists != nullptr) {
    AddStatisticsGroups(*lists);
    AddOptionProductGroups(*lists);
    AddMarketGroups(*lists);
    AddMarketAlertGroups(*lists);
  }
  LoadMarketAlertSymbols(onlyExchange);
  CQuoteStore::SetDataService(MarketDataService());
  CHistStore::SetService(MarketHistService());
  CHistDailyStore::SetService(MarketHistDailyService());
  return TRUE;
}

void ForgetMarketServices() {
  CQuoteStore::SetDataService({});
  CHistStore::SetService({});
  CHistDailyStore::SetService({});
}

namespace {

// The fields the single-symbol windows read beyond the plain quote: prices at the symbol's decimals, ratios in
// 1/10000 shown as percentages, times and valuation ratios in the texts the service gives, the rest as they
// stand; a value the symbol lacks yet is missing ("--").
void ApplySymbolFields(const std::string& id, int decimals) {
  std::vector<HQFieldValue> fields;
  if (!HQGetSymbolFields(id, &fields)) return;
  for (const HQFieldValue& v : fields) {
    if (v.missing)
      CQuoteStore::SetField(id, v.field, kMissingInt, "--");
    else if (v.price)
      SetPrice(id, v.field, v.value, decimals);
    else if (v.ratio)
      CQuoteStore::SetField(id, v.field, static_cast<int>(v.value), StrFormat("%.2f%%", v.value / 100));
    else if (!v.text.empty())
      CQuoteStore::SetField(id, v.field, static_cast<int>(v.value), v.text);
    else
      CQuoteStore::SetField(id, v.field, static_cast<int>(v.value));
  }
}

}  // namespace

BOOL ApplyMarketQuote(const std::string& id) {
  if (ApplyMarketAlertTicks(id)) return TRUE;
  HQQuoteRecord quote;
  if (!HQGetQuoteRecord(id, &quote)) return FALSE;
  auto known = Decimals().find(id);
  const int decimals = known == Decimals().end() ? 2 : known->second;
  SetPrice(id, kFieldReference, quote.prevClose, decimals);
  SetPrice(id, kFieldOpen, quote.open, decimals);
  SetPrice(id, kFieldHigh, quote.high, decimals);
  SetPrice(id, kFieldLow, quote.low, decimals);
  SetPrice(id, kFieldLast, quote.last, decimals);
  SetPrice(id, kFieldBid, quote.bid, decimals);
  SetPrice(id, kFieldAsk, quote.ask, decimals);
  CQuoteStore::SetField(id, kTickFieldVolume, static_cast<int>(quote.lastVolume));
  CQuoteStore::SetField(id, kFieldTotalVolume, static_cast<int>(quote.volume));
  int seconds = 0;
  if (quote.tickCount > 0 && quote.date > 0) {
    const CTime time(quote.date / 10000, quote.date / 100 % 100, quote.date % 100, quote.time / 10000,
                     quote.time / 100 % 100, quote.time % 100);
    seconds = static_cast<int>(time.GetTime());
  }
  CQuoteStore::SetField(id, kFieldQuoteTime, seconds);
  // A new trading day starts the day's series again, however many entries the new day has by now.
  if (quote.tickCount > 0 && quote.date > 0) {
    int& known = TradeDates()[id];
    if (known != 0 && known != quote.date)
      for (int series : kFeedDaySeries) CQuoteStore::ClearTicks(id, series);
    known = quote.date;
  }
  ApplySymbolFields(id, decimals);
  ApplyMarketTicks(id);
  ApplyMarketInstants(id);
  return TRUE;
}

PoolQuoteService MarketQuoteService() {
  PoolQuoteService service;
  service.subscribe = [](const std::string& ids) { return HQAddQuote(ids, HQ_SUB_QUOTE, 1); };
  service.update = [](int handle, const std::string& ids) { HQUpdateQuote(handle, ids, HQ_SUB_QUOTE, 1); };
  service.unsubscribe = [](int handle) { HQRemoveQuote(handle, HQ_SUB_QUOTE, 1); };
  service.subscribeKey = [](const std::string& id) {
    const int handle = HQAddQuote(id, HQ_SUB_QUOTE | HQ_SUB_TICK, 1);
    // The store let go of the symbol's series with its last key: the symbol's quote and series come again from the
    // service at once, as its next notice would bring them, not with its next trade, which for an index's
    // statistics or a quiet stock can be minutes away.
    if (handle != 0) ApplyMarketQuote(id);
    return handle;
  };
  return service;
}
