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
