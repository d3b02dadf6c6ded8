#pragma once
// Class names and child ids of the user-interface library's windows.

#include "platform/core/WinTypes.h"

inline constexpr const char* kHtmlMessageWndClass = "HtmlMessageWnd";
// The browser view inside an HTML message window.
constexpr UINT kHtmlMessageViewId = 1;

// Trade colours (indexes of the trade library's colour table) of a report row's side: buy, sell, neither.
constexpr int kTradeColorBuy = 0;
constexpr int kTradeColorSell = 1;
constexpr int kTradeColorBuySellNull = 5;
