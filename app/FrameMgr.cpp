#include "app/FrameMgr.h"
#include "ta/multichart/MiniZRChartDlg.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "alerts/CloudSyncEventImp.h"
#include "app/AppConstants.h"
#include "trade/buckets/OrderFolderDlg.h"
#include "trade/minitrade/MiniTradeDlg.h"
#include "trade/quicktrade/QTModeData4.h"
#include "trade/quicktrade/QuickTradeConstants.h"
#include "trade/quicktrade/QuickTradeDlg4.h"
#include "trade/quicktrade/TradeBookBar.h"
#include "trade/quicktrade/TradeBookDlg.h"
#include "app/AppLogs.h"
#include "app/AppUpdates.h"
#include "app/AppWindows.h"
#include "app/CommLog.h"
#include "app/CommLogDlg.h"
#include "app/CommStatusDlg.h"
#include "app/LogWatcherDlg.h"
#include "app/UserInfoDlg.h"
#include "app/MsgBoardDlg.h"
#include "controls/PopupEdit.h"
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
#include "app/StrategyStoreSetup.h"
#include "app/StrategyTriggers.h"
#include "config/IStrategyStoreURLMgr.h"
#include "config/StrategyStoreConfig.h"
#include "app/WebCookies.h"
#include "app/ZRAppImp.h"
#include "app/ZRHelperImp.h"
#include "app/AddOnPlugins.h"
#include "app/BrokerWebLogin.h"
#include "app/ProgramFacts.h"
#include "config/ColorRules.h"
#include "config/Config.h"
#include "config/ConfigXmlMgr.h"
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
#include "ext/trade/DemoBroker.h"
#include "ext/trade/ActReportConfig.h"
#include "trade/buckets/BucketOrderMgr.h"
#include "trade/strategy/StrategyMgr.h"
#include "trade/notices/ActPopupControl.h"
#include "trade/notices/ActReportConstants.h"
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
#include "ext/symbols/StockDataStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/marketdata/DemoPageServer.h"
#include "web/RedirectUrlWnd.h"
#include "ext/marketdata/HQCmdSvc.h"
#include "ext/marketdata/HQObj.h"
#include "frame/FrameConstants.h"
#include "frame/MainFrameIds.h"
#include "frame/MainFrame.h"
#include "frame/MapMgr.h"
#include "frame/ReportMapMgr.h"
#include "controls/SymbolFinder.h"
#include "pages/model/UserListStore.h"
#include "frame/Monitor.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Profile.h"
#include "platform/core/Registry.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"
#include "platform/core/Time.h"
#include "platform/ui/ActiveWindow.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/Messages.h"
#include "services/AccountMgr.h"
#include "services/CAMgr.h"
#include "services/TickMeter.h"
#include "web/HtmlDataStore.h"
#include "web/WebConstants.h"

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
  CreateCloudSync();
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
  LinkStockMgrHost();
  g_pStockMgr->SetMarketFeed(TRUE);
  // The panes' quote lists subscribe their symbols at the data service.
  CStockkeyPoolMgr::SetQuoteService(MarketQuoteService());
  // Page sets import and embed the user's lists through the stock manager's title lists.
  pageListStore_ = std::make_unique<CUserListStore>(g_pStockMgr->GetTitleMgr());
  SetPageListStore(pageListStore_.get());
  if (!LoadMarketSymbols(*g_pStockMgr))
    MainLog()(kLogInfo).Write("CFrameMgr::Init no market symbols yet (they come with the data service)");
  LinkColorSources();
  CConfig::LoadDefaultPage();
  LinkConfigServices();
  // The configured menus every main frame builds its menu bar from.
  if (!ConfigXmlMgr().Load())
    MainLog()(kLogFailure).Write("CFrameMgr::Init the menu configuration is not loaded (frames open without it)");
  // The trade-bar state is the same after every start, whatever the registry kept.
  tradeBarState_ = kTradeBarStateAtStart;
  if (!InitTradeLibrary()) return FALSE;
  CreateShellParts();
  if (!CreateTradeBookBar()) return FALSE;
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
  CreateMsgBoard();
  CreateOwnWindows();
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

  CreateZRApp();
  CreateAddOnPlugins();
  CreateWebLogin();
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
    if (mode == 3) frame->SendMessage(WM_COMMAND, kCmdSystemLinkTab, 0);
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
  if (mainFrames_.size() > 1) miniMode_.RebindMiniWindow(*frame);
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
  for (COrder* order : *orders)
    if (order != nullptr) OnOrderStateReport(*order);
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

LRESULT CFrameMgr::OnServerTime(WPARAM date, LPARAM time) {
  // The windows that follow the server clock hear every fifth message, whatever time it carries.
  GetServerTimeSinks().OnServerTimeMessage();
  std::int64_t shown = CServerClock::FromDateTime(static_cast<int>(date), static_cast<int>(time));
  if (shown < 0) {
    MainLog()(kLogInfo).Write("CFrameMgr server time %d %d is no time", static_cast<int>(date), static_cast<int>(time));
    return 0;
  }
  ShowClockOnFrames(shown);
  CheckAuthExpiry(shown);
  return 0;
}

