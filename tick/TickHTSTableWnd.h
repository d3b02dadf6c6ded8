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
#include "tick/HTSTableRows.h"
#include "tick/TickDepthStats.h"
#include "tick/TickTableWndBase.h"

class CBitmap;
class CKVTwoStateBtn;

class CTickHTSTableWnd : public CTickTableWndBase {
  DECLARE_DYNCREATE(CTickHTSTableWnd, CTickTableWndBase)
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

  // ---- State for the pane and tests ------------------------------------------------------------------------------
  int GetView() const { return m_view; }
  int GetColumnSetInUse() const { return m_set; }
  const std::vector<int>& GetShownRows() const { return m_rows.GetShown(); }
  CKVTwoStateBtn* GetViewButton(int view) const;
  // What the last paint of the depth view drew: its block's layout and rows, the statistics texts.
  const DepthLayout& GetDrawnDepthLayout() const { return m_drawnDepth; }
  int GetDrawnDepthRows() const { return m_drawnDepthRows; }
  const std::vector<DepthStatCell>& GetDrawnStats() const { return m_drawnStats; }
  // The table view's part of a rectangle.
  void DrawArea(CDC* dc, const CRect& rect) override;

 protected:
  int RowCount() const override { return static_cast<int>(m_rows.GetShown().size()); }
  // Here the order applies to every symbol.
  bool NewestFirst() const override { return m_latestAtTop; }
  bool RecalcColumnWidths() override;
  // The scroll bar belongs to the table view.
  bool ScrollBarAllowed() const override { return m_tableControls; }
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDraw(CDC* dc) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  bool EditSystemPage() const;
  void RefreshSeries();
  void RebuildTickList(bool reset);
  void ShowView(int view);
  void PlaceViewButtons();
  void Layout(int cx, int cy) override;
  void ResetColumnWidths();
  void LoadViewBitmaps();
  void HideViewButtons();
  // Without EditSystemPage the window shows only the no-data caption: the view buttons hidden and the caption
  // drawn over client. Whether it did.
  bool DrewNoData(CDC* dc, const CRect& client);
  void DrawTable(CDC* dc, const CRect& rect);
  void DrawTitles(CDC* dc, const std::vector<int>& lefts, int extentRight);
  void DrawRows(CDC* dc, const CRect& rect, const std::vector<int>& lefts, int extentRight);
  std::string RowWidthText(int entry, int code) const;
  // The depth view into an area.
  void DrawDepthView(CDC* dc, CRect area);
  int DrawDepthBlock(CDC* dc, const CRect& area);
  int DrawCaptionLine(CDC* dc, const CRect& area);
  void DrawStatistics(CDC* dc, const CRect& area);

  CHTSTableRows m_rows;
  int m_view = kDepthView;
  bool m_tableControls = false;
  int m_set = CHTSTableRows::kInitialSet;
  std::unique_ptr<CKVTwoStateBtn> m_viewButtons[2];
  std::unique_ptr<CBitmap> m_viewBitmaps[2];
  DepthLayout m_drawnDepth;
  int m_drawnDepthRows = 0;
  std::vector<DepthStatCell> m_drawnStats;
};
