#pragma once
// The live quotes and ticks a web page reads through its script bridge: one live quote list per page and a
// pool of the symbols whose ticks it reads, with the page's requests in JSON or plain text and the answers
// built from the keys' field texts. Every subscription ends with the page (Release).

#include <map>
#include <string>
#include <vector>

#include "ext/symbols/StockkeyPoolMgr.h"
#include "platform/core/WinTypes.h"

class CHtmlPageQuotes {
 public:
  CHtmlPageQuotes() = default;
  ~CHtmlPageQuotes();
  CHtmlPageQuotes(const CHtmlPageQuotes&) = delete;
  CHtmlPageQuotes& operator=(const CHtmlPageQuotes&) = delete;

  // ---- the live quote list ----
  // Starts the page's list of the ids (comma-joined), or replaces the symbols of the one it has.
  BOOL SubscribeQuoteList(const std::string& ids);
  // Ends the list (its ids and handle forgotten).
  void EndQuoteList();
  BOOL HasQuoteList() const { return m_hQuoteList != 0 ? TRUE : FALSE; }
  const std::string& GetQuoteListText() const { return m_quoteListText; }

  // ---- ticks ----
  // Adds a symbol whose ticks of the frequencies the page reads; FALSE for a symbol it reads already or one the
  // quote store does not know (which the page may then ask again).
  BOOL SubscribeTicks(const std::string& symbol, const std::vector<int>& frequencies);
  // The same with the frequencies as decimal numbers joined by ",".
  BOOL SubscribeTick(const std::string& symbol, const std::string& tickIds);
  void UnsubscribeTick(const std::string& symbol);
  BOOL HasTickSymbol(const std::string& symbol) const { return m_tickMap.count(symbol) != 0 ? TRUE : FALSE; }

  // Ends the quote list and the tick pool.
  void Release();

  // ---- answers ----
  // One object of the ids the list holds, in the given order, each an array of the fields' texts; "failed"
  // when none of the ids is in the list.
  std::string FormatQuoteJson(const std::vector<std::string>& ids, const std::vector<int>& fields) const;
  // An array of one-member objects, the tick index as the name and the fields' texts ("--" for a missing
  // value) as the array, for the ticks from start, count of them, up to the ticks the key holds; "failed"
  // for a symbol whose ticks the page does not read.
  std::string FormatTickJson(const std::string& symbol, int tickId, int start, int count,
                             const std::vector<int>& fields) const;

  // The page's requests: JSON texts (comments allowed) and plain texts, as the bridge carries them.
  BOOL SubscribeQuotesJson(const std::string& json);
  BOOL SubscribeTickJson(const std::string& json);
  // out is left as it was when the answer is FALSE.
  BOOL ReadQuoteJson(const std::string& json, std::string& out) const;
  BOOL ReadTickJson(const std::string& json, std::string& out) const;
  BOOL ReadQuoteText(const std::string& ids, const std::string& fields, std::string& out) const;
  BOOL ReadTickText(const std::string& symbol, const std::string& fields, const std::string& tickInfo,
                    std::string& out) const;

  CStockkeyPoolMgr& QuotePool() { return m_quotePool; }
  CStockkeyPoolMgr& TickPool() { return m_tickPool; }

 private:
  CStockkeyPoolMgr m_quotePool;
  int m_hQuoteList = 0;
  std::string m_quoteListText;
  CStockkeyPoolMgr m_tickPool;
  std::map<std::string, std::string> m_tickMap;  // symbol to its serial number, as decimal text
};
