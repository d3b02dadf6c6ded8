#pragma once
// Numbers of the main frame's command bars, menus and symbol box: command and control ids, string ids,
// messages and limits, named once here.

#include <cstddef>
#include <string>

#include "controls/SymbolBoxIds.h"
#include "ext/ui/MiniChartRequest.h"
#include "ext/ui/UiConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "pages/PageListConstants.h"
#include "pages/document/DocumentConstants.h"
#include "pages/modules/ModuleConstants.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneMessages.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Messages.h"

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
constexpr UINT kMenuButtonLastId = 5040;
// The bars' other pop-up controls, whose work is the drop-down menu they open: the colour schemes (5041),
// menus 12, 17, 19, 20, 22 and 23 (6257-6260, 6269, 6270), the report menus (6286, 6290), the pane-mode menus
// (7101, 7102) and the module map's pop-ups (7130-7145).
constexpr UINT kColorSchemeButtonId = 5041;
constexpr UINT kBarPopupIds[] = {6257, 6258, 6259, 6260, 6269, 6270, 6286, 6290, 7101, 7102};
constexpr UINT kModulePopupFirstId = 7130;
constexpr UINT kModulePopupLastId = 7145;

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

// Frame commands the symbol input sends or posts (it runs the symbol box with kCmdExecuteSymbolBox of
// pages/modules/ModuleConstants.h).
constexpr UINT kCmdFirstWorkspace = 6460;
// The inspector tool on or off in the active pane; a view that is no page window takes it as the
// panes' tool command ID_DRAW_TOOL_INSPECTOR.
constexpr UINT kCmdToggleInspectorTool = 6231;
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
constexpr UINT WM_MAINFRAME_OPENLINK = WM_USER + 500;
constexpr UINT WM_MAINFRAME_RESERVED = WM_USER + 453;
// wParam not 0 plays the frame's busy icon at the menu bar's right end, 0 stops it.
constexpr UINT WM_STATUS_ANIMATION = WM_USER + 354;
// Posted by the favourite folder's watch when names changed in that folder: the favourites are listed anew.
constexpr UINT WM_FAVOURITES_CHANGED = WM_USER + 530;
// Commands the connection gate leaves enabled in the menus while disconnected, and the two that always run
// (the reload of the function keys, kCmdReload of pages/modules/ModuleConstants.h, and the account web entry).
constexpr UINT kDisconnectedMenuCommands[] = {1912, 1940, 6258, 6270, 7007, 7008};
// The account web entry of the active trade service (the quick bar carries it).
constexpr UINT kCmdAccountWebEntry = 6274;
// The broker's certificate-protected page of the active trade service, in the signing dialog; the page is the
// service's view setting of the same id.
constexpr UINT kCmdWebCASign = 6452;
constexpr UINT kCmdCustomizeBars = 6220;
// The commands that show or hide a tool bar, and the slot each toggles (6214 toggles slot 0 as 6211 does).
struct ToolBarToggle {
  UINT command;
  int slot;
};
constexpr ToolBarToggle kToolBarToggles[] = {{6211, 0}, {6212, 1}, {6213, 2}, {6214, 0},
                                             {6215, 3}, {6216, 4}, {6222, 6}};
// Tool bar 6993 (slot 0) carries the symbol-list selector.
constexpr int kListSelectorBarSlot = 0;
constexpr UINT ID_APP_EXIT = 57665;
constexpr UINT kCmdLastWorkspace = 6468;
// Selects the trade workspace's tab (the trade-page links send it before choosing a group).
constexpr UINT kCmdSelectTradeWorkspace = 6469;
// Every main frame shows the active trade service's trade pane, docked at its side again (the frame manager's
// ShorEvoruPanes; the number the trade menus give it belongs to the trade settings sheet here).
constexpr UINT kCmdShowTradePanes = 6433;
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
// A trade service logging in.
constexpr UINT IDS_TRADE_STATE_CHANGING = 37375;
constexpr UINT IDS_CONFIRM_EXIT = 230;
constexpr UINT IDS_FRAME_CREATE_FAILED = 35021;
// Workspace tab kinds.
constexpr int kWorkspaceKindPage = 1;
constexpr int kWorkspaceKindOrderReturn = 2;
constexpr int kWorkspaceKindTrade = 3;
// The trade-bar state code that puts the frame's bar layout back.
constexpr WPARAM kTradeBarStateRestoreLayout = 2;
// The docking panes a print preview puts away through the status bar's trade-pane buttons: the current trade
// pane and the trade report pane.
constexpr int kPreviewTradePane = 6600;
constexpr int kPreviewReportPane = 6703;

