#pragma once
// CTickHTCTableWnd: the tick pane's multi-symbol tick table (kind 46), a window of the system pages. For the pane's
// symbol it lists one of four auxiliary tick series whose entries each name another symbol, in the layout the
// pane's HTType chooses: 1 the best quotes of related symbols under a line with the quote's date and time, 2 the
// trades of related symbols, 3 and 4 their entries in boxes of one group key each. Layouts 2 and 4 follow the
// order button. Without EditSystemPage, HTType 0 shows the no-data caption.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "tick/HTCTableRows.h"
#include "tick/TickTableWndBase.h"

class CTickHTCTableWnd : public CTickTableWndBase {
  DECLARE_DYNCREATE(CTickHTCTableWnd, CTickTableWndBase)
  CTickHTCTableWnd() = default;

  static constexpr int kKind = 46;
  static constexpr UINT kScrollBarId = 7609;
  static constexpr UINT kOrderButtonId = 1103;
  // A column's title string for a field in a layout (0 for none) and the title's alignment.
  static UINT ColumnTitleId(int field, int layoutType, bool hasModeData);
  static UINT ColumnTitleAlignment(int field);

  // ---- What the pane calls -----------------------------------------------------------------------------------------
  void OnSymbolChanged() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnSettingsChanged() override;
  void OnPaneRefresh() override;
  void OnActivateChild(int flag) override;
  void RedrawNow() override;
  void DrawBackground(CDC* dc, int scale) override;

  // ---- State for the pane and tests ------------------------------------------------------------------------------
  const HTCTableLayout* GetLayout() const;
  const std::vector<HTCTableRow>& GetRows() const { return m_rows.GetRows(); }
  bool HasMarker() const { return m_marker; }
  const CRect& GetTableRect() const { return m_table; }
  // The text of the line above the table in layout 1 (empty in the others).
  std::string GetTopLineText() const;
  // The group boxes the last paint drew, top to bottom, with their flag.
  struct GroupBox {
    CRect rect;
    int group = 0;
  };
  const std::vector<GroupBox>& GetDrawnBoxes() const { return m_drawnBoxes; }
  void DrawArea(CDC* dc, const CRect& rect) override;

 protected:
  int RowCount() const override { return static_cast<int>(m_rows.GetRows().size()); }
  bool NewestFirst() const override { return CHTCTableRows::NewestFirst(GetLayout(), m_latestAtTop); }
  bool RecalcColumnWidths() override;
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDraw(CDC* dc) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  bool EditSystemPage() const;
  bool ShowsNoData() const;
  // The no-data caption over the client area (given back) when the window shows it; FALSE when it does not.
  bool DrawnAsNoData(CDC* dc, CRect& client);
  void Reload();
  void ReloadTicks(bool reset);
  void OnTickData();
  void Layout(int cx, int cy) override;
  void ResetColumnWidths();
  void DrawTable(CDC* dc, const CRect& rect);
  void DrawRows(CDC* dc, const CRect& rect, const std::vector<int>& lefts, int extentRight);
  // A cell of a row for a column's field: its text, colours and alignment.
  DepthStatCell RowCell(int entry, int field, UINT& format) const;
  // A row's cells in the layout's column order, and their widths once measured (-1 before). An entry never
  // changes once appended, so a new tick formats and measures only the rows it brings; the rows are kept while
  // the series' revision holds and the fonts and symbol are the same.
  struct CachedRow {
    std::vector<DepthStatCell> cells;
    std::vector<UINT> formats;
    std::vector<int> widths;
  };
  CachedRow& RowCells(const HTCTableLayout& layout, int entry) const;
  void ForgetRowCells() const { m_rowCache.clear(); }
  bool IsKnownSymbol(const std::string& code) const;
  std::string SymbolName(const std::string& code) const;

  CHTCTableRows m_rows;
  CRect m_table;
  bool m_marker = false;
  std::vector<GroupBox> m_drawnBoxes;
  mutable std::unordered_map<int, CachedRow> m_rowCache;
  mutable std::uint64_t m_rowCacheRevision = 0;
};
