#include "app/FrameMgr.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "app/AppConstants.h"
#include "trade/buckets/OrderFolderDlg.h"
#include "trade/minitrade/MiniTradeDlg.h"
#include "trade/quicktrade/QTModeData4.h"
#include "trade/quicktrade/QuickTradeConstants.h"
#include "trade/quicktrade/QuickTradeDlg4.h"
#include "trade/quicktrade/TradeBookDlg.h"
#include "trade/BrokerAnnounce.h"
#include "app/AppLogs.h"
#include "app/AppWindows.h"
#include "app/CommLog.h"
#include "app/CommLogDlg.h"
#include "app/CpuUse.h"
#include "app/DailyAlertTimer.h"
#include "app/FrameDataUtil.h"
#include "app/KvIni.h"
#include "app/KvcMgr.h"
#include "app/KvcLogin.h"
#include "app/ProcessInfo.h"
#include "app/ServerClock.h"
#include "app/ShellConstants.h"
#include "app/SymbolPageLink.h"
#include "app/TimerWatchdog.h"
#include "app/TrayMenu.h"
#include "app/TrayNotices.h"
#include "app/UrlMacros.h"
#include "app/StrategyStoreSetup.h"
#include "config/IStrategyStoreURLMgr.h"
#include "app/WebCookies.h"
#include "app/WebLaunchOption.h"
#include "app/ZRAppImp.h"
#include "app/ZRHelperImp.h"
#include "services/TradeSvcAccountVector.h"
#include "services/UserAcc.h"
#include "app/AddOnPlugins.h"
#include "app/BrokerWebLogin.h"
#include "services/LoginTradeWebDlg.h"
#include "config/ZRFontImp.h"
#include "frame/ZRColorSetImp.h"
#include "controls/AnnounceDlg.h"
#include "app/ProgramFacts.h"
#include "config/ColorRules.h"
#include "config/Config.h"
#include "config/ConfigXmlMgr.h"
#include "config/FullMenuKey.h"
#include "config/MainMenuInfo.h"
#include "config/SysParam.h"
#include "config/UserSettings.h"
#include "controls/NUXSymbolComboBox.h"
#include "controls/UnLoginAnnounceDlg.h"
#include "data/MarketFeed.h"
#include "data/DataConstants.h"
#include "data/HistScheduleDlg.h"
#include "data/ServerTimeNotify.h"
#include "data/StockMgr.h"
#include "ext/messaging/MsgSymbol.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/ActReportConfig.h"
#include "trade/buckets/BucketOrderMgr.h"
#include "trade/strategy/StrategyMgr.h"
#include "trade/notices/ActPopupControl.h"
#include "trade/notices/ActReportWnd.h"
#include "trade/notices/WinActReportDlg.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeProxy.h"
#include "ext/base/ErrorSlot.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "ext/alerts/ZRSymbolAlertData.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsRecords.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StaticKey.h"
#include "ext/symbols/StockDataStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/marketdata/DemoPageServer.h"
#include "platform/core/WebAddress.h"
#include "web/HtmlViewServices.h"
#include "web/RedirectUrlWnd.h"
#include "ext/marketdata/HQCmdSvc.h"
#include "ext/marketdata/HQObj.h"
#include "frame/FrameConstants.h"
#include "frame/FramePageServices.h"
#include "frame/MainFrameIds.h"
#include "frame/MainFrame.h"
#include "pages/PageNoList.h"
#include "frame/MapMgr.h"
#include "frame/ReportMapMgr.h"
#include "controls/SymbolFinder.h"
#include "pages/model/UserListStore.h"
#include "frame/Monitor.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Profile.h"
#include "platform/core/Registry.h"
#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"
#include "platform/ui/ActiveWindow.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DesktopBrowser.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/LoginDialogMark.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/Messages.h"
#include "services/AccountMgr.h"
#include "services/CAMgr.h"
#include "services/TickMeter.h"
#include "services/TradeSvcAccountVector.h"
#include "util/PageURL.h"
#include "web/HtmlDataStore.h"
#include "web/LinkAddress.h"
#include "web/WebConstants.h"
#include "web/LinkCommand.h"