// Error code of a failed menu build.
constexpr int kErrBuildMenus = 35021;

// --- Commands and messages of the frame ---
// Messages the frame answers (the relayed service messages are the data area's: data/DataConstants.h).
// WM_MAINFRAME_ACTION: ext/ui/MiniChartRequest.h, where its lowest sender, the mini window, stands.
// An address for the desktop browser: the HTML control's notice of a followed web link, passed on as it came.
constexpr UINT WM_OPEN_EXTERNAL_LINK = WM_HTMLCTRL_URL_LINK;
constexpr UINT WM_TRADEBAR_STATE = WM_USER + 433;
// A trade service's account is about to change (WM_SET_TRADE_ACCOUNT) or has changed (WM_SWITCH_TRADE_ACCOUNT);
// lParam is a TradeAccountPair that lives only during the send. Each frame answers 1.
constexpr UINT WM_SET_TRADE_ACCOUNT = WM_USER + 434;
constexpr UINT WM_SWITCH_TRADE_ACCOUNT = WM_USER + 435;
struct TradeAccountPair {
  std::string tsid;
  std::string account;
};
// The view asks for it after a resize; the page model defines it.
constexpr UINT WM_MAINFRAME_RELAYOUT = WM_VIEW_RESIZED;
// The new-page dialog's choice of a page of one pane (wParam the pane mode 1 to 17): the mode wizard, then a
// "Blank" page whose pane takes the mode.
constexpr UINT WM_NEW_PAGE_WIZARD = WM_USER + 200;
// The wParam of a docked bar's ask to lay the frame out again after it changed its height (the view's own ask
// after a resize carries 0 and changes nothing).
constexpr WPARAM kRelayoutForBar = 1;
constexpr UINT kMsgGetMinMaxInfo = 0x0024;          // Win32 WM_GETMINMAXINFO
// The maximum tracking size with several monitors: the frame's monitor plus this much on each side.
constexpr int kMaxTrackMargin = 12;

// Login-service notifications (WM_KVS_NOTIFY): types, the kinds of type 3 and the record's layout.
constexpr int kKvsTypeCommand = 3;
constexpr int kKvsTypeTradeLogin = 8;
constexpr int kKvsTypeHoldings = 9;
constexpr int kKvsKindListsChanged = 4;
constexpr int kKvsKindListsChanged2 = 39;
constexpr int kKvsKindLoginState = 18;
constexpr int kKvsKindMenus = 19;
constexpr int kKvsKindWorkspaceDocs = 20;
constexpr int kKvsKindStatusRefresh = 23;
constexpr int kKvsKindColors = 24;
constexpr int kKvsRecordSize = 512;
constexpr int kKvsRecordKindOffset = 72;
constexpr int kKvsRecordTextOffset = 76;
// Login states of kind 18.
constexpr int kLoginStateLoggedOut = 0;
constexpr int kLoginStateLoggedIn = 2;
// Trade messages (WM_TRADE_MSG_NOTIFY): the type the frame takes and the code shown as string 38986.
constexpr int kTradeMsgType = 7;
constexpr int kTradeMsgCodeNotice = 205;
// Kinds of the frame manager's pop-up message.
constexpr int kPopupKindConnection = 0;
constexpr int kPopupKindTrade = 1;
// The data notification that subscribes a symbol again after a relogin (wParam of WM_HQ_DATA_NOTIFY).
constexpr int kHqNotifySymbol = 1;

