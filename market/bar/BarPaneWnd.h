#pragma once
// CBarPaneWnd: the pane of mode 2, the bar graph of six indices' market statistics: for each bar the settings
// show, the buy side against the sell side of an index's orders or trades as a double bar, now against fifteen
// minutes earlier or against the last fifteen minutes, with a tip of the figures. A statistics tick repaints only
// the bars that read its index and series.

#include <memory>
#include <string>
#include <vector>

#include "ext/symbols/StockkeyPoolMgr.h"
#include "market/bar/BarStats.h"
#include "pages/panes/PaneWnd.h"

class CBarModeData;
class CCmdUI;
class CToolTipCtrl;

class CBarPaneWnd : public CPaneWnd {
  DECLARE_DYNCREATE(CBarPaneWnd, CPaneWnd)
  CBarPaneWnd();
  ~CBarPaneWnd() override;

  // Start-up: the pane takes mode 2's row of the pane classes.
  static bool Register();

  // One shown bar as the last paint left it: its id, its rectangle and its tip.
  struct Record {
    int barId = 0;
    CRect rect;
    std::string tip;
  };
  const std::vector<Record>& GetRecords() const { return m_records; }
  int GetLayoutMode() const { return m_layoutMode; }
  BOOL IsRepaintPending() const { return m_pending; }
  CBarModeData* GetBarModeData() const;
  // The tip at a point of the pane (client coordinates); empty outside every bar.
  std::string GetTipTextAt(CPoint point) const;
  // The pane's menu with its bars' items checked as shown.
  std::unique_ptr<CMenu> BuildBarMenu();
  BOOL OnUpdateBarCommand(CCmdUI& cmdUI);

  void InitialUpdate() override;
  void OnDraw(CDC* dc) override;
  void OnSuspend(BOOL suspend) override;
  void ActivateData(BOOL active) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnPaneContextMenu(CPoint screen) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;

 private:
  void RebuildKeyPool();
  void MakeBarRecords();
  void SubscribeTicks();
  void Rebuild();
  CStockKey* SourceKey(int source);
  void DrawBars(CDC* dc);
  void DrawComparisonBar(CDC* dc, const CBarStats::Values& values, const CRect& bar, Record& record);
  void InvalidateSourceBars(int source, int series);
  LRESULT OnDataNotify(int type, const void* payload);
  void ToggleBar(int position);
  void OnFontCommand(UINT id);

  CStockkeyPoolMgr m_pool;
  int m_drawn = 0;
  std::vector<Record> m_records;
  BOOL m_pending = FALSE;
  int m_layoutMode;
  std::unique_ptr<CToolTipCtrl> m_tip;
};