namespace {

std::string g_frameMgrClass = kFrameMgrClassPrefix;
CFrameMgr* g_liveFrameMgr = nullptr;

// Words of the broker's web-login program, with the code each is passed on with.
struct WebLoginWord {
  const char* word;
  WPARAM code;
};
constexpr WebLoginWord kWebLoginWords[] = {
    {"loginOvai", 1}, {"logoutOvai", 2}, {"reloadOvai", 3}, {"reloadOvai2", 4}, {"reloginOvai", 5},
};
constexpr WPARAM kWebLoginCodeLogin = 1;
constexpr WPARAM kWebLoginCodeLogout = 2;
// What the desktop's browser is handed instead of the frames' outside-browser schemes.
constexpr const char* kWebScheme = "http";
constexpr const char* kSecureWebScheme = "https";
constexpr const char* kSchemeSeparator = "://";

std::vector<std::string> SplitKeepingEmpty(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    if (at == std::string::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

// The non-empty parts of a ';'-separated list.
std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> parts;
  for (std::string& part : SplitKeepingEmpty(text, ';'))
    if (!part.empty()) parts.push_back(std::move(part));
  return parts;
}

}  // namespace

CFrameMgr::CFrameMgr(IProgramFacts& program, CKvcMgr& services)
    : program_(program), services_(services), actReportConfigs_(std::make_unique<CActReportConfigMgr>()) {}
CFrameMgr::~CFrameMgr() {
  // Frames must not call back into a frame manager that is gone.
  if (!mainFrames_.empty()) DestroyRemainingFrames();
  if (g_liveFrameMgr == this) g_liveFrameMgr = nullptr;
  CQTModeData4::SetMITGrantSource(nullptr);
  if (GetActReportConfigMgr() == actReportConfigs_.get()) SetActReportConfigMgr(nullptr);
  services_.DetachFrameMgr(this);
  // What the close and the application's end wrote goes to the registry files now, once.
  exitSave_.reset();
}

void CFrameMgr::SetEditionCode(const std::string& editionCode) {
  g_frameMgrClass = StrFormat("%s%s", kFrameMgrClassPrefix, editionCode.c_str());
}

std::string CFrameMgr::GetClassNameText() { return g_frameMgrClass; }

CFrameMgr* CFrameMgr::GetLive() { return g_liveFrameMgr; }

BOOL CFrameMgr::Init(int addOnFrames) {
  CTickMeter meter(MainLog(), "CFrameMgr::Init");
  addOnFrames_ = addOnFrames;
  // What the user chose in an earlier run (the notice settings among it) is in force before any window reads it.
  GetUserSettings().Exchange(TRUE);
  if (!CreateHidden(g_frameMgrClass)) return FALSE;
  g_liveFrameMgr = this;
  // The trade windows, reports and notices read each trade service's act-report configuration through it.
  SetActReportConfigMgr(actReportConfigs_.get());
  // Every service manager creates its hidden window under the frame manager.
  if (!services_.InitPos(this)) return FALSE;
  // The notice window listens to the message manager from here on.
  CreateActReportWnd();
  // The kept option strategies, written in the user interface's code page; empty until a login reads them.
  strategyMgr_ = std::make_unique<CStrategyMgr>();
  strategyMgr_->SetTraditionalChinese(kvRCFileGetLang() != "CN");
  LinkLoginService();
  LinkHistoryAndRefresh();
  // The program's stock manager receives the relayed data notifications in its own child window.
  if (g_pStockMgr == nullptr) return FALSE;
  if (g_pStockMgr->GetSafeHwnd() == nullptr &&
      !g_pStockMgr->CreateHidden("VESKAStockMgr", std::string(), this, kStockMgrWindowId))
    return FALSE;
  // The stock manager: its lists and titles, its host, the market feed and the symbols the market data has.
  g_pStockMgr->Init(CConfig::GetUserDataPath(), CConfig::GetSystemPath());
  // The quote library's per-symbol choices (benchmark lists, indicators per symbol type) in the user's folder.
  CStockDataStore::SetFile(CConfig::GetUserDataPath() + "/" + kStockDataFileName);
  StockMgrHost host;
  host.onSystemStatus = [this](int code) {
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
  g_pStockMgr->SetMarketFeed(TRUE);
  // The panes' quote lists subscribe their symbols at the data service.
  CStockkeyPoolMgr::SetQuoteService(MarketQuoteService());
  // Page sets import and embed the user's lists through the stock manager's title lists.
  pageListStore_ = std::make_unique<CUserListStore>(g_pStockMgr->GetTitleMgr());
  SetPageListStore(pageListStore_.get());
  if (!LoadMarketSymbols(*g_pStockMgr))
    MainLog()(kLogInfo).Write("CFrameMgr::Init no market symbols yet (they come with the data service)");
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
  CConfig::LoadDefaultPage();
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
    return cookies != nullptr ? SplitList(cookies->GetHtmlKey(false)) : std::vector<std::string>();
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
  // The configured menus every main frame builds its menu bar from.
  if (!ConfigXmlMgr().Load())
    MainLog()(kLogFailure).Write("CFrameMgr::Init the menu configuration is not loaded (frames open without it)");
  // The trade-bar state is the same after every start, whatever the registry kept.
  tradeBarState_ = kTradeBarStateAtStart;
  if (!InitTradeLibrary()) return FALSE;
  CreateShellParts();
  // A message server of the login named by the demo broker's marker is the simulated broker, wherever it runs.
  KVSSetAddressResolver(HVP_DEMO_BROKER_MARKER, [](std::string* host, int* port) {
    return CDemoBroker::GetAddress(host, port);
  });
  // The login's HTML server named by the demo pages' marker is the simulated market's page server.
  KVSSetAddressResolver(HQ_DEMO_PAGES_MARKER, [](std::string* host, int* port) {
    return CDemoPageServer::GetAddress(host, port);
  });
  // The command service starts with the program, so the connect at each login finds it.
  cmdServiceInitResult_ =
      HQCmdSvr::hqCmdSvcInit(nullptr, CConfig::GetBaseFolder(), program_.GetEditionCode(), program_.GetLang());
  if (cmdServiceInitResult_ != 0)
    MainLog()(kLogFailure).Write("CFrameMgr::Init the command service does not start (%d)", cmdServiceInitResult_);
  // The picture is taken again once the user is in, so it shows the frame as a logged-in user sees it.
  AddConnStateListener([this](int state, const std::string& /*toolTip*/, const std::string& /*notice*/) {
    if (state == kConnStateLoggedIn && !screenshotPath_.empty() && firstPaintSeen_) PostMessage(WM_WRITE_SCREENSHOT);
  });
  int systemInterval = program_.GetSystemTimeInterval();
  if (systemInterval > 0) SetTimer(kTimerSystem, static_cast<UINT>(systemInterval));
  SetTimer(kTimerDaily, kDailyTimerMs);
  return TRUE;
}

BOOL CFrameMgr::InitTradeLibrary() {
  // The deal manager and the trade library's stock manager; the stock manager's window takes the trade messages
  // and the trade notifications for the trade windows.
  if (StartDealMgr() == nullptr) return FALSE;
  CStockMgr2* stockMgr2 = StartStockMgr2();
  if (stockMgr2 == nullptr || !stockMgr2->Create(this, 1)) return FALSE;
  if (!stockMgr2->Init(program_.GetEditionCode(), std::string(), std::string(), 1)) return FALSE;
  HWND window = stockMgr2->GetSafeHwnd();
  // The login and data services' managers send their notices to the trade library's stock manager after the
  // program's, which hands it the market's trade data before its panes; it passes them on to the trade windows.
  if (g_pStockMgr != nullptr) g_pStockMgr->SetTradeStockMgrWnd(window);
  services_.GetMgrKvs()->SetTradeStockMgrWnd(window);
  services_.GetMgrHq()->SetTradeStockMgrWnd(window);
  CMgrMsg* msg = services_.GetMgrMsg();
  if (msg != nullptr && msg->GetSafeHwnd() != nullptr) msg->AddNotifyWnd(WM_TRADE_MSG_NOTIFY, window);
  CMgrHV2* bridge = services_.GetMgrHV2();
  if (bridge != nullptr && bridge->GetSafeHwnd() != nullptr) bridge->AddNotifyWnd(WM_TRADE_NOTIFY, window);
  // The trade-service plug-in asks the trade library for lot sizes.
  SetIHVLotSize(DealMgr()->GetLotSizeIF());
  // The order buckets first, as the trade managers are made in that order; empty until a trade login reads them.
  bucketOrderMgr_ = std::make_unique<CBucketOrderMgr>();
  CreateQuickTradeSlots();
  // Market-if-touched orders are the broker's grant to the trade login: the bridge keeps it from the login answer.
  CQTModeData4::SetMITGrantSource([this] {
    CMgrHV2* grant = services_.GetMgrHV2();
    return grant != nullptr && grant->HasExtTradePermission();
  });
  // Of the trade managers, the account manager exists: it keeps the identities of the active trade service and
  // is the trade library's account interface.
  // Both managers keep the identities of the active trade service, found afresh at each use.
  auto activeService = []() -> CTradeSvcAccount* {
    CDealMgr* deal = DealMgr();
    return deal != nullptr && g_pTradeSvcAccounts != nullptr ? g_pTradeSvcAccounts->Find(deal->GetActServiceTSID())
                                                             : nullptr;
  };
  accountMgr_ = std::make_unique<CAccountMgr>(activeService);
  DealMgr()->SetAccMgrIF(accountMgr_.get());
  // The certificate settings of the same identities, kept for the run; nothing is saved at the close.
  caMgr_ = std::make_unique<CCAMgr>(activeService, [] { return CConfig::GetUserDataPath(); });
  return TRUE;
}

std::string CFrameMgr::FuturesPasswordPage() const {
  const CDealMgr* deal = DealMgr();
  std::string url, text;
  int width = 0;
  int height = 0;
  if (deal == nullptr || !deal->GetHtmlTextMessage(deal->GetActServiceTSID(), kFutPasswordMessageId,
                                                   kFutPasswordMessageName, &url, &text, &width, &height))
    return std::string();
  return url;
}

BOOL CFrameMgr::ShowStartMessage(const std::string& tsid) {
  CDealMgr* deal = DealMgr();
  if (!startMessageDlg_ || deal == nullptr) return FALSE;
  std::string url, text;
  int width = 0;
  int height = 0;
  if (!deal->GetHtmlTextMessage(tsid, kStartMessageId, kStartMessageName, &url, &text, &width, &height)) return FALSE;
  startMessageDlg_->SetSize(width, height);
  if (!url.empty()) {
    startMessageDlg_->SetHtmlUrl(url);
  } else {
    startMessageDlg_->SetHtmlText(text);
  }
  if (startMessageDlg_->GetSafeHwnd() == nullptr) {
    if (!startMessageDlg_->Show()) {
      MainLog()(kLogFailure).Write("CFrameMgr::ShowStartMessage the start-message window cannot be made");
      return FALSE;
    }
  } else {
    if (startMessageDlg_->IsIconic()) startMessageDlg_->ShowWindow(SW_RESTORE);
    startMessageDlg_->ShowWindow(SW_SHOW);
  }
  startMessageDlg_->SetForegroundWindow();
  return TRUE;
}

void CFrameMgr::EndTradeManagers() {
  // The buckets are written to the file they were read from (none before a trade login read one).
  if (bucketOrderMgr_ != nullptr && !bucketOrderMgr_->GetFilePath().empty() && !bucketOrderMgr_->Save(std::string()))
    MainLog()(kLogFailure).Write("CFrameMgr::OnClose the order buckets are not saved");
  bucketOrderMgr_.reset();
  // The kept strategies go to the file they were read from (none before a login read one).
  if (strategyMgr_ != nullptr && !strategyMgr_->GetPath().empty() && !strategyMgr_->Save(std::string()))
    MainLog()(kLogFailure).Write("CFrameMgr::OnClose the kept strategies are not saved");
  strategyMgr_.reset();
  if (!accountMgr_) return;
  // The account file is written only when an active service names it.
  if (!accountMgr_->GetFilePath().empty() && !accountMgr_->SaveFile(std::string()))
    MainLog()(kLogFailure).Write("CFrameMgr::OnClose the account manager's file is not saved");
  if (CDealMgr* deal = DealMgr(); deal != nullptr && deal->GetAccMgrIF() == accountMgr_.get())
    deal->SetAccMgrIF(nullptr);
  accountMgr_.reset();
  caMgr_.reset();
}

namespace {

// What reading a map tells the rest of the program: its links' descriptions and its nodes' page numbers.
MapLoadHooks ModuleMapHooks() {
  MapLoadHooks hooks;
  hooks.setText = [](const std::string& link, const std::string& desc) { ConfigXmlMgr().SetText(link, desc); };
  // A map node's page number is the page-number table's second choice, after the menus' and the user's own.
  hooks.setPageNumber = [](int number, const std::string& link, const std::string& desc) {
    CPageNoList::SetFallback(number, link, desc);
  };
  return hooks;
}

// The sales-menu version the login names (its extra value "SalesMenu"); empty when it names none.
std::string SalesMenuVersion() {
  std::vector<char> buffer(kSalesMenuValueSize, '\0');
  if (!KVSGetUserExtraValue("", "SalesMenu", buffer.data(), static_cast<int>(buffer.size()))) return std::string();
  buffer.back() = '\0';
  return std::string(buffer.data());
}

}  // namespace

BOOL CFrameMgr::LoadModuleMaps(const pugi::xml_document& doc) {
  if (moduleMaps_ == nullptr) moduleMaps_ = std::make_unique<CMapMgr>();
  moduleMaps_->RemoveAll();
  if (!moduleMaps_->Load(doc, GetFullMenuKey(), ModuleMapHooks())) {
    MainLog()(kLogInfo).Write("CFrameMgr the application XML has no module maps");
    return FALSE;
  }
  return TRUE;
}

BOOL CFrameMgr::LoadReportMaps(const pugi::xml_document& doc) {
  if (reportMaps_ == nullptr) reportMaps_ = std::make_unique<CReportMapMgr>();
  if (!reportMaps_->Load(doc, SalesMenuVersion(), ModuleMapHooks())) {
    MainLog()(kLogInfo).Write("CFrameMgr the application XML has no sales-menu maps");
    return FALSE;
  }
  return TRUE;
}

BOOL CFrameMgr::GetModuleMap(int mapId, CKVMap& out) const {
  const CMapMgr* maps = CConfigXmlMgr::GetMapByID(mapId) == MapKind::Report ? reportMaps_.get() : moduleMaps_.get();
  return maps != nullptr && maps->GetMap(mapId, out) ? TRUE : FALSE;
}

const CMainMenuInfo* CFrameMgr::SymbolMenuDefinition(int symbolType, int subType, const std::string& symbolId) {
  // The frame builds its pop-up from the definition at once; the previous one is no longer needed.
  symbolMenu_ = ConfigXmlMgr().CreateSymbolMenu(symbolType, subType, symbolId);
  return symbolMenu_.get();
}

std::int64_t CFrameMgr::GetClockTime() const { return clock_ != nullptr ? clock_->ServerTime() : 0; }

void CFrameMgr::RecordTradeConnState(int state, const std::string& text) {
  tradeConnState_ = state;
  tradeConnText_ = text;
}

int CFrameMgr::GetTradeConnState(std::string& text) const {
  text = tradeConnText_;
  return tradeConnState_;
}

BOOL CFrameMgr::IsAnyMainFrameDisabled() const {
  return std::any_of(mainFrames_.begin(), mainFrames_.end(), [](const CMainFrame* frame) {
    return frame->GetSafeHwnd() != nullptr && !frame->IsWindowEnabled();
  }) ? TRUE : FALSE;
}

CWnd* CFrameMgr::FindDocumentContent(const CkvDoc& document) const {
  for (const CMainFrame* frame : mainFrames_)
    if (CWnd* content = frame->FindDocumentContent(document)) return content;
  return nullptr;
}

ISymbolFinder* CFrameMgr::KeepSymbolFinder(std::unique_ptr<ISymbolFinder> finder) {
  symbolFinder_ = std::move(finder);
  return symbolFinder_.get();
}

void CFrameMgr::SetReloginState(const std::string& pendingSymbols) {
  relogin_ = true;
  reloginSymbols_ = pendingSymbols;
}

std::string CFrameMgr::TakePendingReloginSymbols() {
  relogin_ = false;
  return std::exchange(reloginSymbols_, std::string());
}

BOOL CFrameMgr::OpenExternalLink(const std::string& link) {
  // The frames mark links for the outside browser with schemes of their own; the browser gets the web scheme
  // and the rest of the link exactly as it came.
  std::string address = link;
  CPageURL parsed;
  if (parsed.Parse(link)) {
    const int scheme = parsed.GetSchemeIndex();
    if (scheme == kSchemeOHttp || scheme == kSchemeOHttps)
      address = (scheme == kSchemeOHttp ? kWebScheme : kSecureWebScheme) + link.substr(link.find(kSchemeSeparator));
  }
  switch (OpenInDesktopBrowser(address)) {
    case DesktopBrowserResult::kOpened:
      return TRUE;
    case DesktopBrowserResult::kRefused: {
      // Only the scheme: an expanded link can carry the user's keys in its query.
      const size_t separator = link.find(kSchemeSeparator);
      const std::string scheme = separator == std::string::npos ? std::string("(none)") : link.substr(0, separator);
      MainLog()(kLogFailure).Write("CFrameMgr external link refused, not a web address (scheme %s)", scheme.c_str());
      return FALSE;
    }
    case DesktopBrowserResult::kNotOpened:
      break;
  }
  MainLog()(kLogFailure).Write("CFrameMgr external link to %s not opened by the desktop",
                               CUrlMacros::AddressHost(address).c_str());
  return FALSE;
}

void CFrameMgr::OnFirstPainted(CMainFrame* frame) {
  if (firstPaintSeen_) return;
  firstPaintSeen_ = true;
  MainLog()(kLogInfo).Write("first main frame painted after %lld ms (frame %d)", MillisecondsSinceProcessStart(),
                            frame != nullptr ? frame->GetFrameNumber() : 0);
  // Not from inside the paint: writing the picture lets the frame lay out and paint again.
  if (!screenshotPath_.empty()) PostMessage(WM_WRITE_SCREENSHOT);
}

BOOL CFrameMgr::WriteScreenshotNow() {
  if (screenshotPath_.empty()) return FALSE;
  CMainFrame* frame = GetMainFrame(0);
  if (frame == nullptr) {
    MainLog()(kLogFailure).Write("CFrameMgr screenshot %s: no main frame", screenshotPath_.c_str());
    return FALSE;
  }
  // The picture is written again at login; it replaces the old one in one step, so whoever looks at the file
  // never sees half a picture.
  if (!frame->WriteScreenshot(screenshotPath_)) {
    MainLog()(kLogFailure).Write("CFrameMgr screenshot %s not written", screenshotPath_.c_str());
    return FALSE;
  }
  MainLog()(kLogInfo).Write("CFrameMgr screenshot written to %s", screenshotPath_.c_str());
  return TRUE;
}

void CFrameMgr::CreateShellParts() {
  watchdog_ = std::make_unique<CTimerWatchdog>();
  // The start-message window: made without a parent and a size, its window only when a message is shown.
  startMessageDlg_ = std::make_unique<CUnLoginAnnounceDlg>(nullptr, 0, 0);
  dailyTimer_ = std::make_unique<CDailyAlertTimer>([this] { return dailyOperation_ ? dailyOperation_() : false; });
  commLog_ = std::make_unique<CCommLog>(ResolveAppPath("CommLog"));
  // The order and fill report log's window first; each log starts with a record of the program's start.
  for (int kind : {kCommLogKind1, kCommLogKind0}) {
    commLogWindows_[kind] = std::make_unique<CCommLogDlg>(kind, commLog_.get(), this);
    CCommLogDlg* window = commLogWindows_[kind].get();
    commLog_->SetWindow(kind, [window](std::vector<CommLogRecord>& list) { return window->AddEntries(list) != FALSE; });
    commLog_->ShowPopupMessage(kind, LoadString(IDS_COMM_LOG_OPEN), 0);
  }
  trayNotices_ = std::make_unique<CTrayNotices>();
  // The tray icon and both communication logs follow the service connection.
  AddConnStateListener([this](int state, const std::string& /*toolTip*/, const std::string& /*notice*/) {
    // The user's menu functions are read once per login.
    if (state == kConnStateLoggedIn && program_.GetWebCookies() != nullptr)
      program_.GetWebCookies()->CacheUserExtraValue(kUserExtraUIFunc);
    std::string notice = trayNotices_->OnConnStateChanged(state);
    if (notice.empty()) return;
    commLog_->ShowPopupMessage(0, notice, 0);
    commLog_->ShowPopupMessage(1, notice, 0);
  });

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
  CreateAddOnPlugins();
  CreateWebLogin();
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

void CFrameMgr::SetDailyOperation(std::function<bool()> operation) { dailyOperation_ = std::move(operation); }

CCommLogDlg* CFrameMgr::GetCommLogWindow(int kind) const {
  return kind == kCommLogKind0 || kind == kCommLogKind1 ? commLogWindows_[kind].get() : nullptr;
}

void CFrameMgr::ShowCommLogWindow(int kind) {
  CCommLogDlg* window = GetCommLogWindow(kind);
  if (window == nullptr) return;
  if (window->GetSafeHwnd() == nullptr && !window->Create(IDD_COMM_LOG, this)) {
    MainLog()(kLogFailure).Write("CFrameMgr communication-log window %d cannot be created", kind);
    return;
  }
  window->ShowWindow(window->IsIconic() ? SW_RESTORE : SW_SHOW);
}

int CFrameMgr::ShowPopupMessage(int kind, const std::string& text, int value) {
  if (commLog_ == nullptr) return 0;
  return commLog_->ShowPopupMessage(kind, text, value);
}

BOOL CFrameMgr::StartTimerEvents() {
  clock_ = std::make_unique<CServerClock>();
  UpdateClock(TRUE);
  if (watchdog_ != nullptr && !watchdog_->AttachDataService(GetSafeHwnd()))
    MainLog()(kLogFailure).Write("CFrameMgr::StartTimerEvents data-service timer events refused");
  return TRUE;
}

void CFrameMgr::StopTimerEvents() {
  if (watchdog_ != nullptr) watchdog_->DetachDataService();
  clock_.reset();
}

std::int64_t CFrameMgr::GetServerTime(BOOL force) {
  if (clock_ == nullptr) return 0;
  return clock_->Read(force != FALSE);
}

void CFrameMgr::OnTimer(UINT_PTR id) {
  if (id == kTimerSystem) {
    if (watchdog_ != nullptr) watchdog_->OnTick(GetTickCount());
    for (CMainFrame* frame : mainFrames_) {
      if (frame->GetSafeHwnd() != nullptr) frame->UpdateWindow();
    }
    return;
  }
  if (id == kTimerDaily) {
    if (dailyTimer_ != nullptr) dailyTimer_->OnTimer(GetServerTime(TRUE));
    return;
  }
  CWnd::OnTimer(id);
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
  services_.GetMgrKvs()->SetFrameLinks(std::move(links));
}

std::string CFrameMgr::GetFrameSettingsKey(int frameNumber) const {
  CRegConfig user;
  if (!user.Open(REGCONFIG_ROOT_USER)) return std::string();
  if (tradeBarState_ == 0) return StrFormat("%s\\%d", user.GetKeyPath().c_str(), frameNumber);
  return StrFormat("%s\\%d-%s", user.GetKeyPath().c_str(), frameNumber, kFrameKeySimple);
}

BOOL CFrameMgr::CreateMainFrames(int mode, CWnd* param) {
  if (GetSafeHwnd() == nullptr || closing_) return FALSE;
  int allowed = std::max(kMinAllowedFrames, CMonitor::GetMonitorCount() + addOnFrames_);
  int existing = GetMainFrameCount();
  if (existing >= kFrameLimitFactor * allowed) {
    _kvSetErrCode(kErrFrameLimit, 0, 0);
    std::string text = FormatResource(LoadString(IDS_FRAME_LIMIT),
                                      {StrFormat("%d", kFrameLimitFactor), LoadString(IDS_APP_TITLE)});
    MainLog()(kLogNotice).Write("CFrameMgr::CreateMainFrames refused: %d frames open", existing);
    kvShowMessageStr(GetSafeHwnd(), text, MB_OK);
    return FALSE;
  }

  // The return-report list waits hidden for the first card.
  CreateActReportList();
  int toCreate = 1;
  if (mode == 0) {
    toCreate = allowed - existing;
    if (startFrameCap_ != 0 && startFrameCap_ < toCreate) toCreate = startFrameCap_;
  }
  for (int i = 0; i < toCreate; ++i) {
    int number = GetFreeFrameNumber();
    auto* frame = new CMainFrame();
    frame->SetFrameNumber(number);
    frame->SetSettingsKey(GetFrameSettingsKey(number));
    frame->SetTradeBarState(tradeBarState_);
    frame->SetTitle(LoadString(IDS_APP_TITLE));
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
      MainLog()(kLogFailure).Write("CFrameMgr::CreateMainFrames frame %d not created", number);
      delete frame;
      return FALSE;
    }
    mainFrames_.push_back(frame);
    MainLog()(kLogInfo).Write("CFrameMgr::CreateMainFrames(%d) opened frame %d", mode, number);
    frame->SetDestroyedHandler([this](CMainFrame* gone) { OnMainFrameDestroyed(gone); });
    frame->RestoreFrame(mode, param);
    if (mode == 2) frame->SendMessage(WM_COMMAND, ID_FRAME_OPEN_CMD_MODE2, 0);
    if (mode == 3) frame->SendMessage(WM_COMMAND, ID_FRAME_OPEN_CMD_MODE3, 0);
  }

  CMainFrame* front = mode == 0 ? GetMainFrame(0) : GetMainFrame(GetMainFrameCount() - 1);
  if (front != nullptr) {
    if (front->IsIconic()) {
      front->ShowWindow(SW_SHOWMAXIMIZED);
      front->UpdateWindow();
    }
    front->SetForegroundWindow();
  }
  return TRUE;
}

CMainFrame* CFrameMgr::GetMainFrame(int n) const {
  if (n < 0 || n >= GetMainFrameCount()) return nullptr;
  return mainFrames_[static_cast<size_t>(n)];
}

CMainFrame* CFrameMgr::GetActiveMainFrame() const {
  for (CMainFrame* frame : mainFrames_) {
    if (frame->GetSafeHwnd() != nullptr && ::GetActiveWindow() == frame->GetSafeHwnd()) return frame;
  }
  for (CMainFrame* frame : mainFrames_) {
    if (frame->GetSafeHwnd() != nullptr) return frame;
  }
  return nullptr;
}

int CFrameMgr::GetFreeFrameNumber() const {
  for (int number = 1;; ++number) {
    bool taken = std::any_of(mainFrames_.begin(), mainFrames_.end(),
                             [number](const CMainFrame* f) { return f->GetFrameNumber() == number; });
    if (!taken) return number;
  }
}

BOOL CFrameMgr::OnMainFrameDestroyed(CMainFrame* frame) {
  auto it = std::find(mainFrames_.begin(), mainFrames_.end(), frame);
  if (it == mainFrames_.end()) return FALSE;
  mainFrames_.erase(it);
  if (mainFrames_.empty() && !closing_) FinishProgram();
  return TRUE;
}

void CFrameMgr::FinishProgram() {
  if (KVSApCount("") <= 1) {
    closing_ = true;
    HQCmdSvr::hqCmdSvcDisconnect();
    SendMessage(WM_CLOSE);
    return;
  }
  if (exitRequested_) {
    // Other programs still use the login service: the login-service manager closes the frame manager once
    // they are gone.
    MainLog()(kLogNotice).Write("CFrameMgr::FinishProgram %d applications use the login service", KVSApCount(""));
    if (!services_.GetMgrKvs()->StartExitWait(GetSafeHwnd(), WM_EXIT_WAIT_ENDED))
      MainLog()(kLogInfo).Write("CFrameMgr::FinishProgram the exit waiter runs already");
  }
}

LRESULT CFrameMgr::OnExitWaitEnded() {
  // The waiter either closed the program or gave up: either way the exit request is over.
  exitRequested_ = FALSE;
  return 0;
}

void CFrameMgr::DestroyRemainingFrames() {
  // A frame never outlives the frame manager: frames still open at its end go with it, without the last-frame
  // rule (the frame manager is already on its way out).
  closing_ = true;
  std::vector<CMainFrame*> frames;
  frames.swap(mainFrames_);
  for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
    (*it)->SetDestroyedHandler({});
    (*it)->DestroyWindow();
  }
}

void CFrameMgr::BringForModal() { SetForegroundWindow(); }

void CFrameMgr::MarkModalCommand() {
  ClearModalMark();
  modalMark_ = ModalMark::Command;
}

void CFrameMgr::MarkModalDialog(HWND dialog) {
  ClearModalMark();
  modalMark_ = ModalMark::Dialog;
  modalDialog_ = dialog;
}

void CFrameMgr::MarkModalDialog(std::function<HWND()> handleOf) {
  ClearModalMark();
  modalMark_ = ModalMark::Dialog;
  modalDialogHandleOf_ = std::move(handleOf);
}

void CFrameMgr::ClearModalMark() {
  modalMark_ = ModalMark::None;
  modalDialog_ = nullptr;
  modalDialogHandleOf_ = nullptr;
}

CWnd* CFrameMgr::GetModalDialog() const {
  if (modalMark_ != ModalMark::Dialog) return nullptr;
  if (modalDialog_ == nullptr && modalDialogHandleOf_) {
    modalDialog_ = modalDialogHandleOf_();
    if (modalDialog_ != nullptr) modalDialogHandleOf_ = nullptr;
  }
  // A window that is gone is no longer in the table: nothing is found, nothing freed is touched.
  return CWnd::FromHandle(modalDialog_);
}

BOOL CFrameMgr::IsLoginDialogUp(BOOL bringToFront) {
  CWnd* dialog = GetModalDialog();
  if (dialog == nullptr || dynamic_cast<ILoginDialogMark*>(dialog) == nullptr) return FALSE;
  if (bringToFront) dialog->SetForegroundWindow();
  return TRUE;
}

std::string CFrameMgr::GetStateText(int state) {
  static constexpr UINT kStateTexts[kConnStateCount] = {IDS_CONN_STATE_0, IDS_CONN_STATE_1, IDS_CONN_STATE_2,
                                                         IDS_CONN_STATE_3, IDS_CONN_STATE_4, IDS_CONN_STATE_5};
  if (state < 0 || state >= kConnStateCount) return std::string();
  return LoadString(kStateTexts[state]);
}

std::string CFrameMgr::GetStateToolTip(int state) {
  return StrFormat("%s - %s", LoadString(IDS_APP_TITLE).c_str(), GetStateText(state).c_str());
}

void CFrameMgr::OnConnStateChanged(int state, const char* text) {
  if (state < 0 || state >= kConnStateCount) {
    MainLog()(kLogFailure).Write("CFrameMgr::OnConnStateChanged unknown state %d", state);
    return;
  }
  lastConnState_ = state;
  // The order-return account type is the login's: read at every login and kept until the next one.
  if (state == kConnStateLoggedIn) {
    const int accountType = GetNebServerKind();
    program_.SetOrderReturnAccountType(accountType);
    MainLog()(kLogInfo).Write("CFrameMgr order-return account type %d", accountType);
  }
  // States 0 and 2 go to both communication logs; 3 saves the user settings (the data service is up).
  std::string notice;
  if (state == 0 || state == 2) notice = GetStateText(state);
  if (state == 3) GetUserSettings().Exchange(FALSE);
  std::string toolTip = GetStateToolTip(state);
  for (const ConnStateListener& listener : connStateListeners_) listener(state, toolTip, notice);
  std::string callText = StrFormat("%d %s", state, text != nullptr ? text : "");
  KVSCall("", -1, kKvsCallConnState, callText.c_str());
}

FrameCommandState CFrameMgr::GetCommandState() const {
  FrameCommandState state;
  state.serviceConnected = IsServiceConnected() != FALSE;
  state.tradeEdition = program_.IsTradeEdition();
  state.autoLoginMode = GetUserSettings().GetAutoLoginMode();
  // The notice settings dialog is the frame manager's.
  state.windows.actReportSettings = true;
  // Trade server k is connected while its state is not 0. The application menu (and so its entries) comes with
  // its own window set-up; until then no entry is available. None of the windows of state.windows is built yet:
  // their commands stay greyed.
  // A trade edition changes the trade password through the bridge; the other edition's change is not built.
  state.windows.passwordDialog = program_.IsTradeEdition();
  // The identity list needs a login that allows further identities.
  state.windows.accountSetup = CanOpenAccountSetup();
  state.windows.futuresPassword = !FuturesPasswordPage().empty();
  state.tradeServerConnected = [&services = services_](int server) {
    const CTradeSvcKvc2* trade = services.GetMgrHV2()->GetServer(server);
    return trade != nullptr && trade->GetConnState() != 0;
  };
  return state;
}

BOOL CFrameMgr::IsCommandEnabled(UINT id) const {
  return GetFrameCommandRule(id, GetCommandState()) == FrameCommandRule::kDisabled ? FALSE : TRUE;
}

BOOL CFrameMgr::PreTranslateMessage(MSG* msg) {
  if (services_.GetMgrAlert()->FilterMessage(msg)) return TRUE;
  if (addOnPlugins_ != nullptr && addOnPlugins_->PreTranslate(msg) != 0) return TRUE;
  return CWnd::PreTranslateMessage(msg);
}

BOOL CFrameMgr::OnCommand(WPARAM wParam, LPARAM lParam) {
  UINT id = LOWORD(wParam);
  // A command its rule disables does not run, whichever way it arrived: among them those whose window the frame
  // manager lacks (the notice and network settings, the status, user, message and log windows, the password
  // change, the alerts, the help book, the account set-up, the futures password and the log sending).
  if (GetFrameCommandRule(id, GetCommandState()) == FrameCommandRule::kDisabled) {
    MainLog()(kLogInfo).Write("CFrameMgr command %u is disabled now", id);
    return TRUE;
  }
  switch (id) {
    case ID_CMD_QUICK_TRADE:
      OpenQuickTradeWindow(this);
      return TRUE;
    case ID_CMD_CONNECT:
    case ID_CMD_DISCONNECT:
      if (id == ID_CMD_DISCONNECT && reloginAfterLogout_ == 1)
        RunReloginAfterLogout();
      else
        RunSwitchConnectionCommand();
      return TRUE;
    case ID_CMD_ACCOUNT_SETUP:
      MarkModalCommand();
      OpenAccountSetup();
      ClearModalMark();
      return TRUE;
    case ID_CMD_MULTI_ACCOUNT:
    case ID_CMD_MAINT_ACCOUNT:
      MarkModalCommand();
      RunMultiAccount(nullptr);
      ClearModalMark();
      return TRUE;
    case ID_CMD_FUTURES_PASSWORD:
      // A web address only: OpenExternalLink refuses anything else and logs it.
      OpenExternalLink(FuturesPasswordPage());
      return TRUE;
    case ID_CMD_LOGIN_OTHER_ACCOUNT:
    case ID_CMD_LOGIN_OTHER_FUTURES:
      if (CMgrHV2* bridge = services_.GetMgrHV2()) {
        MarkModalCommand();
        bridge->LoginOtherAccount(id == ID_CMD_LOGIN_OTHER_ACCOUNT ? CMgrHV2::OtherAccountForm::Securities
                                                                   : CMgrHV2::OtherAccountForm::Futures);
        ClearModalMark();
      }
      return TRUE;
    case ID_CMD_EXIT:
      RunExitCommand();
      return TRUE;
    case ID_CMD_SHOW_POPUP:
      ToggleShowPopup();
      return TRUE;
    case ID_CMD_SYMBOL_LIST:
      RunMarkedForward(ID_FRAME_SYMBOL_LIST);
      return TRUE;
    case ID_CMD_TITLE_LIST:
      RunMarkedForward(ID_FRAME_TITLE_LIST);
      return TRUE;
    case ID_CMD_FORWARD_25178:
      RunMarkedForward(ID_CMD_FORWARD_25178);
      return TRUE;
    case ID_CMD_BROADCAST_9253:
      BroadcastToMainFrames(WM_COMMAND, ID_CMD_BROADCAST_9253, 0, FALSE);
      return TRUE;
    case ID_CMD_COMM_LOG_0:
      ShowCommLogWindow(kCommLogKind0);
      return TRUE;
    case ID_CMD_COMM_LOG_1:
      ShowCommLogWindow(kCommLogKind1);
      return TRUE;
    case ID_CMD_REFRESH:
      ShowRefreshDialog(nullptr);
      return TRUE;
    case ID_CMD_HISTORY_SCHEDULE:
      ShowHistorySchedule();
      return TRUE;
    case ID_CMD_ACT_REPORT_SETTINGS:
      RunActReportSettings();
      return TRUE;
    case ID_CMD_CHANGE_PASSWORD:
      RunPasswordCommand();
      return TRUE;
    default:
      if (id >= ID_CMD_IDLE_FIRST && id <= ID_CMD_IDLE_LAST) return TRUE;
      if (id >= ID_CMD_APP_RUN_FIRST && id <= ID_CMD_APP_RUN_LAST) {
        LogNotAvailable("application menu entry", id);
        return TRUE;
      }
      if (id >= ID_CMD_TRADE_CONNECT_FIRST && id <= ID_CMD_TRADE_DISCONNECT_LAST) {
        RunTradeServerCommand(id);
        return TRUE;
      }
      return CWnd::OnCommand(wParam, lParam);
  }
}

void CFrameMgr::LogNotAvailable(const char* what, UINT id) const {
  MainLog()(kLogInfo).Write("CFrameMgr %u: %s not available", id, what);
}

void CFrameMgr::RunTradeServerCommand(UINT id) {
  const bool connect = id <= ID_CMD_TRADE_CONNECT_LAST;
  const int server = static_cast<int>(id - (connect ? ID_CMD_TRADE_CONNECT_FIRST : ID_CMD_TRADE_DISCONNECT_FIRST));
  CMgrHV2* bridge = services_.GetMgrHV2();
  // The command's rule already checked the server's state; the connect and disconnect dialogs run under the
  // marker so that the close and tray handlers leave them alone.
  MarkModalCommand();
  bridge->Connect(server, connect ? TRUE : FALSE, FALSE);
  ClearModalMark();
}

void CFrameMgr::RunPasswordCommand() {
  CMgrHV2* bridge = services_.GetMgrHV2();
  if (bridge == nullptr || !program_.IsTradeEdition()) {
    LogNotAvailable("password change", ID_CMD_CHANGE_PASSWORD);
    return;
  }
  // The dialog runs under the marker so that the close and tray handlers leave it alone.
  MarkModalCommand();
  if (!bridge->RunPasswordDialog(0, nullptr))
    MainLog()(kLogInfo).Write("CFrameMgr password change: another dialog is open");
  ClearModalMark();
}

void CFrameMgr::RunMarkedForward(UINT forwardId) {
  // The main frame's handler may open library dialogs: the close and tray handlers see the marker.
  MarkModalCommand();
  if (!ForwardToMainFrame(WM_COMMAND, forwardId, 0))
    MainLog()(kLogInfo).Write("CFrameMgr command %u: no main frame took it", forwardId);
  ClearModalMark();
}

void CFrameMgr::ToggleShowPopup() {
  CUserSettings& settings = GetUserSettings();
  settings.SetShowPopup(settings.GetShowPopup() ? FALSE : TRUE);
  CRegConfig user;
  if (!user.Open(REGCONFIG_ROOT_USER) ||
      !user.SaveDword(kRegSectionSettings, kRegShowPopup, settings.GetShowPopup() ? 1 : 0))
    MainLog()(kLogFailure).Write("CFrameMgr cannot write %s\\%s", kRegSectionSettings, kRegShowPopup);
}

int CFrameMgr::ShowTopMessage(const std::string& text, CWnd* owner, UINT type) {
  return ShowMessageStr(owner != nullptr ? owner : this, text, type | MB_TOPMOST);
}

void CFrameMgr::RunExitCommand() {
  if (program_.GetInstallerImage().empty()) {
    UINT question = KVSApCount("") <= 1 && mainFrames_.empty() ? IDS_EXIT_ASK : IDS_EXIT_ASK_OTHERS;
    if (ShowTopMessage(LoadString(question), nullptr, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDNO) return;
  }
  CloseAllMainFrames();
}

void CFrameMgr::CloseAllMainFrames() {
  exitRequested_ = TRUE;
  int open = GetMainFrameCount();
  CRegConfig user;
  DWORD last = open == CMonitor::GetMonitorCount() ? 0 : static_cast<DWORD>(open);
  if (!user.Open(REGCONFIG_ROOT_USER) || !user.SaveDword(kRegSectionSettings, kRegLastMonitorOpened, last))
    MainLog()(kLogFailure).Write("CFrameMgr::CloseAllMainFrames cannot write %s", kRegLastMonitorOpened);
  if (open == 0) {
    FinishProgram();
    return;
  }
  framesToClose_ = open;
  // A copy: every frame leaves the array as its window goes.
  std::vector<CMainFrame*> frames = mainFrames_;
  for (size_t i = frames.size(); i-- > 0;) {
    if (i == 0) {
      // Posted, so that the command returns before the last frame's close ends the program.
      frames[i]->PostMessage(WM_CLOSE);
    } else {
      frames[i]->SendMessage(WM_CLOSE);
    }
  }
}

LRESULT CFrameMgr::OnFrameClosed() {
  if (framesToClose_ > 0) {
    --framesToClose_;
    if (framesToClose_ == 0) exitRequested_ = FALSE;
  }
  return 1;
}

BOOL CFrameMgr::BroadcastToMainFrames(UINT message, WPARAM wParam, LPARAM lParam, BOOL onlyWhenInitialised) {
  if (onlyWhenInitialised && !program_.IsAppInitDone()) return FALSE;
  if (mainFrames_.empty()) return FALSE;
  std::vector<CMainFrame*> frames = mainFrames_;
  for (CMainFrame* frame : frames) frame->SendMessage(message, wParam, lParam);
  return TRUE;
}

BOOL CFrameMgr::ForwardToMainFrame(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (!program_.IsAppInitDone()) return FALSE;
  for (CMainFrame* frame : mainFrames_) {
    if (frame->GetSafeHwnd() == nullptr || frame->IsIconic()) continue;
    LRESULT answer = frame->SendMessage(message, wParam, lParam);
    if (result != nullptr) *result = answer;
    return TRUE;
  }
  return FALSE;
}

void CFrameMgr::EnableMainFrames(BOOL enable) {
  for (CMainFrame* frame : mainFrames_) {
    if (frame->GetSafeHwnd() != nullptr) frame->EnableWindow(enable);
  }
}

std::string CFrameMgr::GetLoginErrorText() const {
  std::string text = services_.GetMgrKvs()->GetLastError();
  return text.empty() ? LoadString(IDS_LOGIN_ERROR_DEFAULT) : text;
}

LRESULT CFrameMgr::OnOrderStateNotify(WPARAM wParam, LPARAM lParam) {
  const auto* orders = reinterpret_cast<const OrderList*>(lParam);
  if (wParam < kOrderStateFirst || wParam > kOrderStateLast || orders == nullptr) return 0;
  for (COrder* order : *orders) {
    if (order != nullptr) OnOrderStateReport(*order);
    if (orderStateHandler_) orderStateHandler_(static_cast<int>(wParam), order);
  }
  return 1;
}

LRESULT CFrameMgr::OnOfflineLogout() {
  MainLog()(kLogNotice).Write("Do Offline logout\n");
  std::string text = GetLoginErrorText();
  if (services_.GetMgrKvs()->GetConnState() != 0) Disconnect(kDisconnectOffline);
  // The service notice window comes with the notice pop-ups; until then the text goes to the communication logs.
  ShowPopupMessage(0, text, 0);
  return 1;
}

LRESULT CFrameMgr::OnTrayNotify(UINT mouseMessage) {
  if (mouseMessage == WM_LBUTTONDBLCLK) return 1;
  if (mouseMessage != WM_LBUTTONUP && mouseMessage != WM_RBUTTONUP) return 0;
  if (modalMark_ != ModalMark::None) {
    // A dialog of the modal runner comes forward instead of the menu; a marked command shows nothing.
    if (CWnd* dialog = GetModalDialog()) dialog->SetForegroundWindow();
    return 1;
  }
  // The program is on its way out while it waits for the other users of the login service.
  if (services_.GetMgrKvs()->GetExitWaitFlag() != 0) return 1;
  for (CMainFrame* frame : mainFrames_) {
    if (frame->GetSafeHwnd() != nullptr && !frame->IsWindowEnabled()) return 1;
  }
  // No mini mode in this program: the tray menu follows.
  if (trayNotices_ != nullptr && trayNotices_->TradeIcon().IsAnimating()) {
    trayNotices_->NotifyTradeIcon(false, kTradeTrayBlinkMs, std::string(), -1);
    return 1;
  }
  PostMessage(WM_SHOW_POPUP_LIST);
  return 1;
}

LRESULT CFrameMgr::OnShowPopupList() {
  ++popupListRequests_;
  if (trayMenu_ == nullptr) {
    // A trade edition's menu offers the connect and disconnect of each trade server.
    CTrayMenu::ServerMenuBuilder servers;
    if (program_.IsTradeEdition()) servers = [this](CMenu* into) { return services_.GetMgrHV2()->BuildServerMenu(into); };
    trayMenu_ = std::make_unique<CTrayMenu>(CTrayMenu::StringSource{}, std::move(servers));
  }
  if (trayMenu_->GetPopup() == nullptr) {
    MainLog()(kLogFailure).Write("CFrameMgr tray menu cannot be built");
    return 0;
  }
  trayMenu_->UpdateStates(GetCommandState(), GetUserSettings().GetShowPopup() != FALSE);
  // Without the icon's rectangle the menu opens at the mouse; without a mouse position at the bottom right of
  // the main screen, where the notification area usually is.
  CPoint cursor(0, 0);
  if (!GetCursorPos(&cursor)) {
    std::vector<CRect> screens = EnumDisplayMonitorRects();
    if (!screens.empty()) cursor = CPoint(screens.front().right - 1, screens.front().bottom - 1);
  }
  CPoint at = trayNotices_ != nullptr ? trayNotices_->TrayMenuPosition(cursor) : cursor;
  SetForegroundWindow();
  trayMenu_->Track(at.x, at.y, this);
  // Lets the menu close properly when the user clicks elsewhere.
  PostMessage(WM_NULL);
  return 0;
}

LRESULT CFrameMgr::OnServerTime(WPARAM date, LPARAM time) {
  // The windows that follow the server clock hear every fifth message, whatever time it carries.
  GetServerTimeSinks().OnServerTimeMessage();
  std::int64_t shown = CServerClock::FromDateTime(static_cast<int>(date), static_cast<int>(time));
  if (shown < 0) {
    MainLog()(kLogInfo).Write("CFrameMgr server time %d %d is no time", static_cast<int>(date), static_cast<int>(time));
    return 0;
  }
  ShowClockOnFrames(shown);
  return 0;
}

void CFrameMgr::UpdateClock(BOOL check) {
  if (clock_ == nullptr) return;
  clock_->Update(check != FALSE);
  ShowClockOnFrames(clock_->Read(true));
  // The authorisation expiry check comes with the entitlement notices; nothing is checked here yet.
  if (program_.GetIniValues().logCpu) MainLog()(kLogInfo).Write("%s", CpuUseLine().c_str());
}

void CFrameMgr::ShowClockOnFrames(std::int64_t time) {
  for (CMainFrame* frame : mainFrames_) {
    if (frame->GetSafeHwnd() != nullptr && frame->GetStatusBar() != nullptr) frame->SetStatusClock(time);
  }
}

LRESULT CFrameMgr::OnTimeChange() {
  // The data service re-reads its clock; the trade servers' date checks come with the trade login.
  HQSetServerTime(-1, -1);
  return 0;
}

void CFrameMgr::RunSwitchConnectionCommand() {
  // The switch may open library dialogs (the login dialog): the close and tray handlers see the marker.
  MainLog()(kLogInfo).Write("CFrameMgr connection switch (connected %d)", IsServiceConnected());
  MarkModalCommand();
  SwitchConnection(kSwitchModeUser);
  ClearModalMark();
}

LRESULT CFrameMgr::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SHELL_COMMAND:
      return OnShellCommand(wParam);
    case WM_OPEN_MAIN_FRAME:
      return OnOpenMainFrame();
    case WM_SYSCOMMAND:
      // The frame manager never minimises, maximises, moves or closes itself through system commands.
      return 0;
    case WM_TIMECHANGE:
      return OnTimeChange();
    case WM_ORDER_STATE_NOTIFY:
      return OnOrderStateNotify(wParam, lParam);
    case WM_SETUP_ALERT:
      // The alert library's set-up dialog is not part of this program yet: nothing to open.
      if (lParam != 0) MainLog()(kLogInfo).Write("CFrameMgr alert set-up without an alert library");
      return 0;
    case WM_OFFLINE_LOGOUT:
      return OnOfflineLogout();
    case WM_FRAME_CLOSED:
      return OnFrameClosed();
    case WM_WRITE_SCREENSHOT:
      return WriteScreenshotNow();
    case WM_BAR_NOTIFY_10337:
      return 0;
    case WM_TRAY_NOTIFY:
      return OnTrayNotify(static_cast<UINT>(lParam));
    case WM_SHOW_POPUP_LIST:
      return OnShowPopupList();
    case WM_SERVER_TIME:
      return OnServerTime(wParam, lParam);
    case WM_EXIT_WAIT_ENDED:
      return OnExitWaitEnded();
    case WM_NETTEST_DONE:
      LogNotAvailable("alert history", message);
      return 0;
    case WM_BROKER_WEB_LOGIN:
      if (webLogin_ == nullptr || lParam == 0) return 1;
      return webLogin_->OnBrokerWebLogin(static_cast<int>(wParam), *reinterpret_cast<const std::string*>(lParam));
    case WM_STATUSBAR_CMD:
      ToggleTradeBook();
      return 1;
    case WM_STATUSBAR_ACTIVATE:
      ToggleOrderFolder(nullptr, FALSE);
      return 1;
    case WM_ACTREPORT_NOTIFY:
      return OnActReportNotify(wParam, lParam);
    case WM_STATUSBAR_TOPMOST:
      return ToggleActReportWindow();
    case WM_POPUPCONTROL_NOTIFY:
      return OnActPopupNotify(wParam, lParam);
    case WM_QUICKTRADE_SETTINGS_CHANGED:
      return OnQuickTradeSettingsChanged(lParam);
    case WM_QUICKTRADE_CLOSED:
      return OnQuickTradeClosed(wParam);
    case WM_QUICKTRADE_SLOT_CHANGED:
      return OnQuickTradeSlotChanged(lParam);
    case WM_OPEN_ADDON_TRADE:
      if (CMainFrame* frame = GetMainFrame(0)) frame->OpenPageURL(kAddOnTradeLink, 0);
      return 0;
    case WM_HOTKEY_PRESSED:
      LogNotAvailable("hot keys", message);
      return 0;
    case WM_POPUP_NOTIFY:
      LogNotAvailable("desktop pop-up notifications", message);
      return 0;
    case WM_BAR_INIT_POPUP:
    case WM_BAR_CREATE_CONTROL:
    case WM_BAR_CONTROL_UPDATE:
      LogNotAvailable("command-bar control", message);
      return 0;
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}

BOOL CFrameMgr::OnCopyData(CWnd* /*from*/, COPYDATASTRUCT* data) {
  if (data == nullptr || data->lpData == nullptr) return FALSE;
  std::string text(static_cast<const char*>(data->lpData), data->cbData);

  std::vector<std::string> parts = SplitKeepingEmpty(text, ',');
  for (const WebLoginWord& w : kWebLoginWords) {
    if (parts[0] != w.word) continue;
    if (w.code == kWebLoginCodeLogin) services_.SetWebLoginText(text);
    if (w.code == kWebLoginCodeLogout) services_.SetWebLoginText(std::string());
    ShowMessageStr(this, w.word, 0);
    if (parts.size() < 2) return FALSE;
    std::string second = parts[1];
    SendMessage(WM_BROKER_WEB_LOGIN, w.code, reinterpret_cast<LPARAM>(&second));
    return FALSE;
  }

  if (text.compare(0, std::char_traits<char>::length(kShellCmdPrefix), kShellCmdPrefix) == 0) {
    // Handled after the copy-data call returns, so the second instance is not kept waiting.
    PostOwnedMessage(GetSafeHwnd(), WM_SHELL_COMMAND, std::make_unique<std::string>(text));
    return FALSE;
  }

  // Anything else is a symbol for the first main frame's symbol box; with no main frame nothing happens.
  ShowSymbolInFirstFrame(text);
  return FALSE;
}

void CFrameMgr::ShowSymbolInFirstFrame(const std::string& text) {
  CMainFrame* frame = GetMainFrame(0);
  CNUXSymbolComboBox* box = frame != nullptr ? frame->GetSymbolBox() : nullptr;
  if (box == nullptr) {
    MainLog()(kLogInfo).Write("CFrameMgr WM_COPYDATA symbol text without a main frame's symbol box");
    return;
  }
  box->SetEditText(text);
  // Posted: the frame goes to the symbol after the second instance has been let go.
  frame->PostMessage(WM_COMMAND, kCmdExecuteSymbolBox, 0);
}

std::string CFrameMgr::GetMainFrameText(int n) const {
  CMainFrame* frame = GetMainFrame(0);
  if (frame == nullptr || frame->GetSafeHwnd() == nullptr || n != kMainFrameTextTitle) return std::string();
  return frame->GetWindowText();
}

void CFrameMgr::AskPageMap(const std::string& function, const std::vector<std::string>& values,
                           const std::string& url, std::function<void(const std::string&)> answer) {
  if (!answer) return;
  // Without a login there is no HTML server and so no map: the address stays.
  char host[kHtmlHostSize] = {};
  if (GetSafeHwnd() == nullptr || !KVSGetHtmlHost(host, sizeof host)) {
    answer(url);
    return;
  }
  if (redirectWnd_ == nullptr) {
    auto window = std::make_unique<CRedirectUrlWnd>();
    if (window->CreateRedirectWnd(this)) redirectWnd_ = std::move(window);
  }
  if (redirectWnd_ == nullptr) {
    answer(url);
    return;
  }
  LoadRedirectPage();
  redirectWnd_->AskPageMap(function, values, url, std::move(answer));
}

void CFrameMgr::LoadRedirectPage() {
  if (redirectWnd_ == nullptr) return;
  const HtmlViewServices& services = GetHtmlViewServices();
  std::string address = services.expandUrlMacros ? services.expandUrlMacros(kPageMapAddress, std::string())
                                                 : std::string(kPageMapAddress);
  auto fill = [&address](const std::string& name, const std::string& value) {
    const std::size_t at = address.find(name);
    if (at != std::string::npos) address.replace(at, name.size(), UrlEncode(value));
  };
  CWebCookies* cookies = program_.GetWebCookies();
  fill("{Appid}", GetUserSettings().AppID());
  fill("{filter}", program_.GetUserValue("DATASET"));
  fill("{features}", cookies != nullptr ? cookies->GetFeatures(true) : std::string());
  redirectWnd_->NavigateRedirectPage(address);
}

CHtmlDataStore* CFrameMgr::HtmlData() const {
  const std::string folder = CConfig::GetUserDataPath();
  if (folder.empty()) return nullptr;
  const std::string path = folder + "/" + CHtmlDataStore::FileName(GetUserSettings().AppID());
  if (htmlData_ == nullptr || path != htmlDataPath_) {
    htmlData_ = std::make_unique<CHtmlDataStore>();
    htmlDataPath_ = path;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!htmlData_->Open(path)) MainLog()(kLogNotice).Write("CFrameMgr: no HTML data store at %s", path.c_str());
  }
  return htmlData_->IsOpen() ? htmlData_.get() : nullptr;
}

