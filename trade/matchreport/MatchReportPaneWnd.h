#pragma once
// CMatchReportPaneWnd: the pane of mode 14: the user's own orders and fills as the order-report service
// reports them, in the fills grid under an optional title strip. It subscribes the accounts of its settings on
// the channel of each display type through the stock manager, feeds the grid the report lines of those channels
// and accounts (and to the fills marquee that the settings can show instead of the grid), and lets the
// subscriptions go when it closes.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pages/panes/PaneWnd.h"
#include "platform/ui/Menu.h"

class CMatchReportGrid;
class CMatchReportOrderRows;
class CMatchReportModeData;
class CObject;
class IMatchReportMarquee;

class CMatchReportPaneWnd : public CPaneWnd {
  DECLARE_DYNCREATE(CMatchReportPaneWnd, CPaneWnd)
  CMatchReportPaneWnd();
  ~CMatchReportPaneWnd() override;

  // Start-up: the pane takes mode 14's row of the pane classes.
  static bool Register();

  CMatchReportModeData* GetMatchReportModeData() const;
  CMatchReportGrid* GetGrid() const { return m_grid.get(); }
  // The order rows that view types 2 and 3 show: the grid's stock orders (2) or futures and options orders (3) with
  // their fills in the order report.
  CMatchReportOrderRows* GetOrderRows() const { return m_orderRows.get(); }
  // The fills marquee (made by run-time class at creation; null before).
  IMatchReportMarquee* GetMarquee() const { return m_marquee; }
  // The channel of each display type, in the settings' order (empty for a type without one).
  const std::vector<std::string>& GetChannels() const { return m_channels; }
  int GetTitleHeight();

  void InitialUpdate() override;
  void OnDraw(CDC* dc) override;
  void PrintContent(CDC* dc, int scale) override;
  void ApplySettings() override;
  BOOL CanEditSettings(BOOL hasModeData) const override;
  // While a splitter bar of the page is dragged the marquee stands still.
  void OnSuspend(BOOL suspend) override;

  // The accounts of the settings the stock manager accepts.
  std::vector<std::string> AcceptedAccounts() const;
  // Subscribes the accepted accounts on every display type's channel; Unsubscribe lets go of what the pane holds.
  void Subscribe(BOOL loggedInOnly = TRUE);
  void Unsubscribe();
  // Menu 9220 (the pane's own) and the state of its commands; FALSE for a command that is not the pane's.
  std::unique_ptr<CMenu> BuildPaneMenu();
  BOOL OnUpdateMatchReportCommand(CCmdUI& cmdUI);
  // Command 6115: the settings sheet on a copy of the settings (messages 57602 and 57603 when not logged in or
  // without the fills module); the copy applied old against new.
  void EditSettings();
  void ApplySettingsCopy(const CMatchReportModeData& source);
  void OnModeDataChanged(CModeData* copy) override;
  void OnPaneContextMenu(CPoint screen) override;

  // The records again: the message service's buffers of the pane's channels and accounts emptied, the grid
  // emptied, then every record asked for again.
  void Reload();

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The order rows' layout the user changed is kept in the frame's settings, which the rows take when made.
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void Layout();
  // Whether the settings' view type is the order rows, whose rows then follow the grid's lines.
  bool ShowsOrderRows() const;
  // The marquee and the order rows take the grid's lines again after the grid was emptied or reloaded.
  void FollowGrid();
  // Shows the child of the settings' view type (0 the grid, 1 the marquee, others neither).
  void ShowChild();
  LRESULT OnTradeMsg(WPARAM type, LPARAM lParam);
  LRESULT OnKvsNotify(WPARAM type, LPARAM lParam);
  // Gives back the subscriptions the pane holds.
  void Release();

  std::unique_ptr<CMatchReportGrid> m_grid;
  std::unique_ptr<CMatchReportOrderRows> m_orderRows;
  std::unique_ptr<CObject> m_marqueeObject;
  IMatchReportMarquee* m_marquee = nullptr;
  std::string m_serviceName;
  std::vector<std::string> m_channels;
  // The subscriptions the pane holds: display type and accounts.
  std::vector<std::pair<int, std::vector<std::string>>> m_held;
};
