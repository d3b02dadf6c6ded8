#include "frame/MainFrame.h"

#include "frame/BookmarkBarIds.h"

#include "frame/MatchReportBar.h"
#include "pages/model/MatchReportBarData.h"
#include "pages/model/NewsBarModeData.h"

#include "ext/ui/KVHtmlCtrl.h"

#include "frame/FrameMgrCommandIds.h"
#include "frame/TradeGroupWindow.h"
#include "frame/TradeWorkspaceIds.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <vector>

#include "config/BaseXMLInfo.h"
#include "config/Config.h"
#include "config/FolderWatch.h"
#include "controls/KVSymbolEditToolBar.h"
#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "controls/NUXSymbolComboBox.h"
#include "controls/SymbolSearchRun.h"
#include "ext/base/ErrorSlot.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "frame/AppExistDlg.h"
#include "frame/AcceleratorTables.h"
#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "data/SymbolUtil.h"
#include "frame/FrameAppearance.h"
#include "frame/FrameConstants.h"
#include "frame/FrameIdleUpdate.h"
#include "frame/FrameLayoutRules.h"
#include "frame/FrameServiceIds.h"
#include "frame/ZRHelpPanel.h"
#include "frame/FrameTitle.h"
#include "frame/KVTheme.h"
#include "frame/KVToolBar.h"
#include "frame/TradePaneManager.h"
#include "frame/TradeReportDlgFace.h"
#include "pages/panes/PaneConstants.h"
#include "pages/tools/ToolMgr.h"
#include "frame/MainFrameIds.h"
#include "frame/FrameAddressServices.h"
#include "frame/FrameLoginServices.h"
#include "frame/FrameManagerServices.h"
#include "frame/FrameMenuServices.h"
#include "frame/FramePageServices.h"
#include "frame/FrameSymbolServices.h"
#include "frame/FrameTradeServices.h"
#include "frame/MapMgr.h"
#include "frame/CommandIcons.h"
#include "frame/CommandWindowRules.h"
#include "frame/MenuBarRules.h"
#include "frame/TradeMenuButton.h"
#include "frame/UnknownCommands.h"
#include "frame/MenuPathRules.h"
#include "frame/ModuleMapLookup.h"
#include "frame/Monitor.h"
#include "frame/MonitorPlacement.h"
#include "frame/QuickBarRules.h"
#include "frame/SetWSDocDlg.h"
#include "frame/ToolBarCommands.h"
#include "frame/ToolBarCustomizeSheet.h"
#include "frame/ZRPaneManager.h"
#include "pages/modules/KBCmdToggleCrosshair.h"
#include "pages/modules/KeyBoardMap.h"
#include "pages/modules/ModuleConstants.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/core/Registry.h"
#include "platform/core/RegistryStore.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Sound.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/ToolBarPaint.h"
#include "platform/ui/Wait.h"
#include "pages/model/TradeReportModeData.h"
#include "pages/document/DocumentConstants.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/model/ModeData.h"
#include "pages/model/MultiPaneDataSet.h"
#include "pages/model/PageModelConstants.h"
#include "ext/symbols/ListID.h"
#include "pages/panes/PaneWnd.h"
#include "pages/model/PageData.h"
#include "pages/model/PaneData.h"
#include "pages/modules/ChildFrame.h"
#include "pages/panes/PaneMessages.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/ChildFrame.h"
#include "platform/ui/CommandRoute.h"
#include "util/MacInfoDlg.h"
#include "util/PageURL.h"
#include "util/RecentSymbolMgr.h"

namespace {

// The menu bar lies along the top edge of the frame; the bars below start under it.
constexpr int kMenuBarHeight = 26;
constexpr int kStatusBarMinHeight = 22;
constexpr UINT kMDIClientId = 59648;
constexpr DWORD kScreenshotSettleMs = 100;
// The quick bar: the symbol box group and the commands most used with it.
const std::vector<UINT> kQuickBarIds = {kSymbolBoxPlaceholder, 0, 6001, 6002, 6003, 6260, 0, kCmdReload,
                                        kCmdAccountWebEntry};
// Tool bar 6993: the symbol-list selector, which offers the groups, the user's lists and the trade accounts'
// holdings lists for the active page.
const std::vector<UINT> kListBarIds = {kSymbolGroupPlaceholder};
// The frame's own pop-up of the menu bar: workspaces, reload, bar customisation and the list bar, the display
// modes (which show the frame manager's hot keys), the frame manager's network settings and connect, and exit.
// The trade pop-ups (6258, 6270, 7007, 7008) are left out until something carries them out.
const std::vector<UINT> kFrameMenuIds = {kCmdFirstWorkspace, kCmdFirstWorkspace + 1, 0, kCmdReload, kCmdCustomizeBars,
                                         kToolBarToggles[0].command, 0, kCmdDisplayMode1, kCmdDisplayMode2, 0, 1912, 1940, 0, ID_APP_EXIT};
// Commands sent on unchanged to the frame manager's window.
bool IsFrameManagerCommand(UINT id) {
  // 1934: the program's help book; 1935: the identity list; 1937 and 11075: the identity manager; 6422 and
  // 11069: another account's login.
  return (id >= 1910 && id <= 1919) || id == 1923 || id == 1927 || id == 1933 || id == ID_CMD_HELP || id == 1935 ||
         id == 1937 || id == 1940 || id == 1941 || id == 11075 || id == ID_CMD_LOGIN_OTHER_ACCOUNT || id == ID_CMD_LOGIN_OTHER_FUTURES;
}
constexpr const char* kCustomBarSection = "CustomBar%d";
constexpr const char* kCustomBarData = "Data";
constexpr const char* kCustomBarTextOpt = "TextOpt";
// The login's user value that chooses the sales module map.
constexpr const char* kUserValueChangePwd = "ChangePwd";
// The configuration names no default page of its own: the bare page scheme stands for it when the last pages
// are kept.
constexpr const char* kDefaultPageLink = "page://";

// Slot classes of the eleven tool-bar slots.
std::unique_ptr<CKVToolBar> MakeSlotBar(int slot) {
  switch (slot) {
    case 7:
      return std::make_unique<CFullScreenToolBar>();
    case kQuickBarSlot:
      return std::make_unique<CQuipToolBar>();
    case 9:
      return std::make_unique<CMatchReportToolBar>();
    case 10:
      return std::make_unique<CHtmlToolBar>();
    default:
      return std::make_unique<CKVToolBar>();
  }
}

// A workspace became active: a web page there that handed over a menu shows it in the help panel again.
void ShowWorkspaceHelp(CMainFrame& frame) {
  CkvView* view = frame.GetActiveView();
  CWnd* content = view != nullptr ? view->GetContentWnd() : nullptr;
  if (content != nullptr && content->GetSafeHwnd() != nullptr) content->SendMessage(WM_SHOW_HELP_MENU, 0, 0);
}

}  // namespace

namespace {

// The frame's settings section follows the login services as they are when a value is loaded or saved.
CFrameSettings::SectionSource LoginSectionSource() {
  return {[] {
            const FrameLoginServices& login = GetFrameLoginServices();
            return login.settingsUserId ? login.settingsUserId() : std::string();
          },
          [] {
            const FrameLoginServices& login = GetFrameLoginServices();
            return login.settingsByAccount && login.settingsByAccount() ? TRUE : FALSE;
          }};
}

}  // namespace

CMainFrame::CMainFrame() : settings_(LoginSectionSource()) {}

CMainFrame::~CMainFrame() { *alive_ = false; }

std::string CMainFrame::LoadText(UINT id) const {
  const FrameMenuServices& menuServices = GetFrameMenuServices();
  return menuServices.loadString ? menuServices.loadString(id) : LoadString(id);
}

std::string CMainFrame::SectionKey() const { return StrFormat("%s\\%s", settingsKey_.c_str(), kFrameSettingSection); }

BOOL CMainFrame::LoadFrame(UINT /*resourceId*/, DWORD style) {
  // The frame's key follows its number and the trade-bar state; without it the frame still opens, with the
  // default layout and values, and keeps nothing.
  if (!settings_.Open(frameNumber_, tradeBarState_))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::LoadFrame() settings key of frame %d", frameNumber_);
  homePage_.SetSources({GetFrameMenuServices().moduleMap, nullptr, {}, [this](UINT id) { return LoadText(id); }, {}});
  CRect rect;
  placeKept_ = LoadWindowRect(&rect) != FALSE;
  if (!placeKept_) rect = DefaultRect();
  // The frame is created hidden; RestoreFrame shows it once its contents are in place. A creation that fails
  // destroys the window on the way: the object stays for the caller to delete.
  loading_ = true;
  const BOOL created = CreateEx(0, kMainFrameClass, title_, (style & ~WS_VISIBLE) | WS_CLIPCHILDREN, rect, nullptr, 0);
  loading_ = false;
  return created;
}

int CMainFrame::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) {
    kvShowMessageStr(nullptr, LoadText(IDS_FRAME_CREATE_FAILED), MB_OK);
    return -1;
  }
  // The trade reports' settings exist before any trade report view of this frame does.
  tradeReportModeData_ = std::make_unique<CTradeReportModeData>();
  matchReportBarData_ = std::make_unique<CMatchReportBarData>();
  // The built-in schemes every colour set copies from; without them every pane would draw in black.
  if (!CConfig::LoadColorSet(&colorSet_)) {
    _kvSetErrCode(kErrFrameCreate, 0, 0);
    return -1;
  }
  // One instance of every drawing tool, before any chart of this frame hands its mouse to the manager.
  CToolMgr* tools = GetToolMgr();
  if (tools == nullptr || !tools->CreateTools(this)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::OnCreate the drawing tools were not created");
    _kvSetErrCode(kErrFrameCreate, 0, 0);
    return -1;
  }
  if (!CreateInspector()) {
    _kvSetErrCode(kErrFrameCreate, 0, 0);
    return -1;
  }
  if (!SetupCommandBars()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::SetupCommandBars() fail!");
    kvShowErrMessage(nullptr);
    return -1;
  }
  // The HTML bars after the command bars, whose docking manager holds the bottom one.
  if (!CreateHtmlBars()) {
    _kvSetErrCode(kErrFrameCreate, 0, 0);
    return -1;
  }
  // After the other bars; a frame without it still opens, its charts without alert marks.
  CreateAlertInspector();
  // The child frames of the workspaces live in the client area below the bars.
  mdiClient_ = std::make_unique<CMDIClientWnd>();
  if (!mdiClient_->Create(CRect(0, 0, 0, 0), this, kMDIClientId)) {
    mdiClient_.reset();
    return -1;
  }
  colorSet_.LoadScheme(values_.colorSet);
  LoadCommonPages();
  recentFiles_.SetMaxCount(kFrameRecentFiles);
  if (settings_.IsOpen()) recentFiles_.Load(settings_.GetRegConfig(), settings_.GetFrameSection());
  SetTimer(kFrameIdleTimer, kFrameIdleMs);
  // The login-service and data notices (login state, menus, colours, lists) reach the frame through the stock
  // manager's relay.
  if (g_pStockMgr != nullptr) g_pStockMgr->AddNotifyWnd(GetSafeHwnd());
  return 0;
}

