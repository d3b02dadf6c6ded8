#pragma once
// CMatchReportGrid: the fills grid of the match-report pane: the reports of a show list in nine columns (a link
// that opens the account's report page, time, order number, account, market, name, side, price and quantity)
// with a flat scroll bar, side colours and a mark on prices equal to the symbol's two reference prices. A narrow
// grid hides its right-hand columns first. Its fonts come from the pane's settings; CMatchReportBarGrid, the
// fills bar's grid, keeps settings of its own.

#include <memory>
#include <string>
#include <vector>

#include "controls/Grid.h"
#include "controls/MatchReportShowList.h"
#include "platform/ui/ScrollInfo.h"

class CFlatScrollbar;
class CModeData;
class CMsgSymbol;

class CMatchReportGrid : public CGrid {
 public:
  CMatchReportGrid();
  ~CMatchReportGrid() override;

  // The grid and its scroll bar; -1 on failure.
  int Create(CWnd* parent, const CRect& rect, UINT id);

  void AddMessage(const CMsgSymbol* message);
  void RemoveChannelAccounts(const std::vector<std::string>& channels, const std::vector<std::string>& accounts,
                             BOOL drop);
  void RemoveChangedLines(const CMsgSymbol* message);
  void ClearItems();
  // The nine columns, once before the first display.
  void ApplyFonts();
  void OnFontChanged();
  void OnColorsChanged();
  // The grid and its scroll bar into a printer DC, factor times larger.
  void Print(CDC& dc, int factor);
  // The pane's marquee starts from the grid's newest items.
  void CopyFirstItems(int n, CMatchReportShowList& other) const { m_items.CopyFirst(n, other); }
  // Shows the newest n items of another grid instead of its own.
  void TakeFirstItemsOf(const CMatchReportGrid& source, int n);

  const CMatchReportShowList& GetItems() const { return m_items; }
  int GetTopRow() const { return m_topRow; }
  int GetHoverRow() const { return m_hoverRow; }
  CFlatScrollbar* GetScrollBar() const { return m_scrollBar.get(); }
  BOOL NeedsScrollBar();
  void UpdateScrollBar();
  // One of the SB_ requests (pos for the thumb), as WM_VSCROLL asks it.
  void Scroll(UINT request, int pos);
  // What a cell shows: its text and, for a price matching a reference price, the colour-set entry it is filled
  // with (0 for none).
  std::string GetCellText(const CMatchReportShowItem& item, int column, bool hasItem) const;
  static int GetReferenceFill(const CMatchReportShowItem& item);

  // ---- the base grid's drawing and geometry ----
  int CalcColumnRects() override;
  void DrawHeaderCell(int column, const CRect& rect, CDC& dc) override;
  // No column is resized here, so no line is drawn and the parent hears nothing.
  void DrawDragLine(int, int) override {}
  void OnColumnDragBegin(int) override {}
  void OnColumnDragEnd(int) override {}
  void DrawBackground(CDC& dc, const CRect& rect) override;
  int GetFontHeight() override;
  void DrawRow(int row, const CRect& rect, CDC& dc) override;
  void DrawCell(int row, int column, const CRect& rect, CDC& dc) override;

 protected:
  // The settings whose fonts the grid draws with: the parent pane's mode-14 settings here.
  virtual CModeData* GetFontSettings() const;
  virtual UINT GetLinkMessage() const;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;

 private:
  int GetColumnWidth(CDC& dc, int column) const;
  void CalcFontMetrics();
  void UpdateScrollInfo();
  void ClampTopRow();
  void AfterItemsChanged();
  void SetHoverRow(int row);
  int LinkTextWidth() const;

  std::unique_ptr<CFlatScrollbar> m_scrollBar;
  CMatchReportShowList m_items;
  int m_topRow = 0;
  int m_hoverRow = -1;
  SCROLLINFO m_scrollInfo{};
  BOOL m_trackingLeave = FALSE;
};
