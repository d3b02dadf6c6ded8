#pragma once
// ITradeGroupWindow: what a main frame asks of the group window of its trade workspace, the tabbed container of
// trade views that the trade library makes by run-time class and registers with its frame when its window is
// made. The frame sits below the trade library, so it knows the window only through this interface.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class COrder;

class ITradeGroupWindow {
 public:
  virtual ~ITradeGroupWindow() = default;

  // The group shown (0-12; 13: none) and showing another; FALSE when it cannot be shown.
  virtual int GetGroupIndex() = 0;
  virtual BOOL SwitchGroup(int index) = 0;
  // The group the frame chose last (kept for the frame's registry value), 13 before any choice.
  virtual int GetLastGroup() = 0;
  virtual void SetLastGroup(int index) = 0;

  // The tabs of the group shown: their number, the selected one (-1 without tabs), selecting one as the user
  // would (FALSE for an index outside), and the window of the selected tab's view (null when not made yet).
  virtual int GetTabCount() = 0;
  virtual int GetSelectedTab() = 0;
  virtual BOOL SelectTab(int tab) = 0;
  virtual HWND GetActiveViewWnd() = 0;
  // The caption the frame's title shows for the trade workspace: the selected tab's.
  virtual std::string GetActiveTabTitle() = 0;

  // Set around a selection the frame runs for a command, so the views know the user did not ask for it.
  virtual void SetBusy(BOOL busy) = 0;
  virtual BOOL IsBusy() = 0;

  // Hands the active view an order (an order-entry view takes it into its form, any other its set-order) or a
  // list of orders; the caller keeps them. FALSE when there is no active trade view.
  virtual BOOL GiveOrderToActiveView(const COrder& order) = 0;
  virtual BOOL GiveOrdersToActiveView(const std::vector<COrder*>& orders) = 0;

  // The trade workspace was entered or left: the trade bar is told.
  virtual void OnWorkspaceChanged() = 0;

  // A trade login or logout of a service: the views, their shared cache and the trade bar are told.
  virtual void NotifyTradeLogin(const std::string& tsid, BOOL loggedIn, int flag) = 0;
  // The views' states to (loading FALSE) or from the trade layout document, of every tab or the selected one.
  virtual void ExchangeViewStates(BOOL loading, BOOL all) = 0;
  // A fresh trade bar for the active trade pane's service, as its layout asks (after the pane changed).
  virtual void RecreateTradeBar() = 0;
};