BOOL CMainFrame::LoadAccelerators() {
  const int keyboardType = g_pSysParam != nullptr ? g_pSysParam->GetKeyBoardType() : 0;
  if (keyMap_ == nullptr) keyMap_ = std::make_shared<CKeyBoardMap>();
  keyMap_->LoadKeyMap(kKeyMapKindFrame, keyboardType);
  return accelerators_.Load(this, keyboardType);
}

BOOL CMainFrame::SetupCommandBars() {
  // A failed load is logged by the accelerators and does not stop the frame.
  LoadAccelerators();
  statusBar_ = std::make_unique<CKVStatusBar>();
  StatusBarSources sources;
  sources.loadString = [this](UINT id) { return LoadText(id); };
  sources.now = GetFrameLoginServices().now;
  sources.loginInfo = GetFrameLoginServices().loginInfo;
  sources.orderReturnAccountType = GetFrameLoginServices().orderReturnAccountType;
  sources.tradeButtonClicked = [this](UINT pane) {
    if (GetFrameTradeServices().tradeButtonClicked) GetFrameTradeServices().tradeButtonClicked(this, pane);
  };
  sources.actReportStyle = GetFrameTradeServices().actReportStyle;
  sources.floatingReport = [this]() -> CWnd* { return tradeReportFloats_ ? tradeReportDlg_.get() : nullptr; };
  sources.placeFloatingReport = [this](BOOL showing) {
    if (!tradeReportDlg_) return;
    if (showing)
      tradeReportDlg_->Place(TradeReportLayout());
    else
      tradeReportDlg_->RememberSize(TradeReportLayout());
  };
  sources.tradeEdition = GetFrameTradeServices().tradeEdition;
  sources.tradeMsgConnections = GetFrameTradeServices().tradeMsgConnections;
  statusBar_->SetSources(std::move(sources));
  if (!statusBar_->Create(this, kStatusBarWorkspaceCount, WS_CHILD | WS_VISIBLE, kStatusBarId)) return FALSE;
  // The trade-message connections indicator shows the connections open when the frame is made.
  std::string tradeConnText;
  statusBar_->RefreshTradeConnState(tradeConnText, tradeMsgState_);
  statusBar_->SetMinHeight(kStatusBarMinHeight);
  statusBar_->SetReminder(kReminderFramePeriod);
  statusBar_->SetReminderText(IDS_REMINDER_TEXT);
  // The indicators show their state in their tips until a login state arrives.
  SetIndicatorPane(kPaneLogin, LoadText(IDS_LOGIN_OFF));
  SetIndicatorPane(kPaneData, LoadText(IDS_DATA_DISCONNECTED));
  statusBar_->ShowWindow(statusBarShown_ ? SW_SHOW : SW_HIDE);
  // The indicators' tips are the frame's (the texts and the server time it knows), at most 80 characters.
  statusBar_->SetTipTextHandler([this](UINT id) { return GetIndicatorTip(id); }, kTipMaxChars);

  cmdMgrs_[kRegMainMenu].SetRange(kMainMenuFirstId, kMainMenuLastId);
  cmdMgrs_[kRegFavorite].SetRange(kFavoriteFirstId, kFavoriteLastId);
  cmdMgrs_[kRegSymbolMenu].SetRange(kSymbolMenuFirstId, kSymbolMenuLastId);
  cmdMgrs_[kRegTradeAccount].SetRange(kTradeAccountFirstId, kTradeAccountLastId);
  cmdMgrs_[kRegAppMenu].SetRange(kAppMenuFirstId, kAppMenuLastId);
  if (!BuildMenuBar()) return FALSE;
  WatchFavouriteFolder();
  // The docking panes: the help pane, docked at the left edge and hidden until asked for.
  paneManager_ = std::make_unique<CZRPaneManager>();
  if (!paneManager_->Create(this, IDC_ZR_PANE_MANAGER)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::SetupCommandBars() docking panes fail");
    paneManager_.reset();
    return FALSE;
  }
  paneManager_->SetInitialState();
  paneManager_->SetRecalcHandler([this] { RecalcLayout(); });
  paneManager_->SetStringLoader([this](UINT id) { return LoadText(id); });
  paneManager_->InstallHelpPane(this, IDS_ZR_HELP_PANE_TITLE);
  // The panel of the pane, when the program has one.
  paneManager_->InstallHelpPanel(this);
  paneManager_->EnableDocking(CBRS_ALIGN_ANY);
  // The trade panes, once the trade library runs (it starts before the first frame).
  if (DealMgr() != nullptr && !CreateTradePanes())
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::SetupCommandBars() trade panes fail");
  LoadCustomBars();
  if (!CreateToolBars()) return FALSE;
  if (!CreateBookmarkBar()) KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::SetupCommandBars() no bookmark bar");
  // The layout store keeps bar ids, never bars: the custom bars are made again when the user changes them.
  barState_.SetToolBarSource([this] { return AllToolBars(); });
  barState_.SetMenuBar(menuBar_.get());
  barState_.SetPaneManager(paneManager_.get());
  barState_.SetStringLoader([this](UINT id) { return LoadText(id); });
  ApplySymbolSettings();
  return TRUE;
}

BOOL CMainFrame::BuildMenuBar() {
  menuBarMenu_.DestroyMenu();
  // The favourites go with the menus they were put in.
  InvalidateFavouritesMenu();
  favouritesMenu_ = nullptr;
  if (!menuBarMenu_.CreateMenu()) return FALSE;
  auto own = std::make_unique<CMenu>();
  own->CreatePopupMenu();
  for (UINT id : kFrameMenuIds) {
    if (id == 0) {
      own->AppendMenu(MF_SEPARATOR);
      continue;
    }
    // A command string holds the prompt, then the menu text after a line break.
    std::string text = LoadText(id);
    const size_t newline = text.find('\n');
    if (newline != std::string::npos) text = text.substr(newline + 1);
    own->AppendMenu(MF_STRING, id, text.empty() ? StrFormat("%u", id) : text);
  }
  menuBarMenu_.AppendPopup(std::move(own), LoadText(IDS_APP_TITLE_TEXT));
  // The application menu's place, filled (or removed) by BuildAppMenu.
  auto appMenu = std::make_unique<CMenu>();
  appMenu->CreatePopupMenu();
  menuBarMenu_.AppendPopup(std::move(appMenu), LoadText(IDS_APP_MENU_CAPTION), MF_STRING, kAppMenuPlaceholder);

  const FrameMenuServices& menuServices = GetFrameMenuServices();
  const std::vector<const CBaseXMLInfo*> entries =
      menuServices.mainMenus ? menuServices.mainMenus() : std::vector<const CBaseXMLInfo*>();
  configMenus_.Destroy();
  cmdMgrs_[kRegMainMenu].RemoveAll();
  // Without a menu configuration the frame still has its own menu; the configured pop-ups are left out.
  if (!entries.empty()) {
    const MenuBuildContext context = menuServices.menuContext ? menuServices.menuContext() : MenuBuildContext();
    if (!configMenus_.BuildConfigMenus(&entries, cmdMgrs_[kRegMainMenu], context)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::BuildConfigMenus() fail!");
    }
  }
  const int popups = std::min<int>(static_cast<int>(entries.size()), kMenuBarPopupCount);
  for (int i = 0; i < popups; ++i) {
    auto placeholder = std::make_unique<CMenu>();
    placeholder->CreatePopupMenu();
    menuBarMenu_.AppendPopup(std::move(placeholder), CConfigMenuBuilder::EscapeCaption(entries[i]->GetText()),
                             MF_STRING, kMenuBarPopupFirstId + static_cast<UINT>(i));
  }
  configMenus_.AttachToMenuBar(menuBarMenu_);
  MarkRecentFilePlaceholders(menuBarMenu_);
  // The service menu's place, filled (or removed) by BuildServiceMenu.
  auto serviceMenu = std::make_unique<CMenu>();
  serviceMenu->CreatePopupMenu();
  menuBarMenu_.AppendPopup(std::move(serviceMenu), LoadText(IDS_SERVICE_MODE_MENU), MF_STRING, kServiceMenuControl);
  BuildAppMenu();
  BuildServiceMenu();
  SetUpTradeMenus();
  // The pop-ups the rules hid belonged to the menu just destroyed.
  menuState_.Reset();
  ApplyMenuVisibilityRules(menuBarMenu_);

  if (!menuBar_) {
    // The menus of every frame show in the program's menu font.
    CKVTheme::Install(LoadText(IDS_DEFAULT_TEXT_FACE));
    menuBar_ = std::make_unique<CMenuBar>();
    menuBar_->SetUpdateHandler([this](CCmdUI& cmdUI) { UpdateCommand(cmdUI); });
    menuBar_->SetPopupInitHandler([this](CMenu& popup, UINT controlId) { OnInitCommandsPopup(popup, controlId); });
    // An item shows its command's picture; a configured item that runs a command shows that command's.
    menuBar_->SetIconNameSource([this](UINT id) {
      std::string link;
      UINT command = 0;
      if (cmdMgrs_[kRegMainMenu].IsInRange(id) && cmdMgrs_[kRegMainMenu].GetLink(id, link) &&
          CommandOfLink(link, &command))
        id = command;
      return GetCommandIconName(id);
    });
  }
  if (!menuBar_->Attach(this, &menuBarMenu_)) return FALSE;
  CreateMenuBarControls();
  return TRUE;
}

BOOL CMainFrame::RebuildConfigMenus() {
  if (GetSafeHwnd() == nullptr) return FALSE;
  return BuildMenuBar();
}

BOOL CMainFrame::CreateToolBars() {
  const FrameSymbolServices& symbolServices = GetFrameSymbolServices();
  const FrameLoginServices& loginServices = GetFrameLoginServices();
  ToolBarLoadContext context;
  context.loadString = [this](UINT id) { return LoadText(id); };
  context.symbolSources = symbolServices.symbolSources;
  if (!context.symbolSources.recentSymbols)
    context.symbolSources.recentSymbols = [] { return RecentSymbolMgr().GetSymbols(); };
  context.notifyOwner = this;
  context.symbolListMgr = symbolServices.symbolListMgr;
  context.orderReturnAccountType = loginServices.orderReturnAccountType;
  for (int slot = 0; slot < kToolBarSlotCount; ++slot) {
    // The custom bars exist only when they have buttons.
    if ((slot == 3 || slot == 4) && customIds_[static_cast<size_t>(slot - 3)].empty()) continue;
    auto bar = MakeSlotBar(slot);
    if (!bar->CreateToolBar(this, kToolBarSlotIds[slot], WS_CHILD)) return FALSE;
    bar->SetTipTextHandler([this](UINT id) { return GetCommandTip(id); });
    bar->SetContextMenuHandler([this](CPoint screen) { ShowBarsContextMenu(screen); });
    if (slot == kQuickBarSlot) {
      bar->LoadButtons(kQuickBarIds, context);
      bar->SetUpdateHandler([this](CCmdUI& cmdUI) { UpdateCommand(cmdUI); });
      bar->ShowWindow(SW_SHOW);
    } else if (slot == kListSelectorBarSlot) {
      // Shown as the bar layout says (hidden in the default layout; 6211 shows it).
      bar->LoadButtons(kListBarIds, context);
      bar->SetUpdateHandler([this](CCmdUI& cmdUI) { UpdateCommand(cmdUI); });
    } else if (slot == 3 || slot == 4) {
      const size_t custom = static_cast<size_t>(slot - 3);
      bar->LoadButtons(customIds_[custom], context, customTextOptions_[custom] == 2);
      bar->SetUpdateHandler([this](CCmdUI& cmdUI) { UpdateCommand(cmdUI); });
      bar->ShowWindow(SW_SHOW);
    }
    SetUpSplitButtons(*bar);
    toolBars_[static_cast<size_t>(slot)] = std::move(bar);
  }
  SetAccountWebEntryButton();
  if (CNUXSymbolComboBox* box = GetSymbolBox()) {
    box->SetMoreRequestedHandler([this] { symbolInput_.SetSearchRequested(TRUE); });
    box->SetTypedPagesSource([this] { return typedPages_; });
    const std::string more = LoadText(IDS_MORE_RESULTS);
    if (!more.empty()) box->SetMoreText(more);
  }
  return TRUE;
}

