/*
 * Builds the list a symbol box offers: matching recent symbols at once, then the hits of a
 * background search. OnTimerTick calls StartSearch when the text has changed; that stores the text
 * in m_lastText, fills m_items and submits a task. The answer has to be handed to OnSearchResult,
 * which rebuilds the list only if it belongs to the latest text. Family::Plain stops at the recent
 * symbols, and only Family::Edit applies the exchange filter.
 */
#include "controls/SymbolBoxSearch.h"

#include <algorithm>
#include <cctype>
#include <strings.h>

#include "controls/SymbolBoxIds.h"
#include "platform/core/TextCompare.h"
#include "util/ThreadPool.h"

CSymbolBoxSearch::CSymbolBoxSearch(Family family, Sources sources) : m_family(family), m_sources(std::move(sources)) {
  if (!m_sources.submit) {
    m_sources.submit = [](std::function<void()> work) {
      CThreadPool* pool = CThreadPool::Get();
      return pool != nullptr ? pool->Submit(std::move(work)) : FALSE;
    };
  }
}

// Pending tasks are shared with the pool's queue, so a box destroyed while a search runs leaves the task alive
// until it finishes; its answer then finds no window and is freed by the window layer.
CSymbolBoxSearch::~CSymbolBoxSearch() = default;

bool CSymbolBoxSearch::FilterAllows(const std::string& exchange) const {
  // An id without an exchange cannot be judged by the filter and passes.
  if (m_family != Family::Edit || m_exchangeFilter.empty() || exchange.empty()) return true;
  return m_exchangeFilter.find(exchange) != std::string::npos;
}

std::string CSymbolBoxSearch::TypedKey(const std::string& text) const {
  if (m_sources.table == nullptr) return std::string();
  std::string symbol;
  std::string exchange;
  SplitSymbolId(m_sources.table, text, symbol, exchange);
  return symbol + exchange;
}

// Symbol and exchange are joined without a separator, just as TypedKey joins them, so the two keys
// compare alike. Outside Family::Plain the name is appended, so typing part of a name also
// matches. Without a table the typed key is empty, and an empty key is found in every text.
bool CSymbolBoxSearch::Passes(const std::string& id, const std::string& typedKey, bool emptyText) const {
  std::string symbol;
  std::string exchange;
  SplitSymbolId(m_sources.table, id, symbol, exchange);
  if (emptyText) return FilterAllows(exchange);
  std::string key;
  if (exchange.empty()) {
    key = id;
  } else {
    if (!FilterAllows(exchange)) return false;
    key = symbol + exchange;
    if (m_family != Family::Plain && m_sources.lookupName) key += m_sources.lookupName(symbol, exchange);
  }
  return Upper(key).find(Upper(typedKey)) != std::string::npos;
}

std::vector<std::string> CSymbolBoxSearch::RecentMatches(const std::string& text) const {
  std::vector<std::string> listed;
  if (!m_sources.recentSymbols) return listed;
  const std::string typedKey = TypedKey(text);
  for (const std::string& recent : m_sources.recentSymbols()) {
    if (recent.empty()) continue;
    if (Passes(recent, typedKey, text.empty())) listed.push_back(recent);
  }
  // Family::Plain keeps the order its source delivers.
  if (m_family != Family::Plain) SortSymbolIDs(listed);
  return listed;
}

void CSymbolBoxSearch::FillRecentMatches(const std::string& text) {
  m_items.clear();
  if (m_family == Family::Edit && !m_showRecent) return;
  m_highlight = text;
  m_items = RecentMatches(text);
}

void CSymbolBoxSearch::ShowSearchResults(const std::string& text, const std::vector<std::string>& ids) {
  m_items.clear();
  m_highlight = text;
  if (m_family != Family::Edit || m_showRecent) m_items = RecentMatches(text);
  if (ids.empty()) return;
  if (!m_items.empty()) m_items.push_back(kSymbolListSeparator);
  const std::string typedKey = TypedKey(text);
  int added = 0;
  for (size_t i = 0; i < ids.size(); ++i) {
    // This test runs before Passes, so any id left after the fiftieth hit adds the ">" row. With
    // 51 matching ids the list shows 50 and ">"; with exactly 50 there is no such row.
    if (added == kSymbolListMaxResults) {
      m_items.push_back(kSymbolListMore);
      break;
    }
    if (Passes(ids[i], typedKey, text.empty())) {
      m_items.push_back(ids[i]);
      ++added;
    }
  }
}

BOOL CSymbolBoxSearch::OnTimerTick(const std::string& editText) {
  if (strcasecmp(editText.c_str(), m_lastText.c_str()) == 0) return FALSE;
  return StartSearch(editText);
}

BOOL CSymbolBoxSearch::StartSearch(const std::string& text) {
  if (m_family == Family::Plain) {
    FillRecentMatches(text);
    return FALSE;
  }
  if (m_family == Family::Edit && !m_exchangeFilter.empty()) {
    std::string symbol;
    std::string exchange;
    SplitSymbolId(m_sources.table, text, symbol, exchange);
    // Leaves before m_lastText is set, so the list and the running search stay as they were.
    if (!exchange.empty() && m_exchangeFilter.find(exchange) == std::string::npos) return TRUE;
  }
  m_lastText = text;
  FillRecentMatches(text);
  if (m_sources.loadExchangeOrder) m_sources.loadExchangeOrder();
  auto task = std::make_shared<CSymbolSearchTask>(m_target, text, m_sources.finder, m_sources.table,
                                                  kSymbolSearchMaximum);
  if (m_family == Family::Edit) {
    task->SetExchangeOrder(m_searchExchanges);
    task->SetExchangeFilter(m_exchangeFilter);
  }
  m_pending.push_back(task);
  m_sources.submit([task] { task->Run(); });
  return TRUE;
}

BOOL CSymbolBoxSearch::OnSearchResult(std::unique_ptr<CSearchResultParam> param) {
  if (!param) return FALSE;
  BOOL changed = FALSE;
  // An answer to an older text does not touch the list, but its task is still removed from
  // m_pending below.
  if (strcasecmp(param->text.c_str(), m_lastText.c_str()) == 0 && !param->ids.empty()) {
    ShowSearchResults(m_lastText, param->ids);
    changed = TRUE;
  }
  auto it = std::find_if(m_pending.begin(), m_pending.end(), [&param](const auto& task) {
    return strcasecmp(task->GetText().c_str(), param->text.c_str()) == 0;
  });
  if (it != m_pending.end()) m_pending.erase(it);
  return changed;
}

void CSymbolBoxSearch::OnKillFocus() {
  if (m_family != Family::Edit) return;
  FillRecentMatches(std::string());
  // With m_lastText empty, the next tick treats any typed text as new, even the one searched
  // before.
  m_lastText.clear();
}
