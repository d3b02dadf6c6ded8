#pragma once
// CTABaseWnd: the base of the chart windows a K-chart pane hosts. The pane drives its chart window only through
// the virtual operations here (each with a harmless default a chart overrides); a chart reaches its pane, the
// pane's settings and key through the services here. Created by run-time class; the object deletes itself once
// its window is gone.

#include "ext/alerts/SymbolAlertRecord.h"
#include "pages/tools/ToolPaneBase.h"
#include "ta/chartwnd/ChartKeyTable.h"
#include "platform/ui/Rect.h"

#include <functional>
#include <memory>
#include <string>

class CDC;
class CFont;
class CToolTipCtrl;
class CZRMemDC;
struct KTitleLineArgs;
struct ToolData;
struct ToolPoint;
class CKChartModeData;
class CKVSymbolEditToolBar;
class CKChartPaneHost;
class CStockKey;

class CTABaseWnd : public CToolPaneBase {
  DECLARE_DYNCREATE(CTABaseWnd, CToolPaneBase)
  CTABaseWnd() = default;
  ~CTABaseWnd() override;

  // ---- Operations the pane calls -----------------------------------------------------------------------------
  virtual void SetNeedRecalc() { m_needRecalc = TRUE; }
  virtual void OnDataNotify(int /*type*/, const void* /*payload*/, BOOL /*keyHandled*/) {}
  virtual void OnSymbolChanged() {}
  virtual void OnListChanged() {}
  virtual void OnReload() {}
  virtual void OnLoginState(int /*state*/) {}
  virtual void OnSettingsChanged() {}
  virtual void OnShowTitleChanged() {}
  virtual void OnFrequencyChanged() {}
  virtual void OnIndicatorsChanged() {}
  virtual void OnModeDataApplied(const CKChartModeData& /*oldData*/, CKChartModeData& /*newData*/,
                                 BOOL /*symbolChanged*/) {}
  virtual void OnHScroll(UINT /*code*/, UINT /*position*/, CWnd* /*scrollBar*/) {}
  virtual void OnVScroll(UINT /*code*/, UINT /*position*/, CWnd* /*scrollBar*/) {}
  // A key no keyboard command took; TRUE when the chart used it.
  virtual BOOL OnChartKey(UINT /*key*/, UINT /*repeat*/, UINT /*flags*/) { return FALSE; }
  virtual void OnColorsChanged();
  virtual void OnTimeRangeCommand(UINT /*command*/) {}
  virtual void ActivateInspectorTool(BOOL /*on*/) {}
  virtual void OnRefresh() {}
  virtual BOOL IsChartKeyMessage(const MSG* /*message*/) const { return TRUE; }
  // Whether the pane shows its vertical scroll bar beside this chart.
  virtual BOOL HasVScrollBar() const { return TRUE; }
  virtual void PrintTo(CDC* /*dc*/, int /*scale*/) {}
  virtual BOOL CalcKChartInfo(BOOL /*force*/, BOOL* /*changed*/) { return TRUE; }
  // Area 0 the main chart, n the n-th shown sub chart.
  virtual void GetAreaRect(int /*area*/, CRect* /*rect*/) const {}
  // The mouse at (x, y): over the title's symbol the title turns hot, the frame's symbol edit bar is lent to the
  // active pane's chart and a timer watches for the mouse leaving without a move reaching this window.
  virtual void OnTitleHover(int x, int y);
  virtual BOOL OnStockUpdate(CStockKey* /*key*/) { return TRUE; }
  virtual void RefreshInspectorTool() {}
  virtual void GetCompareTitleRect(CRect* rect) const;
  virtual CStockKey* GetCompareStock() const { return nullptr; }
  virtual BOOL UpdateCompareData() { return TRUE; }
  virtual void ScrollChart(int /*count*/) {}
  virtual void MagnifyFocusArea() {}
  virtual void SwitchFocusArea(BOOL /*forward*/) {}
  // Does what a chart key stands for: the focus area shown alone, the next area focused or the chart scrolled.
  void RunChartKeyAction(const chartwnd::ChartKeyAction& action);
  virtual void ReloadBars() {}
  // Detaches the symbol edit bar from this chart.
  virtual void HideSymbolEditBar(int value);
  virtual void OnShowToolPane(BOOL /*shown*/) {}
  virtual void RecalcAll() {}
  // Sizes the main frame's symbol edit bar to the symbol over this chart's top-left corner and moves it there;
  // it is shown only while it is placed here.
  virtual void PlaceSymbolEditBar();

