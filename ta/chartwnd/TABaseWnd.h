#pragma once
// CTABaseWnd: the base of the chart windows a K-chart pane hosts. The pane drives its chart window only through
// the virtual operations here (each with a harmless default a chart overrides); a chart reaches its pane, the
// pane's settings and key through the services here. Created by run-time class; the object deletes itself once
// its window is gone.

#include "pages/tools/ToolPaneBase.h"
#include "platform/ui/Rect.h"

#include <string>

class CDC;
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
  virtual void OnTitleHover(int /*x*/, int /*y*/) {}
  virtual BOOL OnStockUpdate(CStockKey* /*key*/) { return TRUE; }
  virtual void RefreshInspectorTool() {}
  virtual void GetCompareTitleRect(CRect* rect) const;
  virtual CStockKey* GetCompareStock() const { return nullptr; }
  virtual BOOL UpdateCompareData() { return TRUE; }
  virtual void ScrollChart(int /*count*/) {}
  virtual void MagnifyFocusArea() {}
  virtual void SwitchFocusArea(BOOL /*forward*/) {}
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
  // The quote-status icon of the chart's symbol: its caption and colours in this window's colour set; FALSE
  // when the symbol's state has no icon.
  BOOL GetStatusIconStyle(std::string& caption, COLORREF& text, COLORREF& fill) const;

 private:
  BOOL m_editBarPlaced = FALSE;
  CRect m_editBarRect;
  BOOL m_needRecalc = FALSE;
  CRect m_titleRect;
  int m_lastWidth = 0;
  int m_lastHeight = 0;
  // The parent GetKPane last cast and what it found.
  mutable CWnd* m_kPaneParent = nullptr;
  mutable CKChartPaneHost* m_kPane = nullptr;
};