void CMainFrame::ApplySymbolSettings() {
  SymbolInputSettings& settings = symbolInput_.Settings();
  if (g_pSysParam != nullptr) {
    settings.keyBoardType = g_pSysParam->GetKeyBoardType();
    settings.invalidIdType = g_pSysParam->GetInvalidIDType();
    settings.remRecentSymbol = g_pSysParam->GetRemRecentSymbol();
    g_pSysParam->GetUserDefExchOrder(settings.userDefExchOrder);
    settings.customPage0 = g_pSysParam->GetCustomPage0();
    settings.customPage1 = g_pSysParam->GetCustomPage1();
  }
  if (CNUXSymbolComboBox* box = GetSymbolBox()) box->SetPopupWhileTyping(settings.remRecentSymbol);
}

CKVToolBar* CMainFrame::GetToolBar(int slot) const {
  if (slot < 0 || slot >= kToolBarSlotCount) return nullptr;
  return toolBars_[static_cast<size_t>(slot)].get();
}

CNUXSymbolComboBox* CMainFrame::GetSymbolBox() const {
  for (const auto& bar : toolBars_) {
    if (bar && bar->GetSymbolBox() != nullptr) return bar->GetSymbolBox();
  }
  return nullptr;
}

void CMainFrame::RestoreFrame(int /*mode*/, CWnd* param) {
  // Without both page workspaces the frame is not usable: it stays hidden.
  for (int key = 0; key < kPageWorkspaceCount; ++key) {
    if (!CreateWorkspace(key)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::RestoreFrame() workspace %d cannot be created", key);
      return;
    }
  }
  // The bar layout the frame's key keeps (the old generation's key moved in first), else the default one.
  if (!barState_.LoadBarState(settings_)) barState_.ApplyDefaultBarLayout();
  // Loading the bars renews the keyboard accelerators with them.
  LoadAccelerators();
  settings_.LoadSettings(values_);
  LoadPackageFolders();
  if (tradeReportModeData_ != nullptr) tradeReportModeData_->LoadSettings(&settings_.GetRegConfig());
  LoadMatchReportBarData();
  CreateMatchReportBar();
  LoadNewsBarModeData();
  ReloadDockNewsBar();
  ApplyBarSettings(0);
  PostTradeReportRelayout();
  SwitchWorkspace(0, FALSE, FALSE);
  LoadBookmarkBar();
  // Once start-up is done a new frame shows workspace 0's start page instead of the empty module.
  const FrameLoginServices& loginServices = GetFrameLoginServices();
  if (loginServices.appInitDone && loginServices.appInitDone()) OpenWorkspaceStartPage(TRUE);
  const auto* from = dynamic_cast<const CMainFrame*>(param);
  if (from == this) from = nullptr;
  if (from != nullptr) TakeRunningState(*from);
  ShowWindow(PlaceBeforeShowing(from) ? SW_SHOWMAXIMIZED : SW_SHOW);
  RecalcLayout();
  OnUpdateFrameTitle();
}

BOOL CMainFrame::CreateWorkspace(int key) {
  if (key < 0 || !mdiClient_) return FALSE;
  // The page workspaces and the trade workspace have documents; the trade one shows in the trade view class.
  if (key >= kPageWorkspaceCount && GetTabKind(key) != kWorkspaceKindTrade) return FALSE;
  const std::string link = CPageURL::Format(kSchemeModule, kEmptyModuleTarget, std::string());
  return pageTemplate_.OpenInWorkspaceHidden(link, key, kOpenNoRecent) != nullptr ? TRUE : FALSE;
}

int CMainFrame::GetWorkspaceCount() const { return static_cast<int>(workspaceChildren_.size()); }

CChildFrame* CMainFrame::GetWorkspaceWindow(int key) const {
  if (key < 0) return nullptr;
  for (CChildFrame* child : workspaceChildren_) {
    if (child->GetWorkspace() == key) return child;
  }
  return nullptr;
}

void CMainFrame::AddWorkspaceChild(CChildFrame* child) {
  if (child == nullptr ||
      std::find(workspaceChildren_.begin(), workspaceChildren_.end(), child) != workspaceChildren_.end())
    return;
  // At most one child per key: a newer frame of a key takes its place.
  RemoveWorkspaceChild(child->GetWorkspace());
  workspaceChildren_.push_back(child);
}

void CMainFrame::RemoveWorkspaceChild(int key) {
  std::erase_if(workspaceChildren_, [key](CChildFrame* child) { return child->GetWorkspace() == key; });
}

void CMainFrame::RemoveChild(CChildFrame* child) { std::erase(workspaceChildren_, child); }

CkvDoc* CMainFrame::GetActiveDocument() const {
  CChildFrame* child = GetWorkspaceWindow(curWorkspace_);
  return child != nullptr ? child->GetDocument() : nullptr;
}

CkvView* CMainFrame::GetActiveView() const {
  CChildFrame* child = GetWorkspaceWindow(curWorkspace_);
  return child != nullptr ? child->GetActiveView() : nullptr;
}

void CMainFrame::ReloadActiveView() {
  CkvView* view = GetActiveView();
  if (view == nullptr) return;
  // Reading the page again puts a new page window (and maybe a new view) in place of the old one: everything
  // is looked up again after it.
  if (auto* page = dynamic_cast<CPageViewWnd*>(view->GetContentWnd())) {
    page->ReloadPage();
    view = GetActiveView();
    if (view == nullptr) return;
  }
  CWnd* content = view->GetContentWnd();
  // The Hong Kong module view reloads its own children; every other view's windows each reload their data.
  if (content != nullptr && content->GetSafeHwnd() != nullptr && content->IsKindOf(kHKModuleViewClass)) {
    content->SendMessage(WM_PANE_RELOAD, 0, 0);
    return;
  }
  if (CChildFrame* child = GetWorkspaceWindow(curWorkspace_))
    SendMessageToDescendants(child->GetSafeHwnd(), WM_PANE_RELOAD, 0, 0);
}

CPaneWnd* CMainFrame::GetActivePagePane() const {
  CkvView* view = GetActiveView();
  auto* page = view != nullptr ? dynamic_cast<CPageViewWnd*>(view->GetContentWnd()) : nullptr;
  return page != nullptr ? page->GetActivePane() : nullptr;
}

CWnd* CMainFrame::FindDocumentContent(const CkvDoc& document) const {
  for (CChildFrame* child : workspaceChildren_) {
    if (child->GetDocument() != &document) continue;
    CkvView* view = child->GetActiveView();
    return view != nullptr ? view->GetContentWnd() : nullptr;
  }
  return nullptr;
}

BOOL CMainFrame::SwitchWorkspace(int key, BOOL redraw, BOOL /*freeze*/) {
  if (key < 0) return FALSE;
  CChildFrame* target = GetWorkspaceWindow(key);
  if (target == nullptr) return FALSE;
  if (key == curWorkspace_) return TRUE;
  // A figure half placed on the page left behind is given up; the tool itself comes back after the switch.
  CToolMgr* tools = GetToolMgr();
  const int toolBefore = tools != nullptr ? tools->GetCurToolType() : kToolTypeNone;
  if (CPaneWnd* pane = GetActivePagePane(); pane != nullptr && tools != nullptr && pane->GetToolPane() != nullptr)
    tools->OnCancelMode(pane->GetToolPane());
  const int oldKind = GetTabKind(curWorkspace_);
  ApplyWorkspaceLayout(key, FALSE);
  // The activation tells the frame losing it and the one gaining it; the latter makes its key current.
  target->ActivateFrame(SW_SHOWMAXIMIZED);
  curWorkspace_ = key;
  if (statusBar_) statusBar_->SelectTabByKey(key);
  ShowWorkspaceHelp(*this);
  ApplyWorkspaceColorSet(key);
  const int newKind = GetTabKind(key);
  if (newKind != oldKind)
    SendToDescendants(newKind == kWorkspaceKindOrderReturn ? WM_PANE_COLORS_CHANGED_ALT : WM_PANE_COLORS_CHANGED, 0, 0);
  // The trade workspace shows no bookmark bar; leaving it brings the bar back as the frame keeps it.
  if (newKind != oldKind && (newKind == kWorkspaceKindTrade || oldKind == kWorkspaceKindTrade)) LoadBookmarkBar();
  BroadcastKChartRefresh(TRUE);
  RecalcLayout();
  if (redraw) Invalidate();
  target->UpdateTitle(FALSE);
  OnUpdateFrameTitle();
  ApplyToolState(toolBefore);
  return TRUE;
}

void CMainFrame::ActivateWorkspace(int key, BOOL redraw, BOOL freeze) {
  if (key == curWorkspace_) return;
  // The trade workspace's switch takes the trade tab over: its document is made the first time and its group
  // shown; leaving it tells the trade bar and hides the group bar.
  if (SwitchToTradeWorkspace(key, redraw, freeze)) return;
  if (GetWorkspaceWindow(key) == nullptr) return;
  prevWorkspace_ = curWorkspace_;
  if (!SwitchWorkspace(key, redraw, freeze)) return;
  // A page workspace still on its empty module opens its start page when it is first shown.
  const FrameLoginServices& loginServices = GetFrameLoginServices();
  if ((key == 0 || key == 1) && loginServices.appInitDone && loginServices.appInitDone()) OpenWorkspaceStartPage(TRUE);
}

void CMainFrame::ApplyWorkspaceColorSet(int key) {
  const WorkspaceColorScheme scheme = ColorSchemeForWorkspace(GetTabKind(key), values_);
  colorSet_.LoadScheme(scheme.scheme);
}

