#include "app/MenuHandlerWiring.h"
#include "app/ProgramWiring.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "alerts/CloudSyncEventImp.h"
#include "app/AddOnPlugins.h"
#include "app/AppWindows.h"
#include "app/BrokerWebLogin.h"
#include "app/HqPushServices.h"
#include "app/ServerClock.h"
#include "app/ZRAppImp.h"
#include "app/ZRHelperImp.h"
#include "config/EnvironmentalTesting.h"
#include "config/ColorRules.h"
#include "config/ZRFontImp.h"
#include "controls/AnnounceDlg.h"
#include "ext/alerts/ZRSymbolAlertData.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/marketdata/HQCmdSvc.h"
#include "ext/messaging/MsgSymbol.h"
#include "ext/trade/ActReportConfig.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeProxy.h"
#include "frame/FramePageServices.h"
#include "frame/ZRColorSetImp.h"
#include "platform/core/FileSystem.h"
#include "services/LoginTradeWebDlg.h"
#include "services/MgrAlert.h"
#include "services/MgrHq.h"
#include "services/MgrAlert.h"
#include "services/MgrKvs.h"
#include "services/UserAcc.h"
#include "trade/BrokerAnnounce.h"
#include "trade/buckets/BucketOrderMgr.h"
#include "trade/notices/ActReportWnd.h"
#include "trade/strategy/StrategyMgr.h"
#include "trade/strategy/ViewStrategyTrack.h"
#include "app/AboutDlg.h"
#include "app/AgreementDlg.h"
#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/FrameDataUtil.h"
#include "app/FrameMgr.h"
#include "trade/minitrade/MiniTradeDlg.h"
#include "app/KvcLogin.h"
#include "app/KvcMgr.h"
#include "app/ShellConstants.h"
#include "app/ReportSite.h"
#include "config/IStrategyStoreURLMgr.h"
#include "services/AccountMgr.h"
#include "services/LineQRDlgDlg.h"
#include "services/TradeSafeSettingDlg.h"
#include "services/WebCASignDlg.h"
#include "services/TradeSettingDlg.h"
#include "app/SymbolPageLink.h"
#include "app/TradeViewLink.h"
#include "app/WebCookies.h"
#include "app/kvApp.h"
#include "config/Config.h"
#include "config/ConfigXmlMgr.h"
#include "config/MainMenuInfo.h"
#include "config/SysParam.h"
#include "config/UserSettings.h"
#include "data/DataConstants.h"
#include "data/NewsCriteria.h"
#include "data/StockMgr.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/login/KvsProxy.h"
#include "ext/trade/DealMgr.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "frame/FrameConstants.h"
#include "frame/ColorDialogs.h"
#include "frame/ColorEntries.h"
#include "frame/FrameDialogs.h"
#include "pages/document/kvView.h"
#include "pages/panes/ImageFileDialog.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/MainFrameServices.h"
#include "frame/MarketSymbolFinder.h"
#include "pages/AutoPlayDlg.h"
#include "pages/PageNoDlg.h"
#include "pages/PageNoList.h"
#include "pages/PlayList.h"
#include "pages/SubAutoDlg.h"
#include "pages/dialogs/EditFavDlg.h"
#include "pages/dialogs/PageDialogs.h"
#include "pages/document/NavMgr.h"
#include "pages/modules/KeyBoardMap.h"
#include "pages/modules/ModuleConstants.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Profile.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Messages.h"
#include "services/MgrHV2.h"
#include "services/MgrMsg.h"
#include "services/TradeSvcAccountVector.h"
#include "pages/tools/ToolMgr.h"
#include "ta/tools/ToolFactories.h"
#include "trade/KvtContainerFace.h"
#include "util/RecentSymbolMgr.h"
#include "util/ThreadPool.h"
#include "web/LinkCommand.h"

