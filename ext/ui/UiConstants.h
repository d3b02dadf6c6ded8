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

// The trade report's pictures (resource bitmaps): the group buttons' strip (stock, futures and options,
// overseas; 48 x 16 each) and the strip of 16 x 16 icons whose images 6 and 7 are the two frames of the
// account switch icon's blink. Pixels of the mask colour are left out.
constexpr UINT kTradeReportGroupBitmap = 1050;
constexpr int kTradeReportGroupIconWidth = 48;
constexpr UINT kTradeReportSwitchBitmap = 76;
constexpr int kTradeReportSwitchIconSize = 16;
constexpr int kTradeReportBlinkLitFrame = 6;
constexpr int kTradeReportBlinkDimFrame = 7;
constexpr COLORREF kTradeReportPictureMask = RGB(192, 192, 192);
