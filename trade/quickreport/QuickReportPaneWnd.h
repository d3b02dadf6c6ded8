#pragma once
// CQuickReportPaneWnd: the pane of mode 15. It shows one trade view at a time, as its settings' Layout says:
// the quick report panel (the day's orders or fills of one account and market), or an account report view
// (holdings, open interest, equity, transactions, unrealised gains, bank or money balance, an HTML message
// view). It keeps one object of every view kind, makes the window of the active one only, keeps it filling the
// pane, relays the pane and trade messages that concern it and offers the pane's commands (settings, the sync
// with the trade bar, the trade safety settings).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pages/panes/PaneWnd.h"
#include "trade/quickreport/QuickReportPaneImpl.h"

class CQuickReportModeData;
class CQuickReportPane;
class CResizeDialog;

class CQuickReportPaneWnd : public CPaneWnd, public IQuickReportSettingsHost {
  DECLARE_DYNCREATE(CQuickReportPaneWnd, CPaneWnd)
  CQuickReportPaneWnd();
  ~CQuickReportPaneWnd() override;

  // Start-up: the pane takes mode 15's row of the pane classes, and the quick report settings read the active
  // trade service's markets from the trade library and the edit-system-page switch from the hook.
  static bool Register(std::function<bool()> isEditSystemPage);

  // The view kinds, in the order of the view list.
  enum ViewKind {
    kViewPanel = 0,
    kViewHolding,
    kViewOpenInterest,
    kViewHKHolding,
    kViewHtml,
    kViewMiniTrade,
    kViewEquity,
    kViewTransactions,
    kViewUnrealized,
    kViewBankBalance,
    kViewMoneyBalance,
  };
  // The view kind a Layout value shows.
  static int ViewKindOf(int layout);

  CQuickReportModeData* GetQuickReportModeData() const override;
  // The view whose window is shown; null for none.
  CResizeDialog* GetActiveView() const;
  int GetActiveViewKind() const { return m_activeKind; }
  // The quick report panel object (it exists from construction on; its window only while it is active).
  CQuickReportPane* GetPanel() const;
  // The kinds of the view list, in order.
  std::vector<int> GetViewKinds() const;

  void InitialUpdate() override;
  void OnDraw(CDC* dc) override;
  void PrintContent(CDC* dc, int scale) override;
  std::string GetTitle(BOOL full) override;
  void OnSuspend(BOOL suspend) override;
  void ShowToolPane(BOOL show) override;
  BOOL PrepareClose() override;
  // Under Layout 8 the menu also offers the sync types and the trade safety settings.
  void OnPrepareContextMenu(CMenu* menu) override;

  // The views made again for the settings (windows destroyed, objects deleted), the active one's window made,
  // laid out, given its accounts and shown. FALSE when no view results.
  BOOL RebuildViews();
  // Command 6115: the settings sheet on a copy; a changed Layout builds the views again.
  void EditSettings();

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnRButtonDown(UINT flags, CPoint point) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  struct ViewSlot {
    int kind;
    std::unique_ptr<CResizeDialog> view;
  };
  // The view list for a Layout and deal type (no windows).
  void BuildViewList(int layout, int dealType);
  void DestroyViewWindows();
  // Makes the view's window as the pane's child; FALSE when it cannot be made.
  BOOL CreateViewWindow(ViewSlot& slot);
  void RefreshViewAccounts(ViewSlot& slot);
  // After a rebuild: the view sized to the pane and asked to query.
  void StartActiveView();
  // The pane redrawn, its frame's tabs retitled and its views built again and started.
  void RebuildAndStart();
  void PostToActiveView(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnTradePaneCommand(WPARAM code, LPARAM lParam);
  // Under Layout 8: a trade login rebuilds the mini trade view, whose panes follow the service; a logout goes on
  // to the view, which leaves its panes unconnected.
  void OnTradeLoginNotice(int kind, LPARAM payload);

  std::vector<ViewSlot> m_views;
  int m_activeKind = -1;
  CRect m_viewRect;
};
