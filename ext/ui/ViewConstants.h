#pragma once
// Messages of the trade views and their containers that the view library owns.

#include "ext/trade/DealConstants.h"
#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"

// A titled view asks itself to run its query again with the trade requery the stock manager relays to it
// (WM_TRADE_REQUERY of DealConstants.h, posted with no arguments).
// WM_TRADE_VIEW_COMMAND, the command message of trade views, containers and the main frame, is the trade
// library's (DealConstants.h): its order-entry bar hands its orders on with it.
// WM_TRADE_VIEW_COMMAND code: add an array of orders to an order list (the array stays the sender's).
constexpr WPARAM kTradeViewCmdAddOrders = static_cast<WPARAM>(-14);

// Control ids of a trade view's own children.
constexpr UINT kViewFooterWndId = 6932;