BOOL CFrameMgr::ReadHtmlData(const std::string& key, std::string& out) const {
  CHtmlDataStore* store = HtmlData();
  return store != nullptr ? store->Load(key, out) : FALSE;
}

BOOL CFrameMgr::WriteHtmlData(const std::string& key, const std::string& data) {
  CHtmlDataStore* store = HtmlData();
  return store != nullptr ? store->Save(key, data) : FALSE;
}

void CFrameMgr::ReloadFieldColors() {
  // Main frames carry no colour set of their own yet: each is a frame without one.
  CFrameDataUtil::ReloadFieldColors(std::vector<CColorSet*>(mainFrames_.size(), nullptr));
}

void CFrameMgr::ReloadSymbolColors() {
  CFrameDataUtil::ReloadSymbolColors(std::vector<CColorSet*>(mainFrames_.size(), nullptr));
}

void CFrameMgr::SaveBookmarkGroups() {
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  if (store == nullptr) {
    MainLog()(kLogFailure).Write("CFrameMgr::SaveBookmarkGroups no user registry");
    return;
  }
  // Main frames have no bookmark bar yet: each records that it has none.
  std::vector<FrameBookmarkState> frames;
  for (CMainFrame* frame : mainFrames_) frames.push_back({frame->GetSettingsKey(), std::nullopt});
  if (!CFrameDataUtil::SaveBookmarkGroups(*store, frames))
    MainLog()(kLogFailure).Write("CFrameMgr::SaveBookmarkGroups not saved");
}

