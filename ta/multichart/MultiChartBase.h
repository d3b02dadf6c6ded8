#pragma once
// CMultiChartBase: the window inside the multi-chart pane that shows one page of a symbol list as a grid of up
// to 5 x 5 small intraday charts on one shared percentage scale. It binds a pooled quote object for every shown
// entry, updates single cells as market data arrives and repaints only what changed, pages through the list
// with its scroll bar, keys or the cycling timer, and answers the drawing-tool layer over the cells.

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "pages/tools/ToolPaneBase.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/TwoStateButton.h"
#include "ta/multichart/MChartData.h"
#include "ta/multichart/MultiChartConstants.h"

class CColorSet;
class CFont;
class CMenu;
class CMultiChartModeData;
class CMultiChartPaneWnd;
class CStockKey;
class CStockList;
class CStockkeyPoolMgr;
class CToolTipCtrl;

// What the grid tells a drawing tool about one cell: its price chart and the columns of its first and last tick.
struct MultiChartAreaInfo {
  CRect rect;
  CRect tickSpan;
  bool valid = false;
};

class CMultiChartBase : public CToolPaneBase {
  DECLARE_DYNCREATE(CMultiChartBase, CToolPaneBase)
  CMultiChartBase();
  ~CMultiChartBase() override;

  BOOL CreateGrid(CWnd* parent);

  // ---- What the pane calls ----
  // The first fill after the pane's initial update (and later full refreshes); the saved page is kept.
  void Rebuild();
  // The mode's list again; with keepPosition the page of the symbol shown first, else the first page.
  void ReloadList(BOOL keepPosition);
  void ApplyLineWidth(int width);
  void ApplyFontChange();
  void ApplySizeChange();
  // A new grid size: the first page, bound, measured and laid out again.
  void ApplyGridChange();
  void ApplyVolChart();
  void ApplyMark();
  void ApplyCycle();
  // Shows the page holding a symbol of the list; nothing when it is absent or shown already.
  void ShowSymbol(const std::string& symbol);
  BOOL FindSymbol(const std::string& symbol, int& index) const;
  void OnDataNotify(int type, const void* payload);
  void OnServiceNotify(int kind, const void* payload);
  void OnReload();
  void OnColorsChanged();
  // Quote object of a shown cell; null outside the list.
  CStockKey* GetCellKey(int cell) const;
  CStockKey* GetMarkKey() const;
  // The symbol of a shown cell; empty outside the list.
  std::string GetCellSymbol(int cell) const;
  // The cell's menu: the symbol menu of the hovered cell with the add-to-list item; null without a hovered cell.
  std::unique_ptr<CMenu> BuildCellMenu(CPoint* screen);
  int GetMenuCell() const { return m_menuCell; }
  void SetMenuCell(int cell) { m_menuCell = cell; }

  // ---- State the pane and its tests read ----
  CStockList* GetList() const { return m_list; }
  int GetShownCount() const;
  int GetScreenStart() const;
  BOOL IsHorizontalMode() const;
  BOOL IsCycling() const;
  const CMChartData& GetCell(int i) const { return m_cells[static_cast<size_t>(i)]; }
  const CMChartData& GetMarkData() const { return m_markData; }
  double GetScaleTop() const { return m_scaleTop; }
  double GetScaleBottom() const { return m_scaleBottom; }
  const int* GetLabels() const { return m_labels; }
  CFlatScrollbar& GetVScroll() { return m_vScroll; }
  CFlatScrollbar& GetHScroll() { return m_hScroll; }
  CKVTwoStateBtn& GetCycleButton() { return m_cycleButton; }
  int GetHoverCell() const;
  // The cell under a client point (shown cells only); -1 none.
  int CellAt(CPoint point) const;
  // ---- Tool tips ----
  // The tip's tool at a client point: 1 for a status icon (its rectangle the tool's), else for a point on a
  // cell's line c * 10000 + (y / 3 mod 100) * 100 + (x / 3 mod 100) with c = (cell + 1) * 100 + 1 on its own line,
  // + 10 on the mark's, + 11 on both, so the id changes as the mouse moves and the tip follows it; -1 none.
  int ToolHitTest(CPoint point, CRect* toolRect) const;
  // The tip of a tool: the names of the lines' symbols (the mark's after the cell's, on a line of its own), or the
  // status caption of the status icon's symbol.
  std::string GetToolTipText(int id, CPoint point) const;
  CToolTipCtrl* GetToolTip() const { return m_tip.get(); }
  // ---- Alert icons ----
  // The icons of the last caption pass, and those registered with the alert library.
  const std::vector<SymbolAlertMark>& GetAlertMarks() const { return m_alertMarks; }
  const std::vector<SymbolAlertMark>& GetRegisteredAlertMarks() const { return m_oldAlertMarks; }

