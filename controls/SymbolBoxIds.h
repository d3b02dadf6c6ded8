#pragma once
// Numbers of the symbol boxes: their message, control ids, timers and list limits.

#include "platform/core/WinTypes.h"
#include "platform/ui/Messages.h"

// Posted by a finished symbol search to the box's edit; wParam owns a CSearchResultParam.
constexpr UINT WM_SYMBOL_SEARCH_RESULT = WM_USER + 585;

// Sent by a symbol edit tool bar to its owner when the mouse rested long enough over the owner's symbol area.
constexpr UINT WM_PANE_REBIND = WM_USER + 615;

constexpr UINT kSymbolBoxId = 5013;
constexpr UINT kSymbolEditBoxId = 5030;
constexpr UINT kMiniTradeSymbolBoxId = 25271;

// The symbol boxes search for at most this many ids and list at most kSymbolListMaxResults, then ">".
constexpr int kSymbolSearchMaximum = 51;
constexpr int kSymbolListMaxResults = 50;
constexpr UINT kSymbolSearchTimerId = 1001;
constexpr UINT kSymbolSearchTimerMs = 500;
constexpr int kSymbolSearchPriority = 100;
// The symbol edit tool bar's show delay, and its tool bar ids.
constexpr UINT kSymbolBarShowTimerId = 1;
constexpr UINT kSymbolBarShowDelayMs = 2000;
constexpr UINT kFrameSymbolBarId = 8163;
constexpr UINT kToolDialogSymbolBarId = 8162;

// The two special list items.
inline constexpr const char* kSymbolListSeparator = "-";
inline constexpr const char* kSymbolListMore = ">";
constexpr UINT IDS_MORE_RESULTS = 60560;

// The drop-down list's face. The name column and the more-results row are blue; the other colours stand in
// for the command-bar theme's (selected row text and fill, the frame, the bottom band and its grip dots).
constexpr COLORREF kSymbolListNameColor = RGB(0, 0, 255);
constexpr COLORREF kSymbolListSelectedText = RGB(0, 0, 0);
constexpr COLORREF kSymbolListSelectedBack = RGB(255, 226, 148);
constexpr COLORREF kSymbolListBackColor = RGB(255, 255, 255);
constexpr COLORREF kSymbolListTextColor = RGB(0, 0, 0);
// The name column starts this text's width right of the row's text.
inline constexpr const char* kSymbolListNameColumnText = "XXXXXXXXXXX.XX";
// A symbol box's list is as wide as a long symbol id and a ten-character name, a blank between them.
inline constexpr const char* kSymbolListNameSampleText = "國國國國國國國國國國";
// The rows a frame's symbol box shows at its first pop-up when more symbols are kept.
constexpr int kSymbolBoxDropDownItems = 20;
// The character the row height and the least list height are measured on.
inline constexpr const char* kSymbolListMeasureText = "國";
constexpr int kSymbolListTextIndent = 3;
constexpr int kSymbolListMinimumRows = 5;
constexpr int kSymbolListMinimumExtra = 6;
constexpr int kSymbolListDefaultRows = 10;
constexpr int kSymbolListItemExtra = 2;
// Kept heights are accepted only in this range.
constexpr int kSymbolListMaxSavedHeight = 65535;

// The symbol list edit dialog (template 351): its buttons, its two edits and its texts.
constexpr UINT IDD_SYMBOL_EDIT = 351;
constexpr int IDC_SYMEDIT_PREV = 1101;
constexpr int IDC_SYMEDIT_NEXT = 1102;
constexpr int IDC_SYMEDIT_DELETE = 1103;
constexpr int IDC_SYMEDIT_MOVE_UP = 1104;
constexpr int IDC_SYMEDIT_MOVE_DOWN = 1105;
constexpr int IDC_SYMEDIT_RESOLVE = 1106;
constexpr int IDC_SYMEDIT_INSERT_BEFORE = 1107;
constexpr int IDC_SYMEDIT_INSERT_AFTER = 1108;
constexpr int IDC_SYMEDIT_REPLACE = 1109;
constexpr int IDC_SYMEDIT_CURRENT = 1121;
constexpr int IDC_SYMEDIT_INPUT = 1122;
// The resolve button's tool tip.
constexpr UINT IDS_SYMEDIT_RESOLVE_TIP = 43610;
// The template's texts: the caption, then the labels of buttons 1101-1109 in order.
constexpr UINT IDS_SYMEDIT_CAPTION = 35100;
constexpr UINT IDS_SYMEDIT_FIRST_BUTTON = 35101;

// The dialog calls its quote pane with this message: wParam the SymbolEditOp, lParam a SymbolEditCall* that
// the pane reads and updates. The pane answers its row count to GetEditRowCount and 1 to the others.
constexpr UINT WM_SYMBOL_EDIT_CALL = WM_USER + 1105;

// The symbol edit tool bar's box lists 20 rows at first; its list is as wide as kSymbolListNameColumnText and
// this name text joined by a blank.
constexpr int kSymbolBarDropDownItems = 20;
inline constexpr const char* kSymbolBarNameWidthText = "國國國國國國國國國國";
// The symbol edit tool bar's colours before its owner sets its own (the theme's background and text), and the
// room CalcWidth adds beside the text and the drop-down button.
constexpr COLORREF kSymbolBarBackColor = RGB(255, 255, 255);
constexpr COLORREF kSymbolBarTextColor = RGB(0, 0, 0);
constexpr int kSymbolBarWidthExtra = 6;
