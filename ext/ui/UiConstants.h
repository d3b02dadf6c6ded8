#pragma once
// Class names and child ids of the user-interface library's windows.

#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"

inline constexpr const char* kHtmlMessageWndClass = "HtmlMessageWnd";
// The browser view inside an HTML message window.
constexpr UINT kHtmlMessageViewId = 1;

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

// The trade reports' paint manager: the words of an empty report, and the room above and below the heading's
// captions, in pixels.
constexpr UINT IDS_KVT_REPORT_NO_ITEMS = 59100;
constexpr int kKvtRepHeaderPadding = 3;

// The HTML control of a workspace: its window class, the child id of its browser view, and the message that
// makes it lay its page out again (scroll style, scroll bars).
inline constexpr const char* kKVHtmlCtrlClass = "KVHtmlCtrl";
constexpr UINT kKVHtmlCtrlViewId = 1;
constexpr UINT WM_HTMLCTRL_RELAYOUT = WM_USER + 301;
// What the control tells its parent when its page takes the keyboard focus or is clicked.
constexpr UINT WM_HTMLCTRL_SETFOCUS = WM_USER + 302;
// What a control that notices its parent sends for a link the user follows (wParam: the text, valid for the
// send): a symbol link with the symbol's code, any other with its resolved address.
constexpr UINT WM_HTMLCTRL_SYMBOL_LINK = WM_USER + 303;
constexpr UINT WM_HTMLCTRL_URL_LINK = WM_USER + 305;
// A right click on a symbol link of a control without a menu of its own (wParam: the code, lParam: the screen
// point); a right click elsewhere comes as WM_CONTEXTMENU, wParam kHtmlMenuKindSelection over selected text.
constexpr UINT WM_HTMLCTRL_SYMBOL_MENU = WM_USER + 304;
constexpr WPARAM kHtmlMenuKindSelection = 4;
// The address a symbol link of a program-built page names: this prefix, then the symbol's code. The host is one
// that never resolves.
inline constexpr const char* kHtmlSymbolLinkPrefix = "https://zrevent.invalid/";
// The name of the control's object on the page's channel.
inline constexpr const char* kHtmlBridgeObjectName = "vkExternal";
// Navigate flags the HTML views pass (the navigation is kept out of the history list).
constexpr DWORD kNavNoHistory = 2;
// Scroll types of SetCustomScrollType: the page's own scroll bars, or none drawn (the page scrolls itself).
constexpr int kHtmlScrollTypeOwn = 0;
constexpr int kHtmlScrollTypeNone = 3;
// A scroll bar's line step in a page, and the width of the coloured scroll bars, in pixels; a page step keeps one
// line of the last page in sight.
constexpr int kHtmlScrollLinePixels = 40;
constexpr int kHtmlScrollBarPixels = 14;

// The colour pop-up of the colour lists tells its owner window of the user's choice: the chosen colour in
// wParam, or a cancel.
constexpr UINT WM_XTCOLORPOPUP_SELENDOK = 10028;
constexpr UINT WM_XTCOLORPOPUP_SELENDCANCEL = 10029;
// The words of a colour pop-up's default row.
constexpr UINT IDS_COLOR_POPUP_DEFAULT = 25186;