void CFrameMgr::ShowOrderReturnTabs(int accountType) {
  for (CMainFrame* frame : mainFrames_) {
    // A frame shows the tab only while the login has an order-return account type.
    if (!frame->ShowWorkspaceTab(TRUE, kWorkspaceKindOrderReturn)) continue;
    std::string module;
    if (accountType != 0 && frame->GetModuleName(accountType, module) && !module.empty())
      frame->OpenURLInWorkspace(kOrderReturnWorkspaceKey, module, 0);
  }
}

BOOL CFrameMgr::InitSymbolAlertData() {
  if (!zrApp_) return FALSE;
  auto* alertMgr = static_cast<IAlertMgr*>(zrApp_->GetInterface(kZRInterfaceAlertMgr));
  if (alertMgr == nullptr || !InitZRSymbolAlertData(alertMgr)) return FALSE;
  services_.GetMgrAlert()->AddAlertHistDlg(zrApp_.get());
  auto* data = static_cast<IZRSymbolAlertData*>(zrApp_->GetInterface(kZRInterfaceSymbolAlertData));
  if (data == nullptr) return TRUE;
  ZRSymbolAlertInitRecord record;
  auto field = [&record](ZRAlertInitField f) -> std::string& { return record[static_cast<size_t>(f)]; };
  field(ZRAlertInitField::Edition) = program_.GetEditionCode();
  field(ZRAlertInitField::UserID) = g_pStockMgr != nullptr ? g_pStockMgr->GetUserID() : std::string();
  field(ZRAlertInitField::Language) = program_.GetLang();
  field(ZRAlertInitField::UserKey) = program_.GetUserValue(kUserValueHqKey);
  char block[KVS_HQSINFO_SIZE] = {};
  if (KVSGetHQSInfo(block))
    field(ZRAlertInitField::PullServer) = reinterpret_cast<const KVS_HQSINFO*>(block)->rtServerPull;
  else
    MainLog()(kLogInfo).Write("CFrameMgr::InitSymbolAlertData() no data-server block");
  InitZRSymbolAlertMgr(data, zrApp_.get());
  const CDealMgr* deal = DealMgr();
  data->SetActReportConfig(deal != nullptr ? GetActReportConfig(deal->GetActServiceTSID()) : nullptr);
  data->SetInitData(record, program_.GetUserValue(kUserValueExchAuth));
  data->Enable(1);
  strategyStore_ = MakeProgramStrategyStore(program_.GetIniPath());
  return TRUE;
}

