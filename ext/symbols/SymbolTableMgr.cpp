/*
 * Answers look-ups of a symbol's id, name and attributes from maps the feed fills, and falls back
 * on the quote store for symbols it did not supply. LookUpSymbolGetString and LookUpSymbolGetValue
 * first turn their arguments into one known id through Find, then try the fed values, then the
 * store. m_names doubles as the register of fed symbols: an id in it gets no name, exchange or
 * type attributes from the store.
 */
#include "ext/symbols/SymbolTableMgr.h"

#include <algorithm>
#include <vector>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/Time.h"

void CSymbolTableMgr::AddSymbol(const std::string& id, const std::string& name) { m_names[id] = name; }

void CSymbolTableMgr::SetValue(const std::string& id, int attribute, int value) {
  // Values may arrive before the name: emplace registers the id with an empty name and leaves a
  // name already there unchanged.
  m_names.emplace(id, std::string());
  m_values[{id, attribute}] = value;
}

void CSymbolTableMgr::SetString(const std::string& id, int attribute, const std::string& text) {
  m_names.emplace(id, std::string());
  m_strings[{id, attribute}] = text;
}

void CSymbolTableMgr::SetAuthorizedExch(const std::string& exchange, BOOL authorized) {
  if (authorized)
    m_authorized.insert(exchange);
  else
    m_authorized.erase(exchange);
}

// The last '.' decides, so "A.B.TW" gives "A.B" and "TW". ".TW" has its only dot in front and
// comes back whole, with an empty exchange and FALSE; "2330." returns TRUE with an empty exchange.
BOOL CSymbolTableMgr::GetSymbolAndExchID(const std::string& id, std::string& symbol, std::string& exchange) const {
  const size_t dot = id.rfind('.');
  if (dot == std::string::npos || dot == 0) {
    symbol = id;
    exchange.clear();
    return FALSE;
  }
  symbol = id.substr(0, dot);
  exchange = id.substr(dot + 1);
  return TRUE;
}

std::string CSymbolTableMgr::Find(const std::string& symbol, const std::string& exchange) const {
  const std::string id = exchange.empty() ? symbol : symbol + "." + exchange;
  // An exact id wins before any search by symbol part, so "2330.TW" passed whole as the symbol,
  // with no exchange, is found here if known.
  if (m_names.count(id) || CQuoteStore::IsKnown(id)) return id;
  if (exchange.empty()) {
    // A bare symbol part finds the one symbol whose id starts with it and a '.'.
    std::string found;
    // Returns false only to stop the scan at a second, different id: with both "2330.TW" and
    // "2330.X" known, "2330" is ambiguous and finds nothing. The known == found test lets one id
    // stand in both the table and the store.
    const auto match = [&](const std::string& known) {
      std::string part, exch;
      if (!GetSymbolAndExchID(known, part, exch) || part != symbol || known == found) return true;
      if (!found.empty()) return false;
      found = known;
      return true;
    };
    for (const auto& entry : m_names)
      if (!match(entry.first)) return std::string();
    for (const SymbolRecord& info : CQuoteStore::GetAllSymbolInfos())
      if (!match(info.GetID())) return std::string();
    return found;
  }
  return std::string();
}

int CSymbolTableMgr::LookUpSymbolGetString(int kind, const std::string& symbol, const std::string& exchange,
                                           std::string& out) const {
  const std::string id = Find(symbol, exchange);
  if (id.empty()) return 0;
  if (kind == kSymLookUpID) {
    out = id;
    return 1;
  }
  if (kind == kSymLookUpName) return NameOf(id, out) ? 1 : 0;
  auto it = m_strings.find({id, kind});
  if (it != m_strings.end()) {
    out = it->second;
    return 1;
  }
  // A market symbol's exchange is the last part of its id.
  std::string part, exch;
  if (kind != kSymAttrExchange || m_names.count(id) || !GetSymbolAndExchID(id, part, exch)) return 0;
  out = exch;
  return 1;
}