// WM_MAINFRAME_ACTION actions and WM_TRADEBAR_STATE codes.
enum MainFrameAction {
  kActionClose = 0, kActionDisplayMode2 = 1, kActionNewsText = 2, kActionNewsCommand = 3, kActionFunction51 = 4,
  kActionDisplayMode0 = 5, kActionMiniChart = kFrameActionMiniChart, kActionFunction52 = 7, kActionOrder = 8, kActionMiniChartReload = 9,
  kActionFunction51Pending = kFrameActionOpenSymbol,
};
enum TradeBarStateCode { kTradeBarNotice = 0, kTradeBarHelp = 1, kTradeBarLayout = 2, kTradeBarFullScreen = 3,
                         kTradeBarBookmarks = 4 };

// Run-time command ranges handled by this frame beyond the registries.
constexpr UINT kAppMenuCmdFirstId = 24001;   // the application menu's pop-up control, then its links
constexpr UINT kSymbolMenuRunOffset = 500;   // 3501-4000 re-posted as 4001-4500
constexpr UINT kSymbolMenuRunFirstId = kSymbolMenuFirstId + kSymbolMenuRunOffset;
constexpr UINT kSymbolMenuRunLastId = kSymbolMenuLastId + kSymbolMenuRunOffset;
constexpr UINT kCmdOpenPendingKind1 = 6477;
constexpr UINT kCmdOpenPendingKind0 = 6478;
constexpr UINT kCmdOpenUrlItemSymbol = 6479;
constexpr UINT kCmdOpenPendingText = 6480;
constexpr UINT kCmdOpenUrlItemText = 6485;
constexpr UINT kCmdOpenUrlItemText2 = 6486;
// Numbered functions (CMainFrame::PostFunction) with a command of their own; the URL-item functions are the
// ranges below, each opening the configuration's URL item of its own number.
constexpr int kFuncUrlItemText = 31;
constexpr int kFuncUrlItemText2 = 32;
constexpr int kFuncOpenAddress = 50;
constexpr int kFuncOpenLinkKind1 = 51;
constexpr int kFuncOpenLinkKind0 = 52;
struct FuncRange {
  int first;
  int last;
};
constexpr FuncRange kFuncUrlItemRanges[] = {{0, 2}, {5, 6}, {11, 30}, {33, 49}, {63, 91}, {96, 96}, {100, 100}};
constexpr UINT kCmdCompanyPage = 8070;
constexpr UINT kCmdCompanyPage2 = 8071;
constexpr UINT kCmdActivateWorkspaceFirst = 9450;
constexpr UINT kCmdActivateWorkspaceLast = 9459;
constexpr UINT kCmdPageKeyTabFirst = 9242;
constexpr UINT kCmdPageKeyTabLast = 9252;
constexpr UINT kCmdKeyTabFirst = 9254;
constexpr UINT kCmdKeyTabLast = 9262;
constexpr UINT kCmdNewFrameMode1 = 6491;
constexpr UINT kCmdNewFrameMode2 = 6492;
constexpr UINT kCmdDisplayMode1 = 6266;
constexpr UINT kCmdDisplayMode2 = 6267;
constexpr UINT kCmdPostWorkspaceDocs = 6013;
constexpr UINT kCmdHideHelpPane = 6255;
constexpr UINT kCmdShowHelpPane = 6256;
// Numbered functions that WM_MAINFRAME_ACTION 4, 7 and 10 ask for.
constexpr int kFunctionNewsLink = 51;
constexpr int kFunctionNewsLink2 = 52;

// Menu-bar controls the run-time menus replace, the module maps they read, and the display modes 8-14 of the
// service menu (commands 6275-6281).
constexpr UINT kAppMenuPlaceholder = 7009;
constexpr UINT kServiceMenuControl = 7006;
constexpr int kDisplayModeFirst = 8;
constexpr int kDisplayModeLast = 14;
// Menu items carrying this item data are module items: their link is looked up in module map 5000.
constexpr UINT_PTR kModuleItemData = 5000;
constexpr int kModuleItemMap = 5000;
constexpr int kAppMenuMap = 1877;
// The module link opened first when a link moves to another workspace ("module" scheme, target "0").
constexpr char kEmptyModuleTarget[] = "0";
constexpr int kPortalWorkspace = 4;
constexpr int kLinkWorkspace = 0;
// URL items of the configuration and the symbol's "V1" attributes of the company pages.
constexpr int kUrlItemCompanyPage = 5;
constexpr int kUrlItemCompanyPage2 = 108;
constexpr int kExtAttrCompanyPage = 16;
constexpr int kExtAttrCompanyPage2 = 21;