void CFrameMgr::EndSymbolAlertData() {
  if (!zrApp_) return;
  services_.GetMgrAlert()->RemoveAlertHistDlg(zrApp_.get());
  FiniZRSymbolAlertMgr();
  FinitZRSymbolAlertData();
  strategyStore_.reset();
}

void CFrameMgr::ConnectCommandService() {
  char block[KVS_HQSINFO_SIZE] = {};
  const std::string db = KVSGetHQSInfo(block) ? std::string(reinterpret_cast<const KVS_HQSINFO*>(block)->dbServer)
                                              : std::string();
  cmdServiceConnection_ = HQCmdSvr::hqCmdSvcConnect(db, GetUserSettings().Key());
  if (cmdServiceConnection_ != 0)
    MainLog()(kLogInfo).Write("CFrameMgr the command service does not connect (%d)", cmdServiceConnection_);
}

void CFrameMgr::FireCloudSync(int code) {
  // No cloud-sync sink listens in this program.
  MainLog()(kLogTrace).Write("CFrameMgr cloud sync %d without a sink", code);
}

LRESULT CFrameMgr::OnShellCommand(WPARAM wParam) {
  if (wParam == 0) return 0;
  std::unique_ptr<std::string> text(reinterpret_cast<std::string*>(wParam));
  MainLog()(kLogInfo).Write("CFrameMgr shell command %s", MaskWebLaunchArguments(*text).c_str());
  std::string command = text->substr(std::char_traits<char>::length(kShellCmdPrefix));
  LinkRecord link;
  if (!ParseLinkCommand(command, link) || link.category != kLinkCategoryView) return 1;
  if (KVSIsLogin()) {
    OpenLinkInActiveFrame(&link);
  } else {
    StorePendingLink(link);
  }
  return 1;
}

