#pragma once
// Symbol texts, symbol search and exchange rights: display names of symbol IDs, resolving a typed symbol, the
// exchanges the user's login may see, and the edition tests of modules and kinds.

#include <map>
#include <string>

#include "ext/symbols/SymbolRecord.h"
#include "platform/core/WinTypes.h"

class CStockMgr;
class CWnd;

// ---- symbol texts ----
// The symbol's name (with withCode "name(code)"); the ID itself when the symbol is unknown.
std::string GetSymbolDisplayName(const std::string& id, const std::string& exchange, BOOL withCode,
                                 BOOL exchangeRequired);
// The symbol's name as the symbol table gives it; the ID itself when the symbol is unknown or has no name.
std::string GetSymbolNameOrId(const std::string& id);
// "code name" for a symbol of the default exchange, else "ID name".
std::string FormatSymbolRecord(const SymbolRecord& record);
BOOL FormatSymbolInfo(const std::string& id, std::string& text);
// As FormatSymbolInfo, the symbol looked up among the exchanges of the feed's exchange table: FALSE for a
// symbol of an exchange the table does not list.
BOOL FormatListedSymbolInfo(const std::string& id, std::string& text);
// The exchange part of an ID; empty without one.
std::string GetSymbolExchange(const std::string& id);
BOOL IsKnownSymbol(CStockMgr* stockMgr, const std::string& id);

// ---- symbol search ----
// Resolves a typed text ("2330", "2330.TW", "2330 TSMC", a name) to one symbol ID. A text that names no symbol
// or more than one opens the symbol library's search dialog, owned by owner; FALSE when the user cancels it.
BOOL SearchSymbol(CWnd* owner, const std::string& text, std::string& id);
BOOL ResolveSymbolText(CWnd* owner, const std::string& text, std::string& id, std::string& display);
// As ResolveSymbolText with the edit window's own text when text is empty; the edit window then shows the
// display text.
BOOL ResolveSymbolInWindow(CWnd* edit, CWnd* owner, const std::string& text, std::string& id, std::string& display);

// The indicator searches of the symbol library, starting on the current code: the chosen entry's name and code
// (empty when the user cancelled; options also give a number text). FALSE only without a symbol-list manager.
BOOL SearchCommodityIndicator(CWnd* owner, const std::string& current, std::string& name, std::string& code,
                              const std::string& captionA, const std::string& captionB, int infoType);
BOOL SearchFinanceIndicator(CWnd* owner, const std::string& current, std::string& name, std::string& code);
BOOL SearchOptionIndicator(CWnd* owner, const std::string& current, std::string& name, std::string& code,
                           std::string& number);

// ---- exchange rights ----
// Rebuilds the authorised-exchange set from the user value "EXCHAUTH" and the login's item 28 per exchange.
void LoadExchAuthSet();
// Safe from the market-data library's push thread (one lock around the set).
BOOL IsExchAuthorized(int exchange);
// The exchange number of a symbol (0 when unknown or 36 and above).
int GetSymbolExchID(const std::string& id);
// For each exchange of the user's information item 0: its login item 28 as text ("" when 0 or absent).
BOOL LoadExchAuthMap(std::map<std::string, std::string>& map);
// The login's item 28 of a key, as a number (0 for an empty key or a failed call).
int GetLoginInfoIntByKey(const std::string& key, int* value);
BOOL IsExchAuthMatched(int exchange);
// Whether the login's item 28 for the exchange opens its ten-level book: 68 for exchange 8, 69 for exchange 9;
// FALSE for any other exchange or when the item cannot be read.
BOOL IsExchangeLoginCode(int exchange);

// ---- edition tests ----
// FALSE only for module 14 in editions 0 and 4.
BOOL IsModuleEnabled(int module);
// Kinds 1, 2 and 4 with an application; every kind without one.
BOOL IsSupportedKind(int kind);