// Status-bar panes of the frame: message text, login indicator, market-data indicator, clock.
constexpr UINT kPaneTabs = 5061;
// The message pane has no id of its own (the separator's 0).
constexpr UINT kPaneMessage = 0;
constexpr UINT kPaneLogin = 5075;
constexpr UINT kPaneData = 5065;
constexpr UINT kPaneClock = 5066;
// Tool-tip texts are cut to this many characters.
constexpr size_t kTipMaxChars = 80;

// String ids of the commands and messages.
constexpr UINT IDS_APP_MENU_CAPTION = 63759;
constexpr UINT IDS_SERVICE_MENU_MARK = 47601;
constexpr UINT IDS_SERVICE_MODE_MENU = 47451;
constexpr UINT IDS_TRADE_MSG_NOTICE = 38986;
constexpr UINT IDS_CLOSE_WHILE_MODAL = 63000;
constexpr UINT IDS_SYMBOL_MENU_CUSTOM0 = 47092;
constexpr UINT IDS_SYMBOL_MENU_CUSTOM1 = 47093;
constexpr UINT IDS_SYMBOL_MENU_COMPANY = 40049;
constexpr UINT IDS_SYMBOL_MENU_COMPANY2 = 40056;
constexpr UINT IDS_TIP_TABS = 43770;
constexpr UINT IDS_TIP_CLOCK = 43777;
constexpr UINT IDS_DATA_CONNECTED = 43778;
constexpr UINT IDS_DATA_DISCONNECTED = 43779;
constexpr UINT IDS_DATA_CONNECTING = 43780;
constexpr UINT IDS_LOGIN_ON = 43781;
constexpr UINT IDS_LOGIN_OFF = 43782;

