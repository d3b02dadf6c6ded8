#pragma once
// Messages and ids of the trade view containers (the frame's trade view and the view-set windows).

#include <string>

#include "ext/login/KvsConstants.h"
#include "frame/TradeWorkspaceIds.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Messages.h"

// Activates the selected tab's view (posted by a container to itself after a group switch).
constexpr UINT WM_TRADEVIEW_ACTIVATE = WM_USER + 350;
// A track view's tab to show and reload (wParam the tab) after the deal view recorded a strategy.
constexpr UINT WM_STRATEGY_TRACK_RELOAD = WM_USER + 354;
// The kept strategies changed (wParam -1): every open track view reloads them.
constexpr UINT WM_STRATEGY_CHANGED = WM_USER + 356;

// The view windows' control ids: 0xE900 + the view's index in its group.
constexpr UINT kTradeViewFirstControlId = 0xE900;

// The deal kind a container keeps while none was chosen, and the trade kind of a group without a trade bar.
constexpr int kNoDealKind = 99;  // kDealTypeNone
constexpr int kNoTradeBarKind = 99;

// WM_KVS_NOTIFY type 8: a trade login changed; the payload is the login service's KVS_TSLOGIN_NOTIFY record.
constexpr WPARAM kKvsNotifyTradeLogin = KVS_NOTIFY_TRADE_LOGIN;

// The order commands a view-set window hands to its order-bucket view (WM_TRADE_VIEW_COMMAND wParam).
constexpr WPARAM kTradeViewCmdToBucket = static_cast<WPARAM>(-2);

// A page's trade view window: the control id of its view-set window, the frame commands it disables while it
// shows (reload, the font commands, the mode combo's caption and combo) and the typed character it leaves to
// its trade views rather than to the symbol entry.
constexpr UINT kTradeViewWndContainerId = 9911;
constexpr UINT kTradeViewWndReloadCommand = 6203;
constexpr UINT kTradeViewWndFontFirst = 6105;
constexpr UINT kTradeViewWndFontLast = 6107;
constexpr UINT kTradeViewWndComboFirst = 5022;
constexpr UINT kTradeViewWndComboLast = 5023;
constexpr WPARAM kTradeViewWndSpaceChar = 32;
