#include "app/kvApp.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "alerts/AlertGrid.h"
#include "alerts/AlertInspBar.h"
#include "alerts/SignalPaneWnd.h"
#include "app/AdminCmdLine.h"
#include "app/CloudListWiring.h"
#include "app/InstallMoves.h"
#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/CmdParser.h"
#include "app/FrameMgr.h"
#include "frame/KVMap.h"
#include "app/TrayNotices.h"
#include "app/KvcMgr.h"
#include "app/ProcessInfo.h"
#include "app/ProgramWiring.h"
#include "ext/trade/DemoBroker.h"
#include "ext/base/KvcUtil.h"
#include "app/SecondInstance.h"
#include "app/SymbolPageLink.h"
#include "app/AppServiceHost.h"
#include "app/TradeStartConfig.h"
#include "services/MgrKvsConstants.h"
#include "services/TradeConfigUpdateDlg.h"
#include "app/ShellConstants.h"
#include "app/TrustIE.h"
#include "app/UrlMacros.h"
#include "app/WebCookies.h"
#include "app/KvcLogin.h"
#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "modes/ModeDataClasses.h"
#include "modes/ModePS_MultiChart.h"
#include "modes/ModePS_News.h"
#include "modes/ModePS_Option.h"
#include "modes/ModePS_Quote.h"
#include "modes/ModePS_Signal.h"
#include "modes/ModePS_Tick.h"
#include "modes/ModePS_BidAsk.h"
#include "modes/ModePS_K.h"
#include "pages/panes/ModeQuickCommands.h"
#include "modes/ModePS_MatchReport.h"
#include "modes/ModePS_Adv.h"
#include "modes/ModePS_Bar.h"
#include "modes/ModePS_Performance.h"
#include "modes/ModePS_Sector.h"
#include "modes/wizard/WizardPP_Adv_1.h"
#include "modes/wizard/WizardPP_Adv_2.h"
#include "modes/wizard/WizardPP_Bar_1.h"
#include "modes/wizard/WizardPP_Bar_2.h"
#include "modes/wizard/WizardPP_MatchReport_1.h"
#include "modes/wizard/WizardPP_MatchReport_2.h"
#include "modes/wizard/WizardPP_MultiChart_1.h"
#include "modes/wizard/WizardPP_MultiChart_2.h"
#include "modes/wizard/WizardPP_News_1.h"
#include "modes/wizard/WizardPP_News_2.h"
#include "modes/wizard/WizardPP_Performance_1.h"
#include "modes/wizard/WizardPP_Performance_2.h"
#include "modes/wizard/WizardPP_Performance_3.h"
#include "modes/wizard/WizardPP_Sector_1.h"
#include "modes/wizard/WizardPP_Sector_2.h"
#include "modes/wizard/WizardPP_Sector_3.h"
#include "modes/wizard/WizardPP_User_1.h"
#include "modes/ModePS_TradeReport.h"
#include "modes/wizard/WizardPP_TS_1.h"
#include "modes/wizard/WizardPP_TS_2.h"
#include "modes/wizard/WizardPP_Option_1.h"
#include "modes/wizard/WizardPP_Option_2.h"
#include "modes/wizard/WizardPP_Option_3.h"
#include "modes/wizard/WizardPP_BidAsk_1.h"
#include "modes/wizard/WizardPP_BidAsk_2.h"
#include "modes/wizard/WizardPP_BidAsk_3.h"
#include "modes/wizard/WizardPP_BidAsk_4.h"
#include "modes/wizard/WizardPP_Signal_1.h"
#include "modes/wizard/WizardPP_Signal_2.h"
#include "modes/wizard/WizardPP_Signal_3.h"
#include "modes/wizard/WizardPP_Signal_4.h"
#include "modes/wizard/WizardPP_Tick_1.h"
#include "modes/wizard/WizardPP_Tick_2.h"
#include "modes/wizard/WizardPP_Tick_3.h"
#include "modes/wizard/WizardPP_Tick_4.h"
#include "modes/wizard/WizardPP_Tick_5.h"
#include "modes/wizard/WizardPP_TradeReport_1.h"
#include "modes/wizard/WizardKSteps.h"
#include "modes/wizard/WizardQuoteSteps.h"
#include "modes/ModePS_TS.h"
#include "modes/ModePS_User.h"
#include "modes/ModeSheetFactory.h"
#include "modes/ModeSheetHooks.h"
#include "pages/modules/FXTableViewWnd.h"
#include "pages/modules/LinkViewWnd.h"
#include "pages/modules/NavigationViewWnd.h"
#include "pages/modules/NavigationWnd.h"
#include "pages/modules/NullViewWnd.h"
#include "pages/model/PageModelConstants.h"
#include "pages/panes/ModeSettingsSheets.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneSplitWnd.h"
#include "pages/panes/ScrollContainerWnd.h"
#include "pages/panes/UnassignedPaneWnd.h"
#include "pages/panes/ZIVPaneWnd.h"
#include "pages/window/PageViewWnd.h"
#include "pages/window/SplitPageView.h"
#include "platform/core/Object.h"
#include "config/ConfigXmlMgr.h"
#include "config/FontSize.h"
#include "config/UserSettings.h"
#include "controls/Grid.h"
#include "controls/MatchReportSymbols.h"
#include "trade/matchreport/MatchReportBarWnd.h"
#include "trade/matchreport/MarqMatchReport.h"
#include "pages/model/MatchReportAccounts.h"
#include "trade/matchreport/MatchReportPaneWnd.h"
#include "trade/quickreport/QuickReportPaneWnd.h"
#include "trade/strategy/ViewStrategy.h"
#include "data/AppHooks.h"
#include "data/MarketFeed.h"
#include "data/SymbolUtil.h"
#include "ext/marketdata/HQObj.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "pages/document/kvDoc.h"
#include "pages/model/DefaultModeSet.h"
#include "pages/model/ModeAvailability.h"
#include "pages/model/MultiPageData.h"
#include "util/PageURL.h"
#include "services/MgrHq.h"
#include "services/MsgRecords.h"
#include "services/TickMeter.h"
#include "config/Config.h"
#include "data/SaveTempFileToSQLite.h"
#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "data/StockMgr.h"
#include "ext/base/ErrorSlot.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "ext/base/FileVersion.h"
#include "ext/login/KvsProxy.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeUtility.h"
#include "ext/trade/UrlReplace.h"
#include "ext/ui/HtmlTrustGate.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "ext/ui/VeskaReportRecordItemVariant.h"
#include "ext/ui/VeskaVariantReportCtrl.h"
#include "ext/ui/VeskaVariantReportRow.h"
#include "frame/MenuCustomHandler.h"
#include "frame/Monitor.h"
#include "pages/ModeNames.h"
#include "pages/PageNoList.h"
#include "market/MarketClasses.h"
#include "market/breadth/AdvSampleCaches.h"
#include "news/NewsDetailWnd.h"
#include "news/NewsPaneWnd.h"
#include "web/MenuCAHandler.h"
#include "web/MenuDayReportHandler.h"
#include "web/MenuTIROCustomHandler.h"
#include "web/MenuVELTCustomHandler.h"
#include "web/MenuWULCustomHandler.h"
#include "web/TradeHostHtml.h"
#include "web/FixViewExWnd.h"
#include "web/TeleViewWnd.h"
#include "web/DockNewsBar.h"
#include "web/KvNewsBar.h"
#include "web/KvNoticeBar.h"
#include "web/KvSectionBar.h"
#include "quote/QuotePaneWnd.h"
#include "quote/option/OptionPaneWnd.h"
#include "tick/PaneChildWnd.h"
#include "util/ChartPerf.h"
#include "tick/TickPaneWnd.h"
#include "tick/ZIVMatchGrids.h"
#include "alerts/MarqueeMatch.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "pages/PlayList.h"
#include "platform/core/CrashHandler.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Module.h"
#include "platform/core/Registry.h"
#include "platform/core/RegistryStore.h"
#include "platform/core/Time.h"
#include "platform/core/Profile.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/InstanceLock.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/ToolkitTranslations.h"
#include "platform/ui/WebBrowser.h"
#include "platform/ui/WinApp.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/multichart/MultiChartPaneWnd.h"
#include "ta/compare/DuelChartWnd.h"
#include "ta/multichart/OXChartWnd.h"
#include "ta/multichart/TLBChartWnd.h"
#include "trade/KvtView.h"
#include "trade/TradeViewWnd.h"
#include "trade/TradeFunctions.h"
#include "trade/TradeSymbolHelper.h"
#include "trade/views/VierEvoru.h"
#include "trade/views/VierEvoruM.h"
#include "trade/buckets/VierEvoruFolder.h"
#include "trade/views/ViewTabContainer.h"
#include "util/RecentSymbolMgr.h"
#include "util/Refresher.h"
#include "util/ThreadPool.h"
#include "web/HtmlViewServices.h"
#include "web/F10ProfileView.h"
#include "web/HtmlViewWnd.h"
#include "web/ZRHelpDialog.h"
#include "web/UserPaneWnd.h"
#include "web/TickBaseAttrHtmlWnd.h"
#include "web/BaseAttrViewWnd.h"
#include "web/TickChartChequeRateHtmlWnd.h"
#include "web/ZIVChequeRateDetailHtmlWnd.h"
#include "web/TickF10ProfileView.h"
#include "web/TickHtmlSink.h"
#include "web/CookieJar.h"
#include "web/LinkCommand.h"