  // The time-section tool (type 20) is usable only on daily kinds of bar charts of stocks; asked for while it is
  // not, it stops being the frame's current tool.
  BOOL IsToolUsable(int type) const override;
  // The tools' text: the settings' font size, shrunk up to four steps.
  void SetToolFont(CFontSize& size) override;

  // ---- Services for the chart windows ------------------------------------------------------------------------
  // The hosting K-chart pane (the parent), or null.
  CKChartPaneHost* GetKPane() const;
  CKChartModeData* GetKModeData() const;
  CStockKey* GetStockKey() const;
  // The frequency code in use; daily (8) outside a K-chart pane.
  int GetDataFreq(CStockKey* key) const;
  BOOL IsActivePane() const;
  BOOL IsEditBarOnChart() const { return IsActivePane() && m_editBarPlaced; }
  BOOL IsPaneMenuTracking() const;

  // The owning main frame's symbol edit bar (made on demand), or null.
  CKVSymbolEditToolBar* GetSymbolEditBar() const;
  void SetEditBarText(const std::string& text);
  void SetEditBarColors();
  void SetEditBarFont();
  void SyncSymbolEditBar();
  // Shows the bar (a: arm its show delay, c: focus its box) or hides it (b: stop the show delay).
  void ShowSymbolEditBar(BOOL show, BOOL a, BOOL b, BOOL c);
  void SetEditBarPlaced(BOOL placed) { m_editBarPlaced = placed; }

  // The title's symbol moved right past the status icon when one is shown: where the title turns hot.
  CRect GetTitleHotRect() const;
  BOOL IsTitleHot() const { return m_titleHot; }
  // The quote-status icon before the title's symbol; empty when the symbol's state has none.
  const CRect& GetStatusIconRect() const { return m_statusIconRect; }
  // The tip over the status icon, or null before the window is made.
  const CToolTipCtrl* GetStatusTip() const { return m_statusTip.get(); }
  // Where the alert marks of the title's symbol were last registered with the symbol-alert manager.
  const CRect& GetAlertRect() const { return m_alertMark.GetRect(); }

  void SetTitleRect(const CRect& rect) { m_titleRect = rect; }
  const CRect& GetTitleRect() const { return m_titleRect; }
  void SetLastClientSize(int width, int height) {
    m_lastWidth = width;
    m_lastHeight = height;
  }
  void GetLastClientSize(int& width, int& height) const {
    width = m_lastWidth;
    height = m_lastHeight;
  }
  BOOL IsNeedRecalc() const { return m_needRecalc; }
  void SetNeedRecalcValue(BOOL value) { m_needRecalc = value; }
  BOOL IsEditBarPlaced() const { return m_editBarPlaced; }
  const CRect& GetEditBarRect() const { return m_editBarRect; }

  // The drawing-property commands (colour 25153, line 25154) on the drawing the modify tool has selected in this
  // chart: the dialog edits its style, OK writes it into the pane's tools and repaints. Nothing while a drawing
  // tool is active, without a selection here, or while another settings dialog is open.
  void EditSelectedDrawing(UINT command);

