#pragma once
// WM_GETDLGCODE: a control tells the keyboard navigation around it which keys it keeps for itself. Only the Tab
// keys move the focus here (arrows, Enter and Escape already reach a window that is no standard control), so a
// control that answers DLGC_WANTTAB or DLGC_WANTALLKEYS gets Tab and Shift+Tab as WM_KEYDOWN instead.

#include "platform/core/WinTypes.h"

constexpr UINT WM_GETDLGCODE = 0x0087;
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;