namespace {

// The lists of a symbol-list group of the stock manager, as the configured menus and the play lists' page chooser
// offer them: one per sub-group, its name both the list's identifier and its caption.
std::vector<std::pair<std::string, std::string>> SymbolGroupLists(const std::string& group) {
  std::vector<std::pair<std::string, std::string>> lists;
  CKVSymbolListMgr* manager = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  if (manager == nullptr || group.empty()) return lists;
  for (const std::string& sub : manager->GetSubGroups(kGroupNormal, group)) lists.emplace_back(sub, sub);
  return lists;
}

// What building the configured menus asks of the program: the user's features and menu functions of the login,
// the text of the trade-only item, the configuration's link descriptions, the lists of the symbol-list groups,
// the page numbers the menu entries carry, and the news entries' texts and the stock manager's news providers.
MenuBuildContext BuildMenuContext() {
  MenuBuildContext context;
  context.tradeOnlyText = LoadString(IDS_MENU_TRADE_ONLY);
  context.newsAllCaption = LoadString(IDS_NEWS_ALL);
  context.newsDescPattern = LoadString(IDS_NEWS_DESC_FORMAT);
  context.newsAllId = LoadString(IDS_NEWS_ALL_ID);
  context.newsMenuCaption = LoadString(IDS_NEWS_MENU);
  CNewsCriteria newsCriteria;
  if (g_pStockMgr != nullptr && g_pStockMgr->GetNewsCriteria(newsCriteria))
    context.newsProviders = newsCriteria.GetProviderCodesAndNames();
  if (const CWebCookies* cookies = theApp.GetWebCookies()) {
    context.features = SplitSkipEmpty(cookies->GetFeatures(false), ';');
    context.uiFunc = SplitSkipEmpty(cookies->GetUserExtraValue(kUserExtraUIFunc), ';');
  }
  context.setText = [](const std::string& link, const std::string& desc) { ConfigXmlMgr().SetText(link, desc); };
  context.groupEntries = [](int type, const std::string& group, std::string* caption,
                            std::vector<std::pair<std::string, std::string>>* entries) {
    if (type != kGroupNormal || entries == nullptr) return false;
    *entries = SymbolGroupLists(group);
    if (caption != nullptr) *caption = group;
    return !entries->empty();
  };
  // A menu entry's page number goes to the page-number table's menu numbers (below 500), so the number typed
  // into the symbol box opens the entry's page.
  context.acceptPageNumber = [](int number) { return CPageNoList::IsSystemNumber(number) != FALSE; };
  context.setPageNumber = [](int number, const std::string& link, const std::string& desc) {
    CPageNoList::SetSystem(number, link, desc);
  };
  return context;
}

// What each set of the frames' services asks of the frame manager, the login service, the configuration, the
// stock manager and the application.
FrameLoginServices LoginServices(CFrameMgr& frameMgr) {
  FrameLoginServices login;
  login.isServiceConnected = [] { return IsServiceConnected() != FALSE; };
  login.serviceConnState = [] { return GetServiceConnState(); };
  login.loginState = [] { return KvcMgr().GetMgrKvs()->GetConnState(); };
  login.loginName = [] { return GetUserSettings().LoginName(); };
  login.appInitDone = [] { return theApp.IsAppInitDone() != FALSE; };
  login.orderReturnAccountType = [] { return theApp.GetOrderReturnAccountType(); };
  // The market-data tip of the status bar names the data server from the login information.
  login.loginInfo = [](int item) {
    char buffer[kLoginInfoBufferSize] = {};
    return KVSGetLoginInfo(item, buffer, sizeof(buffer)) ? std::string(buffer) : std::string();
  };
  login.isRelogin = [&frameMgr] { return frameMgr.IsRelogin() != FALSE; };
  login.takePendingReloginSymbols = [&frameMgr] { return frameMgr.TakePendingReloginSymbols(); };
  // The frame titles show the login-service state; no extra title text is kept in the user settings.
  login.loginText = [] { return CFrameMgr::GetStateText(KvcMgr().GetMgrKvs()->GetConnState()); };
  login.htmlKey = [] {
    const CWebCookies* cookies = theApp.GetWebCookies();
    return cookies != nullptr ? cookies->GetHtmlKey(true) : std::string();
  };
  login.userValue = [](const std::string& key) { return theApp.GetUserValue(key); };
  login.settingsUserId = [] { return g_pStockMgr != nullptr ? g_pStockMgr->GetUserID() : std::string(); };
  login.settingsByAccount = [] { return g_pSysParam != nullptr && g_pSysParam->GetSaveSettingByAcc() != FALSE; };
  login.extraValue = [](const std::string& key) {
    char buffer[kLoginInfoBufferSize] = {};
    return KVSGetUserExtraValue("", key.c_str(), buffer, sizeof(buffer)) ? std::string(buffer) : std::string();
  };
  login.stockManagerWindow = []() -> HWND {
    return g_pStockMgr != nullptr ? g_pStockMgr->GetSafeHwnd() : nullptr;
  };
  login.refreshClocks = [&frameMgr] { frameMgr.UpdateClock(FALSE); };
  login.openPendingLink = [&frameMgr] { frameMgr.OpenPendingLink(); };
  login.dropPendingLink = [] { TakePendingLink(); };
  // Seconds of the data service's clock; 0 while it has told none.
  login.serverTime = [&frameMgr]() -> long long { return frameMgr.GetClockTime(); };
  login.autoLoginMode = [] { return GetUserSettings().GetAutoLoginMode(); };
  return login;
}

FrameManagerServices ManagerServices(CFrameMgr& frameMgr) {
  FrameManagerServices manager;
  manager.frameCount = [&frameMgr] { return frameMgr.GetMainFrameCount(); };
  manager.closingAll = [&frameMgr] { return frameMgr.IsExitRequested() != FALSE || frameMgr.IsClosing() != FALSE; };
  manager.closeAllFrames = [&frameMgr] { frameMgr.CloseAllMainFrames(); };
  manager.frameManagerWindow = [&frameMgr] { return frameMgr.GetSafeHwnd(); };
  manager.frameManagerCommandEnabled = [&frameMgr](UINT id) { return frameMgr.IsCommandEnabled(id) != FALSE; };
  // Posted: the report is counted after the close that sent it has run to its end.
  manager.frameClosed = [&frameMgr](CMainFrame* /*frame*/) { frameMgr.PostMessage(WM_FRAME_CLOSED); };
  manager.firstPainted = [&frameMgr](CMainFrame* frame) { frameMgr.OnFirstPainted(frame); };
  manager.cloudSync = [&frameMgr]() -> ICloudSyncCommands* { return frameMgr.GetCloudSync(); };
  manager.openAddOnPlugin = [&frameMgr](CMainFrame* frame, const std::string& query, BOOL show) {
    CAddOnPlugins* plugins = frameMgr.GetAddOnPlugins();
    return plugins != nullptr ? plugins->Open(query, frame, show) : (query.empty() ? 0 : 1);
  };
  manager.hasReportSite = [] { return !ReportSiteAddress(theApp.GetIniPath()).empty(); };
  manager.openReportSite = [] {
    if (const CUrlMacros* macros = theApp.GetUrlMacros()) OpenReportSite(*macros, theApp.GetIniPath());
  };
  manager.strategyStore = [&frameMgr] { return frameMgr.GetStrategyStore(); };
  manager.renewStrategyStoreToken = [] {
    IZRSymbolAlertData* data = GetIZRSymbolAlertData();
    return data != nullptr && data->RenewStrategyStoreToken() != FALSE;
  };
  manager.hasAccountMgr = [&frameMgr] { return frameMgr.GetAccountMgr() != nullptr; };
  manager.accountIds = [&frameMgr] {
    std::vector<std::string> ids;
    if (const CAccountMgr* accounts = frameMgr.GetAccountMgr()) accounts->GetUIDList(ids);
    return ids;
  };
  // The account web entry's check (kind 3) is that the identity has an account of that type: Hong Kong.
  manager.checkAccount = [&frameMgr](const std::string& uid, int kind) {
    const CAccountMgr* accounts = frameMgr.GetAccountMgr();
    return accounts != nullptr && accounts->HasUID(uid, kind) != FALSE;
  };
  manager.openAccountWebEntry = [&frameMgr](CMainFrame* owner) { return frameMgr.OpenHKVerifyPage(owner) != FALSE; };
  manager.strategyStoreEnabled = [&frameMgr] {
    const IStrategyStoreURLMgr* store = frameMgr.GetStrategyStore();
    return store != nullptr && store->IsReady();
  };
  manager.showLineQR = [](CMainFrame* frame) {
    CLineQRDlgDlg dialog(frame, theApp.GetLineQRAddress());
    kvDoModal(&dialog);
  };
  manager.createFrameAt = [&frameMgr](int mode, CMainFrame* at) { frameMgr.CreateMainFrames(mode, at); };
  manager.refreshData = [&frameMgr](CMainFrame* frame) {
    // The rule of the command holds whichever way it arrives.
    if (frameMgr.IsCommandEnabled(ID_CMD_REFRESH)) frameMgr.ShowRefreshDialog(frame);
  };
  manager.showPopupMessage = [&frameMgr](int kind, const std::string& text) {
    frameMgr.ShowPopupMessage(kind, text, 0);
  };
  manager.anyFrameDisabled = [&frameMgr] { return frameMgr.IsAnyMainFrameDisabled() != FALSE; };
  manager.reloadFieldColors = [&frameMgr] { frameMgr.ReloadFieldColors(); };
  manager.broadcastToFrames = [&frameMgr](UINT message) { frameMgr.BroadcastToMainFrames(message, 0, 0, FALSE); };
  manager.keepBookmarkGroups = [&frameMgr] { frameMgr.SaveBookmarkGroups(); };
  manager.updateAlertParams = [] { return KvcMgr().GetMgrAlert()->AlertParamUpdate() != FALSE; };
  manager.reloadSymbolColors = [&frameMgr] { frameMgr.ReloadSymbolColors(); };
  // The two hot keys, kept in the user data folder's minimode.xml.
  frameMgr.GetHotkeys().Load(CConfig::GetUserDataPath() + "/" + kMiniModeFile);
  manager.frameMgrHotKeys = [&frameMgr](UINT keys[2]) {
    keys[0] = frameMgr.GetHotkeys().GetHotkey(0);
    keys[1] = frameMgr.GetHotkeys().GetHotkey(1);
    return true;
  };
  manager.setFrameMgrHotKey = [&frameMgr](int index, UINT vk) { return frameMgr.GetMiniMode().SetHotkey(index, vk) != FALSE; };
  // The keyboard hook reports the keys from here on, in whichever window of the program has the focus.
  frameMgr.GetMiniMode().LoadHotkeys();
  manager.reloadHotKeys = [&frameMgr] { frameMgr.GetMiniMode().LoadHotkeys(); };
  manager.setDisplayMode = [&frameMgr](int mode) { frameMgr.GetMiniMode().SetState(mode); };
  manager.miniWindow = [&frameMgr] { return frameMgr.GetMiniMode().GetMiniWindow(); };
  manager.showMiniChart = [&frameMgr](MiniChartRequest* request) { return frameMgr.ShowMiniChart(request); };
  manager.reloadMiniChart = [&frameMgr] { frameMgr.ReloadMiniChart(); };
  manager.miniModeShown = [&frameMgr] { return frameMgr.GetMiniModeState() != 0; };
  return manager;
}

FrameMenuServices MenuServices(CFrameMgr& frameMgr) {
  FrameMenuServices menus;
  menus.loadString = [](UINT id) { return LoadString(id); };
  menus.mainMenus = [] {
    std::vector<const CBaseXMLInfo*> menus;
    CConfigXmlMgr& config = ConfigXmlMgr();
    for (int i = 0; i < config.GetMenuCount(); ++i)
      if (const CMainMenuInfo* menu = config.GetMenuInfo(i)) menus.push_back(menu);
    return menus;
  };
  menus.moduleMap = [&frameMgr](int mapId, CKVMap& out) { return frameMgr.GetModuleMap(mapId, out) != FALSE; };
  menus.hasUIFunc = [](const std::string& address) {
    const CWebCookies* cookies = theApp.GetWebCookies();
    std::string link = address;
    return cookies != nullptr && cookies->HasUIFunc(link) != FALSE;
  };
  menus.symbolMenuDefinition = [&frameMgr](int type, int subType, const std::string& symbolId) -> const CBaseXMLInfo* {
    return frameMgr.SymbolMenuDefinition(type, subType, symbolId);
  };
  menus.menuContext = [] { return BuildMenuContext(); };
  menus.commandByName = [](const std::string& name, UINT* command) {
    return ConfigXmlMgr().FindCommandByMapName(name, command) != FALSE;
  };
  menus.reloadConfigMenus = [] {
    if (!ConfigXmlMgr().Reload()) MainLog()(kLogFailure).Write("CFrameMgr menu configuration not reloaded");
  };
  return menus;
}

FrameSymbolServices SymbolServices(CFrameMgr& frameMgr) {
  FrameSymbolServices symbols;
  // The symbol box searches the stock manager's tables through one finder shared by every frame, which the
  // frame manager keeps for as long as it lives.
  ISymbolFinder* finder = frameMgr.KeepSymbolFinder(
      std::make_unique<CMarketSymbolFinder>(g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr));
  symbols.symbolSources.table = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolTableMgr() : nullptr;
  symbols.symbolSources.finder = finder;
  symbols.symbolSources.recentSymbols = [] { return RecentSymbolMgr().GetSymbols(); };
  // Before each search the user's exchange order of the system parameters decides which exchanges come first.
  symbols.symbolSources.loadExchangeOrder = [] {
    CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
    if (lists == nullptr || g_pSysParam == nullptr) return;
    std::vector<UINT> order;
    g_pSysParam->GetUserDefExchOrder(order);
    lists->LoadDefExchOrder(order);
  };
  symbols.symbolSources.lookupName = [](const std::string& symbol, const std::string& exchange) {
    std::string name;
    if (g_pStockMgr == nullptr || !g_pStockMgr->LookUpSymbolGetString(kSymLookUpName, symbol, exchange, name))
      return std::string();
    return name;
  };
  symbols.symbolSources.submit = [](std::function<void()> work) -> BOOL {
    CThreadPool* pool = CThreadPool::Get();
    if (pool == nullptr) {
      MainLog()(kLogFailure).Write("CFrameMgr symbol search without a thread pool");
      return FALSE;
    }
    return pool->Submit(std::move(work));
  };
  symbols.lookUpSymbol = [](const std::string& text, std::string& id) {
    return g_pStockMgr != nullptr && g_pStockMgr->LookUpSymbolGetString(kSymLookUpID, text, "", id) != FALSE;
  };
  // The stock manager's lists: the symbol search dialog and the tool bars' list selectors.
  symbols.symbolListMgr = []() -> CKVSymbolListMgr* {
    return g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  };
  symbols.symbolExchange = [](const std::string& id) {
    std::string exchange;
    if (g_pStockMgr == nullptr || !g_pStockMgr->LookUpSymbolGetString(kLookupExchangeCode, id, "", exchange))
      return std::string();
    return exchange;
  };
  symbols.symbolType = [](const std::string& id, int* type, int* subType) {
    std::string known;
    if (g_pStockMgr == nullptr || id.empty() || !g_pStockMgr->LookUpSymbolGetString(kSymLookUpID, id, "", known))
      return false;
    // A known symbol without a type field counts as type 0, as the configuration's menus expect.
    int value = 0;
    if (type != nullptr) *type = g_pStockMgr->LookUpSymbolGetInt(kSymbolFieldType, id, "", &value) ? value : 0;
    value = 0;
    if (subType != nullptr)
      *subType = g_pStockMgr->LookUpSymbolGetInt(kSymbolFieldSubType, id, "", &value) ? value : 0;
    return true;
  };
  symbols.titleMgr = []() -> CKVTitleMgr* { return g_pStockMgr != nullptr ? g_pStockMgr->GetTitleMgr() : nullptr; };
  return symbols;
}

FramePageServices PageServices() {
  FramePageServices pages;
  pages.defaultSymbolPage = [](const std::string& symbol, int kind) {
    return theApp.GetDefaultSymbolPageLink(kind == 1 ? TRUE : FALSE, symbol);
  };
  pages.isDefaultSystemPage = [](const std::string& name) {
    return ConfigXmlMgr().GetDefaultPageMgr().IsSpecialPage(kSystemStorePrefix + name) != FALSE;
  };
  pages.resolvePageFile = [](const std::string& path, std::string& link) {
    return theApp.ResolvePageFile(path, link) != FALSE;
  };
  // The play list a frame shows in turn is its list of the program's one set.
  pages.autoPlayList = [](int frameNumber) { return GetPlayListSet().GetFrameList(frameNumber); };
  pages.runAutoPlayDialog = [](CWnd* owner, int frameNumber) {
    CAutoPlayDlg dialog(GetPlayListSet(), frameNumber, owner);
    return kvDoModal(&dialog) == IDOK;
  };
  // After the user's files moved to the other folder, the page numbers and play lists that name the old
  // folder are made to name the new one.
  pages.moveUserData = [](const std::string& oldFolder, const std::string& newFolder) {
    CFrameDataUtil::CopyUserData(oldFolder, newFolder, true);
  };
  pages.relocateUserPaths = [](const std::string& oldFolder, const std::string& newFolder) {
    const std::string dataFolder = ResolveWinPath(newFolder, "Data");
    // The page numbers are not among the files the move copies: they follow the user to a folder without any.
    const std::string numbers = ResolveWinPath(dataFolder, kUserPageNumbersFile);
    if (!PathExists(numbers)) {
      const std::string oldNumbers = ResolveWinPath(ResolveWinPath(oldFolder, "Data"), kUserPageNumbersFile);
      if (PathExists(oldNumbers) && !CopyFileAtomic(oldNumbers, numbers))
        MainLog()(kLogFailure).Write("CFrameMgr the page numbers were not copied to %s", dataFolder.c_str());
    }
    CPageNoList::RelocatePaths(oldFolder, newFolder, dataFolder);
    CPlayListSet::RewriteFolder(oldFolder, newFolder, dataFolder);
  };
  pages.commonPageFile = [] { return ResolveWinPath(CConfig::GetUserPath(TRUE), kCommonPageFile); };
  return pages;
}

FrameAddressServices AddressServices() {
  FrameAddressServices addresses;
  // The configuration has no rule of its own for a symbol's URL type, so the type is the first item's
  // number, as its symbol menus take it without one.
  addresses.symbolUrlItem = [](const std::string&) {
    std::string url;
    return ConfigXmlMgr().GetUrlItem(kSymbolUrlItemDefault, url) ? url : std::string();
  };
  addresses.openExternalLink = [](const std::string& link) { return CFrameMgr::OpenExternalLink(link) != FALSE; };
  addresses.expandUrlMacros = [](const std::string& text, const char* symbol) {
    return theApp.ExpandUrlMacros(text, symbol);
  };
  addresses.collapseUrlMacros = [](const std::string& text) { return theApp.CollapseUrlMacros(text); };
  addresses.urlItem = [](int n) {
    std::string url;
    return ConfigXmlMgr().GetUrlItem(n, url) ? url : std::string();
  };
  addresses.portalAddress = [] { return theApp.GetPortalAddress(); };
  addresses.socialPageAddress = [] {
    return TrimWhitespace(GetPrivateProfileStringA(kSocialPageSection, kSocialPageKey, std::string(), theApp.GetIniPath()));
  };
  return addresses;
}

FrameTradeServices TradeServices(CFrameMgr& frameMgr) {
  FrameTradeServices trade;
  trade.tradeBarState = [&frameMgr] { return frameMgr.GetTradeBarState(); };
  trade.tradeLoginChanged = [&frameMgr](CMainFrame*, int state, const std::string& text) {
    frameMgr.OnTradeLoginChanged(state, text);
  };
  trade.recordTradeConnState = [&frameMgr](int state, const std::string& text) {
    frameMgr.RecordTradeConnState(state, text);
  };
  trade.tradeEdition = [] { return theApp.IsTradeEdition() != FALSE; };
  trade.editTradeSettings = [](CMainFrame* frame) { return CTradeSettingDlg::EditTradeSetting(frame) != FALSE; };
  trade.editTradeSafety = [](CMainFrame* frame) { return CTradeSafeSettingDlg::EditTradeSafeSetting(frame) != FALSE; };
  trade.openWebCASign = [](CMainFrame* frame, const std::string& url) { CWebCASignDlg::Open(frame, url); };
  trade.showTradePanes = [&frameMgr] { frameMgr.ShorEvoruPanes(); };
  // The trade menu's web entry is the bridge's web-login page.
  trade.tradeWebEntryLink = [](std::string& link) {
    CMgrHV2* bridge = KvcMgr().GetMgrHV2();
    return bridge != nullptr && bridge->GetWebEntryLink(link);
  };
  trade.tradeMsgConnections = [] {
    std::vector<TradeMsgConnection> connections;
    CMgrMsg* msg = KvcMgr().GetMgrMsg();
    if (msg == nullptr) return connections;
    for (const CMsgConnInfo* conn : msg->GetConnections())
      connections.push_back({conn->key, conn->server, conn->port, conn->connected != 0});
    return connections;
  };
  trade.tradeLibraryState = [] {
    CDealMgr* deal = DealMgr();
    return deal != nullptr ? CDealMgr::TradeConnState(deal->GetActServiceTSID()) : 0;
  };
  trade.actReportStyle = [] { return GetUserSettings().GetActReportStyle(); };
  trade.toggleMiniTrade = [&frameMgr](CMainFrame* frame) { return frameMgr.ToggleMiniTrade(frame) != FALSE; };
  trade.openMiniTradeWithOrder = [&frameMgr](CMainFrame* frame, const COrder& order) {
    return frameMgr.OpenMiniTradeWithOrder(&order, frame) != FALSE;
  };
  trade.miniTradeWindow = [&frameMgr]() -> HWND {
    return frameMgr.GetMiniTradeDlg() != nullptr ? frameMgr.GetMiniTradeDlg()->GetSafeHwnd() : nullptr;
  };
  trade.tradeButtonClicked = [&frameMgr](CMainFrame* frame, UINT pane) {
    frameMgr.PostMessage(pane == kPaneTradeBook ? WM_STATUSBAR_CMD : WM_STATUSBAR_TOPMOST, 0,
                         reinterpret_cast<LPARAM>(frame));
  };
  return trade;
}

// The about box or the agreement over owner, with the installation's texts, when no other settings dialog is up.
template <class Box>
void RunAboutBox(CWnd* owner) {
  CSingleDBChecker guard;
  if (!guard.Check(owner)) return;
  const AppVersionTexts& version = theApp.GetVersion();
  Box box(AboutTexts{LoadString(IDS_APP_TITLE), version.companyKey, version.displayName, version.versionShort,
                     version.langText, version.aboutText},
          owner);
  kvDoModal(&box);
}

// The dialogs and page-side hooks the frames' commands reach: the page dialogs, the play lists, the page-number
// dialog's questions and the history's look-up of a document's content window.
void WirePageDialogs(CFrameMgr& frameMgr) {
  FrameDialogs dialogs;
  dialogs.askNewPageName = [](CWnd* owner, std::string& name, BOOL& fromSystem) {
    return RunPageNewDialog(owner, &name, &fromSystem);
  };
  dialogs.askOpenPageName = [](CWnd* owner, std::string& name) { return RunPageOpenDialog(owner, &name); };
  dialogs.askPageSaveName = [](CWnd* owner, std::string& path, BOOL& saveAsSystem) {
    const std::string proposed = path;
    return RunPageSaveDialog(owner, proposed, theApp.IsEditSystemPage(), &path, &saveAsSystem);
  };
  dialogs.askLayoutSaveName = [](CWnd* owner, std::string& path) { return RunLayoutSaveDialog(owner, &path); };
  dialogs.showAbout = [](CWnd* owner) { RunAboutBox<CAboutDlg>(owner); };
  dialogs.showAgreement = [](CWnd* owner) { RunAboutBox<CAgreementDlg>(owner); };
  // The symbol and field colour dialogs; the field entries follow the stock manager's field table.
  dialogs.editColors = [](CWnd* owner, UINT command, const CColorSet& colors, std::vector<ColorEntry>& entries) {
    return RunColorDialog(owner, command, colors, entries,
                          g_pStockMgr != nullptr ? g_pStockMgr->GetTitleMgr() : nullptr);
  };
  SetFrameDialogs(std::move(dialogs));
  // Save as picture (6009): the picture dialog in the folder the last picture went to, the whole page first.
  CkvView::SetPictureDialogHook([](const std::string& folder, std::string& path, int& capture) {
    const std::string start = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    CKVImageFileDialog dialog(FALSE, kPictureDefaultExt, start + kPictureFileName, kPictureDialogFlags,
                              LoadString(IDS_PICTURE_FILTER), capture, nullptr);
    if (kvDoModal(&dialog) != IDOK) return FALSE;
    path = dialog.GetPathName();
    capture = dialog.GetCaptureChoice();
    return TRUE;
  });
  CPageNoDlg::SetPageAsker([](CWnd* owner, std::string& path) { return RunPageOpenDialog(owner, &path); });
  // The play lists' page chooser lists the symbol-list groups its menu entries name.
  CSubAutoDlg::SetGroupListsSource(SymbolGroupLists);
  // The page numbers, their lists and the page key map read the order-return class of the login, which
  // OnConnStateChanged keeps in the application.
  CKeyBoardMap::SetOrderReturnClassSource([] { return theApp.GetOrderReturnAccountType(); });
  CEditFavDlg::SetPageNumbersDialog([] {
    CPageNoDlg dialog;
    kvDoModal(&dialog);
  });
  // A document's content window is in whichever frame's workspace shows it.
  CNavMgr::SetContentLocator(
      [&frameMgr](const CkvDoc& document) -> CWnd* { return frameMgr.FindDocumentContent(document); });
}

// What the trade view containers ask of the program above the trade library: the frame manager, the trade
// servers' workers and the active service's main user id.
void WireTradeContainers() {
  KvtContainerServices services;
  services.frameMgr = [] { return GetFrameMgr(); };
  services.signalTradeServer = [](const std::string& tsid, int action) {
    return KvcMgr().GetMgrHV2()->SignalServers(tsid, action);
  };
  services.mainUID = []() -> std::string {
    CDealMgr* deal = DealMgr();
    CTradeSvcAccount* service = deal != nullptr && g_pTradeSvcAccounts != nullptr
                                    ? g_pTradeSvcAccounts->Find(deal->GetActServiceTSID())
                                    : nullptr;
    return service != nullptr ? service->UpdateMainUID() : std::string();
  };
  services.firstMainFrame = []() -> CMainFrame* {
    CFrameMgr* frameMgr = GetFrameMgr();
    return frameMgr != nullptr ? frameMgr->GetMainFrame(0) : nullptr;
  };
  services.bucketOrderMgr = []() -> CBucketOrderMgr* {
    CFrameMgr* frameMgr = GetFrameMgr();
    return frameMgr != nullptr ? frameMgr->GetBucketOrderMgr() : nullptr;
  };
  services.tradeService = []() -> CTradeServiceInterface* {
    CFrameMgr* frameMgr = GetFrameMgr();
    return frameMgr != nullptr ? frameMgr->GetTradeServiceMgr() : nullptr;
  };
  services.sendToOrderFolder = [](UINT message, WPARAM wParam, LPARAM lParam, CMainFrame* owner, BOOL open) {
    CFrameMgr* frameMgr = GetFrameMgr();
    return frameMgr != nullptr ? frameMgr->SendToOrderFolder(message, wParam, lParam, owner, open) : FALSE;
  };
  services.reloadTrackViews = [] { CViewStrategyTrack::ReloadAll(); };
  CKvtContainerFace::SetServices(std::move(services));
  // The strategy views keep and read the kept strategies in the frame manager's one store.
  SetStrategyStoreSource([]() -> CStrategyMgr* {
    CFrameMgr* frameMgr = GetFrameMgr();
    return frameMgr != nullptr ? frameMgr->GetStrategyMgr() : nullptr;
  });
}

// The frames' services capture the frame manager: they go with its window, before it is deleted.
void UnwireMainFrames() {
  SetMainFrameServices({});
  SetFrameDialogs({});
  CPageNoDlg::SetPageAsker({});
  CSubAutoDlg::SetGroupListsSource({});
  CKeyBoardMap::SetOrderReturnClassSource({});
  CEditFavDlg::SetPageNumbersDialog({});
  CNavMgr::SetContentLocator({});
  CToolMgr::SetToolFactories({});
  UnwireMenuHandlers();
}

}  // namespace

