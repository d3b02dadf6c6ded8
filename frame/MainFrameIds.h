#pragma once
// Numbers of the main frame's command bars, menus and symbol box: command and control ids, string ids,
// messages and limits, named once here.

#include "controls/SymbolBoxIds.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Messages.h"

// Messages of the symbol box and the panes.
constexpr UINT WM_PANE_SYMBOL = WM_USER + 513;
constexpr UINT WM_PAGE_BROADCAST_SYMBOL = WM_USER + 525;

// The kit's execute notification of a command-bar control.
constexpr UINT kNotifyExecute = 100;

// Run-time command ranges of the five command registries.
constexpr UINT kMainMenuFirstId = 2001;
constexpr UINT kMainMenuLastId = 3500;
constexpr UINT kSymbolMenuFirstId = 3501;
constexpr UINT kSymbolMenuLastId = 4000;
constexpr UINT kTradeAccountFirstId = 23001;
constexpr UINT kTradeAccountLastId = 24000;
constexpr UINT kAppMenuFirstId = 24002;
constexpr UINT kAppMenuLastId = 25000;
constexpr UINT kFavoriteFirstId = 50001;
constexpr UINT kFavoriteLastId = 60000;

// Configured menus: ten menus; the menu bar's pop-up controls take the first nine, the quick and full-screen
// bars' buttons all ten.
constexpr int kConfigMenuCount = 10;
constexpr UINT kMenuBarPopupFirstId = 6450;
constexpr int kMenuBarPopupCount = 9;
constexpr UINT kMenuButtonFirstId = 5031;

// Tool-bar group placeholders and the symbol box controls.
constexpr UINT kSymbolGroupPlaceholder = 5001;
constexpr UINT kSymbolBoxPlaceholder = 5011;
constexpr UINT kModeComboPlaceholder = 5021;
constexpr UINT kTipComboPlaceholder = 25341;
constexpr UINT kSymbolGoId = 5014;
constexpr UINT kSymbolSearchId = 5015;
constexpr UINT kSymbolPage1Id = 5016;
constexpr UINT kSymbolPage2Id = 5017;
constexpr UINT kSymbolPostedGoId = 5018;

// Frame commands the symbol input sends or posts.
constexpr UINT kCmdFirstWorkspace = 6460;
constexpr UINT kCmdExecuteSymbolBox = 6483;
constexpr UINT kCmdPostOpenLinkKind1 = 6475;
constexpr UINT kCmdPostOpenLinkKind0 = 6476;
constexpr UINT kCmdModulePage981 = 6275;
constexpr UINT kCmdModulePage983 = 6276;
constexpr UINT kCmdModulePage985 = 6277;
constexpr UINT kCmdModulePage891 = 6278;
constexpr UINT kCmdModulePage893 = 6279;
constexpr UINT kCmdModulePage895 = 6280;

// Tool-bar customisation.
constexpr UINT kSeparatorPseudoId = 335;
constexpr UINT kCustomBarFirstId = 6997;

// Page numbers below this one come from the menu configuration; the others are the user's.
constexpr int kMaxMenuPageNumber = 500;

// Common pages.
constexpr int kCommonPageCount = 20;

// Symbol box lists and timers.

// Monitors: the list keeps at most this many.
constexpr int kMaxMonitors = 16;

// String ids of the language resource module.
constexpr UINT IDS_PAGE_FILE_EXT = 36031;
constexpr UINT IDS_COMMON_PAGE_WRITE_FAILED = 62960;
constexpr UINT IDS_MENU_PLACEHOLDER = 58200;
constexpr UINT IDS_HOTKEY_SHORTCUT = 38246;
constexpr UINT IDS_NEWS_ALL = 43692;
constexpr UINT IDS_NEWS_DESC_FORMAT = 43693;
constexpr UINT IDS_NEWS_ALL_ID = 43696;
constexpr UINT IDS_NEWS_MENU = 36012;
constexpr UINT IDS_FAVORITE_ROOT = 43791;
constexpr UINT IDS_TRADE_ONLY_ITEM = 64905;
constexpr UINT IDS_SEPARATOR_TEXT = 36072;
constexpr UINT IDS_CUSTOMIZE_CAPTION = 36071;

// The main frame window: its bars, workspaces, messages, commands and texts.
constexpr UINT kStatusBarId = 59393;
constexpr UINT kToolBarSlotIds[] = {6993, 6994, 6995, 6997, 6998, 7000, 6992, 6999, 7010, 7001, 7011};
constexpr int kToolBarSlotCount = 11;
constexpr int kQuickBarSlot = 8;
constexpr int kPageWorkspaceCount = 2;
constexpr UINT WM_PANE_RELOAD = WM_USER + 517;
constexpr UINT WM_MAINFRAME_OPENLINK = WM_USER + 500;
constexpr UINT WM_MAINFRAME_RESERVED = WM_USER + 453;
// Commands the connection gate leaves enabled in the menus while disconnected, and the two that always run.
constexpr UINT kDisconnectedMenuCommands[] = {1912, 1940, 6258, 6270, 7007, 7008};
constexpr UINT kCmdReload = 6203;
constexpr UINT kCmdCustomizeBars = 6220;
constexpr UINT ID_APP_EXIT = 57665;
constexpr UINT kCmdLastWorkspace = 6471;
// The exit dialog of a frame among several: close this window only, or exit the program.
constexpr UINT IDD_APP_EXIT = 228;
constexpr int kExitCloseWindowOnly = 1178;
constexpr int kExitProgram = 1179;
// Texts of the caption, the exit question and the creation failure.
constexpr UINT IDS_APP_TITLE_TEXT = 0xE000;
constexpr UINT IDS_TITLE_LABEL = 59401;
constexpr UINT IDS_TITLE_SIMULATION = 60091;
constexpr UINT IDS_TITLE_NOT_LOGGED_IN = 60110;
constexpr UINT IDS_TITLE_ORDER_RETURN = 47451;
constexpr UINT IDS_TITLE_NO_TRADE_VIEW = 38230;
constexpr UINT IDS_TITLE_TRADE_CONN = 47393;
constexpr UINT IDS_TITLE_TRADE_CONN2 = 37173;
constexpr UINT IDS_TRADE_STATE_DOWN = 38991;
constexpr UINT IDS_TRADE_STATE_PARTLY = 38992;
constexpr UINT IDS_TRADE_STATE_UP = 38993;
constexpr UINT IDS_CONFIRM_EXIT = 230;
constexpr UINT IDS_FRAME_CREATE_FAILED = 35021;
// Workspace tab kinds.
constexpr int kWorkspaceKindPage = 1;
constexpr int kWorkspaceKindOrderReturn = 2;
constexpr int kWorkspaceKindTrade = 3;

// Error code of a failed menu build.
constexpr int kErrBuildMenus = 35021;