CkvApp theApp;
namespace {

// A main frame's floating bar of one kind, made hidden; null when it cannot be made.
template <class Bar, class Interface>
std::unique_ptr<Interface> MakeFrameBar(CWnd* frame) {
  auto bar = std::make_unique<Bar>();
  if (!bar->Create(frame)) return nullptr;
  return bar;
}

// The service-manager host reads the program through the application object made just above it (one file, so
// the order of making is the order written here).
CKvcMgr g_kvcMgr{theApp};
}  // namespace
CKvcMgr* g_pKvcMgr = &g_kvcMgr;

namespace {

// What the run learnt of its version module and edition, read by the free functions of this file; ForgetRun gives
// back a default-made one, as for the application's own facts.
struct ModuleFacts {
  std::string editionCode;
  HMODULE versionModule = nullptr;
  std::string versionModulePath;
};
ModuleFacts g_module;
// The single-instance lock; held for the whole run and never released by the program.
std::unique_ptr<CInstanceLock> g_instanceLock;

// Version library choices of kv.ini [App] Lang.
constexpr int kLangByBuild = 0;
constexpr int kLangTraditional = 1;
constexpr int kLangSimplified = 2;
constexpr const char* kVersionModule = "kvVersion.dll";
constexpr const char* kVersionModuleCN = "kvVersionTWCN.dll";

bool LoadVersionModule(const char* name) {
  HMODULE module = LoadLibraryFromFolder(GetInstallFolder(), name);
  if (module == nullptr) return false;
  g_module.versionModule = module;
  g_module.versionModulePath = GetModuleFileName(module);
  return true;
}

}  // namespace

const std::string& GetEditionCode() { return g_module.editionCode; }
CFrameMgr* GetFrameMgr() {
  // The live frame manager once its window exists (the application's own, in the program); before that the
  // application's object.
  CFrameMgr* live = CFrameMgr::GetLive();
  return live != nullptr ? live : theApp.GetFrameMgr();
}

CkvApp::CkvApp() = default;
CkvApp::~CkvApp() = default;

std::string CkvApp::GetIniPath() const { return ResolveWinPath(CKvcUtil::GetModulePath(nullptr), "kv.ini"); }

void CkvApp::SetArguments(const std::vector<std::string>& args) {
  run_.commandLine.clear();
  for (size_t i = 0; i < args.size(); ++i) {
    if (i > 0) run_.commandLine += ' ';
    run_.commandLine += args[i];
  }
  MainLog()(kLogInfo).Write("argc : %d", static_cast<int>(args.size()));
  run_.joinedArgs.clear();
  for (size_t i = 0; i < args.size(); ++i) {
    // The argument after the broker's web-login option is its launch token: it never reaches the log in clear.
    bool secret = i > 0 && args[i - 1].size() > 1 && args[i - 1].substr(1) == kWebLaunchOption;
    MainLog()(kLogInfo).Write("argv[%d] : %s", static_cast<int>(i),
                              secret ? MaskSecret(args[i]).c_str() : args[i].c_str());
    if (i > 0) run_.joinedArgs = StrFormat("%s%s,", run_.joinedArgs.c_str(), args[i].c_str());
  }
}

BOOL CkvApp::InitInstance() {
  // The market's clock is the program's before anything tells a time: the crash log's offset, the log lines,
  // the communication logs and the status clock then share one zone.
  SetProgramTimeZone(kMarketTimeZone);
  // 1. The crash handler first, so nothing that follows can crash unrecorded.
  std::string logFolder = ResolveAppPath("Log");
  if (!InstallProgramCrashHandler(logFolder))
    std::fprintf(stderr, "veskavelt: the crash log cannot be opened in %s\n", logFolder.c_str());

  // 2-3. Language, version library, resources and logs.
  CKvIni ini(GetIniPath());
  run_.langNumber = ini.Lang();
  run_.productTitle = LoadString(IDS_PRODUCT_TITLE);
  LoadVersionDll(run_.langNumber);
  kvRCFileInit(GetLang());
  run_.productTitle = LoadString(IDS_PRODUCT_TITLE);
  CreateFolderTree(logFolder);
  OpenLogs();
  LogSystemInfo();
  // Saves cut short (a crash, a kill, power lost) left their temporary files: they go once, before anything
  // reads the folders the program saves into, which all lie in the data folder.
  std::vector<std::string> notRemoved;
  for (const std::string& leftover : RemoveAtomicLeftovers(GetDataFolder(), &notRemoved))
    MainLog()(kLogInfo).Write("KV App removed %s, left by a save cut short", leftover.c_str());
  for (const std::string& leftover : notRemoved)
    MainLog()(kLogFailure).Write("KV App cannot remove %s, left by a save cut short", leftover.c_str());
  // The registry store lives in the configuration folder; its own troubles, and the window layer's queue highs,
  // go to the main log.
  RouteLibraryLogLines();
  // Qt's own buttons and dialogs in the program's language; a missing translation is logged.
  InstallToolkitTranslations(GetLang(),
                             [](const std::string& line) { MainLog()(kLogFailure).Write("%s", line.c_str()); });
  SetRegistryFolder(CKvcUtil::GetConfigFolder());

  // 4. The version record names the installation.
  MainLog()(kLogInfo).Write("KV App InitInstance");
  ReadVersionInfo(std::string());
  CFrameMgr::SetEditionCode(::GetEditionCode());
  kvSetCaption(LoadString(IDS_APP_TITLE));

  // 5-7. One instance per edition: a second start hands its request over and ends.
  SetArguments(AfxGetCommandLine());
  if (!SingleInstanceTest()) return FALSE;

  // The settings classes of the pane modes, before any page is read.
  RegisterModeDataClasses();

  // 8-9. The frame manager object (no window yet) and the administrative command line.
  frameMgr_ = new CFrameMgr(*this, KvcMgr());
  if (ProcessAdminCmdLine(*this, run_.commandLine)) {
    MainLog()(kLogInfo).Write("KV Process Installer Command");
    return FALSE;
  }

  // Everything past this point shows windows.
  if (!HasDisplay()) {
    std::fprintf(stderr, "veskavelt: no display (set DISPLAY, or QT_QPA_PLATFORM=offscreen to run without one)\n");
    SetExitCode(1);
    delete frameMgr_;
    frameMgr_ = nullptr;
    return FALSE;
  }

  // 10-11.
  RecordAppList();
  RecordDemoApp();
  SetRegistryRoot(std::string());
  auto discardFrameMgr = [this] {
    KvcTerm(frameMgr_);
    delete frameMgr_;
    frameMgr_ = nullptr;
  };
  if (!CheckComponent()) {
    discardFrameMgr();
    return FALSE;
  }

  // 12. Every service manager's first phase on the service thread.
  if (!KvcInitPre(frameMgr_)) {
    MainLog()(kLogFailure).Write("Kvc Init Pre Fail");
    discardFrameMgr();
    return FALSE;
  }

  // 13. The middle phase. Its failure stops the managers that are already running.
  if (!DoInitApp()) {
    MainLog()(kLogFailure).Write("DoInitApp Fail");
    KvcMgr().CloseSplash();
    kvShowErrMessage(0);
    discardFrameMgr();
    return FALSE;
  }

  // 14-15.
  RaiseProcessPriority();
  if (!frameMgr_->Init(run_.ini.addOnFrames)) {
    MainLog()(kLogFailure).Write("Frame manager init fail");
    KvcMgr().CloseSplash();
    _kvSetErrCode(kErrStartFailed, 0, 0);
    kvShowErrMessage(0);
    discardFrameMgr();
    return FALSE;
  }
  // The main frames' services, page dialogs and page hooks, from the frame manager and everything it started.
  WireMainFrames(*frameMgr_);

  // 16-17. From here the frame manager is the main window: destroying it runs the whole shut-down.
  m_pMainWnd = frameMgr_;
  if (!KvcInitPos(frameMgr_)) {
    MainLog()(kLogFailure).Write("Kvc Init Pos Fail");
    return FALSE;
  }

  // 18.
  int appInitState = 0;
  if (KVSGetAppInitState(&appInitState)) run_.appInitDone = (appInitState == 2 || appInitState == 3) ? TRUE : FALSE;
  frameMgr_->SetStartFrameCap(run_.lastMonitorOpened);
  std::string screenshot = FindOptionArgument(run_.commandLine, kScreenshotOption);
  if (!screenshot.empty()) {
    MainLog()(kLogInfo).Write("KV screenshot of the first main frame to %s", screenshot.c_str());
    frameMgr_->SetScreenshotPath(screenshot);
  }
  if (!frameMgr_->CreateMainFrames(0, nullptr)) {
    MainLog()(kLogFailure).Write("Frame manager create main window fail");
    return FALSE;
  }

  // 20. The login flow starts unless the broker's web login took over.
  if (!KvcMgr().HandleYVLCmd() && !KVSIsLogin()) KVSCall("", -1, 3, "");

  // The service managers loaded the outside libraries: the crash handler is put back in front of theirs.
  ReassertCrashHandler();
  // 21.
  run_.scrollBarStyle = 2;
  return TRUE;
}