void CFrameMgr::OpenLinkInActiveFrame(const LinkRecord* link) {
  if (link == nullptr) return;
  CMainFrame* frame = GetActiveMainFrame();
  // Without a frame that shows pages the link waits in the store, for the first frame that hears of the login.
  if (frame == nullptr || frame->GetWorkspaceWindow(0) == nullptr) {
    StorePendingLink(*link);
    return;
  }
  if (link->symbol.empty()) return;
  switch (link->view) {
    case kLinkViewTick:
      frame->OpenLink(link->symbol, TRUE, 0);
      return;
    case kLinkViewK:
      frame->OpenLink(link->symbol, FALSE, 0);
      return;
    case kLinkViewBaseInfo: {
      // The page names the symbol's market area: a symbol the quote library does not know opens nothing.
      std::string area;
      if (CStaticKey(link->symbol).GetFieldString(kFieldMarketArea, area) == kMissingInt) {
        MainLog()(kLogNotice).Write("CFrameMgr link: %s has no market area; no page", link->symbol.c_str());
        return;
      }
      std::string item;
      ConfigXmlMgr().GetUrlItem(kUrlItemBaseInfo, item);
      const std::string address = BaseInfoLinkAddress(item, area, link->symbol);
      if (!address.empty()) frame->OpenPageURL(frame->ExpandUrlMacros(address), 0);
      return;
    }
    case kLinkViewIndustry: {
      std::string item;
      ConfigXmlMgr().GetUrlItem(kUrlItemIndustry, item);
      const std::string address = IndustryLinkAddress(item, link->symbol);
      if (!address.empty()) frame->OpenPageURL(frame->ExpandUrlMacros(address), 0);
      return;
    }
    default:
      return;
  }
}

