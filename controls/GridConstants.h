#pragma once
// Numbers of the owner-drawn grid: notifications to the parent, scroll commands and column limits.

#include "platform/core/WinTypes.h"

// WM_NOTIFY kinds (wParam) the grid sends its parent.
constexpr UINT GRID_NOTIFY_HEADER_CLICK = 8063;
constexpr UINT GRID_NOTIFY_RESIZE_STATE = 8064;
constexpr UINT GRID_NOTIFY_ROW_CLICK = 8065;
constexpr UINT GRID_NOTIFY_COLUMN_WIDTH = 8066;
constexpr UINT GRID_NOTIFY_BORDER_DBLCLK = 8067;

// ScrollColumns commands.
constexpr UINT ID_GRID_SCROLL_RIGHT = 1452;
constexpr UINT ID_GRID_SCROLL_LEFT = 1453;

constexpr int kGridMaxColumns = 200;
constexpr int kGridMinColumnWidth = 10;
constexpr int kGridHeaderPadding = 6;