bool CkvApp::SingleInstanceTest() {
  // The multi-instance setting is read only later, from kv.ini, so this test always runs.
  std::string name = StrFormat("%s%s", kInstanceMutexGuid, ::GetEditionCode().c_str());
  g_instanceLock = std::make_unique<CInstanceLock>(name);
  if (!g_instanceLock->Acquire()) {
    run_.secondInstance = true;
    if (run_.joinedArgs.empty()) {
      MainLog()(kLogInfo).Write("KV another instance running");
      ActivateRunningInstance();
    } else {
      ForwardCmdLineToRunningInstance(run_.joinedArgs);
    }
    return false;
  }
  // A later start may ask this one to open a main frame; nothing else it posts is accepted.
  AllowRemotePostMessage(WM_OPEN_MAIN_FRAME);
  LinkRecord link;
  if (!run_.joinedArgs.empty() && ParseLinkCommand(run_.joinedArgs, link)) StorePendingLink(link);
  return true;
}

void CkvApp::LoadVersionDll(int type) {
  std::string buildLang = LoadString(IDS_BUILD_LANG);
  switch (type) {
    case kLangByBuild:
      if (buildLang == "CN" && LoadVersionModule(kVersionModuleCN)) {
        run_.langCode = "CN";
      } else {
        LoadVersionModule(kVersionModule);
        run_.langCode = "TW";
      }
      break;
    case kLangTraditional:
      LoadVersionModule(kVersionModule);
      run_.langCode = "TW";
      break;
    case kLangSimplified:
      if (LoadVersionModule(kVersionModuleCN)) {
        run_.langCode = "CN";
      } else {
        LoadVersionModule(kVersionModule);
        run_.langCode = "TW";
      }
      break;
    default:
      run_.langCode = buildLang;
      break;
  }
  // Until the language resources load, texts come from the version module.
  kvRCFileSetVersionStrings(g_module.versionModule == nullptr
                                ? nullptr
                                : reinterpret_cast<KvVersionLoadStringFn>(
                                      GetProcAddress(g_module.versionModule, KV_VERSION_STRING_EXPORT)));
}

BOOL CkvApp::ReadVersionInfo(const std::string& path) {
  std::string file = path.empty() ? g_module.versionModulePath : path;
  CVerInfo record;
  if (file.empty() || !CFileVersion::VersionInfo(record, file, nullptr)) {
    MainLog()(kLogFailure).Write("CkvApp::ReadVersionInfo no version record in %s", file.c_str());
    return FALSE;
  }
  g_module.editionCode = record.editionCode;
  run_.version.companyKey = record.companyKey;
  run_.version.productKey = record.productKey;
  run_.version.displayName = record.displayName;
  run_.version.executableName = record.executableName;
  run_.version.configFileName = record.configFileName;
  run_.version.aboutText = record.aboutText;
  run_.version.tradeService = record.tradeService;
  CFileVersion::KvVerString(record, run_.version.versionLong, 1);
  CFileVersion::KvVerString(record, run_.version.versionShort, 0);
  CFileVersion::KvBuildNumberString(record, run_.version.buildNumber);
  CFileVersion::KvLangString(record, run_.version.langText);
  std::string langOverride = LoadString(IDS_LANG_TEXT);
  if (!langOverride.empty() && !EqualsNoCase(langOverride, run_.version.langText)) run_.version.langText = langOverride;
  CFileVersion::KvFullVerString(record, run_.version.fullVersion);
  run_.version.resText1 = LoadString(IDS_ABOUT_TEXT_1);
  run_.version.resText2 = LoadString(IDS_ABOUT_TEXT_2);
  run_.version.resText3 = LoadString(IDS_ABOUT_TEXT_3);
  return TRUE;
}

void CkvApp::SetRegistryRoot(const std::string& subKey) {
  std::string key = StrFormat("%s\\%s", run_.version.companyKey.c_str(), run_.version.productKey.c_str());
  if (!subKey.empty()) key = StrFormat("%s\\%s", key.c_str(), subKey.c_str());
  run_.registryKey = StrFormat("Software\\%s", key.c_str());
  run_.profileName = ::GetEditionCode();
  if (subKey.empty()) CRegConfig::SetProgramKey(run_.version.companyKey, run_.version.productKey, run_.profileName);
}

void CkvApp::RecordAppList() {
  SetRegistryRoot(kAppListKey);
  std::string profileKey = StrFormat("%s\\%s", run_.registryKey.c_str(), run_.profileName.c_str());
  SetRegistryRoot(std::string());
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  if (store == nullptr) {
    MainLog()(kLogFailure).Write("CkvApp::RecordAppList no user registry");
    return;
  }
  store->Refresh();
  auto text = [&](const char* name) {
    std::optional<RegValue> v = store->GetValue(profileKey, name);
    return v && v->type == REG_SZ ? v->data : std::string();
  };
  std::string storedVersion = text("Version");
  bool versionDiffers = storedVersion != run_.version.versionLong;
  if (!storedVersion.empty() && versionDiffers) {
    std::string historyKey = StrFormat("%s\\%s", profileKey.c_str(), kAppListHistory);
    size_t count = store->ValueNames(historyKey).value_or(std::vector<std::string>{}).size();
    store->SetValue(historyKey, StrFormat("Hist%zu", count),
                    RegValue::Text(StrFormat("%s,%s,%s", text("InstallDate").c_str(), storedVersion.c_str(),
                                             text("Lang").c_str())));
  }
  store->SetValue(profileKey, "Name", RegValue::Text(run_.version.displayName));
  store->SetValue(profileKey, "Executable", RegValue::Text(run_.version.executableName));
  store->SetValue(profileKey, "Version", RegValue::Text(run_.version.versionLong));
  store->SetValue(profileKey, "Lang", RegValue::Text(run_.version.langText));
  store->SetValue(profileKey, "CfgFile", RegValue::Text(run_.version.configFileName));
  if (versionDiffers) store->SetValue(profileKey, "InstallDate", RegValue::Text(CTime::GetCurrentTime().Format("%Y%m%d")));
  if (!store->Save()) MainLog()(kLogFailure).Write("CkvApp::RecordAppList cannot save %s", profileKey.c_str());
}