BOOL CMainFrame::OpenWorkspacePage(int key, BOOL useRemembered) {
  if (key != 0 && key != 1) return FALSE;
  SwitchWorkspace(key, FALSE, FALSE);
  if (useRemembered) {
    std::string remembered;
    if (auto it = rememberedPages_.find(key); it != rememberedPages_.end()) {
      remembered = std::move(it->second);
      rememberedPages_.erase(it);
    }
    const size_t semicolon = remembered.find(';');
    std::string link = semicolon == std::string::npos ? std::string() : remembered.substr(semicolon + 1);
    if (link.empty()) link = GetWorkspaceHomeAddress(key);
    if (!link.empty() && OpenPageDocument(link, kOpenPageNoMessage)) return TRUE;
  }
  return OpenPageDocument(kDefaultPageLink, 0) ? TRUE : FALSE;
}

BOOL CMainFrame::OpenWorkspaceStartPage(BOOL useRemembered) {
  CkvDoc* document = GetActiveDocument();
  if (document == nullptr || !document->IsNullModule()) return FALSE;
  const BOOL opened =
      curWorkspace_ == 0 || curWorkspace_ == 1 ? OpenWorkspacePage(curWorkspace_, useRemembered) : FALSE;
  BroadcastActiveListID();
  return opened;
}

int CMainFrame::GetFrameWidth() const {
  if (GetSafeHwnd() == nullptr) return 0;
  CRect rect;
  GetWindowRect(&rect);
  return rect.Width();
}

CkvDoc* CMainFrame::GetWorkspaceDocument(int key) const {
  CChildFrame* child = GetWorkspaceWindow(key);
  return child != nullptr ? child->GetDocument() : nullptr;
}

BOOL CMainFrame::CreateWorkspaceFrame(int key, std::unique_ptr<CkvDoc> document) {
  if (!mdiClient_ || GetWorkspaceWindow(key) != nullptr) return FALSE;
  auto child = std::make_unique<CChildFrame>();
  if (!child->Create(this, key, std::move(document), mdiClient_.get())) return FALSE;
  childFrames_.push_back(std::move(child));
  return TRUE;
}

void CMainFrame::DestroyWorkspaceFrame(int key) {
  CChildFrame* child = GetWorkspaceWindow(key);
  if (child == nullptr) return;
  child->DestroyWindow();
  std::erase_if(childFrames_, [child](const auto& owned) { return owned.get() == child; });
}

void CMainFrame::InitialUpdateFrame(CkvDoc* document, BOOL visible) {
  for (CChildFrame* child : workspaceChildren_) {
    if (child->GetDocument() != document) continue;
    child->InitialUpdateFrame();
    if (visible) {
      // A workspace's first document makes it current too: its bar layout comes with it.
      ApplyWorkspaceLayout(child->GetWorkspace(), FALSE);
      child->ActivateFrame(SW_SHOWMAXIMIZED);
      curWorkspace_ = child->GetWorkspace();
      if (statusBar_) statusBar_->SelectTabByKey(curWorkspace_);
    }
    RefreshTabCaption(child);
    OnUpdateFrameTitle();
    return;
  }
}

void CMainFrame::UpdateFrameTitles(CkvDoc* document) {
  for (CChildFrame* child : workspaceChildren_) {
    if (child->GetDocument() != document) continue;
    child->UpdateTitle(FALSE);
    RefreshTabCaption(child);
  }
  OnUpdateFrameTitle();
}

void CMainFrame::RefreshTabCaption(CChildFrame* child) {
  // A page workspace's tab carries its document's title; a workspace still on its empty module keeps the
  // tab's own caption.
  if (!statusBar_ || child == nullptr) return;
  const int key = child->GetWorkspace();
  CkvDoc* document = child->GetDocument();
  if (statusBar_->GetTabKind(key) != kWorkspaceKindPage || document == nullptr || document->IsNullModule()) return;
  const std::string title = document->GetTitle();
  if (title.empty()) return;
  statusBar_->SetTabCaption(statusBar_->GetTabCtrl().FindKey(key), title);
}

void CMainFrame::ShowError(UINT id, const std::string& text) {
  kvShowMessageStr(GetSafeHwnd(), FormatResource(LoadText(id), {text}), MB_OK | MB_ICONERROR);
}

BOOL CMainFrame::LookupTabMemory(const std::string& key, int* tab) const {
  auto it = tabMemory_.find(key);
  if (it == tabMemory_.end()) return FALSE;
  if (tab != nullptr) *tab = it->second;
  return TRUE;
}

std::string CMainFrame::GetWorkspaceHomeAddress(int key) const {
  std::string caption;
  return GetWorkspaceHomePage(key, caption);
}

CkvDoc* CMainFrame::OpenPageURL(const std::string& address) {
  return OpenPageURL(address, 0) ? GetActiveDocument() : nullptr;
}

std::string CMainFrame::GetPortalContentAddress() const {
  const FrameAddressServices& addressServices = GetFrameAddressServices();
  return addressServices.portalAddress ? addressServices.portalAddress() : std::string();
}

void CMainFrame::OpenSymbolEntry(const std::string& text, BOOL focus, BOOL /*floating*/, int /*searchMode*/) {
  CNUXSymbolComboBox* box = GetSymbolBox();
  if (box == nullptr) return;
  box->SetEditText(text);
  if (focus) box->SetFocus();
}

void CMainFrame::OnViewResized() { PostMessage(WM_MAINFRAME_RELAYOUT, 0, 0); }

BOOL CMainFrame::IsInActiveWorkspace(const CWnd* wnd) const {
  // The window's child frame is the ancestor that is one of the workspace children.
  for (const CWnd* up = wnd; up != nullptr; up = up->GetParent()) {
    for (CChildFrame* child : workspaceChildren_) {
      if (child == up) return child->GetWorkspace() == curWorkspace_ ? TRUE : FALSE;
    }
  }
  return FALSE;
}

void CMainFrame::RecalcLayout() {
  if (GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  int top = client.top + (menuBar_ && menuBar_->IsVisible() ? kMenuBarHeight : 0);
  int bottom = client.bottom;
  if (statusBar_ && statusBarShown_) {
    const int height = statusBar_->GetBarHeight();
    bottom -= height;
    statusBar_->MoveWindow(client.left, bottom, client.Width(), height);
  }
  // The tool bars go where the layout docks them, outermost first: rows under the menu bar, rows above the
  // status bar, columns at the left and right edges. A bar the layout does not know yet (the frame is still
  // being built) takes a row at the top.
  std::vector<CToolBar*> topBars;
  for (UINT id : barState_.GetBarsAt(kBarPositionTop)) {
    if (CToolBar* bar = BarWithId(id)) topBars.push_back(bar);
  }
  for (CToolBar* bar : AllToolBars()) {
    if (bar->GetSafeHwnd() != nullptr && barState_.GetBarPosition(static_cast<UINT>(bar->GetDlgCtrlID())) < 0)
      topBars.push_back(bar);
  }
  // The bookmark bar keeps its own visibility ("BMBar"), not the bar layout's: it takes the row under them.
  if (bookmarkBar_ && bookmarkBar_->GetSafeHwnd() != nullptr) topBars.push_back(bookmarkBar_.get());
  for (CToolBar* bar : topBars) {
    if (!bar->IsWindowVisible()) continue;
    const int height = bar->GetBarHeight();
    bar->MoveWindow(client.left, top, client.Width(), height);
    top += height;
  }
  for (UINT id : barState_.GetBarsAt(kBarPositionBottom)) {
    CToolBar* bar = BarWithId(id);
    if (bar == nullptr || !bar->IsWindowVisible()) continue;
    const int height = bar->GetBarHeight();
    bottom -= height;
    bar->MoveWindow(client.left, bottom, client.Width(), height);
  }
  bottom = std::max(top, bottom);
  // The kit's bars have no upright form: a side bar takes a column as wide as its row would be high.
  int left = client.left;
  int right = client.right;
  for (UINT id : barState_.GetBarsAt(kBarPositionLeft)) {
    CToolBar* bar = BarWithId(id);
    if (bar == nullptr || !bar->IsWindowVisible()) continue;
    const int width = bar->GetBarHeight();
    bar->MoveWindow(left, top, width, bottom - top);
    left += width;
  }
  for (UINT id : barState_.GetBarsAt(kBarPositionRight)) {
    CToolBar* bar = BarWithId(id);
    if (bar == nullptr || !bar->IsWindowVisible()) continue;
    const int width = bar->GetBarHeight();
    right -= width;
    bar->MoveWindow(right, top, width, bottom - top);
  }
  CRect rest(left, top, std::max(left, right), bottom);
  if (tradePanes_) rest = tradePanes_->Layout(rest);
  if (paneManager_) rest = paneManager_->Layout(rest);
  if (mdiClient_) mdiClient_->MoveWindow(rest);
}

CToolBar* CMainFrame::BarWithId(UINT id) const {
  for (CToolBar* bar : AllToolBars()) {
    if (bar->GetSafeHwnd() != nullptr && static_cast<UINT>(bar->GetDlgCtrlID()) == id) return bar;
  }
  return nullptr;
}

std::vector<CToolBar*> CMainFrame::AllToolBars() const {
  std::vector<CToolBar*> bars;
  for (const auto& bar : toolBars_) {
    if (bar) bars.push_back(bar.get());
  }
  // The group-view bar is laid out and stored with the tool bars.
  if (groupViewBar_) bars.push_back(groupViewBar_.get());
  return bars;
}

void CMainFrame::OnPaint(CDC& dc) {
  CWnd::OnPaint(dc);
  if (painted_) return;
  painted_ = true;
  const FrameManagerServices& frameMgrServices = GetFrameManagerServices();
  if (frameMgrServices.firstPainted) frameMgrServices.firstPainted(this);
}

BOOL CMainFrame::WriteScreenshot(const std::string& path) {
  if (GetSafeHwnd() == nullptr || !IsWindowVisible()) return FALSE;
  RecalcLayout();
  // Let the bars and the view lay themselves out and paint before the picture is taken. The messages pumped
  // meanwhile may close and delete this frame (the program ending): then there is nothing left to picture.
  const std::shared_ptr<bool> alive = alive_;
  PumpMessagesUntil([&alive] { return !*alive; }, kScreenshotSettleMs);
  if (!*alive) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::WriteScreenshot() the frame closed before %s", path.c_str());
    return FALSE;
  }
  if (!RenderToPng(this, path)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::WriteScreenshot() cannot write %s", path.c_str());
    return FALSE;
  }
  return TRUE;
}

void CMainFrame::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  RecalcLayout();
}

BOOL CMainFrame::IsServiceConnected() const {
  const FrameLoginServices& loginServices = GetFrameLoginServices();
  return loginServices.isServiceConnected && loginServices.isServiceConnected() ? TRUE : FALSE;
}

BOOL CMainFrame::IsCommandAllowed(UINT id) const {
  if (id == 1940 || id == 1912) return TRUE;
  return IsServiceConnected() || IsAlwaysAvailableCommand(id) ? TRUE : FALSE;
}