  // Draws the page into a DC over the whole client area (or only the given cells) in the grid's fixed order.
  void DrawPage(CDC* dc, const CRect& clip, const std::set<int>* cells);
  // Printing: the page drawn off-screen and copied in tiles, the bar and the cycle button at scale.
  void PrintTo(CDC* dc, int scale, BOOL preview);

  // ---- The tool layer ----
  unsigned GetToolFlags() const override { return multichart::kToolFlags; }
  BOOL GetChartRect(CRect* rect, int unused) const override;
  int HitTestArea(CPoint point, void* areaInfo, BOOL allowOutside) const override;
  BOOL GetAreaInfo(int area, void* areaInfo) const override;
  // A cell's pixel as a drawing tool's point: the cell's trading date, the minute drawn at x (the first left of
  // the day's minutes, the last right of them) and the percentage at y on the common scale (the minute's price
  // without a reference price). FALSE without a minute or for a y outside the price chart.
  BOOL PixelToLogical(int area, const CPoint* point, CToolLogicPoint* out) override;
  // The pixel of a tool's point: the x of its minute, the y of its percentage (the chart's bottom outside the
  // scale). FALSE for a minute outside the day or a value outside the scale.
  BOOL LogicalToPixel(int area, const CToolLogicPoint* point, CPoint* out) override;
  // The status bar's line for a tool's point: the symbol, the minute's time, price and volume, the day's open,
  // high, low and reference, and the day's volume up to that minute.
  void GetStatusText(int area, const CToolLogicPoint* point, std::string& out) override;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnPaint(CDC& dc) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnTimer(UINT_PTR id) override;
  void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  void OnMouseLeave();
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  CMultiChartPaneWnd* Pane() const;
  CMultiChartModeData* ModeData() const;
  CColorSet* Colours() const;
  CStockkeyPoolMgr* Pool() const;
  int Entries() const;
  // Pooled keys for the shown entries (and the mark), the earlier ones released.
  void BindPage();
  void BindMark();
  void ResetRecords(BOOL keepRects);
  void SetSessionAxes();
  void SetSessionAxis(int cell);
  // Full: every shown cell scanned again; else from the stored highs and lows. TRUE when the scale moved.
  BOOL ComputeScale(BOOL full);
  void BuildVolumes();
  void BuildVolume(CMChartData& record, CStockKey* key);
  void ComputeLabelWidth();
  void Relayout();
  void PlaceScrollBars();
  // A scroll step of the bar of the paging direction.
  void OnScroll(BOOL horizontal, UINT code, int track);
  // After the page start moved: bound, measured and laid out again, repainted whole.
  void AfterPageMoved();
  // A cell's (or the mark's) update by notification type; the parts to repaint are added to regions, or whole
  // is set when the scale or the captions' height moved.
  void UpdateCell(int cell, int type, std::vector<CRect>& regions, BOOL& whole);
  void UpdateMark(int type, std::vector<CRect>& regions, BOOL& whole);
  // Every shown cell's caption layout, or only one cell's; the largest of them kept.
  void MeasureCaptions(int only = -1);
  void UpdateFrameTabsOfPane();
  // The shown cells' axes and the full scale (with the volumes when asked and shown), laid out and repainted whole.
  void MeasurePage(BOOL volumes);
  void InvalidateHover(int cell);
  // After a caption pass: the shown cells' alert icons registered with the alert library as they changed (only
  // while the frame has its alert inspector), and the library's icons drawn into the DC for the drawn cells.
  void UpdateAlertMarks(CDC* dc, const std::vector<int>& drawn);
  void UnregisterAlertMarks();
  // The captions keep a place for the alert icon: the alert library is there and the frame not in bare full screen.
  BOOL AlertPlaceShown() const;

  // Drawing steps over the cells of a pass.
  void DrawLabelsAndGridLines(CDC* dc, const std::vector<int>& cells);
  BOOL IsEndOfDay(const CStockKey* key) const;

  std::array<CMChartData, multichart::kMaxCells> m_cells;
  CMChartData m_markData;
  int m_cols = 0;
  int m_rows = 0;
  double m_scaleTop = 0;
  double m_scaleBottom = 0;
  double m_maxPercent = 0;
  double m_minPercent = 0;
  std::set<int> m_dirtyCells;
  bool m_redrawAll = true;
  int m_lastLabelWidth = 0;
  int m_labelWidth = 0;
  int m_labels[multichart::kLabelSlots] = {0, 0, 0, 0, 0};
  std::vector<CRect> m_labelRects;
  bool m_userPaging = false;
  CStockList* m_list = nullptr;
  CFlatScrollbar m_vScroll;
  CFlatScrollbar m_hScroll;
  CKVTwoStateBtn m_cycleButton;
  int m_captionHeightMax = 0;
  int m_menuCell = -1;
  std::set<std::string> m_pooledSymbols;
  std::string m_pooledMark;
  std::unique_ptr<CToolTipCtrl> m_tip;
  std::vector<SymbolAlertMark> m_alertMarks;
  std::vector<SymbolAlertMark> m_oldAlertMarks;
};
