#pragma once
// COXChartWnd: the point-and-figure chart of a K-chart pane (main chart type 3). It shows the columns of
// COXChartData on a grid of square cells under a title row with a price axis on the right, scrolls with the pane's
// scroll bars into history that loads on demand, zooms through five cell sizes and carries the drawing tools'
// figures on its columns (area key "3").

#include <memory>
#include <string>
#include <vector>

#include "pages/tools/ToolYValueWnd.h"
#include "ta/chartwnd/TABaseWnd.h"
#include "ta/multichart/OXChartData.h"

struct ToolPoint;
class CTAObj;

class COXChartWnd : public CTABaseWnd {
  DECLARE_DYNCREATE(COXChartWnd, CTABaseWnd)
  COXChartWnd();
  ~COXChartWnd() override;

  // Makes the class known by name, so the K-chart pane finds it for main chart type 3.
  static bool Register();

  // ---- what the pane calls ----
  void SetNeedRecalc() override;
  void OnDataNotify(int type, const void* payload, BOOL keyHandled) override;
  void OnSymbolChanged() override;
  void OnReload() override;
  void OnSettingsChanged() override;
  void OnShowTitleChanged() override;
  void OnFrequencyChanged() override;
  void OnModeDataApplied(const CKChartModeData& oldData, CKChartModeData& newData, BOOL symbolChanged) override;
  void OnHScroll(UINT code, UINT position, CWnd* scrollBar) override;
  void OnVScroll(UINT code, UINT position, CWnd* scrollBar) override;
  void OnTimeRangeCommand(UINT command) override;
  BOOL IsChartKeyMessage(const MSG* message) const override;
  void PrintTo(CDC* dc, int scale) override;
  void GetAreaRect(int area, CRect* rect) const override;
  void RecalcAll() override { Recalc(); }
  BOOL OnStockUpdate(CStockKey* key) override;
  void ScrollChart(int count) override { ScrollColumns(count); }
  BOOL OnChartKey(UINT key, UINT repeat, UINT flags) override;
  void ActivateInspectorTool(BOOL on) override;
  // New colours repaint the chart and the edit bar lent over its title.
  void OnColorsChanged() override;

  // ---- the drawing tools ----
  unsigned GetToolFlags() const override;
  BOOL GetChartRect(CRect* rect, int area) const override;
  int GetAreaCount() const override { return 1; }
  int GetAreaKey(int area, std::string& key) const override;
  int ParseAreaKey(const std::string& key, int flag) const override;
  int GetDefaultArea() const override { return 0; }
  int HitTestArea(CPoint point, void* areaInfo, BOOL allowOutside) const override;
  BOOL GetAreaInfo(int area, void* areaInfo) const override;
  int GetBarWidth() const override { return CellSize(); }
  int GetAreaFreq(int area) override { return area == 0 ? m_data.GetFreq() : -1; }
  BOOL PixelToLogical(int area, const CPoint* point, CToolLogicPoint* out) override;
  BOOL LogicalToPixelEx(int area, CPoint* out, const CToolLogicPoint* point, BOOL clamp, BOOL* visible) override;
  BOOL StoredToLogical(int area, int freq, int date, int timeKey, double price, CToolLogicPoint* out,
                       BOOL* visible) override;
  BOOL NudgeLogical(int area, const CToolLogicPoint* in, CToolLogicPoint* out, int dx, int dy, int* newArea,
                    BOOL* leftTop, BOOL* leftBottom) override;
  void UpdateAtLatest(int area, int date, int index) override;
  BOOL UpdateBarIndex(int area, ToolPoint* point) override;
  BOOL RefreshStoredPoint(int area, ToolPoint* point) override { return UpdateBarIndex(area, point); }
  BOOL MoveStoredPoint(int area, const ToolPoint* in, ToolPoint* out, CPoint from, CPoint to) override;
  // A whole figure moves by its stored points, each kept on the visible columns and rows.
  BOOL MoveFigure(CBaseTool& tool, ToolData& record, int area, CPoint from, CPoint to) override;
  BOOL MoveStoredPoints(const ToolData& in, ToolData& out, CPoint from, CPoint to);
  BOOL FormatAreaValue(int area, double value, std::string& out) override;
  void GetStatusText(int area, const CToolLogicPoint* point, std::string& out) override;
  int GetInspectLines(int area, const ToolPoint& point, std::vector<CInspectItem>& lines) override;
  BOOL MarkBar(const ToolPoint& point, int freq, int area) override;
  BOOL SupportsInspector() const override { return TRUE; }
  void InvalidateChart(int /*area*/, const std::string& /*key*/) override { Invalidate(FALSE); }
  // One point per column from the column keyed (date1, ordinal1) to the one keyed (date2, ordinal2), both
  // visible and in that order; none otherwise.
  void CollectLogicalPoints(std::vector<CToolLogicPoint>& out, int date1, int ordinal1, int date2,
                            int ordinal2) override;
  // The edit bar taken back from the title lays the chart out again.
  void HideSymbolEditBar(int value) override;