void CkvApp::RecordDemoApp() {
  const std::string file = GetInstallFolder() + "/" + kKvsDemoLoginFile;
  auto value = [&file](const char* name) { return GetPrivateProfileStringA(kDemoAppSection, name, "", file); };
  const std::string key = Upper(value("Key"));
  const std::string executable = value("Executable");
  if (key.empty() || executable.empty()) return;
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  if (store == nullptr) return;
  store->Refresh();
  const std::string entryKey = StrFormat("Software\\%s\\%s\\%s\\%s", run_.version.companyKey.c_str(),
                                         run_.version.productKey.c_str(), kAppListKey, key.c_str());
  store->SetValue(entryKey, "Executable", RegValue::Text(executable));
  for (const char* name : {"Name", "Version", "Lang"})
    if (const std::string text = value(name); !text.empty()) store->SetValue(entryKey, name, RegValue::Text(text));
  if (!store->Save()) MainLog()(kLogFailure).Write("CkvApp::RecordDemoApp cannot save %s", entryKey.c_str());
}

void CkvApp::OpenLogs() {
  CKvIni(GetIniPath()).ReadLogValues(run_.ini);
  std::string folder = ResolveAppPath("Log");
  OpenProgramLogs(folder, static_cast<DWORD>(run_.ini.logLevel), CKvIni::LogEncrypted(run_.ini), run_.ini.logPeriod);
}

void CkvApp::LogSystemInfo() {
  for (const std::string& line : SystemInfoLines()) MainLog()(kLogInfo).Write("%s", line.c_str());
  MainLog()(kLogInfo).Write("Monitor Count: %d", static_cast<int>(EnumDisplayMonitorRects().size()));
}

BOOL CkvApp::DoInitApp() {
  auto fail = [] {
    _kvSetErrCode(kErrStartFailed, 0, 0);
    return FALSE;
  };
  if (!CConfig::SetBaseFolder(CKvcUtil::GetModulePath(nullptr))) return fail();
  CConfig::SetLanguage(run_.langCode);
  // Copies kept by the last run may be of pages changed since; every run starts with an empty store.
  ResetTempFileStore(run_.langCode);
  CConfig::SetXmlDeclaration(GetVersionText());

  CKvIni ini(GetIniPath());
  ini.ReadAppValues(run_.ini, [](int execOrder) { HVSetExecOrderType(execOrder); });
  if (!CMonitor::Init()) return fail();
  ini.ReadRealTimeValues(run_.ini);
  ini.ReadWebValues(run_.ini);

  CreateStockMgr();
  CConfig::OpenRegConfig(RegConfigLM(), kRegRootMachine);
  CConfig::OpenRegConfig(RegConfigCU(), kRegRootUser);
  CreateFolderTree(CConfig::GetSystemPagePath());
  CreateFolderTree(CConfig::GetSystemLayoutPath());

  CPageNoList::Load(CConfig::GetUserDataPath());
  GetPlayListSet().Load(CConfig::GetUserDataPath());
  CFontMgr2::Init();
  LoadModeNames(IDS_MODE_NAME_FIRST);

  CSysParam::Load(ResolveWinPath(CConfig::GetUserRoot(), "Data"));
  std::string textFace, digitFace;
  CSysParam::GetDefaultFontFaces(textFace, digitFace);
  if (!textFace.empty()) CFontMgr2::SetTextFace(textFace);
  if (!digitFace.empty()) CFontMgr2::SetDigitFace(digitFace);

  DWORD lastMonitor = 0;
  if (GetUserRegDword("Settings", "LastMonitorOpened", &lastMonitor)) run_.lastMonitorOpened = static_cast<int>(lastMonitor);

  CThreadPool::Init(kThreadPoolMin, kThreadPoolMax, kThreadPoolSlots);
  CreateUrlServices();
  InstallModelHooks();
  return TRUE;
}

void CkvApp::CreateUrlServices() {
  UrlMacroSources sources;
  sources.htmlServer = [] {
    char host[kHtmlHostSize] = {};
    return KVSGetHtmlHost(host, sizeof host) ? std::string(host) : std::string();
  };
  sources.installFolder = [] { return CKvcUtil::GetModulePath(nullptr); };
  sources.systemPageFolder = [] { return CConfig::GetSystemPagePath(); };
  sources.userFolderName = [] { return CConfig::GetUserID(FALSE); };
  sources.dataKey = [] { return GetUserSettings().Key(); };
  sources.appName = [this] { return run_.version.displayName; };
  sources.editionCode = [] { return ::GetEditionCode(); };
  sources.userId = [] { return GetUserSettings().LoginName(); };
  sources.loginServer = [] {
    std::string server, path;
    return GetLoginServerText(server, path) ? server : std::string();
  };
  sources.demoBroker = [] {
    std::string host;
    int port = 0;
    return CDemoBroker::GetAddress(&host, &port) ? StrFormat("%s:%d", host.c_str(), port) : std::string();
  };
  // The trade user of the broker's web pages ("[KV.UID]") is the login's user name.
  sources.tradeUserId = [] { return GetUserSettings().LoginName(); };
  sources.appVersion = [this] { return run_.version.fullVersion; };
  sources.appLang = [this] { return run_.version.langText; };
  sources.userPath = [] { return CConfig::GetUserPath(TRUE); };
  sources.userDataPath = [] { return CConfig::GetUserDataPath(); };
  sources.ddeServerName = [] { return LoadString(IDS_DDE_SERVER_NAME); };
  sources.defaultSymbolText = [](int index) { return LoadString(IDS_DEFAULT_SYMBOL_FIRST + static_cast<UINT>(index)); };
  // The account macros take the active trade service's account of the logged-in user; without a service they
  // stay as they are.
  sources.replaceAccountMacros = [](const std::string& text) {
    std::string out;
    return CUrlReplace::ReplaceForService(std::string(), GetUserSettings().LoginName(), text, std::string(), out)
               ? out
               : text;
  };
  run_.urlMacros = std::make_unique<CUrlMacros>(std::move(sources), ReadUrlMacroSettings(GetIniPath()));
  // The partner pages' signed-in block goes to the configured trusted hosts alone.
  CTrustIE::SetTrustedHosts(run_.urlMacros->Settings().trustedHosts);
  // The keys of the signed-in block of broker web pages come from the settings only (none built in).
  CTradeUtility::LoadKeys(GetIniPath());
  // The demo broker's web pages are served under the certificate the build made beside the program, which no
  // authority signed: that certificate, and no other, lets them load in the program's web windows.
  const std::string demoBrokerCert = ResolveWinPath(CKvcUtil::GetModulePath(nullptr), HVP_DEMO_CERT_FILE);
  if (PathExists(demoBrokerCert) && !CWebBrowser::TrustServerCertificate(demoBrokerCert))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CkvApp::InitInstance() no certificate in %s", demoBrokerCert.c_str());
  // The pass phrase of the enciphered certificate settings is the installation's, like the keys above.
  LoadTextPassPhrase(GetIniPath());

  WebCookieSources cookieSources;
  cookieSources.htmlServer = [] {
    char host[kHtmlHostSize] = {};
    return KVSGetHtmlHost(host, sizeof host) ? std::string(host) : std::string();
  };
  cookieSources.fullVersion = [this] { return run_.version.fullVersion; };
  cookieSources.dataSetSetting = [] { return RegConfigCU().RegConfigLoadString(kRegSectionSettings, kRegDataSet, ""); };
  // An exchange's real-time id is the number the login keeps under the exchange (login item 28).
  cookieSources.realTimeId = [](const std::string& id) { return GetLoginInfoIntByKey(id, nullptr); };
  run_.webCookies = std::make_unique<CWebCookies>(*run_.urlMacros, std::move(cookieSources));
  // The pages that may reach the program through the HTML control's script bridge (the broker's and the
  // program's own hosts, the installation's System/ pages), and the cookies its requests to them carry.
  CHtmlTrustGate::Install(
      [this](const std::string& address) {
        return run_.urlMacros != nullptr && run_.urlMacros->IsTrustedAddress(address);
      },
      CConfig::GetSystemPath());
  CKVHtmlCtrl::SetCookieSource([](const std::string& url) { return CookieHeaderFor(url); });
  InstallHtmlViewServices();

  // Saved pages and links carry macros instead of this installation's folders and servers.
  CPageURL::SetCollapseMacros([this](const std::string& text) { return CollapseUrlMacros(text); });
  // The ranking windows' command-service registries reach the service through the application interface.
  SetDataAppHooks({[this](const std::string& name) { return GetUserValue(name); }, {}, [this]() -> IHQCmdService* {
                     CZRAppImp* app = frameMgr_ != nullptr ? frameMgr_->GetZRApp() : nullptr;
                     return app != nullptr ? app->GetCmdService() : nullptr;
                   }});
}

