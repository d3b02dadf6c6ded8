#pragma once
// The exchanges a signal pane may filter by, shared by its settings sheet's filter page and its wizard's filter
// step: one checked entry per listed exchange (Taiwan's listed and over-the-counter markets and Hong Kong's stocks
// and futures each their own entry), item data the exchange's market kind.

#include "ext/symbols/ListID.h"
#include "platform/ui/CheckListBox.h"

class CSignalModeData;
class CWnd;

class CSignalExchangeList {
 public:
  BOOL Create(CWnd* page, UINT id, const CRect& rect);
  // The entries of the listed exchanges, checked as the settings' "ExchID" and market flags say.
  void Load(const CSignalModeData& data);
  // The checked entries into "ExchID" (in list order) and the six market flags.
  void Store(CSignalModeData& data) const;
  bool AnyChecked() const;
  void UncheckAll();

  CCheckListBox& List() { return m_list; }

 private:
  CCheckListBox m_list;
  // The list indexes of the TSE, OTC, HK stock, HK futures and options, Shanghai and Shenzhen entries (-1 absent).
  int m_entryTSE = -1;
  int m_entryOTC = -1;
  int m_entryHKStock = -1;
  int m_entryHKFutOpt = -1;
  int m_entryShanghai = -1;
  int m_entryShenzhen = -1;
};

// The watch list chosen in the symbol-list dialog over the page, starting from `list`: TRUE when one was chosen,
// `list` then holding it as the settings' list id.
BOOL ChooseSignalWatchList(CWnd* page, CSignalModeData& data, CListID& list);
