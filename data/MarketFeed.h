#pragma once
// Feeds the quote library's store from the market-data service: the symbol universe of every exchange (with
// the symbol table's names and exchange codes and one symbol group per exchange), and each symbol's quote when
// a quote notification for it arrives.
//
// Quote fields written (prices as integers with the symbol's decimals, and their texts):
//   1 ID, 2 name, 3 quote time (seconds since 1970, 0 before the first trade), 6 reference (previous close),
//   7 open, 8 high, 9 low, 48 last, 49 bid, 50 ask, 51 last trade's volume, 52 day volume, 128 lot size, and
//   for warrants and options 207 side ("C"/"P"), 208 underlying ID, 210 strike.
// Each symbol's trading sections (HHMMhhmm, in the order of its trading day) go with its record; the keys' requests
// for database items and information tables are answered from the service (MarketDataService).

#include <string>

#include "ext/symbols/HistDailyStore.h"
#include "ext/symbols/HistStore.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "platform/core/WinTypes.h"

class CKVSymbolListMgr;
class CStockMgr;

// Loads every exchange's symbols (or only those of one exchange) and makes the service the store's source of
// database items and information tables; FALSE when the service gives no exchange.
BOOL LoadMarketSymbols(CStockMgr& mgr, int onlyExchange = 0);
// Forgets the services LoadMarketSymbols made the store's, the history's and the past days' sources, so a store
// used without the market afterwards answers from what it holds.
void ForgetMarketServices();
// Reads the records of changed symbols (comma-separated IDs) again; FALSE when the service knows none of them.
BOOL RefreshMarketSymbols(CStockMgr& mgr, const std::string& joinedIds);
// Writes the symbol's current quote into the store; FALSE when the service has none.
BOOL ApplyMarketQuote(const std::string& id);
// The data service's alert symbols (with their names) into the store, of one exchange or all.
void LoadMarketAlertSymbols(int onlyExchange = 0);
// The alert groups of the alert ids (group types 21 and 102) and their base-attribute records (kind 21).
void AddMarketAlertGroups(CKVSymbolListMgr& lists);
// Appends the alert symbol's new ticks of series 24 and 25 to the store (field 108 the symbol an alert concerns,
// 47 its value); FALSE when the id is no alert symbol of the service.
BOOL ApplyMarketAlertTicks(const std::string& alertId);
// Brings the symbol's tick series (trades, sided trades, trial-match marks, index bases and second view, the Hong
// Kong broker queue) into the store: trades appended from what the store holds, the others replaced; the broker
// names of Hong Kong once. FALSE when the store or the service does not know the symbol.
BOOL ApplyMarketTicks(const std::string& id);
// Puts the data service's values of the day that the keys read as instant values into the store: the opening bid
// and ask of the whole market (type 13) and of the market less two of its parts (kept as 1013); a value the
// service does not have (yet) is removed, so a new day never shows the last one's.
void ApplyMarketInstants(const std::string& id);
// The data service as the pools' quote lists reach it: their subscriptions made, changed and removed there.
PoolQuoteService MarketQuoteService();
// The data service as the keys' requests reach it: a symbol's database items into the store (the price levels of
// kind 2: rows of name and price text) and an information table into the library's lists (kind 2: rows of a
// level's name and description). A kind the service does not keep leaves the store as it is.
QuoteDataService MarketDataService();
// The data service as the keys' history calls reach it: bars of every history frequency (prices at the symbol's
// decimals), analysis series, adjusted data, the served frequencies and the trading date.
HistDataService MarketHistService();
// The data service as the keys' past-day requests reach it: one past trading day's fields and its trades and
// minutes (prices at the symbol's decimals).
CHistDailyStore::Service MarketHistDailyService();