bool CSymbolTableMgr::NameOf(const std::string& id, std::string& name) const {
  if (auto it = m_names.find(id); it != m_names.end()) {
    name = it->second;
    return true;
  }
  // The store must return exactly one record, so that the name belongs to a single symbol.
  std::vector<SymbolRecord> market;
  if (id.find(',') != std::string::npos || !CQuoteStore::GetSymbolInfos(id, market) || market.size() != 1)
    return false;
  name = market.front().GetName();
  return true;
}

BOOL CSymbolTableMgr::LookUpSymbolGetValue(int attribute, const std::string& symbol, const std::string& exchange,
                                           int* out) const {
  const std::string id = Find(symbol, exchange);
  if (id.empty() || out == nullptr) return FALSE;
  if (auto it = m_values.find({id, attribute}); it != m_values.end()) {
    *out = it->second;
    return TRUE;
  }
  // This stands before the m_names test below, so a fed symbol without a fed limit can still take
  // it from its quote.
  if (attribute == kSymbolFieldLimitDate || attribute == kSymbolFieldLimitUp || attribute == kSymbolFieldLimitDown)
    return DayLimitOf(id, attribute, out);
  // A market symbol the table was not fed answers its type, sub-type, decimals and tick-size rule from its
  // attributes.
  CStockAttr attr;
  if (m_names.count(id) || !CQuoteStore::GetAttr(id, attr)) return FALSE;
  switch (attribute) {
    case kSymbolFieldType: *out = attr.GetSymbolType(); return TRUE;
    case kSymbolFieldSubType: *out = attr.GetSubType(); return TRUE;
    case kSymbolFieldDecimals: *out = attr.GetDecimalPt(); return TRUE;
    case kSymbolFieldSpreadRule: *out = attr.GetSpreadTable(); return TRUE;
    default: return FALSE;
  }
}

BOOL CSymbolTableMgr::DayLimitOf(const std::string& id, int attribute, int* out) {
  // The day's limits stand in the symbol's quote, dated by the quote's time: a symbol whose quote the program
  // holds answers them, one it does not hold has none.
  QuoteValue up;
  QuoteValue down;
  QuoteValue time;
  // All three fields must be present whichever one is asked for, so a limit is not given without a
  // quote time to date it.
  if (!CQuoteStore::GetQuoteField(id, kFieldLimitUp, up) || !CQuoteStore::GetQuoteField(id, kFieldLimitDown, down) ||
      !CQuoteStore::GetQuoteField(id, kFieldQuoteTime, time) || up.number == kMissingInt ||
      down.number == kMissingInt || time.number <= 0 || time.number == kMissingInt)
    return FALSE;
  if (attribute == kSymbolFieldLimitUp) {
    *out = up.number;
  } else if (attribute == kSymbolFieldLimitDown) {
    *out = down.number;
  } else {
    // Month 7 and day 9 add 709 to the year times 10000.
    const CTime day(static_cast<std::time_t>(time.number));
    *out = day.GetYear() * 10000 + day.GetMonth() * 100 + day.GetDay();
  }
  return TRUE;
}

BOOL CSymbolTableMgr::IsAuthorizedExch(const std::string& exchange) const { return m_authorized.count(exchange) > 0; }

std::string CSymbolTableMgr::HandleDefaultExchangeSymbol(const std::string& id) const {
  std::string symbol, exchange;
  // Without the test for an empty default, an id such as "2330." would match it and lose its dot.
  if (!m_defaultExchange.empty() && GetSymbolAndExchID(id, symbol, exchange) && exchange == m_defaultExchange)
    return symbol;
  return id;
}

BOOL CSymbolTableMgr::LookUpNameGetSymbolID(const std::string& name, std::string& id) const {
  // Symbols registered by SetValue or SetString can have empty names, which an empty text would
  // match.
  if (name.empty()) return FALSE;
  for (const auto& [known, knownName] : m_names) {
    if (knownName == name) {
      id = known;
      return TRUE;
    }
  }
  // Then the market's symbols the table was not fed, also in id order.
  std::vector<std::string> market;
  for (const SymbolRecord& info : CQuoteStore::GetAllSymbolInfos())
    if (info.GetName() == name && !m_names.count(info.GetID())) market.push_back(info.GetID());
  if (market.empty()) return FALSE;
  id = *std::min_element(market.begin(), market.end());
  return TRUE;
}
