#pragma once
// The trade workspace of a main frame: the messages other windows send the frame to show a trade view (and
// hand it an order), the command ids of the trade group documents, and the view class the trade workspace's
// document is shown in.

#include "ext/trade/DealConstants.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Messages.h"

// wParam: low word the group index, high word the view tab; lParam: one COrder the frame deletes (or 0: only
// select the view, as a container's location request does).
constexpr UINT WM_TRADE_OPEN_ORDER = WM_USER + 351;
// A list of strategy packs for the strategy deal view of a tab (wParam the tab, lParam a CStrategyPackVector its
// receiver owns from then on and frees): the trade view containers load it, a main frame hands it to its trade
// group window.
constexpr UINT WM_TRADEVIEW_STRATEGY_PACKS = WM_USER + 352;
// As above; lParam: a std::vector<COrder*> whose orders (and the vector) the frame deletes.
constexpr UINT WM_TRADE_OPEN_ORDERS = WM_USER + 353;
// A list of orders for the strategy deal view of a tab (wParam the tab, lParam a std::vector<COrder*> whose
// orders and vector the receiver frees), taken like WM_TRADEVIEW_STRATEGY_PACKS.
constexpr UINT WM_STRATEGY_ORDERS = WM_USER + 355;
// wParam: the command id of a group document (500 + group index); lParam: the value passed on to the group
// window's tab selection.
constexpr UINT WM_TRADE_SELECT_GROUP = WM_USER + 450;
// The web-menu answer's code of WM_ORDER_STATE_NOTIFY (the trade library's, ext/trade/DealConstants.h).
constexpr WPARAM kOrderStateWebMenu = 6;
// Posted to the window of a group's active view after the group was switched to.
constexpr UINT WM_TRADE_GROUP_SHOWN = WM_USER + 499;
// Posted to the group window after WM_TRADE_SELECT_GROUP switched it (wParam and lParam passed on).
constexpr UINT WM_TRADEVIEW_SELECT_TAB = WM_USER + 451;

// The record of the trade-view request -10 (WM_TRADE_VIEW_COMMAND): show a view of the trade workspace for a
// deal kind. The frame deletes it.
struct TradeViewShowRequest {
  int dealKind = 0;
  int view = 0;  // 0: the group's query view, 1: its match view, 2: the frame manager's trade book window
};
// Posted to the frame manager's window: open the trade book window (wParam 0; lParam the asking frame or 0).
constexpr UINT WM_STATUSBAR_CMD = WM_USER + 452;

// Group documents: command id = 500 + group index; index 13 means no group.
constexpr UINT kCmdGroupDocFirst = 500;
constexpr UINT kCmdGroupDocLast = 514;
constexpr int kTradeGroupCount = 13;
constexpr int kNoTradeGroup = 13;

// The document template of the trade workspace and the view class its documents are shown in.
constexpr UINT kTradeViewTemplateId = 1014;
inline constexpr const char* kTradeViewClassName = "CKvtView";