 protected:
  void PostNcDestroy() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // The charts' own paint: paint draws the whole chart into the window class's buffer, sized to the client
  // (into dc itself when it cannot be), which is copied to the screen; the frame's edit bar lent to this chart
  // then shows only while its pane is the active one.
  void PaintThroughBuffer(CDC& dc, CZRMemDC& buffers, const std::function<void(CDC*)>& paint);
  // In a print of the chart, the image of the frame's edit bar lying over the title (a window of its own) in its
  // place, at the print's scale; the bar is hidden after.
  void PrintEditBarImage(CDC* dc, int scale);
  // A print of a chart whose only window over it is the edit bar: paint draws the chart, then the bar's image.
  // Nothing without a DC.
  void PrintWithEditBar(CDC* dc, int scale, const std::function<void(CDC*)>& paint);
  // The area rectangle of a chart with one area, the plot (area 0); any other area is empty.
  static void OneAreaRect(int area, const CRect& plot, CRect* rect);
  // The command of a zoom button goes to zoom and the settings button's is taken as done, as the charts with
  // the zoom buttons answer them; FALSE for any other command.
  static BOOL TakeZoomCommand(WPARAM wParam, const std::function<void(UINT)>& zoom);
  // A double click in a chart's plot turns the pane's inspector on or off, unless another tool is working.
  void ToggleInspectorFromPlot();
  // The quote-status icon of the chart's symbol: its caption and colours in this window's colour set; FALSE
  // when the symbol's state has no icon.
  BOOL GetStatusIconStyle(std::string& caption, COLORREF& text, COLORREF& fill) const;
  BOOL GetStatusIconStyleOf(const CStockKey* key, std::string& caption, COLORREF& text, COLORREF& fill) const;
  // Draws the status icon at the left of line, a square as high as the title font selected in dc, captioned in a
  // font two units smaller; line.left moves past it. No icon, and line unchanged, when there is none or it does
  // not fit.
  void DrawStatusIcon(CDC* dc, CRect& line, CFont* titleFont);
  // How far the icon of a key's state moves a title's text on, in the font selected in dc; 0 without an icon.
  int StatusIconShift(const CStockKey* key, CDC* dc) const;
  // The same for another key's state; where it was drawn in iconRect (empty for none).
  void DrawStatusIconOf(const CStockKey* key, CDC* dc, CRect& line, CFont* titleFont, CRect& iconRect);
  // Draws the title row in the settings' larger text font: the status icon, then the line drawLine draws from the
  // arguments given (the chart object's title line), both after the edit bar lent over the title.
  void DrawTitleRow(CDC* dc, const CRect& row, const std::function<void(const KTitleLineArgs&)>& drawLine);
  // Makes the tip that spells out the symbol's trading state over the status icon; FALSE when it cannot be made.
  BOOL CreateStatusTip();
  std::string StatusTipText() const;
  // The tip spelling out a key's trading state; empty when the state has none.
  std::string StatusTipTextOf(const CStockKey* key) const;
  // Registers the alert marks of symbol at rect with the symbol-alert manager (again only when either changed)
  // and draws them; nothing without the frame's alert inspector, which lists a clicked mark's alerts.
  void DrawAlertMarks(CDC* dc, const std::string& symbol, const CRect& rect);
  // The same for a mark the chart keeps beside the title's (the two-symbol chart's compare title).
  void DrawAlertMark(CDC* dc, CSymbolAlertRecord& record, const std::string& symbol, const CRect& rect);
  // Whether the window's main frame shows alert marks: it has its alert inspector, which lists a clicked mark's
  // alerts, and the symbol-alert manager exists.
  BOOL AlertMarksShown() const;
  // Lets the title's mark go (the title is not drawn).
  void ReleaseTitleAlertMark();
  // Unregisters the window's alert marks and destroys the status tip: the window is going.
  void ReleaseTitleExtras();
  // The window is going: its title extras are released and only a bar lent to it is handed back (asking the frame
  // for its bar now could make one on the way out).
  void ReleaseOnDestroy();
  // Detaches the edit bar as HideSymbolEditBar does, then lays the chart out again when the bar was laid over it.
  void HideEditBarAndRelayout(int value);
  // New colours: the chart repaints, and the edit bar lent to it takes them too.
  void RecolourWithEditBar();
  // A click on the title's symbol hands it to the linked panes; a double click with other frames on the page
  // opens its linked view too. FALSE when the point is not on the symbol.
  BOOL OnTitleSymbolClick(CPoint point, BOOL doubleClick);
  // A stored point moved by a cursor move from one pixel to another, through the chart's own conversions: the bar
  // under its moved pixel, its price moved by the prices the cursor crossed, so every point of a figure moves
  // alike and a sideways move keeps it exactly.
  BOOL MoveStoredPointByPixels(int area, int freq, const ToolPoint* in, ToolPoint* out, CPoint from, CPoint to);
  // The chart's layout once the edit bar was laid over its title or taken away.
  virtual void RelayoutForEditBar() {}
  // The mouse as the multi-chart's one-area charts take it, plot being their chart area: the alert marks hear
  // moves, clicks and the mouse leaving; the title's symbol takes clicks and hovers; a double click in the plot
  // turns the inspector on or off; a click puts the lent edit bar back; the drawing tools take the rest. TRUE
  // when the message is done and the window answers it with 0.
  BOOL OnPlotMouse(UINT message, WPARAM wParam, LPARAM lParam, const CRect& plot);
  void OnTimer(UINT_PTR id) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The bar, shown by the hot title, asks to stay: it is laid over the title until a click or the pane takes it.
  LRESULT OnPaneRebind();
  // A symbol typed into the lent bar goes to the pane and the page.
  void OnSymbolEntered();

  BOOL m_editBarPlaced = FALSE;
  CRect m_editBarRect;
  BOOL m_needRecalc = FALSE;
  CRect m_titleRect;
  BOOL m_titleHot = FALSE;
  CRect m_statusIconRect;
  std::unique_ptr<CToolTipCtrl> m_statusTip;
  CSymbolAlertRecord m_alertMark;
  int m_lastWidth = 0;
  int m_lastHeight = 0;
  // The parent GetKPane last cast and what it found.
  mutable CWnd* m_kPaneParent = nullptr;
  mutable CKChartPaneHost* m_kPane = nullptr;
};
