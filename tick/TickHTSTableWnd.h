#pragma once
// CTickHTSTableWnd: the tick pane's tick table with column sets (kind 45), a window of the system pages. Two
// buttons at its top switch between the depth view (five bid and ask levels with their volume bars, a caption and
// a statistics grid of the statistics series, for symbol types 6 and 9) and the table view (the trade series'
// entries with a valid time, in the columns the symbol's type chooses, newest first or last). Without
// EditSystemPage it shows only the no-data caption.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Rect.h"
#include "platform/ui/ScrollInfo.h"
#include "tick/HTSTableRows.h"
#include "tick/TickChildWnd.h"
#include "tick/TickDepthStats.h"

class CBitmap;
class CFlatScrollbar;
class CKVTwoStateBtn;
class CToolTipCtrl;

class CTickHTSTableWnd : public CTickChildWnd {
  DECLARE_DYNCREATE(CTickHTSTableWnd, CTickChildWnd)
  CTickHTSTableWnd();
  ~CTickHTSTableWnd() override;

  static constexpr int kKind = 45;
  enum View { kDepthView = 0, kTableView = 1 };
  // The band the view buttons stand in, and the buttons' place and size in it.
  static constexpr int kButtonBand = 33;
  static constexpr int kDepthTop = 32;
  static constexpr int kButtonTop = 8;
  static constexpr int kButtonBottom = 24;
  static constexpr int kButtonWidth = 32;
  static constexpr int kButtonSpacing = 2;
  static constexpr UINT kDepthButtonId = 1101;
  static constexpr UINT kTableButtonId = 1102;
  static constexpr UINT kDepthBitmap = 7644;
  static constexpr UINT kTableBitmap = 7650;
  // The table's gaps between columns.
  static constexpr int kMinColumnGap = 10;
  static constexpr int kMaxColumnGap = 70;
  // The symbol types the depth view draws.
  static bool HasDepthView(int symbolType) { return symbolType == 6 || symbolType == 9; }
  // A column's title string for a field (the depth view's header labels share them); 0 for none.
  static UINT ColumnTitleId(int field, int symbolType, bool hasKey);

  // ---- What the pane calls -----------------------------------------------------------------------------------------
  void SyncToTick(int tick) override;
  void OnSymbolChanged() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnSettingsChanged() override;
  void OnPaneRefresh() override;
  void OnActivateChild(int flag) override;
  void RedrawNow() override;
  void DrawBackground(CDC* dc, int scale) override;

  // Paints the current view into a rectangle of the client area.
  virtual void DrawContent(CDC* dc, const CRect& rect);
  // Takes the order from the pane's settings, toggled first when asked; marks the page modified when asked.
  virtual void ApplyLatestAtTop(BOOL toggle, BOOL markModified);

  // ---- State for the pane and tests ------------------------------------------------------------------------------
  int GetView() const { return m_view; }
  int GetColumnSetInUse() const { return m_set; }
  const std::vector<int>& GetShownRows() const { return m_rows.GetShown(); }
  bool IsLatestAtTop() const { return m_latestAtTop; }
  const CRect& GetTitleBand() const { return m_titleBand; }
  const CRect& GetRowArea() const { return m_rowArea; }
  int GetRowHeight() const { return m_rowHeight; }
  CFlatScrollbar* GetScrollBar() const { return m_scrollBar.get(); }
  CKVTwoStateBtn* GetViewButton(int view) const;
  CKVTwoStateBtn* GetOrderButton() const { return m_orderButton.get(); }
  bool NeedsScroll() const;
  int GetVisibleRowCount() const;
  // The painted rows, first at the top (both -1 when none).
  void GetVisibleRowRange(int& first, int& last) const;
  // What the last paint drew: the no-data caption, the table's cells (row by row, top first, as drawn), the
  // depth block's layout and rows, the statistics texts; and how many table rows all paints drew so far.
  bool WasCaptionDrawn() const { return m_captionDrawn; }
  const std::vector<std::vector<DepthStatCell>>& GetDrawnRows() const { return m_drawnRows; }
  const DepthLayout& GetDrawnDepthLayout() const { return m_drawnDepth; }
  int GetDrawnDepthRows() const { return m_drawnDepthRows; }
  const std::vector<DepthStatCell>& GetDrawnStats() const { return m_drawnStats; }
  int GetPaintedRowCount() const { return m_paintedRowCount; }
  // The widths in use of the table's columns.
  const std::vector<int>& GetColumnWidths() const { return m_widths; }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  void OnDraw(CDC* dc) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  bool EditSystemPage() const;
  void RefreshSeries();
  void RebuildTickList(bool reset);
  void ShowView(int view);
  void PlaceViewButtons();
  void Layout(int cx, int cy);
  void LayoutToClient();
  void UpdateScrollBar(int reason);
  bool ReadScrollInfo(SCROLLINFO& info) const;
  // TRUE when the whole window must be painted again.
  bool RecalcColumnWidths();
  void ResetColumnWidths();
  void ComputeHeights();
  void LoadViewBitmaps();
  void OnVScroll(UINT code, int position);
  void OnTicksAdded(int lastBefore);
  void PaintNow(const CRect& rect);
  void DrawNoData(CDC* dc, const CRect& rect);
  // The table view: through the pane's memory DC into the DC.
  void DrawArea(CDC* dc, const CRect& rect);
  void DrawTable(CDC* dc, const CRect& rect);
  void DrawTitles(CDC* dc, const std::vector<int>& lefts, int extentRight);
  void DrawRows(CDC* dc, const CRect& rect, const std::vector<int>& lefts, int extentRight);
  std::string RowWidthText(int entry, int code) const;
  // The depth view into an area.
  void DrawDepthView(CDC* dc, CRect area);
  int DrawDepthBlock(CDC* dc, const CRect& area);
  int DrawCaptionLine(CDC* dc, const CRect& area);
  void DrawStatistics(CDC* dc, const CRect& area);
  void DrawCell(CDC* dc, const DepthStatCell& cell, CRect rect, UINT format, bool digits, bool smaller);
  COLORREF Colour(int index) const;
  bool NewestFirst() const { return m_latestAtTop; }

  CHTSTableRows m_rows;
  int m_view = kDepthView;
  bool m_tableControls = false;
  int m_set = CHTSTableRows::kInitialSet;
  std::vector<int> m_widths;
  int m_lastIndex = -1;
  bool m_latestAtTop = false;
  int m_titleHeight = 0;
  int m_rowHeight = 0;
  CRect m_inner, m_titleBand, m_rowArea;
  bool m_hasScrollInfo = false;
  std::unique_ptr<CFlatScrollbar> m_scrollBar;
  std::unique_ptr<CKVTwoStateBtn> m_viewButtons[2];
  std::unique_ptr<CBitmap> m_viewBitmaps[2];
  std::unique_ptr<CKVTwoStateBtn> m_orderButton;
  std::unique_ptr<CBitmap> m_orderBitmap;
  std::unique_ptr<CToolTipCtrl> m_toolTip;
  bool m_captionDrawn = false;
  std::vector<std::vector<DepthStatCell>> m_drawnRows;
  DepthLayout m_drawnDepth;
  int m_drawnDepthRows = 0;
  std::vector<DepthStatCell> m_drawnStats;
  int m_paintedRowCount = 0;
};