void CMainFrame::UpdateCommand(CCmdUI& cmdUI) const {
  if (cmdUI.m_nID >= kCmdRecentFileFirst && cmdUI.m_nID <= kCmdRecentFileLast) {
    UpdateRecentFileCommand(cmdUI);
    return;
  }
  if (IsTradeMenuCommand(cmdUI.m_nID)) {
    cmdUI.Enable(TRUE);
    return;
  }
  if (IsServiceConnected()) {
    cmdUI.Enable(TRUE);
    // As commands run, an item the frame does not rule is ruled by the page window of the active view.
    if (!UpdateFrameCommand(cmdUI)) {
      CkvView* view = GetActiveView();
      if (auto* content = view != nullptr ? dynamic_cast<CChildViewWnd*>(view->GetContentWnd()) : nullptr)
        content->UpdateCommand(cmdUI);
    }
  } else {
    UpdateFrameCommand(cmdUI);
    const bool kept = std::find(std::begin(kDisconnectedMenuCommands), std::end(kDisconnectedMenuCommands),
                                cmdUI.m_nID) != std::end(kDisconnectedMenuCommands);
    cmdUI.Enable(kept ? TRUE : FALSE);
  }
  // The frame manager answers for its own commands, connected or not (the network settings stay enabled while
  // not connected only when its rule allows them).
  const FrameManagerServices& frameMgrServices = GetFrameManagerServices();
  if (cmdUI.m_enabled && IsFrameManagerCommand(cmdUI.m_nID) && frameMgrServices.frameManagerCommandEnabled)
    cmdUI.Enable(frameMgrServices.frameManagerCommandEnabled(cmdUI.m_nID) ? TRUE : FALSE);
  // Last: a command whose window the program lacks is greyed, whatever else enabled it.
  BOOL available = TRUE;
  if (GetCommandWindowRule(cmdUI.m_nID, GetFrameCommandWindows(*this), &available) && !available)
    cmdUI.Enable(FALSE);
}

BOOL CMainFrame::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  // The system parameters changed (the dialog may run offline): the keyboard type may be another, and the bars
  // are kept as they are now.
  if (id == kCmdSystemParamsChanged) {
    LoadAccelerators();
    if (fullScreenState_ == 0) barState_.SaveBarState(settings_, statusBar_ != nullptr, GetCurrentTabKind());
    return TRUE;
  }
  if (!IsCommandAllowed(id)) return TRUE;  // swallowed while not connected
  if (id >= kCmdGroupDocFirst && id <= kCmdGroupDocLast) {
    OnGroupDocument(id);
    return TRUE;
  }
  if (IsFrameManagerCommand(id)) {
    const FrameManagerServices& frameMgrServices = GetFrameManagerServices();
    HWND manager = frameMgrServices.frameManagerWindow ? frameMgrServices.frameManagerWindow() : nullptr;
    if (manager != nullptr) ::SendMessage(manager, WM_COMMAND, wParam, lParam);
    return TRUE;
  }
  if (id == ID_APP_EXIT) {
    PostMessage(WM_CLOSE);
    return TRUE;
  }
  if (id == ID_CMD_FORWARD_25178) {
    CMacInfoDlg dialog(this);
    dialog.DoModal();
    return TRUE;
  }
  if (id == kCmdToggleInspectorTool) return OnToggleInspectorTool(wParam, lParam);
  if (id == kCmdReload) {
    ReloadActiveView();
    return TRUE;
  }
  if (id == kCmdCustomizeBars) {
    RunCustomizeSheet();
    return TRUE;
  }
  if (OnToggleToolBar(id)) return TRUE;
  if (id == kCmdExecuteSymbolBox || (id >= kSymbolGoId && id <= kSymbolPage2Id)) {
    CNUXSymbolComboBox* box = GetSymbolBox();
    if (box == nullptr) return TRUE;
    LRESULT result = 0;
    bool clear = false;
    bool refocus = false;
    symbolInput_.OnSymbolBoxNotify(id == kCmdExecuteSymbolBox ? kSymbolBoxId : id, box->GetEditText(), &result,
                                   &clear, &refocus);
    if (clear) box->SetEditText(std::string());
    if (refocus) box->SelectAll();
    return TRUE;
  }
  if (OnTradeMenuCommand(id)) return TRUE;
  if (OnTradeCommand(id)) return TRUE;
  if (OnBookmarkCommand(id, lParam)) return TRUE;
  if (OnFrameCommand(id, lParam)) return TRUE;
  if (OnFillsBarCommand(id)) return TRUE;
  if (OnBottomNewsBarCommand(id)) return TRUE;
  if (OnCloudCommand(id)) return TRUE;
  if (OnFullScreenCommand(id)) return TRUE;
  // What the frame does not run goes down the command road: the active document's own commands (save, save
  // as, layout export, history), then the active view, which hands it to its module window.
  if (CkvDoc* document = GetActiveDocument(); document != nullptr && document->OnCommand(id)) return TRUE;
  if (CkvView* view = GetActiveView();
      view != nullptr && view->GetSafeHwnd() != nullptr && RouteCommand(view, wParam, lParam))
    return TRUE;
  // A drawing tool picked while no page's pane frame took it (no page shown) has nothing to draw on.
  if (id >= ID_DRAW_TOOL_FIRST && id <= ID_DRAW_TOOL_LAST) return TRUE;
  // A command of a menu, a button or a key (no control sent it) that nothing took.
  if (lParam == 0) ReportUnknownCommand(id);
  return CWnd::OnCommand(wParam, lParam);
}

BOOL CMainFrame::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header == nullptr || header->code != kNotifyExecute) return CWnd::OnNotify(wParam, lParam, result);
  const UINT id = static_cast<UINT>(header->idFrom);
  if (OnMessageNotify(id, result)) return TRUE;
  if (OnBookmarkGroupChosen(id)) return TRUE;
  if (OnListSelectorNotify(id, header->hwndFrom, result)) return TRUE;
  if (id < kSymbolBoxId || id > kSymbolPage2Id) return CWnd::OnNotify(wParam, lParam, result);
  CNUXSymbolComboBox* box = GetSymbolBox();
  if (box == nullptr) return FALSE;
  bool clear = false;
  bool refocus = false;
  LRESULT answer = 0;
  symbolInput_.OnSymbolBoxNotify(id, box->GetEditText(), &answer, &clear, &refocus);
  if (clear) box->SetEditText(std::string());
  if (refocus) box->SelectAll();
  if (result != nullptr) *result = answer;
  return TRUE;
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_BOOKMARKS_CHANGED:
      LoadBookmarkBar();
      return 0;
    case WM_MAINFRAME_OPENLINK: {
      const char* link = reinterpret_cast<const char*>(wParam);
      if (link == nullptr && lParam == kOpenLinkPendingText) link = pendingText_.c_str();
      if (link == nullptr || *link == '\0') return 0;
      OpenLinkInWorkspaceChecked(link);
      return 1;
    }
    case WM_AUTOPLAY_TICK:
      return OnAutoPlayTick();
    case WM_PANE_CHILD_CMD:
      return OnPaneChildCmd(wParam, lParam);
    case WM_SETMESSAGESTRING:
      return OnSetMessageString(wParam);
    case WM_MAINFRAME_RESERVED:  // answered and ignored
      return 0;
    case WM_STATUS_ANIMATION:
      PlayStatusAnimation(wParam != 0 ? TRUE : FALSE);
      return 0;
    case WM_FAVOURITES_CHANGED:
      InvalidateFavouritesMenu();
      return 0;
    case WM_KVS_NOTIFY:
      return OnKvsNotify(wParam, lParam);
    case WM_TRADE_OPEN_ORDER:
      return OnTradeOpenOrder(wParam, lParam);
    case WM_TRADE_OPEN_ORDERS:
      return OnTradeOpenOrders(wParam, lParam);
    case WM_TRADEVIEW_STRATEGY_PACKS:
    case WM_STRATEGY_ORDERS:
      return OnTradeStrategyLegs(message, wParam, lParam);
    case WM_TRADE_SELECT_GROUP:
      return OnTradeSelectGroup(wParam, lParam);
    case WM_TRADE_MSG_NOTIFY:
      return OnTradeMsgNotify(wParam, lParam);
    case WM_ORDER_STATE_NOTIFY:
      return OnOrderStateNotify(wParam, lParam);
    case WM_TRADEBAR_STATE:
      return OnTradeBarState(wParam);
    case WM_SET_TRADE_ACCOUNT:
    case WM_SWITCH_TRADE_ACCOUNT:
      return OnTradeAccountMessage(message, lParam);
    case WM_TRADE_VIEW_COMMAND:
      return OnTradeViewRequest(wParam, lParam);
    case WM_PAGE_BROADCAST_SYMBOL:
      return OnPageBroadcastSymbol(wParam, lParam);
    case WM_MAINFRAME_ACTION:
      return OnMainFrameAction(wParam, lParam);
    case WM_OPEN_EXTERNAL_LINK:
      return OnOpenExternalLink(wParam);
    case WM_NEW_PAGE_WIZARD:
      return OnNewPageModeWizard(wParam);
    case WM_MAINFRAME_RELAYOUT:
      // A docked bar that took a new height; the view's own ask after a resize needs nothing of the frame.
      if (wParam == kRelayoutForBar) RecalcLayout();
      return 0;
    case WM_PANE_LISTID:
      return OnPaneListId(wParam);
    case WM_OPEN_HELP_URL:
      return OnOpenHelpUrl(wParam);
    case WM_PANE_SYMBOL: {
      CWnd* view = GetActiveView();
      return view != nullptr ? view->SendMessage(WM_PANE_SYMBOL, wParam, 0) : 0;
    }
    case kMsgGetMinMaxInfo: {
      auto* info = reinterpret_cast<FrameMinMaxInfo*>(lParam);
      CSize size;
      if (info != nullptr && GetMaxTrackSize(&size)) info->maxTrackSize = CPoint(size.cx, size.cy);
      return 0;
    }
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}

LRESULT CMainFrame::OnOpenHelpUrl(WPARAM url) {
  const auto* address = reinterpret_cast<const std::string*>(url);
  CkvView* view = GetActiveView();
  CWnd* content = view != nullptr ? view->GetContentWnd() : nullptr;
  if (address == nullptr || address->empty() || content == nullptr || content->GetSafeHwnd() == nullptr) return 0;
  // Only a web page's view answers it.
  return content->SendMessage(WM_OPEN_HELP_URL, url, 0);
}

void CMainFrame::OnUpdateFrameTitle() {
  if (GetSafeHwnd() == nullptr) return;
  SetWindowText(GetWindowTitle());
}