void CFrameMgr::UpdateClock(BOOL check) {
  if (clock_ == nullptr) return;
  clock_->Update(check != FALSE);
  const std::int64_t now = clock_->Read(true);
  ShowClockOnFrames(now);
  if (check) CheckAuthExpiry(now);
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
    case WM_BROKER_WEB_LOGIN:
      if (webLogin_ == nullptr || lParam == 0) return 1;
      return webLogin_->OnBrokerWebLogin(static_cast<int>(wParam), *reinterpret_cast<const std::string*>(lParam));
    case WM_STATUSBAR_CMD:
      ToggleTradeBook();
      return 1;
    case WM_STATUSBAR_ACTIVATE:
      ToggleOrderFolder(nullptr, FALSE);
      return 1;
    case WM_ACTREPORT_NOTIFY_CARD:
      return OnActReportNotify(wParam, lParam);
    case WM_STATUSBAR_TOPMOST:
      return ToggleActReportWindow();
    case WM_POPUPCONTROL_NOTIFY:
    case WM_POPUP_NOTIFY:
      return OnPopupNotify(wParam, lParam);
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
      miniMode_.OnHotkeyPressed(static_cast<UINT>(wParam));
      return 0;
    case WM_MINIMODE_NORMAL:
      if (miniMode_.GetState() == CFrameMiniMode::kMini) miniMode_.SetState(CFrameMiniMode::kNormal);
      return 0;
    case WM_BAR_INIT_POPUP:
      return OnBarInitPopup(reinterpret_cast<CMenu*>(lParam));
    case WM_BAR_CREATE_CONTROL:
      return OnBarCreateControl(reinterpret_cast<BarControlRecord*>(lParam));
    case WM_BAR_CONTROL_UPDATE:
      return OnBarControlUpdate(reinterpret_cast<BarControlUpdate*>(lParam));
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}

BOOL CFrameMgr::OnCopyData(CWnd* /*from*/, COPYDATASTRUCT* data) {
  if (data == nullptr || data->lpData == nullptr) return FALSE;
  std::string text(static_cast<const char*>(data->lpData), data->cbData);

  std::vector<std::string> parts = SplitAll(text, ',');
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

CHtmlDataStore* CFrameMgr::HtmlData() const {
  // The user's data folder changes with the login: the store follows it; its id is the installation's language.
  if (htmlData_ == nullptr) {
    htmlData_ = std::make_unique<CHtmlDataStore>();
    htmlData_->SetID(program_.GetLangText());
  }
  htmlData_->SetFolder(CConfig::GetUserDataPath());
  return htmlData_.get();
}

BOOL CFrameMgr::ReadHtmlData(const std::string& key, std::string& out) const { return HtmlData()->Read(key, out); }

BOOL CFrameMgr::WriteHtmlData(const std::string& key, const std::string& data) { return HtmlData()->Write(key, data); }

void CFrameMgr::ReloadFieldColors() { CFrameDataUtil::ReloadFrameColors(mainFrames_, true); }

void CFrameMgr::ReloadSymbolColors() { CFrameDataUtil::ReloadFrameColors(mainFrames_, false); }

void CFrameMgr::SaveBookmarkGroups() {
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  if (store == nullptr) {
    MainLog()(kLogFailure).Write("CFrameMgr::SaveBookmarkGroups no user registry");
    return;
  }
  // Each frame keeps the group its bar shows, looked up again in the file as it is now.
  std::vector<FrameBookmarkState> frames;
  for (CMainFrame* frame : mainFrames_) frames.push_back({frame->GetSettingsKey(), frame->GetBookmarkGroupToKeep()});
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
  field(ZRAlertInitField::PullServer) = CStrategyTriggers::GetInstance().GetDataServerText();
  if (field(ZRAlertInitField::PullServer).empty())
    MainLog()(kLogInfo).Write("CFrameMgr::InitSymbolAlertData() no pull server in the data-server block");
  InitZRSymbolAlertMgr(data, zrApp_.get());
  const CDealMgr* deal = DealMgr();
  data->SetActReportConfig(deal != nullptr ? GetActReportConfig(deal->GetActServiceTSID()) : nullptr);
  data->SetInitData(record, program_.GetUserValue(kUserValueExchAuth));
  data->Enable(1);
  strategyStore_ = MakeProgramStrategyStore(program_);
  // The alert data holds the user's store while the user is logged in and drives it from the store's settings.
  const CStrategyStoreConfig& storeConfig = CStrategyStoreConfig::GetInstance();
  data->SetStrategyStore(strategyStore_, storeConfig.GetStoreAddress(), storeConfig.GetTemplateText());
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

LRESULT CFrameMgr::OnOpenMainFrame() {
  if (!CreateMainFrames(1, nullptr)) return 0;
  // A second start brings a terminal in the mini or hidden state back to its frames.
  if (miniMode_.GetState() != CFrameMiniMode::kNormal) miniMode_.SetState(CFrameMiniMode::kNormal);
  return 1;
}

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
  miniMode_.Stop();
  if (miniChartDlg_ != nullptr && miniChartDlg_->GetSafeHwnd() != nullptr) miniChartDlg_->DestroyWindow();
  miniChartDlg_.reset();
  DestroyRemainingFrames();
  DestroyTradeWindows();
  if (addOnPlugins_ != nullptr) addOnPlugins_->FinishAll();
  // The notice window stops listening while the message manager is still there.
  DestroyActReports();
  for (std::unique_ptr<CCommLogDlg>& window : commLogWindows_)
    if (window != nullptr && window->GetSafeHwnd() != nullptr) window->DestroyWindow();
  if (msgBoard_ != nullptr && msgBoard_->GetSafeHwnd() != nullptr) msgBoard_->DestroyWindow();
  DestroyOwnWindows();
  UnlinkHistoryAndRefresh();
  KillTimer(kTimerSystem);
  KillTimer(kTimerDaily);
  if (startMessageDlg_ && startMessageDlg_->GetSafeHwnd() != nullptr) startMessageDlg_->DestroyWindow();
  // The alert libraries let go of the application object before the managers that feed them end.
  EndSymbolAlertData();
  // The trade library's stock manager and deal manager end before the program's stock manager; the cloud
  // list service, which sends through them, before both.
  if (g_pStockMgr != nullptr) g_pStockMgr->StopCloudSvc();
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