void WireMainFrames(CFrameMgr& frameMgr) {
  MainFrameServices services;
  services.login = LoginServices(frameMgr);
  services.manager = ManagerServices(frameMgr);
  services.menus = MenuServices(frameMgr);
  services.symbols = SymbolServices(frameMgr);
  services.pages = PageServices();
  services.addresses = AddressServices();
  services.trade = TradeServices(frameMgr);
  // The trade panes' part of the trade set: the trade view of each frame's trade workspace.
  LinkTradeView(services);
  WireTradeContainers();
  SetMainFrameServices(std::move(services));
  WirePageDialogs(frameMgr);
  WireMenuHandlers(frameMgr, [](const std::string& tsid) {
    CMgrHV2* bridge = KvcMgr().GetMgrHV2();
    const int index = bridge != nullptr ? bridge->FindServerIndex(tsid) : -1;
    return index < 0 ? std::string() : bridge->TradeUID(index);
  }, theApp.GetIniPath());
  // Every main frame's tool manager makes its drawing tools from this table when the frame's window is created.
  CToolMgr::SetToolFactories(MakeToolFactories());
  frameMgr.AddDestroyListener(UnwireMainFrames);
}

// The frame manager's own links, made in its Init before any main frame exists: the stock manager's host, the
// colour rules' sources, the configuration's services, the plug-ins' application object, the broker's web
// login, the add-on plug-ins and the login-service manager's links back to the frame manager.

