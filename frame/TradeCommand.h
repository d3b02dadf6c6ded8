#pragma once
// A trade-window command string, as other windows and the trade library send it to a main frame: fields
// separated by ':' (empty fields kept) naming what to show, the trade service and where. "M:<tsid>:<id>,<tab>"
// shows a group document's tab; "Q:<tsid>:<deal kind>[:<sub-kind>[:<symbol>[:<flags>]]]" (quote order) and
// "F:..." (order form) show the view of a deal kind's group that the flags ask for.

#include <string>
#include <vector>

class CTradeCommand {
 public:
  enum Kind { kNone = 0, kQuoteOrder, kOrderForm, kDirectView };
  // The view kinds of a group (the group's QueryView, MatchView, OrderView and PreOrderView locations).
  static constexpr int kViewQuery = 0;
  static constexpr int kViewMatch = 1;
  static constexpr int kViewOrder = 2;
  static constexpr int kViewPreOrder = 3;

  // Reads the text; Kind() is kNone for fewer than three fields or another letter.
  explicit CTradeCommand(const std::string& text);

  // The text split at every ':', empty fields kept; nothing for an empty text.
  static std::vector<std::string> SplitFields(const std::string& text);
  // The view kind the flag number asks for (its low 8 bits): 2 pre-order, else 4 match, else 1 query, else
  // the order view.
  static int ViewKindOfFlags(int flags);

  Kind GetKind() const { return m_kind; }
  const std::string& GetTSID() const { return m_tsid; }
  // Direct view: the group index and tab (-1 when the field has fewer than two parts).
  int GetGroup() const { return m_group; }
  int GetTab() const { return m_tab; }
  // Quote order and order form: the group to try first, the one to try when it has no such view (-1: none),
  // the deal kind, the symbol text (empty: none) and the view kind.
  int GetFallbackGroup() const { return m_fallbackGroup; }
  int GetDealKind() const { return m_dealKind; }
  const std::string& GetSymbol() const { return m_symbol; }
  int GetViewKind() const { return m_viewKind; }

 private:
  void ReadOrderFields(const std::vector<std::string>& fields);

  Kind m_kind = kNone;
  std::string m_tsid;
  int m_group = -1;
  int m_tab = -1;
  int m_fallbackGroup = -1;
  int m_dealKind = 0;
  std::string m_symbol;
  int m_viewKind = kViewOrder;
};