  // ---- what the window shows (read by tests and the pane's print) ----
  const COXChartData& GetData() const { return m_data; }
  int GetCellIndex() const { return m_cellIndex; }
  int CellSize() const;
  int GetVisibleRows() const { return m_rows; }
  int GetVisibleColumns() const { return m_cols; }
  const CRect& GetGridRect() const { return m_gridRect; }
  const CRect& GetAxisRect() const { return m_axisRect; }
  int GetFirstRow() const { return m_firstRow; }
  // The price of row r of the view.
  int RowPrice(int row) const;
  bool IsTooSmall() const;
  // The axis labels' decimals: none for a box of whole price units.
  int AxisDecimals() const;
  const CToolYValueWnd& GetPriceLabel() const { return m_priceLabel; }
  // The title row; the base's title rectangle is the symbol in it, where the title turns hot.
  const CRect& GetTitleRowRect() const { return m_titleRowRect; }
  // Shows the price of a row beside the axis at the price's row (hides the label without show).
  void ShowValueLabel(int area, int price, BOOL show);
  // Paints the whole chart into a DC of the client's size.
  void PaintChart(CDC* dc);

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void RelayoutForEditBar() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Layout(const CRect& client);
  // Lays the client out again and fits the columns to it (or builds them, while there are none yet).
  void RelayoutColumns();
  void Recalc();
  void Rewindow();
  void SetRanges(int top, int bottom);
  void SetOneBoxRange();
  void ResetScrollBars();
  void SetHBar(int pos, int page, int max);
  void SetVBar(int pos, int page, int max);
  void OnZoomCommand(UINT command);
  void LiveRefresh();
  void ScrollColumns(int delta);
  // Hands the newest visible column to the current tool while it belongs to this chart and the chart is at latest.
  void NotifyLiveTool();
  // The newest visible column's price a tool takes: its top for X, its bottom for O.
  bool LastColumnValue(double& price, int& date, int& ordinal) const;
  void DrawColumns(CDC* dc);
  void DrawAxis(CDC* dc);
  // The status icon, the title line of the chart object (symbol, prices, the largest volume) and the alert marks.
  void DrawTitle(CDC* dc);
  int FindVisibleColumn(int date, int ordinal) const;
  std::string PriceText(int price) const;
  int SymbolDecimals() const;

  CRect m_titleRowRect;
  CRect m_axisRect;
  CRect m_frameRect;
  CRect m_gridRect;
  int m_cellIndex = 3;
  int m_rows = 0;
  int m_cols = 0;
  int m_hMax = 0;
  int m_firstRow = 0;
  int m_lastRow = 0;
  int m_viewTop = 0;
  int m_viewBottom = 0;
  COXChartData m_data;
  CToolYValueWnd m_priceLabel;
  std::unique_ptr<CTAObj> m_taObj;
};
