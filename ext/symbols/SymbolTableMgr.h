#pragma once
// The symbol library's symbol table: integer and text attributes of each symbol by number, the symbol ids and
// names, and the exchanges the login authorises. The stock-data layer (or a test) feeds it; a symbol it was not
// fed is read from the market's symbol store (its id, its name, and its exchange from the id's last part).

#include <map>
#include <set>
#include <string>
#include <utility>

#include "platform/core/WinTypes.h"

// Attribute numbers the program asks for.
constexpr int kSymAttrExchange = 112;  // text: the symbol's exchange code; integer: its exchange number
constexpr int kSymAttrBoard = 109;     // text: a stock's board (below)
// The boards: Taiwan's listed and OTC stocks, the mainland's A and B shares.
constexpr const char* kBoardListed = "T";
constexpr const char* kBoardOtc = "O";
constexpr const char* kBoardAShares = "A";
constexpr const char* kBoardBShares = "B";
constexpr int kSymAttrCategory = 172;  // integer: the symbol's category code
// Look-up kinds of LookUpSymbolGetString.
constexpr int kSymLookUpID = 1;
constexpr int kSymLookUpName = 2;

class CSymbolTableMgr {
 public:
  // The feed's side.
  void AddSymbol(const std::string& id, const std::string& name);
  void SetValue(const std::string& id, int attribute, int value);
  void SetString(const std::string& id, int attribute, const std::string& text);
  void SetAuthorizedExch(const std::string& exchange, BOOL authorized);
  // The login's side: the exchanges the logged-in user is entitled to, in place of those of an earlier login.
  void InitAuthorizedExch(const std::set<std::string>& exchanges) { m_authorized = exchanges; }

  // Splits "symbol.exchange" at the last '.' (not the first character); FALSE without an exchange part.
  BOOL GetSymbolAndExchID(const std::string& id, std::string& symbol, std::string& exchange) const;
  // Kind 1 gives the symbol id, kind 2 its name; any other number is a text attribute. The symbol is found by
  // its id, or by symbol and exchange part. 0 when not found.
  int LookUpSymbolGetString(int kind, const std::string& symbol, const std::string& exchange, std::string& out) const;
  // An integer attribute; FALSE when the symbol or attribute is unknown.
  BOOL LookUpSymbolGetValue(int attribute, const std::string& symbol, const std::string& exchange, int* out) const;
  BOOL IsAuthorizedExch(const std::string& exchange) const;
  // The integer form of LookUpSymbolGetValue.
  BOOL LookUpSymbolGetInt(int attribute, const std::string& symbol, const std::string& exchange, int* out) const {
    return LookUpSymbolGetValue(attribute, symbol, exchange, out);
  }
  // The display code of a symbol: the symbol part alone when its exchange is the default exchange, else the
  // whole text ("2330.TW" gives "2330" with TW the default).
  std::string HandleDefaultExchangeSymbol(const std::string& id) const;
  void SetDefaultExchange(const std::string& exchange) { m_defaultExchange = exchange; }
  const std::string& GetDefaultExchange() const { return m_defaultExchange; }
  // The ID of the first symbol (in ID order) whose name equals the text; FALSE when none.
  BOOL LookUpNameGetSymbolID(const std::string& name, std::string& id) const;

 private:
  std::string Find(const std::string& symbol, const std::string& exchange) const;
  // The day's limit date (YYYYMMDD of the quote's time) or limit prices of a symbol not fed them, from its quote.
  static BOOL DayLimitOf(const std::string& id, int attribute, int* out);
  // The name of a symbol fed to the table, else of the market's symbol; FALSE when neither knows it.
  bool NameOf(const std::string& id, std::string& name) const;

  std::map<std::string, std::string> m_names;
  std::map<std::pair<std::string, int>, int> m_values;
  std::map<std::pair<std::string, int>, std::string> m_strings;
  std::set<std::string> m_authorized;
  std::string m_defaultExchange;
};
