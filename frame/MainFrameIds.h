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

// Error code of a failed menu build.
constexpr int kErrBuildMenus = 35021;
