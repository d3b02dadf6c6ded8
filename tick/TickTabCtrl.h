#pragma once
// CTickTabCtrl: the tab strip of a tick pane, one tab per kind the pane offers in its variable place. Every
// question about kinds is answered by the pane, and every selection is carried out by the pane.

#include "controls/RoraraTabCtrl.h"

class CTickModeData;
class CTickPaneWnd;

class CTickTabCtrl : public CRoraraTabCtrl {
 public:
  explicit CTickTabCtrl(CTickPaneWnd* pane) : m_pane(pane) {}

  CTickModeData* GetModeData() const;
  // The pane's number of offered kinds; 19 without a pane.
  int GetTabCount() const;
  BOOL HasTabs() const { return GetTabCount() > 1; }
  int GetKindAtTab(int index) const;
  int FindKindTab(int kind) const;
  int GetDefaultKind() const;
  int GetCurrentKind() const { return m_currentKind; }
  void ShowKind(int kind);
  // A kind without a tab becomes the default kind and is shown; one with a tab is shown unless it is current.
  void SelectKindTab(int& kind);
  // Selects the kind's tab (tab 0's kind when it has none) without telling anyone; FALSE past the tabs.
  BOOL SelectTab(int layout, int kind);
  // One tab per offered kind, labelled with the kind's name; no tabs with one kind or none.
  void RebuildTabs(int layout);
  BOOL Rebuild();
  BOOL SyncSelection();

 private:
  CTickPaneWnd* m_pane;
  int m_currentKind = 3;
};
