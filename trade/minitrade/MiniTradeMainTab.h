#pragma once
// CMiniTradeMainTab: the tab control of the mini trade windows' trade panes. When the user picks another tab,
// the symbol the newly selected pane shows goes to the tab's parent first (code -3, so quote pages that follow
// the trade side show it), then the parent hears of the change (WM_MINITRADE_TAB_CHANGED).

#include "ext/ui/KvtMainTab.h"

class CMiniTradeMainTab : public CKvtMainTab {
 public:
  // The tab shown before the user's last pick.
  int GetShownTab() const { return m_shown; }
  // The parent calls it when told of the user's pick (TCN_SELCHANGE): the pane's symbol and the change go to
  // the parent.
  void OnItemClick();
  // Code changed the selection (tabs removed, a tab chosen for an order): nothing to tell.
  void SyncShownTab() { m_shown = GetCurSel(); }

 private:
  int m_shown = -1;
};