void CFrameMgr::LinkStockMgrHost() {
  StockMgrHost host;
  host.onSystemStatus = [this](int code) {
    hqSystemStatus_ = code;
    if (zrApp_ != nullptr) zrApp_->FireQuoteConnectionChanged(code);
  };
  host.onServerTime = [this](int /*date*/, int /*time*/) {
    if (clock_ != nullptr) clock_->Update(true);
  };
  host.editionCode = [&program = program_] { return program.GetEditionCode(); };
  // What a login or logout asks of the frame manager and the plug-ins' application object.
  host.onLogout = [this] {
    // The user who logged out stays known to the managers' owner after the login service forgot him.
    if (g_pStockMgr != nullptr) services_.SetLastUserID(g_pStockMgr->GetUserID());
    FireCloudSync(0);
    HQCmdSvr::hqCmdSvcDisconnect();
    LogoutZRSymbolAlertData();
  };
  host.onLoginAlertData = [this] {
    if (!InitSymbolAlertData()) MainLog()(kLogFailure).Write("CFrameMgr::InitSymbolAlertData() fail!");
  };
  host.onOrderReturnTabs = [this](int accountType) { ShowOrderReturnTabs(accountType); };
  // The account's own folder starts as a copy of the shared one, its page numbers naming the copy.
  host.seedAccountFolder = [](const std::string& sharedFolder, const std::string& accountFolder) {
    const FramePageServices& pages = GetFramePageServices();
    if (pages.moveUserData) pages.moveUserData(sharedFolder, accountFolder);
    if (pages.relocateUserPaths) pages.relocateUserPaths(sharedFolder, accountFolder);
  };
  host.onAccountFolder = [this](const std::string& oldFolder, const std::string& accountFolder) {
    services_.ResetAlertFolders();
    for (CMainFrame* frame : mainFrames_) {
      frame->ApplyAppearance();
      frame->FollowUserFolder(oldFolder, accountFolder);
    }
  };
  host.reloadPageNumbers = [](const std::string& userDataFolder) {
    if (!CPageNoList::Load(userDataFolder))
      MainLog()(kLogInfo).Write("CFrameMgr the user has no page numbers in %s", userDataFolder.c_str());
  };
  host.userUiFunctions = [&program = program_](BOOL reread) {
    CWebCookies* cookies = program.GetWebCookies();
    if (cookies == nullptr) return std::string();
    if (reread) cookies->CacheUserExtraValue(kUserExtraUIFunc);
    return cookies->GetUserExtraValue(kUserExtraUIFunc);
  };
  host.connectCommandService = [this] { ConnectCommandService(); };
  host.onTradeLogin = [this](const std::string& /*tsid*/, BOOL loggedIn) {
    // The buckets are read before any window hears of the login, so the bucket windows rebuild from the file.
    if (loggedIn && bucketOrderMgr_ != nullptr && !bucketOrderMgr_->Load(CConfig::GetUserDataPath()))
      MainLog()(kLogInfo).Write("CFrameMgr the user has no order buckets yet");
    if (loggedIn && strategyMgr_ != nullptr && !strategyMgr_->Load(CConfig::GetUserDataPath()))
      MainLog()(kLogInfo).Write("CFrameMgr the user has no kept strategies yet");
    // The trade library reloaded its accounts and settings: the notices follow the active service.
    if (loggedIn && actReportWnd_ != nullptr) actReportWnd_->RefreshActiveConfig();
    if (zrApp_ != nullptr) zrApp_->FireTradeLoginChanged(loggedIn ? kZRTradeLoginCode : kZRTradeLogoutCode);
    if (addOnPlugins_ != nullptr) {
      addOnPlugins_->UIAction(loggedIn ? kZRPluginActionTradeLogin : kZRPluginActionTradeLogout, 0);
      if (loggedIn) addOnPlugins_->OfferAddOnTrade();
    }
  };
  // The fills views' order-report channels are read through the first logged-in trade service that holds
  // the account (else through the first logged-in one).
  host.forgetReportRecords = [this](const std::string& channel, const std::string& account) {
    CMgrMsg* msg = services_.GetMgrMsg();
    if (CMsgSymbol* symbol = msg != nullptr ? msg->FindMsgSymbol(channel, account) : nullptr) symbol->ClearData();
  };
  host.setReportSubscription = [this](const std::string& channel, const std::string& account, BOOL subscribe) {
    CMgrMsg* msg = services_.GetMgrMsg();
    CMgrHV2* bridge = services_.GetMgrHV2();
    if (msg == nullptr || bridge == nullptr) return FALSE;
    if (!subscribe) {
      msg->RemoveMsgRef(channel, account);
      return TRUE;
    }
    for (int i = 0; i < bridge->GetServerCount(); ++i) {
      if (bridge->IsTradeConnected(i) && msg->AddReportRef(channel, account, i)) return TRUE;
    }
    MainLog()(kLogInfo).Write("CFrameMgr no trade service reads the report channel %s", channel.c_str());
    return FALSE;
  };
  g_pStockMgr->SetHost(std::move(host));
}