void CkvApp::InstallHtmlViewServices() {
  // What the HTML views ask of the program: its macros, cookies and style, its values, the HTML data store.
  HtmlViewServices services;
  services.expandUrlMacros = [this](const std::string& text, const std::string& symbol) {
    return ExpandUrlMacros(text, symbol.empty() ? nullptr : symbol.c_str());
  };
  services.webCookieHeaders = [this](const std::string& url) {
    std::string headers;
    if (run_.webCookies != nullptr) run_.webCookies->SetWebCookies(url, headers);
    return headers;
  };
  services.styleSheet = [this](const CFontSize& size, const CColorSet* colours) {
    std::string css;
    // A size of 0 is no font of the caller's own (the section bar's page): the user's default size stands in.
    ExpandStyleMacros(css, size.GetSize() > 0 ? &size : nullptr, colours);
    return css;
  };
  services.appVersion = [this] { return GetVersionText(); };
  services.appId = [] { return GetUserSettings().AppID(); };
  services.activeHoldings = [] {
    CFrameMgr* frameMgr = ::GetFrameMgr();
    return frameMgr != nullptr ? frameMgr->ActiveHoldings() : std::string();
  };
  services.features = [this] { return run_.webCookies != nullptr ? run_.webCookies->GetFeatures(true) : std::string(); };
  services.askPageMap = [](const std::string& function, const std::vector<std::string>& values,
                           const std::string& url, std::function<void(const std::string&)> answer) {
    CFrameMgr* frameMgr = ::GetFrameMgr();
    if (frameMgr == nullptr) {
      answer(url);
      return;
    }
    frameMgr->AskPageMap(function, values, url, std::move(answer));
  };
  services.userValue = [this](const std::string& key) { return GetUserValue(key); };
  services.language = [this] { return GetLang(); };
  services.partnerHost = [this] {
    return run_.urlMacros != nullptr ? run_.urlMacros->Settings().partnerHost : std::string();
  };
  services.excludedServerPage = [this] {
    return run_.urlMacros != nullptr ? run_.urlMacros->Settings().excludedServerPage : std::string();
  };
  services.readHtmlData = [](const std::string& key, std::string& out) {
    CFrameMgr* frameMgr = ::GetFrameMgr();
    return frameMgr != nullptr ? frameMgr->ReadHtmlData(key, out) : FALSE;
  };
  services.writeHtmlData = [](const std::string& key, const std::string& value) {
    CFrameMgr* frameMgr = ::GetFrameMgr();
    return frameMgr != nullptr ? frameMgr->WriteHtmlData(key, value) : FALSE;
  };
  SetHtmlViewServices(std::move(services));
}

