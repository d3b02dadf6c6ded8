#pragma once
// The pages' notices that windows below the page model answer too (the chart objects' inspector bar and inspect
// window): a colour change, a reload, another window's drawing tool taking over and a sector's notice. The page
// model's message header includes this one, so every sender and receiver shares these numbers.

#include "platform/core/WinTypes.h"
#include "platform/ui/Messages.h"

constexpr UINT WM_PANE_COLORS_CHANGED = WM_USER + 516;
constexpr UINT WM_PANE_RELOAD = WM_USER + 517;
// lParam: the window whose tool changed.
constexpr UINT WM_PANE_TOOL_CHANGED = WM_USER + 518;
constexpr UINT WM_SECTOR_NOTIFY = WM_USER + 521;