void CFrameMgr::LinkColorSources() {
  // The colour rules and the title lists read the stock manager's tables.
  SetColorSymbolTableSource([]() -> const CSymbolTableMgr* {
    return g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolTableMgr() : nullptr;
  });
  CSysParam::SetTitleMgrSource([]() -> const CKVTitleMgr* {
    return g_pStockMgr != nullptr ? g_pStockMgr->GetTitleMgr() : nullptr;
  });
  // Colour rules ask where a window stands among the main frames.
  SetColorFrameSource([this](CWnd* window) {
    for (CWnd* w = window; w != nullptr; w = w->GetParent()) {
      for (CMainFrame* frame : mainFrames_)
        if (frame == w || (w->GetSafeHwnd() != nullptr && frame->GetSafeHwnd() == w->GetSafeHwnd()))
          return OwnerFrameState::kNormal;
      // The mini trade window stands on its own, opened from a main frame: its windows draw as a frame's do.
      if (miniTradeDlg_ != nullptr && w == miniTradeDlg_.get()) return OwnerFrameState::kNormal;
    }
    return OwnerFrameState::kNone;
  });
}

void CFrameMgr::LinkConfigServices() {
  // The module maps are read with the configuration's menus (and read again with them after a login). The
  // configuration outlives the frame manager, so it asks whichever frame manager is live.
  ConfigXmlServices configServices;
  // The home document's page number is the page-number table's, emptied with the menu numbers at each load.
  configServices.clearConfiguredPages = [] { CPageNoList::ClearSystem(); };
  configServices.setConfiguredPage = [](int number, const std::string& link, const std::string& desc) {
    CPageNoList::SetSystem(number, link, desc);
  };
  // A symbol's context menu keeps the items of the login's HTML keys, and the full menu key only for a symbol
  // whose exchange the user is entitled to.
  configServices.htmlKeys = [&program = program_](const std::string& /*symbol*/) {
    const CWebCookies* cookies = program.GetWebCookies();
    return cookies != nullptr ? SplitSkipEmpty(cookies->GetHtmlKey(false), ';') : std::vector<std::string>();
  };
  configServices.isSymbolEntitled = [](const std::string& symbol) { return IsSymbolEntitled(symbol) != FALSE; };
  configServices.loadModuleMaps = [](const pugi::xml_document& doc) {
    CFrameMgr* live = CFrameMgr::GetLive();
    return live != nullptr && live->LoadModuleMaps(doc) != FALSE;
  };
  configServices.loadReportMaps = [](const pugi::xml_document& doc) {
    CFrameMgr* live = CFrameMgr::GetLive();
    return live != nullptr && live->LoadReportMaps(doc) != FALSE;
  };
  ConfigXmlMgr().SetServices(std::move(configServices));
  // The environment report's support link goes to the installation's own support page, read when clicked.
  SetEnvSupportPageSource([] {
    return GetPrivateProfileStringA(kSupportPageSection, kSupportPageKey, std::string(), theApp.GetIniPath());
  });
}

