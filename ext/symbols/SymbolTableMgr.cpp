#include "ext/symbols/SymbolTableMgr.h"

void CSymbolTableMgr::AddSymbol(const std::string& id, const std::string& name) { m_names[id] = name; }

void CSymbolTableMgr::SetValue(const std::string& id, int attribute, int value) {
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
  if (m_names.count(id)) return id;
  if (exchange.empty()) {
    // A bare symbol part finds the one symbol whose id starts with it and a '.'.
    std::string found;
    for (const auto& [known, name] : m_names) {
      std::string part, exch;
      if (GetSymbolAndExchID(known, part, exch) && part == symbol) {
        if (!found.empty()) return std::string();
        found = known;
      }
    }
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
  if (kind == kSymLookUpName) {
    out = m_names.at(id);
    return 1;
  }
  auto it = m_strings.find({id, kind});
  if (it == m_strings.end()) return 0;
  out = it->second;
  return 1;
}

BOOL CSymbolTableMgr::LookUpSymbolGetValue(int attribute, const std::string& symbol, const std::string& exchange,
                                           int* out) const {
  const std::string id = Find(symbol, exchange);
  auto it = m_values.find({id, attribute});
  if (id.empty() || it == m_values.end() || out == nullptr) return FALSE;
  *out = it->second;
  return TRUE;
}

BOOL CSymbolTableMgr::IsAuthorizedExch(const std::string& exchange) const { return m_authorized.count(exchange) > 0; }

std::string CSymbolTableMgr::HandleDefaultExchangeSymbol(const std::string& id) const {
  std::string symbol, exchange;
  if (!m_defaultExchange.empty() && GetSymbolAndExchID(id, symbol, exchange) && exchange == m_defaultExchange)
    return symbol;
  return id;
}

BOOL CSymbolTableMgr::LookUpNameGetSymbolID(const std::string& name, std::string& id) const {
  if (name.empty()) return FALSE;
  for (const auto& [known, knownName] : m_names) {
    if (knownName == name) {
      id = known;
      return TRUE;
    }
  }
  return FALSE;
}