void CkvApp::InstallModelHooks() {
  // The symbol lists kept at the broker: the stock manager makes their service when its lists are ready.
  InstallCloudLists();
  // The page model: the default pane settings file, the sanity check of page files and their code page.
  CDefaultModeSet::Install();
  CMultiPageData::SetCheckSanity(run_.ini.checkSanity != 0 ? TRUE : FALSE);
  if (run_.langCode == "CN") CMultiPageData::SetFileCodePage(CodePage::Gbk);
  // Page documents: whether pages with a page rule may be saved, and whether web pages may open. The menu's
  // page titles come with the menu configuration's title table.
  PageDocServices docServices;
  docServices.isEditSystemPage = [this] { return IsEditSystemPage(); };
  docServices.isLoggedIn = [] { return KVSIsLogin(); };
  docServices.menuTitle = [this](const std::string& address, std::string& title) {
    return ConfigXmlMgr().GetMenuTitle(address, title, [this](const std::string& text) { return ExpandUrlMacros(text); });
  };
  CkvDoc::SetServices(std::move(docServices));
  // The history compares addresses as they open, with the application's macros expanded.
  CNavMgr::SetMacroExpander([this](const std::string& text) { return ExpandUrlMacros(text); });
  // What panes ask of the application: whether start-up is done, the frame manager's trade-bar state,
  // whether system pages may be edited (the pane-set item), and where the send-price record goes (the frame
  // manager, which hands it to the alerts' set-up).
  PaneServices paneServices;
  paneServices.isAppInitDone = [this] { return IsAppInitDone(); };
  paneServices.tradeBarState = [] {
    CFrameMgr* frameMgr = ::GetFrameMgr();
    return frameMgr != nullptr ? frameMgr->GetTradeBarState() : 0;
  };
  paneServices.isEditSystemPage = [this] { return IsEditSystemPage(); };
  paneServices.sendPrice = [](const SendPriceRecord& record) {
    CFrameMgr* frameMgr = ::GetFrameMgr();
    if (frameMgr != nullptr && frameMgr->GetSafeHwnd() != nullptr)
      frameMgr->SendMessage(WM_SETUP_ALERT, 0, reinterpret_cast<LPARAM>(&record));
  };
  SetPaneServices(std::move(paneServices));
  // The fills views name a report's symbol and find its reference prices through the stock manager.
  MatchReportSymbolHooks matchSymbols;
  matchSymbols.displayName = [](const std::string& id) { return GetSymbolDisplayName(id, "", FALSE, FALSE); };
  matchSymbols.tableValue = [](int value, const std::string& id, int* out) -> BOOL {
    CSymbolTableMgr* table = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolTableMgr() : nullptr;
    return table != nullptr ? table->LookUpSymbolGetValue(value, id, "", out) : FALSE;
  };
  // The quote library's attributes of a report's symbol (its decimals), kept per symbol for the run.
  matchSymbols.symbolAttr = [attrs = std::make_shared<std::map<std::string, CStockAttr>>()](
                                const std::string& id, CStockAttr* out) -> BOOL {
    auto known = attrs->find(id);
    if (known == attrs->end()) {
      CStockKey* key = nullptr;
      if (g_pStockMgr == nullptr || id.empty() || !g_pStockMgr->CreateStockKey(id, &key, 0) || key == nullptr)
        return FALSE;
      known = attrs->emplace(id, key->GetAttr()).first;
      delete key;
    }
    *out = known->second;
    return TRUE;
  };
  SetMatchReportSymbolHooks(std::move(matchSymbols));
  // The match-report pane (mode 14) takes its row; it is offered while the login has an order-return service.
  CMatchReportPaneWnd::Register();
  // The quick report pane (mode 15) takes its row; its settings fit their Layout to the active trade service.
  CQuickReportPaneWnd::Register([this] { return IsEditSystemPage() != FALSE; });
  // MatchReport.xml keeps the fills pane's accounts of a system page set.
  InstallMatchReportFile();
  // The main frames' fills report bars make their window by this class.
  REGISTER_RUNTIME_CLASS(CMatchReportBarWnd);
  SetTradeLoginStateSource([] {
    return g_pStockMgr != nullptr && g_pStockMgr->GetNebAccountType() != 0 ? kTradeLoginStateLoggedIn : 0;
  });
  // The content windows the page view makes by class name: the page window and the empty module's window.
  REGISTER_RUNTIME_CLASS(CPageViewWnd);
  REGISTER_RUNTIME_CLASS(CSplitPageView);
  REGISTER_RUNTIME_CLASS(CNullViewWnd);
  REGISTER_RUNTIME_CLASS(CHtmlViewWnd);
  // A cross-rate page (module 6) shows in the FX table's module window; the table's symbols and their
  // direction flags are the names and addresses of a module map of the menu configuration.
  REGISTER_RUNTIME_CLASS(CFXTableViewWnd);
  // The exchange's text pages (module 3).
  REGISTER_RUNTIME_CLASS(CTeleViewWnd);
  // The data service's fixed pages as their templates with live cells (module 2).
  REGISTER_RUNTIME_CLASS(CFixViewWnd);
  // The same with the template's reduced bridge (module 22).
  REGISTER_RUNTIME_CLASS(CFixViewExWnd);
  CFXTableWnd::SetMapSource([](int mapId, std::vector<std::string>& ids, std::vector<std::string>& flags) -> BOOL {
    CFrameMgr* frameMgr = ::GetFrameMgr();
    CKVMap map;
    if (frameMgr == nullptr || !frameMgr->GetModuleMap(mapId, map)) return FALSE;
    for (const CNode& node : map.Nodes()) {
      ids.push_back(node.name);
      flags.push_back(node.link);
    }
    return TRUE;
  });
  // A link page (module 4) shows the members of a symbol group as links.
  REGISTER_RUNTIME_CLASS(CLinkViewWnd);
  REGISTER_RUNTIME_CLASS(CNavigationViewWnd);
  REGISTER_RUNTIME_CLASS(CNavigationWnd);
  // Reports with stacked cells: the control, its rows and its cells are named by the report configuration.
  REGISTER_RUNTIME_CLASS(CVeskaVariantReportCtrl);
  REGISTER_RUNTIME_CLASS(CVeskaVariantReportRow);
  REGISTER_RUNTIME_CLASS(CVeskaReportRecordItemVariant);
  // A company profile document ("http-F10") shows in the profile view.
  REGISTER_RUNTIME_CLASS(CF10ProfileView);
  // The tick pane's profile window makes its view by this class.
  REGISTER_RUNTIME_CLASS(CTickF10ProfileView);
  // The tick pane's web-page windows share one HTML view, which the pane makes by this class.
  REGISTER_RUNTIME_CLASS(CTickHtmlSink);
  // The tick pane's basic-attribute window makes its page by this class.
  REGISTER_RUNTIME_CLASS(CBaseAttrHtmlWnd);
  REGISTER_RUNTIME_CLASS(CTickBaseAttrHtmlWnd);
  // A document of module 7 shows the basic-attribute view.
  REGISTER_RUNTIME_CLASS(CBaseAttrViewWnd);
  // The bills-rate module makes its filter page by this class.
  REGISTER_RUNTIME_CLASS(CTickChartChequeRateHtmlWnd);
  REGISTER_RUNTIME_CLASS(ZIVChequeRateDetailHtmlWnd);
  // The frames' help pane holds the help panel, made by this class.
  REGISTER_RUNTIME_CLASS(CZRHelpDialog);
  REGISTER_RUNTIME_CLASS(CUnassignedPaneWnd_UnUsed);
  // The pane parts' split window and the scroll container, made by class name only.
  REGISTER_RUNTIME_CLASS(CPaneSplitWnd);
  REGISTER_RUNTIME_CLASS(CScrollContainerWnd);
  REGISTER_RUNTIME_CLASS(CPaneChildWnd);
  // The trade workspace's document shows in the trade view.
  REGISTER_RUNTIME_CLASS(CKvtView);
  // A trade view page (module 23) shows the trade view set its parameter names.
  REGISTER_RUNTIME_CLASS(CTradeViewWnd);
  // The menu handler a broker's trade layout names for its web-page items.
  REGISTER_RUNTIME_CLASS(CMenuPurchaseHandler);
  REGISTER_RUNTIME_CLASS(CMenuCustomHandler);
  REGISTER_RUNTIME_CLASS(CTrustIE);
  REGISTER_RUNTIME_CLASS(CMenuVELTCustomHandler);
  REGISTER_RUNTIME_CLASS(CMenuTIROCustomHandler);
  REGISTER_RUNTIME_CLASS(CMenuWULCustomHandler);
  REGISTER_RUNTIME_CLASS(CMenuDayReportHandler);
  REGISTER_RUNTIME_CLASS(CMenuGQXFormFiller);
  REGISTER_RUNTIME_CLASS(CMenuCAHandler);
  // The signing host of the broker's certificate pages, made by class name like every module window.
  REGISTER_RUNTIME_CLASS(CTradeHostHtml);
  // The quote table takes mode 4's row of the pane classes from the placeholder pane.
  CQuotePaneWnd::Register();
  // The tick pane takes mode 1's row; it reads the user's entitlements and features through the application.
  CTickPaneWnd::SetUserValueHook([](const std::string& key) { return theApp.GetUserValue(key); });
  // Its 6118 and 6123 add the symbol to one of the user's lists through the symbol library's dialog.
  CTickPaneWnd::SetSymbolAddHook([](CTickPaneWnd* pane, const std::string& symbol, const std::string& list) {
    if (g_pStockMgr != nullptr)
      CKVSymbolListMgr::DoSymbolAddUI(g_pStockMgr->GetSymbolListMgr(), g_pStockMgr->GetSymbolTableMgr(), pane, symbol,
                                      list);
  });
  // The charts time their slow steps while [App] LogPerformance is on.
  CChartPerf::SetEnabledSource([] { return theApp.GetIniValues().logPerformance; });
  CTickPaneWnd::Register();
  // The K-chart pane takes mode 10's row from the placeholder pane.
  CKChartPaneWnd::Register();
  // Its point-and-figure chart is made by class name for main chart type 3.
  COXChartWnd::Register();
  // Its line-break chart, for main chart type 6.
  CTLBChartWnd::Register();
  // Its two-symbol chart, for main chart type 4.
  CDuelChartWnd::Register();
  // The multi-chart pane takes mode 12's row.
  CMultiChartPaneWnd::Register();
  // The option chain pane takes mode 6's row.
  COptionPaneWnd::Register();
  // The time-and-sales pane of a list takes mode 5's row, with its three views by name: the match grids, the match
  // marquee and the real-time alert list.
  ZIVPaneWnd::Register();
  ZIVMatchGrids::Register();
  CMarqueeMatch::Register();
  CAlertGrid::Register();
  // The match-report pane's fills marquee.
  CMarqMatchReport::Register();
  // The user pane takes mode 13's row: a web page of the user's choice in the pane's own HTML view.
  CUserPaneWnd::Register();
  // The news pane takes mode 11's row: the news store's headlines as its settings filter them; a story opens in
  // its main frame's news detail bar, or in type 2 in the story view under its headline list, which the pane
  // finds by name.
  CNewsPaneWnd::Register();
  // The signal pane takes mode 8's row: the signals of its alert sources in a grid with a tab per source.
  CSignalPaneWnd::Register();
  REGISTER_RUNTIME_CLASS(CNewsDetailWnd);
  // Each main frame makes its four HTML bars with it: the news detail bar, the section bar where the time-section
  // tool shows its stretch's period page, the notice bar of the broker's notice each login names, and the bottom
  // news bar of the newest headlines its settings let through.
  CMainFrame::SetNewsBarFactory({&MakeFrameBar<CKvNewsBar, INewsDetailBar>, &MakeFrameBar<CKvSectionBar, ISectionBar>,
                                 &MakeFrameBar<CKvNoticeBar, INoticeBar>, &MakeFrameBar<CDockNewsBar, IDockNewsBar>});
  // Each main frame's alert inspector lists the alerts of a symbol whose mark is clicked; with it the charts and
  // the multi-chart draw their marks.
  CMainFrame::SetAlertInspectorFactory(&CAlertInspector::Make);
  if (IZRSymbolAlertMgr* alertMarks = GetIZRSymbolAlertMgr()) alertMarks->SetClickHandler(&CAlertInspector::OpenForMark);
  // The order-entry views, which the trade layouts name by class, and the trade bar's layout handler.
  RegisterOrderEntryViews();
  // The multi-order list, which the trade layouts name by class too.
  RegisterMultiOrderViews();
  RegisterViewTabContainer();
  // The frame's order folder, one view of each market group.
  RegisterOrderFolderView();
  // The option strategy pages and the strategy templates their cards name.
  RegisterStrategyViews();
  // The modes' settings sheets: the tick pane's command 6115 runs the tick sheet; the sheets read the frame
  // manager's trade-bar state and whether system pages may be edited.
  CTickPaneWnd::SetSettingsSheetFactory(&CModePS_Tick::Make);
  // The news, multi-chart and user-page panes run theirs through the same hook.
  SetModeSettingsSheet(PM_NEWS, &MakeModeSheet<CModePS_News>);
  SetModeSettingsSheet(PM_MULTICHART, &MakeModeSheet<CModePS_MultiChart>);
  SetModeSettingsSheet(PM_USER, &MakeModeSheet<CModePS_User>);
  // The time-and-sales pane runs its sheet itself and applies the copy old against new.
  SetModeSettingsSheet(PM_TS, &MakeModeSheet<CModePS_TS>);
  SetModeSettingsSheet(PM_MATCHREPORT, &MakeModeSheet<CModePS_MatchReport>);
  SetModeSettingsSheet(PM_QUICKREPORT, &MakeModeSheet<CModePS_TradeReport>);
  // The market panes: the bar graphs, the market breadth and the sector views.
  SetModeSettingsSheet(PM_BAR, &MakeModeSheet<CModePS_Bar>);
  SetModeSettingsSheet(PM_ADV, &MakeModeSheet<CModePS_Adv>);
  SetModeSettingsSheet(PM_SECTOR, &MakeModeSheet<CModePS_Sector>);
  // The performance pane takes the copy back on any result but Cancel.
  SetModeSettingsSheet(PM_EFFECT, &MakeModeSheet<CModePS_Performance>);
  // The mode wizard's steps: the tick pane's and a new quick report pane's.
  SetWizardModePages(PM_TICK, [] {
    std::vector<std::unique_ptr<CPropertyPage>> pages;
    pages.push_back(std::make_unique<CWizardPP_Tick_1>());
    pages.push_back(std::make_unique<CWizardPP_Tick_2>());
    pages.push_back(std::make_unique<CWizardPP_Tick_3>());
    pages.push_back(std::make_unique<CWizardPP_Tick_4>());
    pages.push_back(std::make_unique<CWizardPP_Tick_5>());
    return pages;
  });
  // The time-and-sales pane's two steps.
  SetWizardModePages(PM_TS, [] {
    std::vector<std::unique_ptr<CPropertyPage>> pages;
    pages.push_back(std::make_unique<CWizardPP_TS_1>());
    pages.push_back(std::make_unique<CWizardPP_TS_2>());
    return pages;
  });
  // The option chain's product, display and column steps.
  SetWizardModePages(PM_OPTION, [] {
    std::vector<std::unique_ptr<CPropertyPage>> pages;
    pages.push_back(std::make_unique<CWizardPP_Option_1>());
    pages.push_back(std::make_unique<CWizardPP_Option_2>());
    pages.push_back(std::make_unique<CWizardPP_Option_3>());
    return pages;
  });
  // The bid/ask pane's market and summed series, chart and table, offered charts, fonts.
  SetWizardModePages(PM_BIDASK, [] {
    std::vector<std::unique_ptr<CPropertyPage>> pages;
    pages.push_back(std::make_unique<CWizardPP_BidAsk_1>());
    pages.push_back(std::make_unique<CWizardPP_BidAsk_2>());
    pages.push_back(std::make_unique<CWizardPP_BidAsk_3>());
    pages.push_back(std::make_unique<CWizardPP_BidAsk_4>());
    return pages;
  });
  // The signal pane's alerts, filters, conditions and display; the condition page's class is the third step.
  SetWizardModePages(PM_SIGNAL, [] {
    std::vector<std::unique_ptr<CPropertyPage>> pages;
    pages.push_back(std::make_unique<CWizardPP_Signal_1>());
    pages.push_back(std::make_unique<CWizardPP_Signal_2>());
    pages.push_back(std::make_unique<CWizardPP_Signal_4>());
    pages.push_back(std::make_unique<CWizardPP_Signal_3>());
    return pages;
  });
  SetWizardModePages(PM_QUICKREPORT, [] {
    std::vector<std::unique_ptr<CPropertyPage>> pages;
    pages.push_back(std::make_unique<CWizardPP_TradeReport_1>());
    return pages;
  });
  // The K-line chart's steps.
  SetWizardModePages(PM_KCHART, &MakeKWizardSteps);
  // The quote table's steps.
  SetWizardModePages(PM_QUOTE, &MakeQuoteWizardSteps);
  // A new bar pane's and market-breadth pane's steps: what they show, then their fonts.
  SetWizardModePages(PM_BAR, [] {
    std::vector<std::unique_ptr<CPropertyPage>> pages;
    pages.push_back(std::make_unique<CWizardPP_Bar_1>());
    pages.push_back(std::make_unique<CWizardPP_Bar_2>());
    return pages;
  });
  SetWizardModePages(PM_ADV, [] {
    std::vector<std::unique_ptr<CPropertyPage>> pages;
    pages.push_back(std::make_unique<CWizardPP_Adv_1>());
    pages.push_back(std::make_unique<CWizardPP_Adv_2>());
    return pages;
  });
  // A new fills pane's steps: how it shows its rows, then its accounts, each verified by the order-return service.
  SetWizardModePages(PM_MATCHREPORT, [] {
    std::vector<std::unique_ptr<CPropertyPage>> pages;
    pages.push_back(std::make_unique<CWizardPP_MatchReport_1>());
    pages.push_back(std::make_unique<CWizardPP_MatchReport_2>());
    return pages;
  });
  // A new sector pane's steps: the group, the table and chart parts, the fonts.
  SetWizardModePages(PM_SECTOR, [] {
    std::vector<std::unique_ptr<CPropertyPage>> pages;
    pages.push_back(std::make_unique<CWizardPP_Sector_1>());
    pages.push_back(std::make_unique<CWizardPP_Sector_2>());
    pages.push_back(std::make_unique<CWizardPP_Sector_3>());
    return pages;
  });
  // A new news pane's steps: how it shows its items, then its filters.
  SetWizardModePages(PM_NEWS, [] {
    std::vector<std::unique_ptr<CPropertyPage>> pages;
    pages.push_back(std::make_unique<CWizardPP_News_1>());
    pages.push_back(std::make_unique<CWizardPP_News_2>());
    return pages;
  });
  // A new multi-chart pane's steps: its list, then its grid, mark symbol and fonts.
  SetWizardModePages(PM_MULTICHART, [] {
    std::vector<std::unique_ptr<CPropertyPage>> pages;
    pages.push_back(std::make_unique<CWizardPP_MultiChart_1>());
    pages.push_back(std::make_unique<CWizardPP_MultiChart_2>());
    return pages;
  });
  // A new performance pane's steps: its symbol and list, its frequency, period and comparison symbols, its drawing.
  SetWizardModePages(PM_EFFECT, [] {
    std::vector<std::unique_ptr<CPropertyPage>> pages;
    pages.push_back(std::make_unique<CWizardPP_Performance_1>());
    pages.push_back(std::make_unique<CWizardPP_Performance_2>());
    pages.push_back(std::make_unique<CWizardPP_Performance_3>());
    return pages;
  });
  // A new own web page pane's step: its address and scroll bars.
  SetWizardModePages(PM_USER, [] {
    std::vector<std::unique_ptr<CPropertyPage>> pages;
    pages.push_back(std::make_unique<CWizardPP_User_1>());
    return pages;
  });
  // The quote table runs its sheet itself and applies the copy with its own comparison of old and new settings.
  SetModeSettingsSheet(PM_QUOTE, &MakeModeSheet<CModePS_Quote>);
  // The K-chart pane opens its sheet on a set of pages (every page from its menu, the indicator pages from its
  // sixth button); the plain hook opens every page.
  SetModePagedSettingsSheet(PM_KCHART, &CModePS_K::Make);
  SetModeSettingsSheet(PM_KCHART, [](CPaneWnd* pane, std::unique_ptr<CModeData> copy) {
    return CModePS_K::Make(pane, std::move(copy), CModePS_K::kPageSetAll);
  });
  // The pane frame's quick commands 7105 and 7106 open one section of the K-chart settings.
  SetQuickSettingsSheet(PM_KCHART, &CModePS_K::MakeQuick);
  // The option chain's sheet, from the pane's 6115 and from its frame's quick command 7107 (without the
  // default buttons).
  SetModeSettingsSheet(PM_OPTION, &MakeModeSheet<CModePS_Option>);
  SetQuickSettingsSheet(PM_OPTION, &CModePS_Option::MakeQuick);
  // The bid/ask statistics pane's sheet.
  SetModeSettingsSheet(PM_BIDASK, &MakeModeSheet<CModePS_BidAsk>);
  // The signal pane's sheet, and its frame's quick command 7108 while the pane's signal database is shown.
  SetModeSettingsSheet(PM_SIGNAL, &MakeModeSheet<CModePS_Signal>);
  SetQuickSettingsSheet(PM_SIGNAL, &CModePS_Signal::MakeQuick);
  ModeSheetHooks modeSheetHooks;
  modeSheetHooks.tradeBarState = []() -> std::optional<int> {
    CFrameMgr* frameMgr = ::GetFrameMgr();
    if (frameMgr == nullptr) return std::nullopt;
    return frameMgr->GetTradeBarState();
  };
  modeSheetHooks.isEditSystemPage = [this] { return IsEditSystemPage() != FALSE; };
  SetModeSheetHooks(std::move(modeSheetHooks));
  // The warrant layout's chart and condition panel, which the quote pane makes by class name, and the bid/ask pane of
  // mode 7.
  RegisterMarketPaneClasses();
  // A grid draws with its main frame's colour set; one outside a main frame with the default one.
  CGrid::SetColorSetSource([](CWnd* wnd) -> CColorSet* {
    static CColorSet defaultSet;
    CColorSet* colors = GetWndColorSet(wnd);
    return colors != nullptr ? colors : &defaultSet;
  });
}