void CFrameMgr::CreateZRApp() {
  ZRAppServices services;
  services.mainFrame = [this]() -> CWnd* { return GetMainFrame(0); };
  services.hasStockMgr = [] { return g_pStockMgr != nullptr; };
  services.isLoggedIn = [] { return KVSIsLogin() != FALSE; };
  services.userValue = [this](const std::string& key) { return program_.GetUserValue(key); };
  services.appInfo = [this](const std::string& key) { return program_.GetAppInfo(key); };
  services.loadString = [](UINT id) { return LoadString(id); };
  // The alert libraries' interfaces the plug-ins reach: the alert manager (7) and the symbol-alert marks (17).
  services.alertMgr = [this]() -> void* { return static_cast<void*>(services_.GetMgrAlert()->getAlertMgr()); };
  services.symbolAlertMgr = []() -> void* { return static_cast<void*>(GetIZRSymbolAlertMgr()); };
  services.symbolAlertData = []() -> void* {
    return static_cast<void*>(static_cast<IZRSymbolAlertData*>(GetIZRSymbolAlertData()));
  };
  services.cmdService = [] { return HQCmdSvr::hqCmdSvcGetService(); };
  services.cmdServiceInitResult = [this] { return cmdServiceInitResult_; };
  services.cmdServiceConnection = [this] { return cmdServiceConnection_; };
  services.accountMgr = [this] { return accountMgr_.get(); };
  services.colorSet = [](CWnd* frame) -> IZRColorSet* {
    auto* main = dynamic_cast<CMainFrame*>(frame);
    return main != nullptr ? main->GetZRColorSet() : nullptr;
  };
  services.fontMgr = []() -> IZRFontMgr* { return GetZRFontMgr(); };
  zrApp_ = std::make_unique<CZRAppImp>(std::move(services));
  zrApp_->Init(this);
}

