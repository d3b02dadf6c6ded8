#pragma once
// CSectorIdxInfoGrid: the grid of an index-information view of the sector pane, one row per member of a sector and
// one column per quote field. It is a tick grid whose fonts and colours come from the sector pane's settings; a
// click on a member's name makes it the view's active member and passes it to the linked panes.

#include <string>

#include "tick/TickGrid.h"

class CSectorIdxInfo;
class CSectorModeData;
class CSectorPaneWnd;

class CSectorIdxInfoGrid : public CTickGrid {
 public:
  void SetOwnerPane(CSectorPaneWnd* pane) { m_ownerPane = pane; }
  void SetView(CSectorIdxInfo* view) { m_view = view; }
  CSectorModeData* GetModeData() const;
  void SetShowUpDownSign(BOOL shown) { m_showUpDownSign = shown; }
  // Sets new titles, one per column: FALSE and nothing changed when the counts differ.
  BOOL SetTitles(const std::vector<std::string>& titles);
  // The room a cell's text needs in a column of the field.
  int CalcCellWidth(int field, const std::string& text) override;
  // The display row of a source row, -1 when it is not shown.
  int FindRowOfSource(int sourceRow) const;

  int GetFontHeight() override;
  void DrawHeaderCell(int column, const CRect& rect, CDC& dc) override;
  void DrawCell(int row, int column, const CRect& rect, CDC& dc) override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void OnMemberClick(CPoint point);

  CSectorPaneWnd* m_ownerPane = nullptr;
  CSectorIdxInfo* m_view = nullptr;
  BOOL m_showUpDownSign = TRUE;
};
