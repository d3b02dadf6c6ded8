#pragma once
// One background symbol search of a symbol box: run on the thread pool, it asks the symbol finder for the ids
// matching the typed text and posts them to the box's edit window as WM_SYMBOL_SEARCH_RESULT.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CSymbolTableMgr;
class ISymbolFinder;

// The answer of a search: the searched text and the matching symbol ids. The receiver of the message owns it.
class CSearchResultParam {
 public:
  virtual ~CSearchResultParam() = default;
  std::string text;
  std::vector<std::string> ids;
};

class CSymbolSearchTask {
 public:
  CSymbolSearchTask() = default;
  CSymbolSearchTask(HWND target, const std::string& text, ISymbolFinder* finder, const CSymbolTableMgr* table,
                    int maximum = 0);
  virtual ~CSymbolSearchTask() = default;

  void SetExchangeOrder(const std::string& order) { m_exchangeOrder = order; }
  void SetExchangeFilter(const std::string& filter) { m_exchangeFilter = filter; }
  const std::string& GetText() const { return m_text; }

  // Runs the search and posts the answer to the target (deleted when there is none). FALSE without a finder
  // or a symbol table (nothing posted); TRUE also when a text names an exchange outside the filter (nothing
  // posted either).
  virtual BOOL Run();
  // The search itself; FALSE when nothing is to be posted. Exposed for callers that need the answer in place.
  BOOL Search(std::vector<std::string>& ids);

  // Appends the ids; outside per-exchange mode the whole list is then sorted by symbol part without case;
  // in per-exchange mode at most maximum ids are taken.
  BOOL AddResultIDs(const std::vector<std::string>& records, std::vector<std::string>& target,
                    bool perExchange) const;

 private:
  HWND m_target = nullptr;
  std::string m_text;
  ISymbolFinder* m_finder = nullptr;
  const CSymbolTableMgr* m_table = nullptr;
  int m_maximum = 0;
  std::string m_exchangeOrder;
  std::string m_exchangeFilter;
};

// Sorts symbol ids by their symbol part (before the last '.'), without regard to case; stable.
void SortSymbolIDs(std::vector<std::string>& ids);
// Splits an id into symbol and exchange part with the table, or at the last '.' after the first character.
void SplitSymbolId(const CSymbolTableMgr* table, const std::string& id, std::string& symbol, std::string& exchange);
