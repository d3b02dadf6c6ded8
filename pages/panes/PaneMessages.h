#pragma once
// The messages between the shell, pages, pane frames and panes. The page model and the pane framework own
// them; the main frame above includes this header.

#include "controls/PaneNotifyMessages.h"  // the notices windows below the page model answer
#include "controls/SymbolBoxIds.h"  // WM_PANE_REBIND
#include "platform/ui/Messages.h"
#include "platform/ui/TabStrip.h"

// wParam: const char* symbol, lParam: a flag. The answer is the receiver's own (the page window answers 1
// when its active pane took the symbol).
constexpr UINT WM_PANE_SYMBOL = WM_USER + 513;
// wParam: a CListID* (or 0), lParam: the list's text or 0.
constexpr UINT WM_PANE_LISTID = WM_USER + 514;
// wParam: a command code (13: the inspector drawing tool; 0 after a mode change), lParam: a flag.
constexpr UINT WM_PANE_CHILD_CMD = WM_USER + 515;
constexpr UINT WM_PANE_SYNC_SYMBOL = WM_USER + 519;
// Like WM_PANE_SYMBOL, also when the pane's symbol is locked.
constexpr UINT WM_PANE_FORCE_SYMBOL = WM_USER + 520;
constexpr UINT WM_PANE_COLORS_CHANGED_ALT = WM_USER + 523;
constexpr UINT WM_KCHART_RELAYOUT = WM_USER + 524;
constexpr UINT WM_PAGE_BROADCAST_SYMBOL = WM_USER + 525;
constexpr UINT WM_KCHART_REFRESH = WM_USER + 526;
// A pane frame answers TRUE to this, so a window can tell a pane frame by asking.
constexpr UINT WM_PANEFRAME_QUERY = WM_USER + 1000;