void CFrameMgr::CreateWebLogin() {
  BrokerWebLoginHooks hooks;
  hooks.connected = [] { return IsServiceConnected() != FALSE; };
  hooks.settings = [] { return &GetUserSettings(); };
  hooks.branchId = [this] {
    return GetPrivateProfileStringA(kWebLoginSection, kWebLoginBranchKey, CBrokerWebLogin::kDefaultBranchId,
                                    program_.GetIniPath());
  };
  // The web login dialog while the modal runner shows one: the identity the broker's page hands over fills it.
  hooks.webLoginDialog = [this]() -> CWnd* { return dynamic_cast<CLoginTradeWebDlg*>(GetModalDialog()); };
  hooks.markWebLaunch = [] {
    CActReportConfig* config = DealMgr() != nullptr ? GetActReportConfig(DealMgr()->GetActServiceTSID()) : nullptr;
    if (config == nullptr) return false;
    config->SetWebLaunch(TRUE);
    return true;
  };
  hooks.connect = [this] { PostMessage(WM_COMMAND, kTrayDefaultCommand, 0); };
  hooks.disconnect = [] { SwitchConnection(kSwitchModeDisconnect); };
  hooks.reload = [](WPARAM variant) {
    if (StockMgr() != nullptr) StockMgr()->PostMessage(WM_TRADE_REQUERY, variant, 0);
  };
  webLogin_ = std::make_unique<CBrokerWebLogin>(std::move(hooks));
}