std::string CkvApp::ExpandUrlMacros(const std::string& text, const char* symbol) const {
  return run_.urlMacros != nullptr ? run_.urlMacros->ExpandUrlMacros(text, symbol) : text;
}

std::string CkvApp::CollapseUrlMacros(const std::string& text) const {
  return run_.urlMacros != nullptr ? run_.urlMacros->CollapseUrlMacros(text) : text;
}

std::string CkvApp::GetAppInfo(const std::string& name) const {
  return run_.urlMacros != nullptr ? run_.urlMacros->GetAppInfo(name) : std::string();
}

BOOL CkvApp::ResolvePageFile(const std::string& path, std::string& link) const {
  if (run_.urlMacros == nullptr) return FALSE;
  return run_.urlMacros->ResolvePageFile(path, link, CConfig::GetConfigPath());
}

namespace {

// The symbol page look-up over the program's configuration. The configuration has no rule of its own for the
// URL item of a symbol type, and no main frame resolves module links yet, so those hooks stay empty.
CSymbolPageLink MakeSymbolPageLink(const CUrlMacros& macros) {
  return CSymbolPageLink(macros, g_pSysParam, g_pStockMgr, &ConfigXmlMgr(), SymbolPageLinkHooks{});
}

}  // namespace

std::string CkvApp::GetSymbolPageLink(const std::string& symbol, BOOL kind) const {
  if (run_.urlMacros == nullptr) return std::string();
  return MakeSymbolPageLink(*run_.urlMacros).GetSymbolPageLink(symbol, kind);
}

