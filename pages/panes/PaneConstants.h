#pragma once
// Numbers of the pane framework: control ids, timers, commands, texts and the geometry of a pane frame.

#include "ext/symbols/FieldNumbers.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/PropertySheet.h"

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
constexpr UINT ID_PANE_LOCK_PAGE = 6116;  // the page window's lock (the item reads 鎖定頁面)
constexpr UINT ID_PANE_PASTE_INSERT = 6124;
constexpr UINT ID_MENU_SEPARATOR = 0;
constexpr UINT ID_PANE_SETTINGS = 6115;      // the pane's settings sheet
constexpr UINT ID_PANE_ADD_TO_LIST = 6118;   // add the pane's symbols to a symbol list (the Insert key)
constexpr UINT ID_PANE_ADD_TYPED_TO_LIST = 6123;  // ... or the symbol typed for it
constexpr UINT ID_PAGE_RELOAD_ITEM = 6121;   // reload the page (system page sets only) ...
constexpr UINT ID_PAGE_RELOAD_SYSTEM = 6122; // ... which the main frame does for the page set's pages
constexpr UINT ID_PANE_SET = 6131;           // the pane-set dialog (while system pages may be edited)
constexpr UINT ID_PANE_DEFAULT_FONTS = 6198; // every pane of the page back to the system fonts ...
constexpr UINT ID_PAGE_DEFAULT_FONTS = 6199; // ... which the main frame passes to the page window
constexpr UINT ID_PANE_SEND_PRICE = 6426;
constexpr UINT ID_PANE_OPEN_LINK_NEW = 6481;
constexpr UINT ID_PANE_OPEN_LINK = 6482;
constexpr UINT ID_PANE_SHOW_TITLE = 7502;  // the pane's title row on or off
// The previous and next symbol of the pane's list (numeric-pad minus and plus): the split page turns its page,
// the quote pane moves its row.
constexpr UINT ID_PANE_PREV_SYMBOL = 6204;
constexpr UINT ID_PANE_NEXT_SYMBOL = 6205;
// The pane menu; its switch-to-mode item of mode m (1..17) is IDR_PANE_MENU + m.
constexpr UINT IDR_PANE_MENU = 8475;
// The frame's zoom command the zoom button sends to the main frame, and the main frame's mode combo box.
constexpr UINT ID_FRAME_ZOOM_TOGGLE = 6206;
constexpr UINT IDC_MODE_COMBO = 5023;
constexpr UINT kModeComboSelChange = 100;

// The modes whose panes add their symbols to a symbol list (command 6118).
constexpr int kModesAddingToList[] = {1, 4, 10, 14, 16};
// The send-price record takes the last price, and the reference price when it is missing (FieldNumbers.h).
constexpr double kDecimalBase = 10.0;
// A frame holds at most this many tabs.
constexpr int kMaxFrameTabs = 16;
// Notifications of a renamed symbol group, and the list type a kind maps to (anything else: 0).
constexpr int kRenamedGroupListType = 6;
constexpr int kGroupKindToListType[][2] = {{1, 2}, {3, 3}, {6, 6}, {101, 7}};

// Texts: the title of mode m (1..17) is string kIdsModeTitleFirst + m, the unassigned pane's its own.
constexpr UINT kIdsModeTitleFirst = 36001;
constexpr UINT IDS_UNASSIGNED_PANE_TITLE = 58450;
constexpr UINT IDS_ZOOM_TIP = 62660;
constexpr UINT IDS_RESTORE_TIP = 62661;
constexpr UINT IDS_SEND_PRICE = 6626;
constexpr UINT IDS_PANE_SET = 59327;
constexpr UINT IDS_SWITCH_MODE = 8475;
constexpr UINT IDS_MODE_WIZARD = 8438;
// Asked when the wizard's mode is the tab's current one: start that mode afresh?
constexpr UINT IDS_WIZARD_SAME_MODE = 43511;
// The wizard ends with Finish (ID_WIZFINISH, the property sheets' Finish button).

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
// The line a frame lays over its panes (its message window) on the frame's ground.
constexpr int kColorFrameText = 21;
constexpr int kColorFrameActive = 1;
constexpr int kColorFrameInactive = 2;
constexpr int kColorFrameInner = 0;
constexpr int kColorLinkGroupBase = 3;
constexpr int kTabColorsHorizontal[5] = {20, 42, 20, 43, 20};
constexpr int kTabColorsVertical[5] = {20, 396, 20, 397, 20};
// The placeholder pane's text margin.
constexpr int kPlaceholderTextMargin = 4;