void CFrameMgr::CreateAddOnPlugins() {
  AddOnPluginHooks hooks;
  hooks.permitted = [this] {
    CMgrHV2* bridge = services_.GetMgrHV2();
    return bridge != nullptr && bridge->HasExtTradePermission();
  };
  hooks.showMessage = [this](const char* name, int number, int width, int height) {
    BrokerAnnounce message;
    message.number = number;
    message.name = name;
    message.title = LoadString(IDS_APP_TITLE);
    message.buttonMode = CAnnounceDlg::kModeOKOnly;
    message.width = width;
    message.height = height;
    ShowBrokerAnnounce(GetMainFrame(0) != nullptr ? static_cast<CWnd*>(GetMainFrame(0)) : this, message);
  };
  hooks.mainLoginId = [] {
    CTradeSvcAccount* service =
        g_pTradeSvcAccounts != nullptr && DealMgr() != nullptr ? g_pTradeSvcAccounts->Find(DealMgr()->GetActServiceTSID())
                                                               : nullptr;
    return service != nullptr ? service->UpdateMainUID(std::string()) : std::string();
  };
  hooks.addOnFlag = [this] {
    CTradeSvcAccount* service =
        g_pTradeSvcAccounts != nullptr && DealMgr() != nullptr ? g_pTradeSvcAccounts->Find(DealMgr()->GetActServiceTSID())
                                                               : nullptr;
    CUserAcc* user = service != nullptr ? service->FindUserAcc(service->GetMainUID()) : nullptr;
    for (int n = 0; user != nullptr && accountMgr_ != nullptr && n < user->GetAccountCount(); ++n) {
      const AccInfo* account = user->GetAccount(n);
      if (accountMgr_->GetAccountFlag(account->uid, account->uid, account->tradeId, account->kind, kAddOnTradeFlag) == 1)
        return true;
    }
    return false;
  };
  hooks.storeVersion = [this](double version) {
    if (zrApp_ != nullptr && zrApp_->GetHelperImp() != nullptr) zrApp_->GetHelperImp()->SetAddonVersion(version);
  };
  hooks.versionNotice = [this]() -> BOOL {
    return zrApp_ != nullptr && zrApp_->GetHelperImp() != nullptr ? zrApp_->GetHelperImp()->CheckAddonVersion(GetSafeHwnd())
                                                                   : FALSE;
  };
  hooks.askOpen = [this] { return ShowMessageID(this, IDS_ADDON_TRADE_OPEN, MB_YESNO) == IDYES; };
  hooks.openAddOnTrade = [this] { PostMessage(WM_OPEN_ADDON_TRADE); };
  addOnPlugins_ = std::make_unique<CAddOnPlugins>(GetInstallFolder() + "/Plugin", zrApp_.get(), this,
                                                  std::move(hooks));
}

void CFrameMgr::LinkLoginService() {
  // The login-service manager runs its dialogs through the modal runner and reports its state here.
  CMgrKvs::FrameLinks links;
  links.runModal = [this](CDialog& dialog) -> INT_PTR { return RunModal(&dialog); };
  links.isLoginDialogUp = [this] { return IsLoginDialogUp(FALSE); };
  links.connStateChanged = [this](int state) { OnConnStateChanged(state, ""); };
  // The symbols the data service still held back are announced again once the new login is in.
  links.reloginStarted = [this] {
    std::string pending;
    if (CMgrHq* data = services_.GetMgrHq()) {
      for (const std::string& id : data->GetPendingUpdates()) pending += (pending.empty() ? "" : ",") + id;
    }
    SetReloginState(pending);
  };
  links.actReportSettings = [this](const std::string& text) { ApplyActReportSettings(text); };
  // The login service's notices show in the notice pop-up at the screen's corner, not as message boxes.
  links.showNotice = [this](const std::string& text) { ShowServiceNotice(text); };
  // The version notices of the login service and its refusal of this version take the update path.
  links.showUpdateNotice = [this] { OnVersionNotice(ShowUpdateNotice()); };
  links.showForcedVersion = [this] { ShowForcedVersionDialog(); };
  links.showMessages = [this](const std::string& lines, const std::string& key, const std::string& page) {
    ShowServiceMessages(lines, key, page);
  };
  links.showPlainNotice = [this](const std::string& text) { ShowPlainNotice(text); };
  links.showNoMessages = [this](const std::string& text) { ShowNoMessagesNotice(text); };
  // A login (1) and a logout (0) reach the cloud-sync object.
  links.cloudSync = [this](int event) { FireCloudSync(event); };
  // Each login names the user's entitlements, warns of those ending soon and logs in again for ended ones.
  links.loginFinished = [this] { OnLoginEntitlements(); };
  services_.GetMgrKvs()->SetFrameLinks(std::move(links));
  LoadAppUpdates();
  LinkDataServiceNotices();
  // The market's pushes reach the alert library: parsed by the alert parsers, taken by the symbol-alert data.
  // The one object lives as long as the process, so the data manager's worker never meets it gone.
  static CHqPushServices pushServices([]() -> const CKvAlertMgr* { return KvcMgr().GetMgrAlert(); });
  if (CMgrHq* data = services_.GetMgrHq()) data->SetPushServices(&pushServices);
}