void CFrameMgr::OpenPendingLink() {
  if (std::optional<LinkRecord> link = TakePendingLink()) OpenLinkInActiveFrame(&*link);
}

LRESULT CFrameMgr::OnOpenMainFrame() { return CreateMainFrames(1, nullptr) ? 1 : 0; }

void CFrameMgr::OnClose() {
  CTickMeter meter(MainLog(), "CFrameMgr::OnClose");
  // The end writes the user settings, the trade bars' and the frames' places and the application's last values
  // one by one: the registry files are written once, when the frame manager itself ends, instead of per value.
  if (exitSave_ == nullptr) exitSave_ = std::make_unique<CRegistrySaveBatch>();
  // A dialog of the modal runner ends as if cancelled, so its nested loop unwinds before the window goes.
  if (CWnd* dialog = GetModalDialog()) dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
  if (trayNotices_ != nullptr) trayNotices_->HideIcons();
  SaveQuickTradeSettings();
  // The frames still open (the program ended by a signal, not by closing them) keep what their close keeps,
  // while their pages and the services behind them are all there.
  for (CMainFrame* frame : mainFrames_) frame->SaveFrameState();
  EndTradeManagers();
  if (CKvIni(program_.GetIniPath()).SplashWanted()) services_.ShowSplash(TRUE);
  if (IsServiceConnected()) Disconnect(kDisconnectAtClose);
  GetUserSettings().Exchange(FALSE);
  DestroyWindow();
}

