#pragma once
// What a symbol box does while the user types, without its windows: the drop-down list's items (the matching
// recent symbols, "-", the search results, at most 50 and then ">"), the search started on the thread pool
// when the text changed, the pending searches, and the answer kept only for the text last searched.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/SymbolSearchTask.h"
#include "platform/core/WinTypes.h"

class CSymbolTableMgr;
class ISymbolFinder;

class CSymbolBoxSearch {
 public:
  // The three boxes of the family: the symbol edit tool bar's box (exchange filter, show-recent flag, search
  // exchanges), the main frame's box (searches, no filter), and the plain box (recent symbols only, unsorted).
  enum class Family { Edit, Frame, Plain };

  struct Sources {
    const CSymbolTableMgr* table = nullptr;
    ISymbolFinder* finder = nullptr;
    // The recent symbols, most recent first.
    std::function<std::vector<std::string>()> recentSymbols;
    // The symbol's name (empty when unknown).
    std::function<std::string(const std::string& symbol, const std::string& exchange)> lookupName;
    // Loads the user's exchange order into the symbol-list manager before a search.
    std::function<void()> loadExchangeOrder;
    // Queues work on the thread pool; the default is the program's pool.
    std::function<BOOL(std::function<void()>)> submit;
  };

  CSymbolBoxSearch(Family family, Sources sources);
  ~CSymbolBoxSearch();

  // The window the answers are posted to (the box's edit).
  void SetTarget(HWND target) { m_target = target; }
  void SetShowRecent(BOOL show) { m_showRecent = show != FALSE; }
  void SetExchangeFilter(const std::string& filter) { m_exchangeFilter = filter; }
  void SetSearchExchanges(const std::string& exchanges) { m_searchExchanges = exchanges; }

  // A tick of the 500 ms timer: a search starts when the text differs, ignoring case, from the last one.
  BOOL OnTimerTick(const std::string& editText);
  // Fills the list with the matching recent symbols and queues the search; a text naming an exchange outside
  // the filter starts nothing and leaves the list. FALSE for the plain box, which does not search.
  BOOL StartSearch(const std::string& text);
  void FillRecentMatches(const std::string& text);
  void ShowSearchResults(const std::string& text, const std::vector<std::string>& ids);
  // WM_SYMBOL_SEARCH_RESULT: shows the answer when it is for the last text and not empty; removes the pending
  // search of that text. TRUE when the list changed.
  BOOL OnSearchResult(std::unique_ptr<CSearchResultParam> param);
  // Focus loss of the edit.
  void OnKillFocus();

  const std::vector<std::string>& GetItems() const { return m_items; }
  const std::string& GetHighlight() const { return m_highlight; }
  const std::string& GetLastSearchText() const { return m_lastText; }
  int GetPendingCount() const { return static_cast<int>(m_pending.size()); }

 private:
  std::vector<std::string> RecentMatches(const std::string& text) const;
  bool Passes(const std::string& id, const std::string& typedKey, bool emptyText) const;
  std::string TypedKey(const std::string& text) const;
  bool FilterAllows(const std::string& exchange) const;

  Family m_family;
  Sources m_sources;
  HWND m_target = nullptr;
  bool m_showRecent = true;
  std::string m_exchangeFilter;
  std::string m_searchExchanges;
  std::string m_lastText;
  std::string m_highlight;
  std::vector<std::string> m_items;
  std::vector<std::shared_ptr<CSymbolSearchTask>> m_pending;
};