// The trade-bar state in which a pane's menu has no clipboard items.
constexpr int kTradeBarStateNoClipboard = 1;
// The "Cancel" button text of the panes' own dialogs.
constexpr UINT IDS_CANCEL = 47263;

// The symbol-table text that holds a symbol's numeric code (read by the bar and bid/ask panes).
constexpr int kSymbolTextCode = 112;

// Quick commands on the active pane's settings, and the frame commands two of them forward to.
constexpr UINT ID_QUICK_TICK_SETTINGS = 7103;   // forwards 7511
constexpr UINT ID_QUICK_QUOTE_TITLE = 7104;     // the quote pane's column set
constexpr UINT ID_QUICK_KCHART_SECTION0 = 7105; // the K-chart sheet prepared for section 0
constexpr UINT ID_QUICK_KCHART_SECTION1 = 7106; // ... for section 1
constexpr UINT ID_QUICK_OPTION = 7107;          // the option sheet
constexpr UINT ID_QUICK_SIGNAL = 7108;          // the signal sheet
constexpr UINT ID_QUICK_RELOAD = 7109;          // forwards 6121
constexpr UINT ID_QUICK_COLUMN_FIRST = 9661;    // Column = command - 9660
constexpr UINT ID_QUICK_COLUMN_LAST = 9665;
constexpr UINT ID_QUICK_COLUMN_BASE = 9660;
constexpr UINT ID_PANEFRAME_TICK_SETTINGS = 7511;
// The unassigned pane: its blink timer (id, period), the box's two edge colours (which swap on every blink),
// its text colour, and the reference character whose size pads the box around the mode name.
constexpr UINT_PTR kUnassignedBlinkTimerId = 1;
constexpr UINT kUnassignedBlinkMs = 1000;
constexpr int kColorUnassignedEdgeLight = 50;
constexpr int kColorUnassignedEdgeDark = 52;
constexpr int kColorUnassignedText = 21;
constexpr int kColorUnassignedBack = 20;
inline constexpr const char* kUnassignedReferenceChar = "\xE5\x9C\x8B";  // 國
// The name may take up to two thirds of the pane's width.
constexpr int kUnassignedWidthNumerator = 2;
constexpr int kUnassignedWidthDenominator = 3;

// The frame's tab commands: MultiSync, reorder, close, rename, the tab strip, rotation settings, the next tab
// (the tab menu adds a tab with the pane menu's paste-insert, 6124); the drawing tools (tool type = id - first);
// the close question and its caption; the rows of the tab menu (string, command; 0: a separator row).
constexpr UINT ID_TAB_MULTISYNC = 6125;
constexpr UINT ID_TAB_REORDER = 6127;
constexpr UINT ID_TAB_CLOSE = 6128;
constexpr UINT ID_TAB_RENAME = 6130;
constexpr UINT ID_TAB_STRIP = 6133;
constexpr UINT ID_TAB_ROTATION = 6135;
constexpr UINT ID_TAB_ROTATE_NEXT = 6261;
constexpr UINT ID_DRAW_TOOL_FIRST = 7150;
constexpr UINT ID_DRAW_TOOL_LAST = 7172;
constexpr UINT ID_DRAW_TOOL_SELECT = 7150;  // tool type 0: the pointer, no drawing tool
constexpr UINT ID_DRAW_TOOL_INSPECTOR = 7163;
constexpr UINT IDS_TAB_CLOSE_ASK = 59005;
constexpr UINT IDS_TAB_CLOSE_CAPTION = 59004;
constexpr UINT kTabMenuRows[][2] = {{59328, ID_PANE_PASTE_INSERT}, {59323, ID_TAB_CLOSE}, {59324, ID_TAB_RENAME},
                                    {59322, ID_TAB_REORDER},       {59330, 0},            {59320, ID_TAB_MULTISYNC},
                                    {59330, 0},                    {59329, ID_TAB_STRIP}, {59330, 0},
                                    {59336, ID_TAB_ROTATION}};
// The trade-bar state in which the frame's tab menu offers its command rows.
constexpr int kTradeBarStateTabCommands = 1;

// The pane layout's margin around its areas.
constexpr int kPaneLayoutMargin = 1;
// The scroll container: its scroll bar's id, the horizontal scroll message it hears and the codes of its flat
// scroll bar (page left and right, the thumb, one step left and right); its background colour.
constexpr UINT IDC_SCROLL_CONTAINER_BAR = 9683;
constexpr UINT kScrollContainerHScroll = 0x0114;
constexpr int kScrollPageLeft = 2;
constexpr int kScrollPageRight = 3;
constexpr int kScrollThumb = 4;
constexpr int kScrollStepLeft = 6;
constexpr int kScrollStepRight = 7;
constexpr int kColorScrollContainerBack = 20;