void CFrameMgr::OnDestroy() {
  CTickMeter meter(MainLog(), "CFrameMgr::OnDestroy");
  DestroyRemainingFrames();
  DestroyTradeWindows();
  if (addOnPlugins_ != nullptr) addOnPlugins_->FinishAll();
  // The notice window stops listening while the message manager is still there.
  DestroyActReports();
  for (std::unique_ptr<CCommLogDlg>& window : commLogWindows_)
    if (window != nullptr && window->GetSafeHwnd() != nullptr) window->DestroyWindow();
  UnlinkHistoryAndRefresh();
  KillTimer(kTimerSystem);
  KillTimer(kTimerDaily);
  if (startMessageDlg_ && startMessageDlg_->GetSafeHwnd() != nullptr) startMessageDlg_->DestroyWindow();
  // The alert libraries let go of the application object before the managers that feed them end.
  EndSymbolAlertData();
  // The trade library's stock manager and deal manager end before the program's stock manager.
  if (g_pStockMgr != nullptr && StockMgr() != nullptr) g_pStockMgr->RemoveNotifyWnd(StockMgr()->GetSafeHwnd());
  StopStockMgr2();
  // A close that did not run (a failed start) leaves the managers to go here, before the deal manager.
  EndTradeManagers();
  SetIHVLotSize(nullptr);
  StopDealMgr();
  DestroyStockMgr();
  HQCmdSvr::hqCmdSvcDisconnect();
  HQCmdSvr::hqCmdSvcFini();
  KVSSetAddressResolver(HVP_DEMO_BROKER_MARKER, nullptr);
  // The page map's window is a window of its own, not the frame manager's child.
  if (redirectWnd_ != nullptr && redirectWnd_->GetSafeHwnd() != nullptr) redirectWnd_->DestroyWindow();
  redirectWnd_.reset();
  KVSSetAddressResolver(HQ_DEMO_PAGES_MARKER, nullptr);
  CDemoPageServer::Stop();
  WriteSettingsAtDestroy();
  program_.KvcTerm(this);
  SetColorFrameSource({});
  for (const std::function<void()>& listener : destroyListeners_) listener();
  destroyListeners_.clear();
  if (GetPageListStore() == pageListStore_.get()) SetPageListStore(nullptr);
  if (g_liveFrameMgr == this) g_liveFrameMgr = nullptr;
  CWnd::OnDestroy();
}

void CFrameMgr::WriteSettingsAtDestroy() {
  CRegConfig user;
  if (!user.Open(REGCONFIG_ROOT_USER)) {
    MainLog()(kLogFailure).Write("CFrameMgr::OnDestroy user registry key not open");
    return;
  }
  user.SaveDword(kRegSectionSettings, kRegVerType, static_cast<DWORD>(tradeBarState_));
  char appType[kUserInfoAppTypeSize] = {};
  if (!KVSGetUserInfo(kUserInfoAppType, appType, sizeof appType, "")) {
    // Not knowing the type is no reason to change what the last run stored.
    MainLog()(kLogFailure).Write("CFrameMgr::OnDestroy KVSGetUserInfo(%d) fails, %s kept", kUserInfoAppType,
                                 kRegZRAPType);
    return;
  }
  std::string text(appType);
  std::string value = !text.empty() && !EqualsNoCase(text, kAppTypeECCenter) ? kZRAPTypeEC : "";
  user.SaveString(kRegSectionSettings, kRegZRAPType, value);
}