std::string CMainFrame::GetWindowTitle() const {
  const FrameLoginServices& loginServices = GetFrameLoginServices();
  FrameTitleParts parts;
  parts.appName = title_;
  parts.appInitDone = loginServices.appInitDone && loginServices.appInitDone();
  parts.loginText = loginServices.loginText ? loginServices.loginText() : std::string();
  parts.loginState = loginServices.loginState ? loginServices.loginState() : 0;
  parts.loginName = loginServices.loginName ? loginServices.loginName() : std::string();
  parts.workspaceCount = GetWorkspaceCount();
  parts.workspaceKey = curWorkspace_;
  parts.tabKind = GetTabKind(curWorkspace_);
  if (CkvDoc* document = GetActiveDocument()) parts.documentTitle = document->GetTitle();
  if (tradeGroupWindow_ != nullptr) parts.tradeViewCaption = tradeGroupWindow_->GetActiveTabTitle();
  parts.extraTitle = loginServices.extraTitle ? loginServices.extraTitle() : std::string();
  const FrameTradeServices& tradeServices = GetFrameTradeServices();
  if (tradeServices.tradeLibraryState) {
    parts.tradeLibrary = true;
    parts.tradeState1 = tradeServices.tradeLibraryState();
    parts.tradeState2 = tradeMsgState_;
  }
  return BuildFrameTitle(parts, [this](UINT id) { return LoadText(id); });
}

int CMainFrame::ConfirmExit() {
  const std::string text = FormatResource(LoadText(IDS_CONFIRM_EXIT), {title_});
  return kvShowMessageStr(GetSafeHwnd(), text, MB_YESNO | MB_ICONQUESTION);
}

void CMainFrame::OnClose() {
  closing_ = true;
  const FrameManagerServices& frameMgrServices = GetFrameManagerServices();
  const bool closingAll = frameMgrServices.closingAll && frameMgrServices.closingAll();
  if (!closingAll) {
    const int frames = frameMgrServices.frameCount ? frameMgrServices.frameCount() : 1;
    if (frames <= 1) {
      const int answer = ConfirmExit();
      if (answer == IDOK || answer == IDYES) {
        if (frameMgrServices.closeAllFrames) {
          frameMgrServices.closeAllFrames();
        } else {
          CloseFrame();  // no frame manager: this frame is all there is
        }
      } else {
        closing_ = false;
      }
      return;
    }
    CAppExistDlg dialog(this);
    const INT_PTR result = dialog.DoModal();
    if (result != IDOK) {
      closing_ = false;
      return;
    }
    if (dialog.GetChoice() == kExitProgram) {
      // The user chose to exit in the dialog: the exit question comes only with the trade service's own exit
      // message, and there is no trade service in this program yet.
      if (frameMgrServices.closeAllFrames) frameMgrServices.closeAllFrames();
      return;
    }
  }
  CloseFrame();
}

void CMainFrame::CloseFrame() {
  SaveFrameState();
  ShowWindow(SW_HIDE);
  if (g_pStockMgr != nullptr) g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
  const FrameManagerServices& frameMgrServices = GetFrameManagerServices();
  if (frameMgrServices.frameClosed) frameMgrServices.frameClosed(this);
  DestroyWindow();
}

void CMainFrame::SaveFrameState() {
  settings_.SaveDispMode(fullScreenState_);
  SaveCustomBars();
  SaveBookmarkBarState();
  // The layout is kept only from a page workspace; the values always.
  barState_.SaveBarState(settings_, statusBar_ != nullptr, GetCurrentTabKind());
  if (!settings_.SaveSettings(values_, paneManager_ && paneManager_->IsPaneShown(IDP_ZR_HELP_PANE)))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::SaveFrameState() settings of frame %d not saved", frameNumber_);
  if (tradeReportModeData_ != nullptr) tradeReportModeData_->SaveSettings(&settings_.GetRegConfig());
  if (settings_.IsOpen()) recentFiles_.Save(settings_.GetRegConfig(), settings_.GetFrameSection());
  SaveMatchReportBarData();
  SaveNewsBarModeData();
  SaveWorkspacePages();
}

void CMainFrame::RunCustomizeSheet() {
  CToolBarCustomizeSheet sheet(this, BuildCustomizableCommands(), [this](UINT id) { return LoadText(id); });
  for (int bar = 0; bar < 2; ++bar)
    sheet.SetBar(bar, customIds_[static_cast<size_t>(bar)], customTextOptions_[static_cast<size_t>(bar)]);
  if (sheet.DoModal() != IDOK) return;
  for (int bar = 0; bar < 2; ++bar) {
    const CToolBarCustomizeModel* page = sheet.GetPage(bar);
    if (page == nullptr) continue;
    customIds_[static_cast<size_t>(bar)] = page->SaveIds();
    customTextOptions_[static_cast<size_t>(bar)] = page->GetTextOption();
  }
  SaveCustomBars();
  // The custom bars are created again with their new buttons.
  for (int slot = 3; slot <= 4; ++slot) {
    auto& bar = toolBars_[static_cast<size_t>(slot)];
    if (bar) bar->DestroyWindow();
    bar.reset();
    const std::vector<UINT>& ids = customIds_[static_cast<size_t>(slot - 3)];
    if (ids.empty()) continue;
    bar = MakeSlotBar(slot);
    if (!bar->CreateToolBar(this, kToolBarSlotIds[slot], WS_CHILD)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::CreateCustomBar(%d) fail!", slot - 3);
      bar.reset();
      continue;
    }
    bar->SetContextMenuHandler([this](CPoint screen) { ShowBarsContextMenu(screen); });
    ToolBarLoadContext context;
    context.loadString = [this](UINT id) { return LoadText(id); };
    context.notifyOwner = this;
    context.symbolListMgr = GetFrameSymbolServices().symbolListMgr;
    context.orderReturnAccountType = GetFrameLoginServices().orderReturnAccountType;
    bar->LoadButtons(ids, context, customTextOptions_[static_cast<size_t>(slot - 3)] == 2);
    bar->SetUpdateHandler([this](CCmdUI& cmdUI) { UpdateCommand(cmdUI); });
    SetUpSplitButtons(*bar);
    bar->ShowWindow(SW_SHOW);
  }
  RecalcLayout();
}

std::vector<UINT> CMainFrame::GetCustomBarIds(int bar) const {
  if (bar < 0 || bar > 1) return {};
  return customIds_[static_cast<size_t>(bar)];
}

int CMainFrame::GetCustomBarTextOption(int bar) const {
  if (bar < 0 || bar > 1) return 0;
  return customTextOptions_[static_cast<size_t>(bar)];
}

void CMainFrame::LoadCustomBars() {
  if (settingsKey_.empty()) return;
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  if (store == nullptr) return;
  store->Refresh();
  for (int bar = 0; bar < 2; ++bar) {
    const std::string key = settingsKey_ + "\\" + StrFormat(kCustomBarSection, bar);
    std::optional<RegValue> data = store->GetValue(key, kCustomBarData);
    if (data && data->type == REG_SZ) customIds_[static_cast<size_t>(bar)] = CommandIdsFromString(data->data);
    std::optional<RegValue> option = store->GetValue(key, kCustomBarTextOpt);
    if (option) {
      if (std::optional<DWORD> number = option->AsDword())
        customTextOptions_[static_cast<size_t>(bar)] = static_cast<int>(*number);
    }
  }
}

void CMainFrame::SaveCustomBars() const {
  if (settingsKey_.empty()) return;
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  if (store == nullptr) return;
  for (int bar = 0; bar < 2; ++bar) {
    const std::string key = settingsKey_ + "\\" + StrFormat(kCustomBarSection, bar);
    store->SetValue(key, kCustomBarData, RegValue::Text(CommandIdsToString(customIds_[static_cast<size_t>(bar)])));
    store->SetValue(key, kCustomBarTextOpt,
                    RegValue::Dword(static_cast<DWORD>(customTextOptions_[static_cast<size_t>(bar)])));
  }
  if (!store->Save()) KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::SaveCustomBars() cannot save");
}

void CMainFrame::ApplyBarSettings(int /*key*/) {
  const BOOL extra = g_pStockMgr != nullptr && g_pStockMgr->IsExtraCommandOn() ? TRUE : FALSE;
  barState_.ApplyBarSettings(fullScreenState_, tradeBarState_, values_.showEasyBar, extra,
                             BookmarkBarWanted());
  // The rule that hides the menu bar is for a kit whose menus live elsewhere; here the menu bar carries the
  // configured menus and is the way to the frame's commands, so it stays shown.
  if (menuBar_ && fullScreenState_ == kFullScreenOff) menuBar_->SetVisible(TRUE);
  RecalcLayout();
}

void CMainFrame::SaveWorkspacePages() {
  if (!settings_.IsOpen()) return;
  std::vector<WorkspacePageState> pages(kLastUrlWorkspaces);
  for (int key = 0; key < kLastUrlWorkspaces; ++key) {
    WorkspacePageState& page = pages[static_cast<size_t>(key)];
    CkvDoc* document = GetWorkspaceDocument(key);
    page.hasWindow = page.hasDocument = document != nullptr;
    // A workspace still on its empty module, or on a page set never saved, has no page to reopen.
    page.blank = document == nullptr || document->IsNullModule() || document->IsUntitledPage();
    if (document != nullptr) {
      page.link = document->GetPageURL().GetText();
      page.title = document->GetTitle();
    }
  }
  std::vector<CRect> work;
  for (int i = 0; i < CMonitor::GetMonitorCount(); ++i) {
    CRect rect;
    if (CMonitor::GetWorkRect(i, &rect)) work.push_back(rect);
  }
  CRect windowRect;
  GetWindowRect(&windowRect);
  if (!settings_.SaveWorkspacePages(pages, kDefaultPageLink, std::max(curWorkspace_, 0), CMonitor::GetMonitorCount(),
                                    MonitorFromWindowRect(work, windowRect, IsIconic() != FALSE)))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::SaveWorkspacePages() frame %d", frameNumber_);
}

void CMainFrame::ApplyMenuVisibilityRules(CMenu& bar) {
  const FrameTradeServices& tradeServices = GetFrameTradeServices();
  const FrameManagerServices& frameMgrServices = GetFrameManagerServices();
  MenuVisibilityInputs in;
  const std::string title = tradePanes_                ? tradePanes_->GetCurrentPaneTSID()
                            : tradeServices.tradePaneTitle ? tradeServices.tradePaneTitle(this)
                                                      : std::string();
  in.tradeMenuSwitch = tradeServices.tradeMenuSwitch && tradeServices.tradeMenuSwitch(title) ? TRUE : FALSE;
  in.fillsReportEnabled = IsModuleEnabled(kModuleFillsReport);
  in.fillsReportPath = {LoadText(IDS_FILLS_REPORT_MENU_PATH_1), LoadText(IDS_FILLS_REPORT_MENU_PATH_2)};
  in.hasFrameMgr = frameMgrServices.frameMgrHotKeys && frameMgrServices.frameMgrHotKeys(in.hotKeys);
  in.shortcutPattern = LoadText(IDS_HOTKEY_SHORTCUT);
  ::ApplyMenuVisibilityRules(bar, menuState_, in);
}

BOOL CMainFrame::SetHotKeyShortcut(CMenu& bar, UINT id, UINT key) {
  return ::SetHotKeyShortcut(bar, id, key, LoadText(IDS_HOTKEY_SHORTCUT));
}

BOOL CMainFrame::SetMenuBarHotKeyShortcut(UINT id, UINT key) {
  const BOOL ok = ::SetHotKeyShortcut(menuBarMenu_, id, key, LoadText(IDS_HOTKEY_SHORTCUT));
  if (ok && menuBar_) menuBar_->Refresh();
  return ok;
}

