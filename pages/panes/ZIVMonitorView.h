#pragma once
// CZIVMonitorView: the monitor grid of the time-and-sales pane while no real alert grid is in the terminal: the
// bound list's latest trades in one grid whose leading symbol columns stay and whose other columns scroll under
// the pane's column arrows, in arrival order (SortField 0) or one row per symbol by symbol (1), with the widths
// the user dragged kept in the settings. Its title button opens the trigger-source selection the real grid
// filters its alerts by; the choice is kept in the settings (the trades shown here do not depend on it).

#include <vector>

#include "pages/panes/ZIVTradeView.h"

class CZIVMonitorView : public CZIVTradeView, public IZIVMonitorGrid {
  DECLARE_DYNCREATE(CZIVMonitorView, CZIVTradeView)
  CZIVMonitorView() = default;

  // ---- the view interface, where the monitor grid differs ----
  BOOL CreateView(ZIVPaneWnd* pane, const CRect& view, const CRect& title, int columns) override;
  void BindList(const CListID& id) override;
  void OnFontsChanged() override;
  void OnFontsReset() override { OnFontsChanged(); }

  // ---- the rows in the sort's order ----
  int GetRowCount() override;
  int TradeAt(int position) override;

  // ---- what the pane asks of the monitor grid ----
  CGrid* GetMonitorGrid() override { return GetGrid(0); }
  BOOL ColumnsOverflow() override;
  CRect GetHeaderRect() override;
  void SortBy(int sortField) override;
  void FinishLayout() override;
  void DrawTitleButton(CDC* dc, const CFontRef& font, const CRect& rect) override;
  BOOL SetTitleButtonHover(BOOL hover) override;
  BOOL IsTitleButtonHover() const override { return m_hover; }
  int OnTitleButtonClick() override;
  void OnGridCommand(UINT id) override;
  void OnHeaderNotify(UINT kind, int column, int width) override;

  int GetSortField() const { return m_sort; }

 private:
  // The widths the columns take: the kept ones where the user set one, else the measured ones.
  void ApplyWidths();
  void Order();

  int m_sort = 0;
  BOOL m_hover = FALSE;
  std::vector<int> m_measured;
  std::vector<int> m_order;
  int m_orderedVersion = -1;
};