// Flags of the page opens: value 2 opens without an error message.
constexpr int kOpenPageNoMessage = 2;
// List types the symbol qualification treats apart: group lists (2 and 7) and special lists (3).
constexpr int kListTypeGroup = 2;
constexpr int kListTypeSpecial = 3;
constexpr int kListTypeGroup2 = 7;
// Flags of the symbol broadcast: bit 0 hands the symbol to the current trade pane (when the trade settings ask
// for it), bit 1 to the active page window.
constexpr int kBroadcastToOrderPane = 1;
constexpr int kBroadcastToPage = 2;
// --- The status bar (CKVStatusBar) ---
// Panes beyond the frame's first four: the trade-message connections indicator, the trade book and active
// report buttons and the trade-pane buttons.
constexpr UINT kPaneTradeConn = 5076;
constexpr UINT kPaneTradeBook = 5077;
constexpr UINT kPaneTradeButtons = 5068;
constexpr UINT kPaneActReport = 5092;
// The workspace tabs the frame asks for, the tab kinds 4 to 6 of the service workspaces and the trade tab's key.
constexpr int kStatusBarWorkspaceCount = 2;
constexpr int kWorkspaceKindServiceFirst = 4;
constexpr int kWorkspaceKindServiceLast = 6;
constexpr int kTradeWorkspaceKey = 3;
// The trade-bar placement commands: the current trade pane at the top or the bottom (its bar mode), the trade
// report docked left, right, top or bottom, or floating in its own window.
constexpr UINT kCmdBarModeFirst = 5085;
constexpr UINT kCmdBarModeSecond = 5086;
constexpr UINT kCmdReportDockLeft = 5087;
constexpr UINT kCmdReportDockBottom = 5090;
constexpr UINT kCmdReportFloat = 5091;
// The account report windows: a securities account's settlement, unrealised gains, bank balance and ledger, a
// futures account's equity and open interest, and what an account holds.
constexpr UINT kCmdAccountSettlement = 5093;
constexpr UINT kCmdAccountUnGains = 5094;
constexpr UINT kCmdAccountBankBalance = 5095;
constexpr UINT kCmdAccountLedger = 5096;
constexpr UINT kCmdAccountEquity = 5097;
constexpr UINT kCmdAccountOpenInterest = 5098;
constexpr UINT kCmdAccountHolding = 5099;
constexpr UINT kCmdAccountHKHolding = 5100;
constexpr UINT kCmdAccountLast = kCmdAccountHKHolding;
constexpr int kOrderReturnWorkspaceKey = 2;
// A tab caption set later is cut to this many Big5 bytes.
constexpr size_t kTabCaptionMaxBytes = 16;
// Pane 5061's width: this much without tabs, else the tabs' span plus this much per tab (and the extra with one).
constexpr int kTabPaneEmptyWidth = 3;
constexpr int kTabPanePerTab = 3;
constexpr int kTabPaneOneTabExtra = 7;
// Timers of the bar: the clock (1 s) and the connecting animation (200 ms, four frames); the timed-message
// window's own timer (10 s).
constexpr UINT_PTR kStatusClockTimer = 1;
constexpr UINT kStatusClockMs = 1000;
constexpr UINT_PTR kStatusBlinkTimer = 2;
constexpr UINT kStatusBlinkMs = 200;
constexpr int kStatusBlinkFrames = 4;
constexpr UINT_PTR kTimedMessageTimer = 1;
constexpr UINT kTimedMessageMs = 10000;
// The reminder: the default period, the frame's period, and the shortest delay when a reminder meets a shown
// message (the period's fifth, at least this).
constexpr unsigned kReminderDefaultPeriod = 600;
constexpr unsigned kReminderFramePeriod = 300;
constexpr unsigned kReminderMinRetry = 10;
constexpr unsigned kReminderRetryDivisor = 5;
// Market-data states of SetDataState and login states of SetLoginState.
constexpr int kDataStateConnected = 4;
constexpr int kDataStateDisconnected = 5;
constexpr int kDataStateConnecting = 6;
constexpr int kLoginIndicatorOn = 1;
constexpr int kLoginIndicatorOff = 2;
// Login-information items of the market-data tip.
constexpr int kLoginInfoDataServer = 29;
constexpr int kLoginInfoDataServerName = 30;
// Messages of the bar: the timed-message window tells it (wParam 0 shown, 1 hidden).
constexpr UINT WM_STATUSBAR_TIMEDMSG = WM_USER + 460;
constexpr WPARAM kTimedMessageShown = 0;
constexpr WPARAM kTimedMessageHidden = 1;
// Texts of the bar.
constexpr UINT IDS_TAB_PAGE_WORKSPACE = 37373;
constexpr UINT IDS_TAB_ORDER_RETURN = 47451;
constexpr UINT IDS_TAB_TRADE = 38230;
constexpr UINT IDS_TAB_SERVICE_FIRST = 47601;
constexpr UINT IDS_PANE_LOGIN = 38248;
constexpr UINT IDS_PANE_DATA = 38249;
constexpr UINT IDS_PANE_TRADE_CONN = 38250;
constexpr UINT IDS_DATA_TIP_SERVER = 43792;
constexpr UINT IDS_REMINDER_TEXT = 43784;
constexpr UINT IDS_IDLE_MESSAGE = 57345;
constexpr UINT IDS_TRADE_CONN_TITLE = 37173;
constexpr UINT IDS_TRADE_CONN_NONE = 37377;
// The answer to a tab that has no kind.
constexpr char kTabNotAvailableText[] = "本系統暫不提供此功能";
constexpr char kTabCaptionFormat[] = " %s %d ";
constexpr char kHttpPullSuffix[] = "(HTTP)";
// --- Page opening and page-file commands ---
constexpr UINT kCmdNewPage = 6001;
constexpr UINT kCmdOpenPage = 6002;
constexpr UINT kCmdCopyPageSet = 6117;
constexpr UINT kCmdSwitchService = 6018;
constexpr UINT kCmdAgreement = 6441;
constexpr UINT kCmdAbout = 57664;
// Page-file commands that need the simple trade-bar state (1).
constexpr UINT kTradeBarGatedCommands[] = {6001, 6002, 6003, 6113, 6114, 6132};
// The layout name of one empty page, in any case.
constexpr char kBlankLayoutName[] = "Blank";
// The page size of the blank layout's single area.
constexpr int kBlankLayoutSize = 1000;
// Page paths are cut to this many characters before they are made absolute.
constexpr size_t kMaxPagePathChars = 260;
// Messages of the page opens: nothing could be created; a page or layout file fails to open; the active
// document is no saved file (of another kind, or never saved).
constexpr UINT IDS_NO_DOCUMENT = 35041;
constexpr UINT IDS_PAGE_OPEN_FAILED = 35042;
constexpr UINT IDS_NOT_A_FILE_DOCUMENT = 47445;
constexpr UINT IDS_UNSAVED_PAGE = 47446;
// Error texts are cut to this many bytes.
constexpr size_t kErrorTextMaxBytes = 256;
// --- Last pages, numbered functions, Escape, frame timers and auto-play ---
constexpr UINT kCmdReopenWorkspaceDocs = 6014;
constexpr UINT kCmdStartAutoPlay = 6017;
constexpr UINT IDD_SET_WS_DOC = 212;
constexpr UINT IDC_WS_DOC_LIST = 1225;
constexpr UINT IDS_UNTITLED = 61443;
// The frame's timers: the idle update while a guarded dialog holds it up, the auto-play step, the retry of the
// last-pages offer.
constexpr UINT_PTR kFrameIdleTimer = 2;
constexpr UINT kFrameIdleMs = 250;
constexpr UINT_PTR kAutoPlayTimer = kAutoPlayTimerId;
constexpr UINT_PTR kLastPagesRetryTimer = 4;
constexpr UINT kLastPagesRetryMs = 1000;
constexpr UINT WM_AUTOPLAY_TICK = WM_USER + 522;
// Numbered functions: the range, the one that opens the link text in its workspace, and the group-id range.
constexpr int kFuncFirst = 0;
constexpr int kFuncLast = 100;
constexpr int kFuncOpenLinkInWorkspace = 62;
constexpr int kFuncGroupIdFirst = 11;
constexpr int kFuncGroupIdLast = 49;
// WM_MAINFRAME_OPENLINK's lParam when the link is the frame's pending link text (wParam 0).
constexpr LPARAM kOpenLinkPendingText = 1;
// Escape (the Escape chain of the active view) and what it posts: close a print preview, restore the enlarged
// pane, navigate back.
constexpr UINT kCmdEscapeKey = 6490;
constexpr UINT kCmdClosePreview = 0xE300;
constexpr int kVkEscape = 27;
// The alert set-up of the pending symbol's send-price record is the panes' send price (ID_PANE_SEND_PRICE).
// --- Colour schemes and the system parameters ---
constexpr UINT kCmdColorSchemeFirst = 6401;
constexpr UINT kCmdColorSchemeLast = 6406;
constexpr UINT kCmdSysParams = 6418;
constexpr UINT IDD_SYSPARAM = 25100;
constexpr UINT IDS_SYSPARAM_TITLE = 60090;
// Commands that open a web address of the language resource module in the desktop's browser, and the one the
// frame manager runs (the futures password).
constexpr UINT kCmdWebAddress1 = 6439;
constexpr UINT kCmdWebAddress2 = 6440;
constexpr UINT IDS_WEB_ADDRESS1 = 39999;
constexpr UINT IDS_WEB_ADDRESS2 = 39451;
constexpr UINT kCmdFuturesPassword = 6425;
// --- Common pages, recent files, module pages and the login-service commands ---
// Common page n (0-19) of the frame's list, and the recent file n of the frame's recent-file list.
constexpr UINT kCmdCommonPageFirst = 5955;
constexpr UINT kCmdCommonPageLast = 5974;
constexpr UINT kCmdRecentFileFirst = 57616;
constexpr UINT kCmdRecentFileLast = 57631;
// The trade menu button at the menu bar's right end (its caption, tip and size; no button while the text is empty).
constexpr UINT kTradeMenuButtonText = 10052;
constexpr int kTradeMenuButtonWidth = 48;
constexpr int kTradeMenuButtonHeight = 20;
// The busy icon beside it: a 24-pixel animation of the program's busy picture, played while a web page of the
// current workspace loads. The refresh dialog shows the same picture.
constexpr UINT kStatusAnimationId = 5072;
constexpr int kStatusAnimationSize = 24;
constexpr const char* kBusyAnimationFile = "/res/anigif/1000.gif";
// The history split buttons' drop-downs: at most 49 back and 48 forward entries, as commands 6301... and
// 6351... (the document goes back or forward by the entry's number).
constexpr UINT kCmdNavigateBackFirst = 6301;
constexpr UINT kCmdNavigateForwardFirst = 6351;
constexpr int kNavigateBackMenuCount = 49;
constexpr int kNavigateForwardMenuCount = 48;
// The common pages' and the favourites' split buttons.
constexpr UINT kCommonPagesButtonId = 6269;
constexpr UINT kFavouritesButtonId = 6257;
// The recent files a frame lists.
constexpr int kFrameRecentFiles = 8;
// A recent entry whose link targets one of these module numbers is a system link: the frame first selects
// the page workspace tab of command 6462.
constexpr int kSystemLinkModuleFirst = 8;
constexpr int kSystemLinkModuleLast = 15;
constexpr UINT kCmdSystemLinkTab = 6462;
// Reset of the shipped system pages (then the active page set opens again from its address) and the system
// fonts for every pane of the active page set.
constexpr UINT kCmdResetSystemPages = ID_PAGE_RELOAD_SYSTEM;  // the fonts: ID_PAGE_DEFAULT_FONTS
// Report module pages 6275-6281: modules 8-14 in workspace 2; 6281 needs an order-return account type of 1,
// 2 or 4.
constexpr UINT kCmdReportModuleFirst = kCmdModulePage981;
constexpr UINT kCmdReportModuleLast = 6281;
constexpr int kReportModuleWorkspace = 2;
constexpr int kReportModuleFirst = kDisplayModeFirst;
// Module pages 7051-7076: node id - 7051 of module map 1104 (kMapModulePages).
constexpr UINT kCmdModuleMapPageFirst = 7051;
constexpr UINT kCmdModuleMapPageLast = 7076;
// Addresses of the plain web scheme get the symbol's area (field 136, "A-CN" when none) and its id.
inline constexpr const char* kDefaultPageArea = "A-CN";
inline constexpr const char* kMacroPageArea = "[VESKASTKPAGE.AREA]";
inline constexpr const char* kMacroPageSymbol = "[VESKASTKPAGE.SYMBOL]";
// The symbol-list and column-title editors; after the first, the symbol boxes of slots 0-6 reload their lists.
constexpr UINT kCmdSymbolListEditor = 6410;
constexpr UINT kCmdTitleListEditor = 6411;
// Login-service calls: 6412-6417 call function id - 6406 (6 to 11), 6438 function 21; the colour dialogs tell
// the service with config/'s kKvsCallColorsChanged.
constexpr UINT kCmdLoginCallFirst = 6412;
constexpr UINT kCmdLoginCallLast = 6417;
constexpr UINT kLoginCallOffset = 6406;
constexpr UINT kCmdLoginCall21 = 6438;
constexpr int kLoginFunction21 = 21;
constexpr int kAutoLoginModeUser = 2;
// The page-number list dialog.
constexpr UINT kCmdPageNoList = 6437;
// Favourites: add the active page, organise them, open their folder map (the root of the folder maps).
constexpr UINT kCmdAddFavorite = 6430;
constexpr UINT kCmdEditFavorites = 6431;
constexpr UINT kCmdOpenFavorites = 6432;
// Asked before an untitled page becomes a favourite; shown when the favourite's link file cannot be written.
constexpr UINT IDS_FAVORITE_SAVE_FIRST = 43510;
constexpr UINT IDS_FAVORITE_WRITE_FAILED = 35044;
// The symbol colours (6419) and field colours (6420): six values per entry, two for each colour style.
constexpr UINT kCmdSymbolColors = 6419;
constexpr UINT kCmdFieldColors = 6420;
constexpr int kColorValuesPerEntry = 6;
constexpr COLORREF kNoColor = 0xFFFFFFFF;
constexpr COLORREF kSymbolColorDefaults[kColorValuesPerEntry] = {0xFFFFFF, 0, 0, 0x5FF4FF, 0, 0};
// --- The status bar's trade buttons ---
// Buttons of the trade-pane group: the chooser of the current trade pane, its toggle, and the toggle of the
// trade report pane; their captions and the chooser menu's title.
constexpr UINT kTradePaneChooserId = 5070;
constexpr UINT kTradePaneToggleId = 5069;
constexpr UINT kTradeReportToggleId = 5074;
constexpr UINT IDS_TRADE_PANE_TOGGLE = 37009;
constexpr UINT IDS_TRADE_REPORT_TOGGLE = 57880;
constexpr UINT IDS_TRADE_PANE_MENU = 37007;
inline constexpr const char* kTradeChooserFormat = " %s ▼ ";
// The texts whose width in the bar's font sizes each button.
inline constexpr const char* kTradeToggleWidthText = "國國國國 ";
inline constexpr const char* kTradeChooserWidthText = "國國國國國 ▼國";
inline constexpr const char* kTradeBookWidthText = "國國國 ";
inline constexpr const char* kActReportWidthText = "國國國國 ";
// A hiding side's width is this much less than its buttons'.
constexpr int kTradeButtonsHideShrink = 5;
// ShowPane flags: ask only, hide, show (neither: toggle); which pane: the current one or the report pane.
constexpr int kShowPaneAsk = 4;
constexpr int kShowPaneHide = 1;
constexpr int kShowPaneShow = 2;
constexpr int kWhichCurrentPane = 0;
constexpr int kWhichReportPane = 1;
// ShorEvoruPanes sides: the report-pane button, the current-pane buttons, the whole group.
constexpr int kTradeSideReport = 1;
constexpr int kTradeSideCurrent = 2;
constexpr int kTradeSideAll = 3;
// The ActReportStyle bit that shows the active report button.
constexpr int kActReportStyleButton = 2;

