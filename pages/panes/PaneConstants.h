#pragma once
// Numbers of the pane framework: control ids, timers, commands, texts and the geometry of a pane frame.

#include "platform/core/WinTypes.h"

// Control ids: a pane window is 100 + its mode; the frame's tab strip and zoom button.
constexpr UINT kPaneFirstId = 100;
constexpr UINT IDC_PANEFRAME_TABS = 9300;
constexpr UINT IDC_PANEFRAME_ZOOM = 6129;

// The frame's tab rotation timer (period: the frame's RotateTime in seconds).
constexpr UINT_PTR kRotateTimerId = 6136;
constexpr UINT kMsPerSecond = 1000;

// Commands.
constexpr UINT ID_PANEFRAME_RELAYOUT = 6291;  // posted by WM_SIZE: lay the frame out again
constexpr UINT ID_PANE_MODE_WIZARD = 6102;    // the mode wizard of a frame's unassigned pane
constexpr UINT ID_PANE_COPY = 6113;
constexpr UINT ID_PANE_PASTE = 6114;
constexpr UINT ID_PANE_CUT = 6116;
constexpr UINT ID_PANE_PASTE_INSERT = 6124;
constexpr UINT ID_MENU_SEPARATOR = 0;

// Texts: the title of mode m (1..17) is string kIdsModeTitleFirst + m, the unassigned pane's its own.
constexpr UINT kIdsModeTitleFirst = 36001;
constexpr UINT IDS_UNASSIGNED_PANE_TITLE = 58450;
constexpr UINT IDS_ZOOM_TIP = 62660;
constexpr UINT IDS_RESTORE_TIP = 62661;

// Geometry of a pane frame: the border inside the client area, the tab strip's height, the zoom button's
// square, the gap between the strip and the panes; the tab font size.
constexpr int kPaneFrameBorder = 2;
constexpr int kPaneFrameTabHeight = 16;
constexpr int kZoomButtonSize = 16;
constexpr int kPaneTabGap = 1;
constexpr int kPaneFrameTabFontSize = 12;

// Colour-set entries of the frame: background, active and inactive outline, the first link-group colour (the
// group's colour is this + SyncID), the inner line, and the tab strip's five colours for each shape.
constexpr int kColorFrameBack = 20;
constexpr int kColorFrameActive = 1;
constexpr int kColorFrameInactive = 2;
constexpr int kColorFrameInner = 0;
constexpr int kColorLinkGroupBase = 3;
constexpr int kTabColorsHorizontal[5] = {20, 42, 20, 43, 20};
constexpr int kTabColorsVertical[5] = {20, 396, 20, 397, 20};
// The placeholder pane's text colour and its margin.
constexpr int kColorPlaceholderText = 42;
constexpr int kPlaceholderTextMargin = 4;

// The trade-bar state in which a pane's menu has no clipboard items.
constexpr int kTradeBarStateNoClipboard = 1;
