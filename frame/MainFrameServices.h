#pragma once
// What a main frame asks of the rest of the program (the frame manager, the login service, the configuration
// and the stock manager), handed over once at start-up. An empty function means the service is not there:
// the frame then takes the answer a program without it would give (not connected, no menus, no symbols).

#include <functional>
#include <string>
#include <vector>

#include "controls/SymbolBoxSearch.h"
#include "frame/ConfigMenuBuilder.h"
#include "frame/TradeMenuMaps.h"
#include "platform/core/WinTypes.h"

class CBaseXMLInfo;
class CKVMap;
class CKvtAppProp;
class CKVSymbolListMgr;
class CKVTitleMgr;
class CMainFrame;
class CPlayList;
class CWnd;

struct MainFrameServices {
  // Texts of the language resource module; empty: the resource module's LoadString.
  std::function<std::string(UINT)> loadString;
  // The connection state of the trade bridge (trade editions) or of the login-service manager is not 0.
  std::function<bool()> isServiceConnected;
  // The data service's connection state itself (the trade bridge's or the login-service manager's; 0 when none).
  std::function<int()> serviceConnState;
  // The login-service manager's connection state (2: logged in), the login name and the frame manager's login
  // text, whether the application is initialised, and the user settings' extra caption text.
  std::function<int()> loginState;
  std::function<std::string()> loginName;
  std::function<std::string()> loginText;
  std::function<bool()> appInitDone;
  std::function<std::string()> extraTitle;
  // The frame manager: how many main frames are open, whether it is closing them all, closing them all, and
  // its window (which takes the commands 1910-1919, 1923, 1933, 1940 and 1941).
  std::function<int()> frameCount;
  std::function<bool()> closingAll;
  std::function<void()> closeAllFrames;
  std::function<HWND()> frameManagerWindow;
  // Whether the frame manager's rule enables one of those commands now (connect only while not connected ...).
  std::function<bool(UINT id)> frameManagerCommandEnabled;
  // Told when a frame has answered a close request by closing (the frame manager's WM_FRAME_CLOSED count).
  std::function<void(CMainFrame* frame)> frameClosed;
  // The configured main-menu entries and what building the menus asks of the program.
  std::function<std::vector<const CBaseXMLInfo*>()> mainMenus;
  std::function<MenuBuildContext()> menuContext;
  // The symbol box's sources and the stock manager's look-up of a typed symbol (table kind 1).
  CSymbolBoxSearch::Sources symbolSources;
  std::function<bool(const std::string& text, std::string& id)> lookUpSymbol;
  // The stock manager's symbol-list manager, which runs the symbol search dialog; null: no search.
  std::function<CKVSymbolListMgr*()> symbolListMgr;
  // Told once when a frame paints for the first time (start-up logs the time it took).
  std::function<void(CMainFrame* frame)> firstPainted;

