#include "controls/SymbolSearchTask.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <strings.h>

#include "controls/SymbolBoxIds.h"
#include "controls/SymbolFinder.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "platform/ui/Wnd.h"

namespace {
std::vector<std::string> SplitComma(const std::string& text) {
  std::vector<std::string> tokens;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t comma = text.find(',', start);
    const std::string token = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // A token after the last comma counts only when it is not empty.
    if (comma != std::string::npos || !token.empty()) tokens.push_back(token);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return tokens;
}

std::string SymbolPart(const std::string& id) {
  const size_t dot = id.rfind('.');
  return dot != std::string::npos && dot > 0 ? id.substr(0, dot) : id;
}
}  // namespace

void SortSymbolIDs(std::vector<std::string>& ids) {
  std::stable_sort(ids.begin(), ids.end(), [](const std::string& a, const std::string& b) {
    return strcasecmp(SymbolPart(a).c_str(), SymbolPart(b).c_str()) < 0;
  });
}

void SplitSymbolId(const CSymbolTableMgr* table, const std::string& id, std::string& symbol, std::string& exchange) {
  symbol.clear();
  exchange.clear();
  if (table != nullptr) {
    if (!table->GetSymbolAndExchID(id, symbol, exchange)) {
      symbol = id;
      exchange.clear();
    }
    return;
  }
  const size_t dot = id.rfind('.');
  if (dot != std::string::npos && dot > 0) {
    symbol = id.substr(0, dot);
    exchange = id.substr(dot + 1);
  } else {
    symbol = id;
  }
}

CSymbolSearchTask::CSymbolSearchTask(HWND target, const std::string& text, ISymbolFinder* finder,
                                     const CSymbolTableMgr* table, int maximum)
    : m_target(target), m_text(text), m_finder(finder), m_table(table), m_maximum(maximum) {}

BOOL CSymbolSearchTask::AddResultIDs(const std::vector<std::string>& records, std::vector<std::string>& target,
                                     bool perExchange) const {
  for (size_t i = 0; i < records.size(); ++i) {
    target.push_back(records[i]);
    // Maximum 0 means no limit, so it never stops the list.
    if (perExchange && m_maximum > 0 && static_cast<int>(i) >= m_maximum) break;
  }
  if (!perExchange) SortSymbolIDs(target);
  return TRUE;
}

BOOL CSymbolSearchTask::Search(std::vector<std::string>& result) {
  result.clear();
  if (m_text.rfind('.', 0) == 0) {
    const std::string rest = m_text.substr(1);
    if (!rest.empty()) AddResultIDs(m_finder->MapExchangeCode(rest), result, false);
    return TRUE;
  }
  if (!m_text.empty()) {
    std::string symbol;
    std::string exchange;
    SplitSymbolId(m_table, m_text, symbol, exchange);
    if (!exchange.empty()) {
      if (!m_exchangeFilter.empty()) {
        const auto tokens = SplitComma(m_exchangeFilter);
        const bool listed = std::any_of(tokens.begin(), tokens.end(), [&exchange](const std::string& p) {
          return strcasecmp(p.c_str(), exchange.c_str()) == 0;
        });
        if (!tokens.empty() && !listed) return FALSE;
      }
      std::string id;
      if (m_table->LookUpSymbolGetString(kSymLookUpID, symbol, exchange, id) != 0)
        AddResultIDs(m_finder->GetSymbolInfos(m_text), result, false);
    }
  }
  if (result.empty()) {
    std::vector<int> order;
    if (m_exchangeOrder.empty()) {
      order = m_finder->GetDefExchOrder();
    } else {
      for (const std::string& token : SplitComma(m_exchangeOrder)) order.push_back(std::atoi(token.c_str()));
    }
    const int maximum = m_maximum != 0 ? m_maximum : -1;
    if (!order.empty()) {
      for (int exchange : order) {
        std::vector<std::string> ofExchange;
        AddResultIDs(m_finder->FindSymbolIn(m_text, exchange, maximum), ofExchange, true);
        result.insert(result.end(), ofExchange.begin(), ofExchange.end());
        if (m_maximum != 0 && static_cast<int>(result.size()) >= m_maximum) break;
      }
    } else {
      AddResultIDs(m_finder->FindSymbol(m_text, maximum), result, false);
    }
  }
  return TRUE;
}

BOOL CSymbolSearchTask::Run() {
  if (m_finder == nullptr || m_table == nullptr) return FALSE;
  std::vector<std::string> ids;
  if (!Search(ids)) return TRUE;
  auto param = std::make_unique<CSearchResultParam>();
  param->text = m_text;
  param->ids = std::move(ids);
  // A gone window makes the post fail and the layer frees the answer.
  if (m_target != nullptr) PostOwnedMessage(m_target, WM_SYMBOL_SEARCH_RESULT, std::move(param));
  return TRUE;
}