int CMainFrame::ShowQuoteManagerCommand(BOOL show) { return barState_.ShowQuoteManagerCommand(show); }

bool CMainFrame::GetModuleMapEntry(int n, std::string& name, std::string& address) const {
  const FrameMenuServices& menuServices = GetFrameMenuServices();
  CKVMap map;
  const bool ok = menuServices.moduleMap && menuServices.moduleMap(kMapHomePages, map);
  return ::GetModuleMapEntry(ok ? &map : nullptr, n, name, address);
}

BOOL CMainFrame::GetModuleName(int /*moduleId*/, std::string& name) const {
  const FrameLoginServices& loginServices = GetFrameLoginServices();
  const FrameMenuServices& menuServices = GetFrameMenuServices();
  CKVMap map;
  const std::string text = loginServices.userValue ? loginServices.userValue(kUserValueChangePwd) : std::string();
  const bool ok = menuServices.moduleMap && menuServices.moduleMap(GetModuleMapKey(text), map);
  return ::GetModuleName(ok ? &map : nullptr, name);
}

BOOL CMainFrame::OnIdleUpdate(BOOL flag) {
  IdleUpdateTargets targets;
  targets.frame = this;
  targets.toolBars = AllToolBars();
  targets.sendToDescendants = [this](UINT message, WPARAM wParam, LPARAM lParam) {
    SendToDescendants(message, wParam, lParam);
  };
  SetAccountWebEntryButton();
  const BOOL updated = RunIdleUpdate(targets, flag);
  // The current drawing tool follows the cursor over the active pane (the inspector's values) at idle time.
  if (CToolMgr* tools = GetToolMgr()) tools->OnIdle();
  return updated;
}

void CMainFrame::ApplyAppearance() {
  const FrameManagerServices& frameMgrServices = GetFrameManagerServices();
  AppearanceSteps steps;
  CSysParam::GetDefaultFontFaces(steps.textFace, steps.digitFace);
  steps.setTextFace = [](const std::string& face) { CFontMgr2::SetTextFace(face); };
  steps.setDigitFace = [](const std::string& face) { CFontMgr2::SetDigitFace(face); };
  steps.reloadHotKeys = frameMgrServices.reloadHotKeys;
  steps.loadSettings = [this] { LoadSettings(); };
  if (newsBarModeData_ != nullptr) steps.validateNewsBar = [this] { newsBarModeData_->Validate(); };
  if (dockNewsBar_ != nullptr) steps.refreshNewsBar = [this] { ReloadDockNewsBar(); };
  steps.refreshDockingPanes = [this] { UpdateHelpPanelFonts(); };
  steps.sendToDescendants = [this](UINT message, WPARAM wParam, LPARAM lParam) {
    SendToDescendants(message, wParam, lParam);
  };
  steps.miniWindow = frameMgrServices.miniWindow ? frameMgrServices.miniWindow() : nullptr;
  ::ApplyAppearance(steps);
}

void CMainFrame::UpdateHelpPanelFonts() {
  CZRPaneManager* panes = GetDockingPaneManager();
  IZRHelpPanel* panel = panes != nullptr ? panes->GetHelpPanel() : nullptr;
  if (panel != nullptr && panel->GetPanelWnd() != nullptr && panel->GetPanelWnd()->GetSafeHwnd() != nullptr)
    panel->UpdateFonts();
}

CRect CMainFrame::DefaultRect() const {
  // Frame n starts on monitor n - 1 (wrapping), a little inside its corner.
  const std::vector<CRect>& monitors = CMonitor::GetMonitors();
  CRect area(0, 0, kFrameDefaultWidth, kFrameDefaultHeight);
  int index = frameNumber_ > 0 ? frameNumber_ - 1 : 0;
  if (!monitors.empty()) area = monitors[static_cast<size_t>(index) % monitors.size()];
  int step = kFrameCascadeStep * (monitors.empty() ? index : index / static_cast<int>(monitors.size()));
  int left = area.left + kFrameCascadeStep + step;
  int top = area.top + kFrameCascadeStep + step;
  return CRect(left, top, left + kFrameDefaultWidth, top + kFrameDefaultHeight);
}

BOOL CMainFrame::PlaceBeforeShowing(const CMainFrame* from) {
  if (from != nullptr && from->GetSafeHwnd() != nullptr) {
    // A new window from the window menu opens over the one it came from and, as every frame, maximised.
    MoveWindow(PlaceOf(*from));
    return TRUE;
  }
  if (placeKept_) {
    // The place the user left the frame at; maximised again when it closed maximised.
    KeepPlaceOnMonitor();
    return LoadWindowMaximized();
  }
  // No place kept (the first start): the work area of the start monitor (the one it last stood on, else the
  // first without a frame), fitted into the monitor the frame's number may take.
  CMonitor::ScanFrames(kMainFrameClass, [](HWND hwnd) {
    auto* frame = dynamic_cast<CMainFrame*>(CWnd::FromHandle(hwnd));
    return frame != nullptr ? frame->GetFrameNumber() : 0;
  });
  // This frame is not yet shown: the monitor its created place lies on is not taken by it.
  std::vector<MonitorFrame> others;
  for (const MonitorFrame& frame : CMonitor::GetFrames())
    if (frame.frameNumber != frameNumber_) others.push_back(frame);
  CRect start;
  if (settings_.GetStartMonitorRect(others, &start)) {
    const int monitor = CMonitor::ChooseMonitorFor(frameNumber_, start);
    if (monitor >= 0) {
      CRect fitted = start;
      CMonitor::FitRect(monitor, start, fitted);
      start = fitted;
    }
    MoveWindow(start);
  }
  return TRUE;
}

void CMainFrame::KeepPlaceOnMonitor() {
  // The place it was created at, fitted into the work area of the monitor it meets most among those no other
  // frame lies on (the first free one when it meets none): a place kept from a screen that is gone, or left
  // partly off its screen, comes back with its title bar where the user reaches it.
  const CRect place = PlaceOf(*this);
  CMonitor::ScanFrames(kMainFrameClass, [](HWND hwnd) {
    auto* frame = dynamic_cast<CMainFrame*>(CWnd::FromHandle(hwnd));
    return frame != nullptr ? frame->GetFrameNumber() : 0;
  });
  const int monitor = CMonitor::ChooseMonitorFor(frameNumber_, place);
  if (monitor < 0) return;
  CRect fitted = place;
  CMonitor::FitRect(monitor, place, fitted);
  if (!(fitted == place)) MoveWindow(fitted);
}

CRect CMainFrame::PlaceOf(const CWnd& window) {
  CRect outer;
  CRect client;
  window.GetWindowRect(&outer);
  window.GetClientRect(&client);
  return FramePlace(outer, client.Size());
}

BOOL CMainFrame::LoadWindowRect(CRect* rect) const {
  if (rect == nullptr || settingsKey_.empty()) return FALSE;
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  if (store == nullptr) return FALSE;
  store->Refresh();
  std::optional<RegValue> value = store->GetValue(SectionKey(), kFrameWindowRectValue);
  if (!value || value->type != REG_SZ) return FALSE;
  CRect read;
  char tail = 0;
  if (std::sscanf(value->data.c_str(), "%d,%d,%d,%d%c", &read.left, &read.top, &read.right, &read.bottom, &tail) != 4)
    return FALSE;
  // A rectangle that is empty or inverted was not written by a frame: the frame takes its default place.
  if (read.Width() <= 0 || read.Height() <= 0) return FALSE;
  *rect = read;
  return TRUE;
}

BOOL CMainFrame::SaveWindowRect() const {
  if (GetSafeHwnd() == nullptr || settingsKey_.empty()) return FALSE;
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  if (store == nullptr) return FALSE;
  const bool maximized = IsZoomed() != FALSE;
  if (!store->SetValue(SectionKey(), kFrameWindowMaximizedValue, RegValue::Dword(maximized ? 1 : 0))) return FALSE;
  // A maximised frame covers its monitor: the place it had before (kept from an earlier close, or the one it
  // was created at) stays the one its restore button and the next start give back.
  if (!maximized || !store->GetValue(SectionKey(), kFrameWindowRectValue)) {
    const CRect rect = PlaceOf(*this);
    std::string text = StrFormat("%d,%d,%d,%d", rect.left, rect.top, rect.right, rect.bottom);
    if (!store->SetValue(SectionKey(), kFrameWindowRectValue, RegValue::Text(text))) return FALSE;
  }
  return store->Save() ? TRUE : FALSE;
}

BOOL CMainFrame::LoadWindowMaximized() const {
  if (settingsKey_.empty()) return FALSE;
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  if (store == nullptr) return FALSE;
  std::optional<RegValue> value = store->GetValue(SectionKey(), kFrameWindowMaximizedValue);
  return value && value->AsDword().value_or(0) != 0 ? TRUE : FALSE;
}

void CMainFrame::OnDestroy() {
  KillTimer(kFrameIdleTimer);
  if (favouritesWatch_) favouritesWatch_->Stop();
  DestroyMenuBarControls();
  StopAutoPlay();
  if (lastPagesRetrying_) KillTimer(kLastPagesRetryTimer);
  // An offer still up holds a single-dialog reference: it goes with the frame.
  if (lastPagesDlg_) {
    CSingleDBChecker::Release();
    lastPagesDlg_.reset();
  }
  // A frame destroyed without closing (the frame manager going first) leaves the relay too.
  if (g_pStockMgr != nullptr) g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
  // A minimised frame would come back at the minimised place: keep the place it had before.
  if (!IsIconic()) SaveWindowRect();
  if (menuBar_) menuBar_->Detach();
  for (CToolBar* bar : AllToolBars()) bar->DestroyWindow();
  // The child frames go with their documents before the client area that holds them.
  for (auto& child : childFrames_) {
    if (child->GetSafeHwnd() != nullptr) child->DestroyWindow();
  }
  childFrames_.clear();
  workspaceChildren_.clear();
  if (mdiClient_) mdiClient_->DestroyWindow();
  DestroyTradePanes();
  DestroyMatchReportBar();
  DestroyDockNewsBar();
  if (statusBar_) statusBar_->DestroyWindow();
  if (paneManager_) {
    paneManager_->DestroyAll();
    paneManager_.reset();
  }
  CWnd::OnDestroy();
}

void CMainFrame::PostNcDestroy() {
  DestroyedHandler handler = std::move(destroyed_);
  if (handler) handler(this);
  if (!loading_) delete this;
}

// The symbol input's view of the frame. Parts that pages bring later (page documents, the page-number table,
// the keyboard map, the search dialog) answer as a frame without them: nothing is opened or found.