  // --- Commands and messages of the frame ---
  // The frame manager's display mode 0, 1 or 2 (commands 6266/6267, WM_MAINFRAME_ACTION 1, 4, 5, 7, 10).
  std::function<void(int mode)> setDisplayMode;
  // The frame manager creates one new main frame of creation mode 1 or 2 at the given frame's position.
  std::function<void(int mode, CMainFrame* at)> createFrameAt;
  // The frame manager's data refresh (command 1932), run for the given frame.
  std::function<void(CMainFrame* frame)> refreshData;
  // The configuration's table of command names: the command a "command://" link names; false when none.
  std::function<bool(const std::string& name, UINT* command)> commandByName;
  // The frame manager's pop-up message of a kind (0 login/data indicator tip, 1 trade messages) with a text.
  std::function<void(int kind, const std::string& text)> showPopupMessage;
  // Whether any main frame is disabled (a modal dialog is up somewhere).
  std::function<bool()> anyFrameDisabled;
  // The login user's "HtmlKey" value, as the user settings hold it ("CN" is widened by the frame).
  std::function<std::string()> htmlKey;
  // A user value of the login (CkvApp::GetUserValue).
  std::function<std::string(const std::string& key)> userValue;
  // The application's URL macro expansion; symbol null: no symbol given. Empty: the text stays as it is.
  std::function<std::string(const std::string& text, const char* symbol)> expandUrlMacros;
  // The portal's rich-page address (a setting); empty: no link counts as a portal link.
  std::function<std::string()> portalAddress;
  // A page file's path made a page address (CkvApp::ResolvePageFile); FALSE when the path names no page file.
  std::function<bool(const std::string& path, std::string& link)> resolvePageFile;
  // Told of every address the frame opens through its page template, with the workspace it opens in, before
  // the open (whose result the caller gets).
  std::function<void(int workspace, const std::string& link)> pageOpening;
  // The exchange of a symbol id from the symbol table; empty when the table has no entry.
  std::function<std::string(const std::string& id)> symbolExchange;
  // A module map of the configuration by id; false when there is none.
  std::function<bool(int mapId, CKVMap& out)> moduleMap;
  // The configuration's URL item n (CConfigXmlMgr::GetUrlItem); empty when none.
  std::function<std::string(int n)> urlItem;
  // The configuration's symbol context-menu definition for a symbol type and sub-type, with the symbol's own
  // entitlement and profile items for the symbol id (empty: none); null when none.
  std::function<const CBaseXMLInfo*(int type, int subType, const std::string& symbolId)> symbolMenuDefinition;
  // The stock manager's check of a symbol id: its type and sub-type; false for an unknown symbol.
  std::function<bool(const std::string& id, int* type, int* subType)> symbolType;
  // An extended attribute of "V1" of a symbol (16: company page, 21: second company page); empty when none.
  std::function<std::string(const std::string& id, int field)> symbolExtAttr;
  // The user settings' application-menu text (CUserSettings::GetMenuText); empty: no application menu.
  std::function<std::string()> appMenuText;
  // The application is in order-return account type (not 0) and which one.
  std::function<int()> orderReturnAccountType;
  // The frame manager's strategy-store service is available (update of links with "sz_StrategyStore").
  std::function<bool()> strategyStoreEnabled;
  // Reloads the configuration's menus (after a login), before the frame rebuilds its menu bar.
  std::function<void()> reloadConfigMenus;
  // Opens a link in the outside (desktop) browser; false when it cannot.
  std::function<bool(const std::string& link)> openExternalLink;
  // The stock manager's window, which takes WM_HQ_DATA_NOTIFY (1, id) for the symbols pending from a relogin.
  std::function<HWND()> stockManagerWindow;
  // The frame manager's relogin state: whether it is set, and taking (clearing) its pending symbol ids ("a,b").
  std::function<bool()> isRelogin;
  std::function<std::string()> takePendingReloginSymbols;
  // After a login the frame manager refreshes the clock of every frame.
  std::function<void()> refreshClocks;
  // A link command that waits for the login (from the command line or a second start): the first frame that
  // hears of the login opens it in the active frame; a logout drops it.
  std::function<void()> openPendingLink;
  std::function<void()> dropPendingLink;
  // The server time (seconds since the epoch, UTC) of the frame manager's clock; 0 when unknown.
  std::function<long long()> serverTime;
  // The title of the frame's current trade pane (the trade service it shows); empty when there is none.
  std::function<std::string(const CMainFrame* frame)> tradePaneTitle;
  // The trade layout document the frame's trade workspace reads; empty: the current trade pane's (the trade-pane
  // manager keeps one per pane). Null: the trade workspace finds no group documents.
  std::function<CKvtAppProp*(const CMainFrame* frame)> tradeLayoutDocument;
  // The frame's trade view (the trade workspace's group window) as the trade panes need it: whether the frame
  // has one; a switch to a group index (the view's initial update, SwitchGroup and current group); the trade
  // login notice (logged in: NotifyTradeLogin, then the views' states loaded; logged out: the states stored first).
  std::function<bool(CMainFrame* frame)> hasTradeView;
  std::function<void(CMainFrame* frame, int groupIndex)> tradeViewSwitchGroup;
  std::function<void(CMainFrame* frame, const std::string& tsid, BOOL loggedIn, int flag)> tradeViewLogin;
  // The market bits a trade group index needs (the trade library's group masks); 0 for a group without any.
  // Empty: no group is known to need any, so the group-view bar shows every group.
  std::function<int(int groupIndex)> tradeGroupMask;
  // The trade menus' builder of the trade views' library; empty: the frame shows no trade menus.
  TradeMenuBuilders tradeMenuBuilders;
  // The link of the trade bridge's web entry (trade menu command 9980); false when the bridge has none.
  std::function<bool(std::string& link)> tradeWebEntryLink;
  // The frame's trade command ("Q:..." after a send, "F:..." with a bar's state) to the trade view.
  std::function<void(CMainFrame* frame, const std::string& command)> execTradeCommand;
  // After orders were sent: the login service's automatic-trade flag (user information item 18, 0 when
  // unavailable) and keeping it as the user's "AutoTrade" setting.
  std::function<int()> autoTradeInfo;
  std::function<void(int value)> saveAutoTrade;
  // Trade login (WM_KVS_NOTIFY type 8): the frame manager takes the state (2 logged in, else 0).
  std::function<void(CMainFrame* frame, int state)> tradeLoginChanged;
  // The trade connection indicator's refresh: its state and text (WM_TRADE_MSG_NOTIFY type 7); the frame
  // manager records them with recordTradeConnState.
  std::function<int(std::string& text)> tradeConnState;
  std::function<void(int state, const std::string& text)> recordTradeConnState;
  // The page the configuration gives a symbol's type (kind 1: first page, 0: second); empty when none.
  std::function<std::string(const std::string& symbol, int kind)> defaultSymbolPage;
  // Whether a file of the system store (its name) is one of the configuration's default pages.
  std::function<bool(const std::string& name)> isDefaultSystemPage;
  // The configuration's URL item for the symbol's type; empty when none.
  std::function<std::string(const std::string& symbol)> symbolUrlItem;

