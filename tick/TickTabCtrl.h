#pragma once
// CRoraraTabCtrl: the program's horizontal tab strip with a selection mark: while the mark is set the selected
// tab's label has a colour of its own, while it is clear (a child shows a caption instead of its content) every
// label has the ordinary one.
// CTickTabCtrl: the tab strip of a tick pane, one tab per kind the pane offers in its variable place. Every
// question about kinds is answered by the pane, and every selection is carried out by the pane.

#include "platform/ui/TabStrip.h"

class CTickModeData;
class CTickPaneWnd;

class CRoraraTabCtrl : public CMultiDocTabCtrl {
 public:
  CRoraraTabCtrl() : CMultiDocTabCtrl(kHorizontal) {}
  void SetSelectionMark(BOOL mark);
  BOOL GetSelectionMark() const { return m_selectionMark; }
  // The label colours of the selected tab (while the mark is set) and of the others.
  void SetLabelColors(COLORREF selected, COLORREF other);
  LabelColors GetLabelColors(int index, bool active) const override;

 private:
  BOOL m_selectionMark = TRUE;
  COLORREF m_selectedLabel = RGB(255, 255, 255);
  COLORREF m_otherLabel = RGB(192, 192, 192);
};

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