bool CMainFrame::HasActiveView() { return GetActiveView() != nullptr; }
bool CMainFrame::IsInMainFrame() { return true; }
bool CMainFrame::IsLoggedIn() {
  const FrameLoginServices& loginServices = GetFrameLoginServices();
  return loginServices.loginState && loginServices.loginState() == 2;
}
int CMainFrame::GetOrderReturnAccountType() {
  const FrameLoginServices& loginServices = GetFrameLoginServices();
  return loginServices.orderReturnAccountType ? loginServices.orderReturnAccountType() : 0;
}
int CMainFrame::GetCurrentTabKind() { return statusBar_ ? statusBar_->GetTabKind(curWorkspace_) : -1; }
int CMainFrame::GetCurrentWorkspace() { return curWorkspace_; }
void CMainFrame::SendCommand(UINT id) { SendMessage(WM_COMMAND, id, 0); }
std::string CMainFrame::ExpandUrlMacros(const std::string& address) {
  const FrameAddressServices& addressServices = GetFrameAddressServices();
  return addressServices.expandUrlMacros ? addressServices.expandUrlMacros(address, nullptr) : address;
}
std::string CMainFrame::AddActiveSymbolToAddress(const std::string& address) { return address; }
bool CMainFrame::LookUpSymbol(const std::string& text, std::string& id) {
  const FrameSymbolServices& symbolServices = GetFrameSymbolServices();
  return symbolServices.lookUpSymbol && symbolServices.lookUpSymbol(text, id);
}
bool CMainFrame::RunSearchDialog(const std::string& text, int mode, const std::vector<UINT>& exchangeOrder,
                                 std::string& id) {
  const FrameSymbolServices& symbolServices = GetFrameSymbolServices();
  CKVSymbolListMgr* lists = symbolServices.symbolListMgr ? symbolServices.symbolListMgr() : nullptr;
  if (lists == nullptr) return false;
  return RunSymbolSearch(lists, this, text, mode, exchangeOrder, id) != FALSE;
}
std::string CMainFrame::GetLoginExchangeIds(int) { return std::string(); }
void CMainFrame::ShowInSymbolBox(const std::string& id) {
  if (CNUXSymbolComboBox* box = GetSymbolBox()) box->SetEditText(id);
}
void CMainFrame::AddRecentSymbol(const std::string& id) { RecentSymbolMgr().AddSymbol(id); }

void CMainFrame::AddTypedPageNumber(const std::string& number) {
  std::erase(typedPages_, number);
  typedPages_.insert(typedPages_.begin(), number);
  if (typedPages_.size() > kTypedPagesKept) typedPages_.resize(kTypedPagesKept);
}
bool CMainFrame::ActivePaneTakesSymbol() {
  // Only a quote table keeps its symbols: a symbol typed while one is active opens the symbol's page.
  CkvDoc* document = GetActiveDocument();
  CPageData* page = document != nullptr ? document->GetActivePageData() : nullptr;
  if (page == nullptr) return true;
  CMultiPaneDataSet* set = page->GetFrame(page->GetActive());
  CPaneData* pane = set != nullptr ? set->GetPane(set->GetActive()) : nullptr;
  return pane != nullptr && pane->GetModeNo() != PM_QUOTE;
}
// The active view's module window: the page window or another module (null without a view).
static CChildViewWnd* ActiveModuleWindow(const CMainFrame& frame) {
  CkvView* view = frame.GetActiveView();
  return view != nullptr ? dynamic_cast<CChildViewWnd*>(view->GetContentWnd()) : nullptr;
}
bool CMainFrame::ViewHandlesKeyboardCommand(const std::string& text) {
  CChildViewWnd* module = ActiveModuleWindow(*this);
  std::string typed = text;
  return module != nullptr && module->OnKeyText(typed);
}
bool CMainFrame::MapKeyboardCommand(const std::string& text, int& number) {
  return keyMap_ != nullptr && keyMap_->Lookup(text, number);
}
BOOL CMainFrame::OnToggleInspectorTool(WPARAM wParam, LPARAM lParam) {
  auto* page = dynamic_cast<CPageViewWnd*>(ActiveModuleWindow(*this));
  // Another module has its own tools: it takes the inspector as the tool command.
  if (page == nullptr) return OnCommand(MAKEWPARAM(ID_DRAW_TOOL_INSPECTOR, HIWORD(wParam)), lParam);
  CPaneWnd* pane = page->GetActivePane();
  CToolPaneBase* toolPane = pane != nullptr ? pane->GetToolPane() : nullptr;
  if (toolPane == nullptr || !toolPane->AcceptsToolType(kToolTypeInspector) || !toolPane->AcceptsInspector()) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMainFrame::OnToggleInspectorTool() the active pane takes no inspector");
    return TRUE;
  }
  CKBCmdToggleInspectorTool().Execute(pane);
  return TRUE;
}
bool CMainFrame::OpenLinkedPage(const std::string& symbol) {
  auto* page = dynamic_cast<CPageViewWnd*>(ActiveModuleWindow(*this));
  return page != nullptr && page->OpenLinkedPage(symbol, std::string());
}
bool CMainFrame::ViewAcceptsSymbol() {
  CkvView* view = GetActiveView();
  return view != nullptr && view->CanAcceptSymbol(std::string(), FALSE);
}
LRESULT CMainFrame::SendPaneSymbol(const std::string& symbol) {
  CkvView* view = GetActiveView();
  if (view == nullptr) return -1;
  return view->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(symbol.c_str()), 0);
}
void CMainFrame::Beep() { MessageBeep(MB_OK); }
void CMainFrame::BroadcastSymbol(const std::string& id, int flags) {
  if ((flags & kBroadcastToOrderPane) != 0) SendSymbolToOrderPane(id);
  // Bit 1: the page window of the active view hears the symbol for its linked panes.
  if ((flags & kBroadcastToPage) != 0) SendPageBroadcastSymbol(id);
}
bool CMainFrame::QualifySymbolWithList(std::string& id) {
  CkvView* view = GetActiveView();
  auto* page = view != nullptr ? dynamic_cast<CPageViewWnd*>(view->GetContentWnd()) : nullptr;
  CPaneWnd* pane = page != nullptr ? page->GetActivePane() : nullptr;
  CPaneData* data = pane != nullptr ? pane->GetPaneData() : nullptr;
  CModeData* mode = data != nullptr ? data->GetCurModeData() : nullptr;
  const CListID* list = mode != nullptr ? mode->GetListID(0) : nullptr;
  if (list == nullptr || !list->IsValid() || list->GetText().empty() || list->GetType() == kListTypeSpecial)
    return false;
  // Group lists hold their members in the symbol-list manager, which has no member search yet: only the
  // lists that carry their symbols in their text can qualify a symbol.
  if (list->GetType() == kListTypeGroup || list->GetType() == kListTypeGroup2) return false;
  std::string upperSymbol = id;
  std::string upperList = list->GetText();
  for (std::string* text : {&upperSymbol, &upperList})
    std::transform(text->begin(), text->end(), text->begin(), [](unsigned char c) { return std::toupper(c); });
  if (upperList.find(upperSymbol) == std::string::npos) return false;
  id = StrFormat("%s|%s", id.c_str(), list->GetText().c_str());
  return true;
}
std::string CMainFrame::GetDefaultSymbolPage(const std::string& symbol, int kind) {
  const FramePageServices& pageServices = GetFramePageServices();
  return pageServices.defaultSymbolPage ? pageServices.defaultSymbolPage(symbol, kind) : std::string();
}
std::string CMainFrame::ExpandSymbolMacros(const std::string& address, const std::string& linkText) {
  // The expansion takes the symbol from the link text (up to its '|').
  const FrameAddressServices& addressServices = GetFrameAddressServices();
  return addressServices.expandUrlMacros ? addressServices.expandUrlMacros(address, linkText.c_str()) : address;
}
void CMainFrame::OpenLinkInWorkspace(const std::string& address) { OpenLinkInWorkspaceChecked(address); }

// What panes ask of their main frame.

void CMainFrame::OpenLink(const std::string& key, BOOL newWindow, int /*index*/) {
  if (!key.empty()) symbolInput_.OpenLink(key, newWindow ? 1 : 0);
}
std::string CMainFrame::GetSymbolBoxText() const {
  CNUXSymbolComboBox* box = GetSymbolBox();
  return box != nullptr ? CSymbolInput::Trim(box->GetEditText()) : std::string();
}
CKVSymbolEditToolBar* CMainFrame::GetSymbolEditToolBar() {
  if (symbolEditBar_ != nullptr && symbolEditBar_->GetSafeHwnd() != nullptr) return symbolEditBar_.get();
  if (GetSafeHwnd() == nullptr) return nullptr;
  // A bar whose window is gone is replaced.
  auto bar = std::make_unique<CKVSymbolEditToolBar>();
  CSymbolBoxSearch::Sources sources = GetFrameSymbolServices().symbolSources;
  if (!sources.recentSymbols) sources.recentSymbols = [] { return RecentSymbolMgr().GetSymbols(); };
  if (!bar->CreateSymbolBar(this, kFrameSymbolBarId, std::move(sources))) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::InitSymbolEditComboBox() fail!");
    symbolEditBar_.reset();
    return nullptr;
  }
  bar->HideBar(FALSE);
  // The bar lies over a pane's title: leaving it must not enter what was typed.
  bar->SetExecuteOnKillFocus(0);
  symbolEditBar_ = std::move(bar);
  return symbolEditBar_.get();
}
BOOL CMainFrame::ResolveSymbolInput(const std::string& text, std::string& id) {
  return symbolInput_.ResolveSymbolInput(text, id);
}
// The page window's symbol road.

void CMainFrame::ShowInSymbolEdit(const std::string& text, BOOL focus, BOOL select, int /*editFlag*/) {
  CNUXSymbolComboBox* box = GetSymbolBox();
  if (box == nullptr) return;
  box->SetEditText(text);
  if (focus) box->FocusEdit();
  if (select) box->SelectAll();
}
void CMainFrame::SetActiveSymbol(const std::string& text, BOOL /*notify*/) {
  symbolInput_.SetActiveSymbol(text, FALSE);
}
BOOL CMainFrame::IsDefaultSystemPage(const std::string& name) const {
  const FramePageServices& pageServices = GetFramePageServices();
  return !name.empty() && pageServices.isDefaultSystemPage && pageServices.isDefaultSystemPage(name) ? TRUE : FALSE;
}
std::string CMainFrame::ResolveLinkAddress(const std::string& link) {
  // The page configured for the symbol's kind, with the symbol of the link text (its part before "|").
  return GetDefaultSymbolPage(link, 1);
}
std::string CMainFrame::GetSymbolUrlItem(const std::string& symbol) {
  const FrameAddressServices& addressServices = GetFrameAddressServices();
  return addressServices.symbolUrlItem ? addressServices.symbolUrlItem(symbol) : std::string();
}
std::string CMainFrame::ExpandUrlMacros(const std::string& address, const std::string& link) {
  return ExpandSymbolMacros(address, link);
}

bool CMainFrame::AskUseDefaultPage() { return false; }
void CMainFrame::ShowPageOpenFailed(int kind) {
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::ShowPageOpenFailed(%d)", kind);
}
void CMainFrame::SaveSettings() {
  if (g_pSysParam != nullptr) g_pSysParam->SaveFile();
}