  // --- Shared services of the menu bar, the quick bar and the appearance ---
  // The trade-service record of a trade-service id (the active trade pane's title): its menu switch; false
  // without a record.
  std::function<bool(const std::string& tradeServiceId)> tradeMenuSwitch;
  // The frame manager's hot keys 0 and 1 (virtual-key codes, 0: none); false without a frame manager.
  std::function<bool(UINT keys[2])> frameMgrHotKeys;
  // Optional, for a change of fonts and colours: the frame manager reloads its hot keys; its mini-mode window.
  std::function<void()> reloadHotKeys;
  std::function<HWND()> miniWindow;

  // --- Status bar and page side ---
  // Now, in seconds since 1970 (the status bar's reminder); empty: the system clock.
  std::function<long long()> now;
  // The login service's login information item (KVSGetLoginInfo); empty when none.
  std::function<std::string(int item)> loginInfo;
  // The frame manager's trade-bar state (CFrameMgr::GetTradeBarState); empty: no frame manager.
  std::function<int()> tradeBarState;
  // The auto-play lists of the stock manager's collection: a frame's list (none when it has not picked one),
  // and the auto-play dialog over a frame's list (true on OK).
  std::function<const CPlayList*(int frameNumber)> autoPlayList;
  std::function<bool(CWnd* owner, int frameNumber)> runAutoPlayDialog;
  // The symbol library's reading of a symbol-list group id: the list id's text; false when the text is none.
  std::function<bool(const std::string& text, std::string& listText)> listIdFromGroupId;
  // Where the user's settings are kept changed: the frame manager copies the frames' registry settings and the
  // user's files from one user folder to the other; then the page-number and auto-play list files rewrite the
  // paths that name the old folder.
  std::function<void(const std::string& oldFolder, const std::string& newFolder)> moveUserData;
  std::function<void(const std::string& oldFolder, const std::string& newFolder)> relocateUserPaths;

  // --- Common pages, editors and colours ---
  // The common-page file of the user's folder (CommonPage.xml); empty: the frame has no common pages.
  std::function<std::string()> commonPageFile;
  // The stock manager's column-title manager, which runs the title-list editor; null: none.
  std::function<CKVTitleMgr*()> titleMgr;
  // The user settings' automatic-login mode (2: an automatic user is configured).
  std::function<int()> autoLoginMode;
  // After the colour dialogs: every frame reloads its field or symbol colour table.
  std::function<void()> reloadFieldColors;
  std::function<void()> reloadSymbolColors;
  // The status bar's trade book (pane 5077) or active report (5092) button of a frame was clicked.
  std::function<void(CMainFrame* frame, UINT pane)> tradeButtonClicked;
  // The user settings' ActReportStyle.
  std::function<int()> actReportStyle;
};

void SetMainFrameServices(MainFrameServices services);
const MainFrameServices& GetMainFrameServices();