// Full screen: with the full-screen tool bar, bare; the full-screen tool bar's minimise, leave and close.
constexpr UINT kCmdFullScreenBars = 6207;
constexpr UINT kCmdFullScreenBare = 6251;
constexpr UINT kCmdFullScreenMinimize = 6445;
constexpr UINT kCmdFullScreenLeave = 6446;
constexpr UINT kCmdFullScreenClose = 6447;

// The trade menus' quick-trade item (a "CMD" item of the trade-service plug-in's menus): the frame runs request -9,
// which opens a quick-trade window.
constexpr UINT kCmdQuickTrade = 26100;

// The File menu's packages: pages (.kvo), symbol lists (.ksl) and the user's settings (.ksf) exported and
// imported; their result texts, and the login service's codes of imported and reloaded lists. (A page the export
// cannot read is IDS_DOC_SAVE_FAILED's message, a package the import cannot read IDS_PAGE_OPEN_FAILED's.)
constexpr UINT kCmdExportPages = 6015;
constexpr UINT kCmdImportPages = 6016;
constexpr UINT kCmdExportSymbolLists = 6019;
constexpr UINT kCmdImportSymbolLists = 6020;
constexpr UINT kCmdExportSettings = 6497;
constexpr UINT kCmdImportSettings = 6498;
constexpr UINT IDS_IMPORT_PAGES_TITLE = 47400;
constexpr UINT IDS_IMPORT_SYMBOL_LISTS_TITLE = 47401;
constexpr UINT IDS_EXPORT_DONE = 47402;
constexpr UINT IDS_EXPORT_FAILED = 47403;
constexpr UINT IDS_IMPORT_DONE = 47404;
constexpr UINT IDS_IMPORT_FAILED = 47405;
constexpr int kKvsCallSymbolListsImported = 39;
constexpr int kKvsCallSymbolListsReloaded = 4;
// The reload after an import tells the login service of the column titles, and, once the hot keys are read
// again, of these settings in this order.
constexpr int kKvsCallTitlesReloaded = 5;
// ... and of the alerts' settings.
constexpr int kKvsCallAlertsChanged = 38;
// The text of a symbol-list notice whose lists changed in number.
inline constexpr const char* kKvsListCountChanged = "ListCntChange";
constexpr int kKvsCallHotKeySettings[] = {23, 29, 26, 27, 28, 25};