std::string CkvApp::GetDefaultSymbolPageLink(BOOL kind, const std::string& linkText) const {
  if (run_.urlMacros == nullptr) return std::string();
  return MakeSymbolPageLink(*run_.urlMacros).GetDefaultSymbolPageLink(kind, linkText);
}

BOOL CkvApp::ExpandStyleMacros(std::string& out, const CFontSize* paneFont, const CColorSet* colours) const {
  return CUrlMacros::ExpandStyleMacros(out, paneFont, colours, CFontMgr2::GetUserDefaultSize());
}

std::string CkvApp::GetUserValue(const std::string& key) const {
  return run_.webCookies != nullptr ? run_.webCookies->GetUserValue(key) : std::string();
}

BOOL CkvApp::KvcInitPre(CFrameMgr* frameMgr) {
  CTickMeter meter(MainLog(), "KvcInitPre");
  CKvcMgr::PurgeFiles(ResolveAppPath("Log\\"), "", TRUE);
  CKvcMgr::PurgeFiles(ResolveAppPath("user\\data\\"), "AlertHist*.*", FALSE);
  CKvcMgr::PurgeFiles(ResolveAppPath(kMsgRecFolder), kMsgRecFiles, FALSE);
  CKvcMgr::PurgeFiles(ResolveAppPath("CommLog\\"), "*.*", FALSE);
  if (frameMgr == nullptr) frameMgr = GetFrameMgr();
  if (frameMgr != nullptr && CKvIni(GetIniPath()).SplashWanted()) KvcMgr().ShowSplash(FALSE);
  return KvcMgr().InitPre(frameMgr);
}

BOOL CkvApp::KvcInitPos(CFrameMgr* frameMgr) {
  CTickMeter meter(MainLog(), "KvcInitPos");
  if (frameMgr == nullptr) frameMgr = GetFrameMgr();
  if (frameMgr != nullptr) {
    // The tray icon first: the connection state set next shows on it.
    if (frameMgr->GetTrayNotices() != nullptr &&
        !frameMgr->GetTrayNotices()->CreateTrayIcon(frameMgr, ::IsTradeEdition()))
      MainLog()(kLogNotice).Write("KvcInitPos no tray icon (the desktop has no tray)");
    KvcMgr().GetMgrKvs()->SetConnState(KVSIsLogin() ? 2 : 0);
    frameMgr->ClearModalMark();
    frameMgr->SetForegroundWindow();
  }
  KvcMgr().CloseSplash();
  if (::IsTradeEdition()) {
    // Every trade server gets its trade service object here, with a retry and a report of the failures.
    CAppServiceHost::SetTradeConfigUpdateRunner([this](CWnd* owner) {
      CTradeConfigUpdateDlg dlg(*KvcMgr().GetMgrHV2(), owner);
      return static_cast<int>(dlg.DoModal());
    });
    if (!RunTradeStartConfig(frameMgr, KvcMgr().GetMgrHV2())) return FALSE;
  }
  KvcMgr().GetMgrHq()->SetLanguage(run_.langCode);
  // Clicks on quote fields reach the trade input only while the market data are connected.
  CTradeSymbolHelper::SetQuoteConnState([] {
    CMgrHq* hq = KvcMgr().GetMgrHq();
    return hq != nullptr ? hq->GetConnState() : 0;
  });
  if (frameMgr != nullptr && !frameMgr->StartTimerEvents()) return FALSE;
  return TRUE;
}

void CkvApp::KvcTerm(CFrameMgr* frameMgr) {
  CTickMeter meter(MainLog(), "KvcTerm");
  if (frameMgr != nullptr) frameMgr->StopTimerEvents();
  KvcMgr().Term();
}

int CkvApp::ExitInstance() {
  // A frame manager window still standing after a failed start is destroyed here, which runs its shut-down.
  if (frameMgr_ != nullptr && ::IsWindow(frameMgr_->GetSafeHwnd())) frameMgr_->DestroyWindow();
  RegConfigCU().SaveDword("Setting", "ProcessPriority", static_cast<DWORD>(GetProcessPriority()));
  RecentSymbolMgr().SaveList();
  CFontMgr2::ReleaseFonts();
  KvcMgr().CloseSplash();
  KvcMgr().RunExitInstaller();
  // A download or refresh worker its window let go may still be in the pool, the logs or the stores.
  const bool workersEnded = CRefresher::WaitForLetGoWorkers(kRefresherStopWaitMs);
  CThreadPool::Term();
  CConfig::DeleteTempFiles();
  KVLogFini();
  delete frameMgr_;
  frameMgr_ = nullptr;
  // What the run learnt of its user and its services goes with it: a later start in the same process (the
  // tests') begins as a new process does.
  ForgetRun();
  GetUserSettings() = CUserSettings();
  CKvcMgr::Renew();
  RestoreMachineTimeZone();
  int code = CWinApp::ExitInstance();
  // A thread that never ended may still use what static destructors would free: end here, without them.
  if (CKvcMgr::ServiceThreadLeftRunning() || !workersEnded) std::_Exit(code);
  return code;
}

void CkvApp::ForgetRun() {
  CConfig::Reset();
  // The string tables and the version module's texts: a later start reads its language from them before it
  // loads its own.
  kvRCFileFini();
  kvRCFileSetVersionStrings(nullptr);
  g_module = ModuleFacts();
  CFrameMgr::SetEditionCode(g_module.editionCode);
  CRegConfig::SetProgramKey("", "", "");
  // The cookies and the pages' trust refer to the macros: they go first.
  CKVHtmlCtrl::SetCookieSource(nullptr);
  SetHtmlViewServices({});
  CHtmlTrustGate::Install(nullptr, std::string());
  run_.webCookies.reset();
  // The breadth samples and their latest date belong to the run's market.
  CAdvSampleCaches::Get().Reset();
  run_ = RunFacts();
}

BOOL CkvApp::OnIdle(LONG count) { return CWinApp::OnIdle(count); }

std::string CkvApp::GetEditionText() const {
  if (run_.langCode == "TW") return LoadString(IDS_EDITION_TW);
  if (run_.langCode == "CN") return LoadString(IDS_EDITION_CN);
  return std::string();
}

std::string CkvApp::GetVersionText() const {
  return FormatResource(LoadString(IDS_VERSION_FORMAT), {GetEditionText()});
}

bool IsTradeEdition() { return !theApp.GetVersion().tradeService.empty(); }
const std::string& CkvApp::GetEditionCode() const { return ::GetEditionCode(); }
bool CkvApp::IsTradeEdition() const { return ::IsTradeEdition(); }
