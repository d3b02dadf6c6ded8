#pragma once
// CMultiChartPaneWnd: the pane of mode 12, one page of a symbol list as a grid of small live intraday charts.
// It hosts the grid window over its whole client area and the pool of the grid's quote objects, passes the
// page's messages (market data, login notices, symbol and list links, colours, reloads) on to the grid, runs
// the pane commands (fonts, the settings sheet, adding a symbol to a list) and routes keys and the wheel to the
// grid's paging.

#include <memory>
#include <string>

#include "ext/symbols/StockkeyPoolMgr.h"
#include "pages/panes/PaneWnd.h"
#include "ta/multichart/MultiChartBase.h"

class CMultiChartModeData;

class CMultiChartPaneWnd : public CPaneWnd {
  DECLARE_DYNCREATE(CMultiChartPaneWnd, CPaneWnd)
  CMultiChartPaneWnd();
  ~CMultiChartPaneWnd() override;

  // Makes this class the window class of mode 12 (start-up).
  static bool Register();

  CMultiChartModeData* GetMultiChartModeData() const;
  CStockkeyPoolMgr& GetKeyPool() { return m_keyPool; }
  CMultiChartBase& GetGrid() { return m_grid; }
  BOOL IsBareFullScreen() const;
  // What the sheet's OK does with its edited copy: the copy becomes the pane's settings, and each setting that
  // changed gets the smallest refresh it needs (a changed line width alone rebinds no quote object).
  void ApplyEditedSettings(const CMultiChartModeData& edited);

  // ---- CPaneWnd ----
  void InitialUpdate() override;
  void PrintPane(CDC* dc, int scale, int page, const CRect& area, int dx, int dy) override;
  void PrintContent(CDC* dc, int scale) override;
  BOOL IsToolKeyMessage(const MSG* /*msg*/) const override { return FALSE; }
  CPaneWnd* HasSymbol(const std::string& symbol) override;
  CToolPaneBase* GetToolPane() const override { return const_cast<CMultiChartBase*>(&m_grid); }
  std::string GetTitle(BOOL full) override;
  CListID* GetListID() override;
  void ActivateData(BOOL active) override;
  void OnModeDataChanged(CModeData* copy) override;
  void OnPaneContextMenu(CPoint screen) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
  void OnPaint(CDC& dc) override;

 private:
  // Settings (6115): the sheet on a copy; OK applies it item by item with the smallest refresh each needs.
  void EditSettings();
  void ApplySettingsFrom(const CMultiChartModeData& before);
  LRESULT OnPaneListID(const CListID* listId);
  void OnFontCommand(UINT command);
  void AddCellToList();

  CMultiChartBase m_grid;
  CStockkeyPoolMgr m_keyPool;
  // The settings as they stood when the sheet opened, to tell what the sheet changed.
  std::unique_ptr<CMultiChartModeData> m_beforeSheet;
};
