// The main frame's own part in trading: it creates the trade-pane manager and the floating trade report window,
// keeps their settings in its registry section, runs the trade commands of its menus and answers the requests
// the trade library and the trade views send it. Commands and requests whose windows the program does not have
// yet are greyed or say so in the log.
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>

#include "config/AppRegConfig.h"
#include "config/Config.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/excel/ExcelAp.h"
#include "ext/login/KvsRecords.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "ext/trade/TradeProxyConstants.h"
#include "frame/FrameMgrCommandIds.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/FrameLoginServices.h"
#include "frame/FrameManagerServices.h"
#include "frame/FrameTradeServices.h"
#include "frame/KVToolBar.h"
#include "frame/ModuleLink.h"
#include "pages/document/kvDoc.h"
#include "pages/panes/PaneMessages.h"
#include "frame/TradePaneManager.h"
#include "frame/TradeReportDlgFace.h"
#include "pages/model/TradeReportModeData.h"
#include "frame/TradeReportPane.h"
#include "frame/TradeCommand.h"
#include "frame/TradeGroupWindow.h"
#include "frame/TradeWorkspaceIds.h"
#include "platform/ui/Menu.h"

namespace {

// Commands of the frame's trade menus.
constexpr UINT kCmdTradeSettings = 6423;
constexpr UINT kCmdTradeSafety = 6424;
constexpr UINT kCmdMiniTrade = 6265;
constexpr UINT kCmdTransferSymbolLists = 6293;
constexpr UINT kCmdEnvironmentTest = 9763;
constexpr UINT kCmdExportIndustryMacro = 26047;
constexpr UINT kCmdExportQuote = 6427;
constexpr UINT kCmdExportKLine = 6428;
constexpr UINT kCmdExportHistory = 6429;
// The texts the spreadsheet exports are given: the workbook's title and the sheet's caption.
constexpr UINT IDS_EXPORT_TITLE = 47300;
constexpr UINT IDS_EXPORT_CAPTION = 10022;

// Commands whose dialogs and windows come with later parts of the program: greyed, and logged when run anyway.
constexpr UINT kUnavailableCommands[] = {kCmdTransferSymbolLists, kCmdEnvironmentTest};
// The account check of the account web entry (an identity with a Hong Kong account), and the message when no
// identity passes it.
constexpr int kAccountWebEntryCheck = 3;
constexpr UINT IDS_NO_ACCOUNT_WEB_ENTRY = 47910;
// The bar modes 5085 and 5086 give the current trade pane (its docking side: top, bottom), and the module map
// whose document keeps the trade bar where it is.
constexpr int kBarModeFirst = CTradePaneManager::kDockTop;
constexpr int kBarModeSecond = CTradePaneManager::kDockBottom;
// The active page's link must parse to this map id before the bar modes are refused.
// PlaceTradeBars and UpdateTradeCommand both test against it, so the menu is greyed exactly where
// the command would do nothing.
constexpr int kBarFixedModuleMap = 23;

// Requests of the trade library and the trade views (those the trade panes send too are the pane manager's).
constexpr int kReqMultiAccount = -28;
constexpr int kReqTradeSettings = -19;
constexpr int kReqOpenOrderGroup = -26;
constexpr int kReqQuotaDetail = -24;
constexpr int kReqSymbolToBox = -18;
constexpr int kReqTradeRelogin = -15;
constexpr int kReqReselectView = -14;
constexpr int kReqOrderEntry = -11;
constexpr int kReqShowTradeView = -10;
constexpr int kReqQuickTrade = -9;
// Handled together with -14; the code itself is passed on to the view in ReselectTradeView, so the
// view can still tell the two apart.
constexpr int kReqReselectViewToo = -2;

// Groups of the trade workspace by deal kind (0-6), one table per request; -1: the kind has no group there.
using DealKindGroups = int[7];
// The index is the deal kind. Kind 4 is group 9 in all three tables, while kind 5 differs: no
// group here, group 0 when a view is shown, group 11 for order entry. That is why each request
// needs its own table.
constexpr DealKindGroups kOpenOrderGroups = {0, 1, 1, 1, 9, -1, 1};
constexpr DealKindGroups kShowViewGroups = {0, 1, 1, 1, 9, 0, 1};
constexpr DealKindGroups kOrderEntryGroups = {0, 1, 1, 1, 9, 11, 1};

// A kind outside 0-6 gives other; a kind inside gives the table's entry, even when that is -1.
// With kOpenOrderGroups, kind 4 gives 9, kind 5 gives -1 and kind 7 gives other. Callers that
// cannot use -1 must test for it.
int GroupOfDealKind(const DealKindGroups& groups, int kind, int other) {
  return kind >= 0 && kind < static_cast<int>(std::size(groups)) ? groups[kind] : other;
}

// The symbol box's mode for a symbol handed over with an order: 1 marks a market symbol; the order record
// carries no market flag, so symbols of orders are entered as plain symbols.
constexpr int kSymbolBoxPlainSymbol = 2;
// The match view of a request -10 record (0 is the query view).
constexpr int kShowMatchView = 1;
constexpr int kShowTradeBook = 2;

// Indexed by the bar type that the load and save hooks receive: 0, 1 and 2 in this order.
// Reordering the entries would make each bar read another bar's saved settings.
const char* const kTradeBarPropSections[] = {kOrderBarPropKey, kReportBarPropKey, kReportBarTradeModePropKey};
constexpr const char* kVisibleValue = "Visible";
constexpr const char* kDirectionValue = "Direction";

// Both OnTradeCommand and UpdateTradeCommand ask this before anything else, so a command listed in
// kUnavailableCommands is greyed and also never reaches a handler.
bool IsUnavailable(UINT id) {
  return std::find(std::begin(kUnavailableCommands), std::end(kUnavailableCommands), id) !=
         std::end(kUnavailableCommands);
}

}  // namespace

// Builds the manager as a local object and hands it to the frame only after its panes are
// installed, so on FALSE tradePanes_ stays empty and the other trade methods do nothing with it. A
// floating report window that cannot be created is no failure: the result is still TRUE.
BOOL CMainFrame::CreateTradePanes() {
  // Makes a second call possible: the old panes save their state and the status bar lets go of the
  // old manager before a new one is built.
  DestroyTradePanes();
  if (DealMgr() == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::CreateTradePanes() no trade library");
    return FALSE;
  }
  auto manager = std::make_unique<CTradePaneManager>();
  TradePaneHooks hooks;
  // The hooks capture the frame by its bare pointer, so they may be called only while the frame
  // lives. The frame owns the manager that holds them, and DestroyTradePanes releases it.
  hooks.loadString = [this](UINT id) { return LoadText(id); };
  hooks.loadBarProp = [this](int type, int* visible, int* direction) { LoadTradeBarProp(type, visible, direction); };
  hooks.saveBarProp = [this](int type, int visible, int direction) { SaveTradeBarProp(type, visible, direction); };
  hooks.frameWindow = [this] { return GetSafeHwnd(); };
  hooks.programFolder = [] { return CConfig::GetBaseFolder(); };
  const FrameTradeServices& tradeServices = GetFrameTradeServices();
  // A hook is set only when the service behind it exists, so an empty hook tells the manager that
  // the function is absent. Wrapping it regardless would give a hook that looks usable but calls
  // nothing.
  if (tradeServices.tradeViewLogin)
    hooks.notifyTradeLogin = [this](const std::string& tsid, BOOL loggedIn, int flag) {
      // The services are looked up again at each call instead of being captured, so the hook uses
      // whatever function is registered at that moment.
      GetFrameTradeServices().tradeViewLogin(this, tsid, loggedIn, flag);
    };
  if (tradeServices.hasTradeView) hooks.hasTradeView = [this] { return GetFrameTradeServices().hasTradeView(this); };
  if (tradeServices.tradeViewSwitchGroup)
    hooks.switchTradeGroup = [this](int group) { GetFrameTradeServices().tradeViewSwitchGroup(this, group); };
  if (tradeServices.execTradeCommand)
    hooks.execFrameTradeCommand = [this](const std::string& command) {
      GetFrameTradeServices().execTradeCommand(this, command);
    };
  if (tradeServices.createTradeReportPane)
    hooks.createReportPane = [this]() -> std::shared_ptr<CTradeReportPaneFace> {
      std::shared_ptr<CTradeReportPaneFace> pane = GetFrameTradeServices().createTradeReportPane(this);
      // A pane that cannot create its window is released here and reported as null, so the manager
      // never receives a half-made pane.
      if (pane == nullptr || !pane->CreatePane(this)) return nullptr;
      return pane;
    };
  hooks.autoTradeInfo = tradeServices.autoTradeInfo;
  if (tradeServices.openMiniTradeWithOrder)
    hooks.showInMiniTrade = [this](const COrder& order) { GetFrameTradeServices().openMiniTradeWithOrder(this, order); };
  hooks.miniTradeWindow = tradeServices.miniTradeWindow;
  hooks.menuBuilders = tradeServices.tradeMenuBuilders;
  hooks.saveAutoTrade = tradeServices.saveAutoTrade;
  // The hooks go in before InstallPanes, so that whatever the manager asks of the frame while
  // installing is already answered.
  manager->SetHooks(std::move(hooks));
  if (!manager->InstallPanes(this)) return FALSE;
  // From here on the frame's other methods see the panes; the handler and the calls below work on
  // the member, since the local pointer is empty after the move.
  tradePanes_ = std::move(manager);
  tradePanes_->SetRecalcHandler([this] { RecalcLayout(); });
  tradePanes_->ActivatePane(kTradePaneFirstId);
  tradePanes_->CreateReportPaneContent();

  std::unique_ptr<CTradeReportDlgFace> report =
      tradeServices.createTradeReportDlg ? tradeServices.createTradeReportDlg(this) : nullptr;
  // When no service supplies a window, or it supplies null, the base object stands in, so the
  // calls below need no null test. Whether the frame keeps it depends on CreateDlg.
  if (report == nullptr) report = std::make_unique<CTradeReportDlgFace>();
  if (report->CreateDlg(this, LoadText(IDS_TRADE_REPORT_DLG_CAPTION))) {
    const std::string tsid = DealMgr()->GetActServiceTSID();
    report->Init(tsid, CDealMgr::TradeConnState(tsid));
    // The accounts are asked for only while the service is connected; otherwise the window is
    // filled without them, and FollowTradeLogin reloads it after the login.
    report->Reload(tsid, CDealMgr::TradeConnState(tsid) == HVP_STATE_CONNECTED ? TRUE : FALSE);
    report->SetFloating(tradeReportFloats_ ? TRUE : FALSE);
    tradeReportDlg_ = std::move(report);
    // The window comes back with its sizes, floating again when it was shown at the last close.
    if (tradeReportDlg_->LoadSizes(GetRegConfig(), TradeReportLayout())) {
      // The flag, the floating window and the docked report pane change together: when the window
      // floats, the docked pane is hidden, so that the report is not shown twice.
      tradeReportFloats_ = true;
      tradeReportDlg_->SetFloating(TRUE);
      tradeReportDlg_->ShowWindow(SW_SHOW);
      tradePanes_->ShowPane(CTradePaneManager::kReportPaneId, FALSE);
    }
  }
  // The status bar receives a plain pointer to the manager, so DestroyTradePanes must detach it
  // before the manager is released.
  if (statusBar_) statusBar_->AddTradePanes(tradePanes_.get());
  BuildGroupViewBar();
  return TRUE;
}

// The layout is the key under which the floating window's sizes are loaded, remembered and placed.
// Without mode data it is the combined layout.
int CMainFrame::TradeReportLayout() const {
  return tradeReportModeData_ ? tradeReportModeData_->GetLayout() : kTradeReportCombined;
}

// Takes the windows down in order: account reports, floating report, then the panes. It can be
// called when nothing was created or twice in a row, since each part is tested and emptied.
void CMainFrame::DestroyTradePanes() {
  for (auto& [id, window] : accountReports_)
    if (window->GetSafeHwnd() != nullptr) window->DestroyWindow();
  accountReports_.clear();
  if (tradeReportDlg_) {
    if (tradeReportDlg_->GetSafeHwnd() != nullptr) {
      // Only a visible window has a size worth remembering for the current layout; a hidden one
      // had its size remembered when it was hidden. SaveSizes then writes to the registry section,
      // and both must come before DestroyWindow.
      if (tradeReportDlg_->IsWindowVisible()) tradeReportDlg_->RememberSize(TradeReportLayout());
      tradeReportDlg_->SaveSizes(GetRegConfig());
      tradeReportDlg_->DestroyWindow();
    }
    tradeReportDlg_.reset();
  }
  if (!tradePanes_) return;
  // Detaches only if the status bar still points at this very manager, and does so before reset()
  // would leave it with a dangling pointer.
  if (statusBar_ && statusBar_->GetTradePaneManager() == tradePanes_.get()) statusBar_->DetachTradePanes();
  tradePanes_->SavePaneStateAndDestroy();
  tradePanes_.reset();
}

// The record must hold a whole KVS_TSLOGIN_NOTIFY. It is copied into a local structure, so the
// incoming bytes need no particular alignment and are not kept after the call.
void CMainFrame::OnTradeLoginNotify(const BYTE* record) {
  KVS_TSLOGIN_NOTIFY notice{};
  std::memcpy(&notice, record, sizeof notice);
  // The id may fill its array to the last byte with no closing zero, so its length is bounded by
  // the array size.
  const std::string tsid(notice.tsid, strnlen(notice.tsid, sizeof notice.tsid));
  const bool loggedIn = notice.loggedIn != 0;
  const FrameTradeServices& tradeServices = GetFrameTradeServices();
  if (tradeServices.tradeLoginChanged) tradeServices.tradeLoginChanged(this, loggedIn ? kLoginStateLoggedIn : 0, tsid);
  FollowTradeLogin(tsid, loggedIn);
}

// Brings this frame in line with a login or logout of one trade service. It is called for a fresh
// notice and, through TakeRunningState, for logins that happened before this frame could follow
// them.
void CMainFrame::FollowTradeLogin(const std::string& tsid, bool loggedIn) {
  // The fills report module comes with the trade login: the bar comes back when the frame's setting asks.
  if (loggedIn) RestoreMatchReportBar();
  CDealMgr* deal = DealMgr();
  if (!tradePanes_ || deal == nullptr) return;
  // The pane of the service the record names deals while that service is logged in: its order-entry bar lists
  // the accounts the login brought and sends. A record without a service is the active one's.
  const std::string service = tsid.empty() ? deal->GetActServiceTSID() : tsid;
  // A service without a pane is only logged; the floating window, the group buttons and the menus
  // are still refreshed below.
  if (!tradePanes_->OnTradeLoginChange(service, loggedIn ? kTradeStateLoggedIn : kTradeStateLoggedOut, 0))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::OnTradeLoginNotify() no trade pane of %s", service.c_str());
  // The pane above is that of the service in the notice, but the floating window shows the active
  // service, which may be a different one. The id is therefore asked for again after the change.
  const std::string active = deal->GetActServiceTSID();
  // The floating window lists the accounts as the pane does: once the service is connected.
  if (tradeReportDlg_) {
    const int state = CDealMgr::TradeConnState(active);
    tradeReportDlg_->Init(active, state);
    tradeReportDlg_->Reload(active, state == HVP_STATE_CONNECTED ? TRUE : FALSE);
  }
  tradePanes_->CreateReportPaneContent();
  // The login brings the service's layout and accounts: the group buttons and the trade menus follow them.
  BuildGroupViewBar();
  if (!RebuildConfigMenus()) KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::RebuildConfigMenus() fail!");
}

// Repeats in this frame what another frame already shows. A negative state means that frame has
// shown none yet, so there is nothing to repeat.
void CMainFrame::TakeRunningState(const CMainFrame& from) {
  if (from.shownLoginState_ >= 0) ShowLoginIndicators(from.shownLoginState_, false);
  if (from.shownDataState_ >= 0) ShowLoginIndicators(from.shownDataState_, false);
  if (!tradePanes_) return;
  for (const CTradePane* pane : tradePanes_->GetTradePanes()) {
    const int state = CDealMgr::TradeConnState(pane->GetTSID());
    // The logins are read from the trade library per pane, not from the other frame. Both the
    // logged-in and the online state count as a login.
    if (state == kTradeStateLoggedIn || state == kTradeStateOnline) FollowTradeLogin(pane->GetTSID(), true);
  }
}

bool CMainFrame::IsCurrentTradeService(const std::string& tsid) const {
  // With panes, the service ids are compared without regard to case. Without them, the title given
  // by the trade service has to match exactly, and if no such service is set the answer is false.
  if (tradePanes_) return strcasecmp(tradePanes_->GetCurrentPaneTSID().c_str(), tsid.c_str()) == 0;
  const FrameTradeServices& tradeServices = GetFrameTradeServices();
  return tradeServices.tradePaneTitle && tradeServices.tradePaneTitle(this) == tsid;
}

// A type outside the section table leaves both outputs as they were, and either pointer may be
// null.
void CMainFrame::LoadTradeBarProp(int type, int* visible, int* direction) {
  if (type < 0 || type >= static_cast<int>(std::size(kTradeBarPropSections))) return;
  const char* section = kTradeBarPropSections[type];
  CAppRegConfig& reg = settings_.GetRegConfig();
  // The incoming value of visible is the default when nothing is saved, so the caller must set it
  // before the call. The direction has a fixed default instead, the bottom.
  if (visible != nullptr) *visible = reg.RegConfigLoadInt(section, kVisibleValue, *visible);
  if (direction != nullptr) *direction = reg.RegConfigLoadInt(section, kDirectionValue, CTradePaneManager::kDockBottom);
}

void CMainFrame::SaveTradeBarProp(int type, int visible, int direction) {
  if (type < 0 || type >= static_cast<int>(std::size(kTradeBarPropSections))) return;
  const char* section = kTradeBarPropSections[type];
  CAppRegConfig& reg = settings_.GetRegConfig();
  reg.RegConfigSaveInt(section, kVisibleValue, visible);
  reg.RegConfigSaveInt(section, kDirectionValue, direction);
}

// TRUE means that the command belongs here, even if the service behind it is missing and nothing
// happened. FALSE is returned only when no branch claims the id.
BOOL CMainFrame::OnTradeCommand(UINT id) {
  if (IsUnavailable(id)) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMainFrame::OnCommand(%u) not available", id);
    return TRUE;
  }
  switch (id) {
    case kCmdTradeSettings: {
      const FrameTradeServices& tradeServices = GetFrameTradeServices();
      if (tradeServices.editTradeSettings) tradeServices.editTradeSettings(this);
      return TRUE;
    }
    case kCmdTradeSafety: {
      const FrameTradeServices& tradeServices = GetFrameTradeServices();
      if (tradeServices.editTradeSafety) tradeServices.editTradeSafety(this);
      return TRUE;
    }
    case kCmdShowTradePanes: {
      const FrameTradeServices& tradeServices = GetFrameTradeServices();
      if (tradeServices.showTradePanes) tradeServices.showTradePanes();
      return TRUE;
    }
    case kCmdTradeBuy:
    case kCmdTradeSell:
      if (tradePanes_) tradePanes_->OpenOrderInTradeBar(id, nullptr, -1);
      return TRUE;
    case kCmdQuickTrade:
      // Takes the same path as a quick trade request from a trade view, so menu and view behave
      // alike.
      OnTradeViewRequest(static_cast<WPARAM>(kReqQuickTrade), 0);
      return TRUE;
    case kCmdMiniTrade:
      if (GetFrameTradeServices().toggleMiniTrade) GetFrameTradeServices().toggleMiniTrade(this);
      return TRUE;
    case kCmdAccountWebEntry:
      OpenAccountWebEntry();
      return TRUE;
    case kCmdExportIndustryMacro:
      DDEMacroIndustry(LoadText(IDS_EXPORT_TITLE), LoadText(IDS_EXPORT_CAPTION));
      return TRUE;
    case kCmdExportQuote:
      DDEQuote(CConfig::GetSystemPath() + "/DDE", LoadText(IDS_EXPORT_TITLE), LoadText(IDS_EXPORT_CAPTION));
      return TRUE;
    case kCmdExportKLine:
      DDEKLine(LoadText(IDS_EXPORT_TITLE), LoadText(IDS_EXPORT_CAPTION));
      return TRUE;
    case kCmdExportHistory:
      DDEHist(LoadText(IDS_EXPORT_TITLE), LoadText(IDS_EXPORT_CAPTION));
      return TRUE;
    default:
      break;
  }
  if (OnBrokerPageCommand(id)) return TRUE;
  // The range covers the bar modes, the report's docking sides and floating. PlaceTradeBars takes
  // any id that is neither a bar mode nor floating as a docking side, so no unrelated command may
  // be given a number in between.
  if (id >= kCmdBarModeFirst && id <= kCmdReportFloat) {
    PlaceTradeBars(id);
    return TRUE;
  }
  if (id >= kCmdAccountSettlement && id <= kCmdAccountLast) {
    OpenAccountReport(id);
    return TRUE;
  }
  return FALSE;
}

// Covers every function that OpenAccountWebEntry calls without a further test. Dropping one of the
// conditions here would let an empty function be called there.
bool CMainFrame::HasAccountWebEntry() const {
  const FrameManagerServices& manager = GetFrameManagerServices();
  return manager.hasAccountMgr && manager.hasAccountMgr() && manager.accountIds && manager.checkAccount &&
         manager.openAccountWebEntry;
}

void CMainFrame::OpenAccountWebEntry() {
  if (!HasAccountWebEntry()) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMainFrame::OpenAccountWebEntry no account manager");
    return;
  }
  const FrameManagerServices& manager = GetFrameManagerServices();
  for (const std::string& uid : manager.accountIds()) {
    // The first identity that passes the check decides: the loop ends with it even if the page
    // fails to open. The message box appears only when none passes.
    if (!manager.checkAccount(uid, kAccountWebEntryCheck)) continue;
    if (!manager.openAccountWebEntry(this))
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::OpenAccountWebEntry the page of %s did not open", uid.c_str());
    return;
  }
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMainFrame::OpenAccountWebEntry no identity has an account it verifies");
  kvShowMessageStr(GetSafeHwnd(), LoadText(IDS_NO_ACCOUNT_WEB_ENTRY), MB_OK);
}

void CMainFrame::SetAccountWebEntryButton() {
  CKVToolBar* bar = GetToolBar(kQuickBarSlot);
  if (bar == nullptr || bar->CommandToIndex(kCmdAccountWebEntry) < 0) return;
  const FrameLoginServices& loginServices = GetFrameLoginServices();
  const FrameManagerServices& manager = GetFrameManagerServices();
  const bool shown = loginServices.appInitDone && loginServices.appInitDone() && manager.hasAccountMgr &&
                     manager.hasAccountMgr();
  // The button is touched only when its visibility really changes, so this can be called
  // repeatedly without disturbing the bar. Visibility does not depend on HasAccountWebEntry, which
  // decides only whether the command is enabled.
  if ((bar->IsButtonVisible(kCmdAccountWebEntry) != FALSE) != shown)
    bar->SetButtonVisible(kCmdAccountWebEntry, shown ? TRUE : FALSE);
}

void CMainFrame::OpenAccountReport(UINT id) {
  const FrameTradeServices& tradeServices = GetFrameTradeServices();
  auto found = accountReports_.find(id);
  // One window is kept for each command id and used again. A window that was closed leaves its
  // object in the map without a handle, and is then created anew.
  if (found == accountReports_.end() || found->second->GetSafeHwnd() == nullptr) {
    std::unique_ptr<CWnd> window =
        tradeServices.createAccountReport ? tradeServices.createAccountReport(this, id) : nullptr;
    if (window == nullptr || window->GetSafeHwnd() == nullptr) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::OpenAccountReport(%u) no account report window", id);
      return;
    }
    // The id may still be in the map with the closed window's object; insert_or_assign replaces
    // it, where a plain insert would keep the old one.
    found = accountReports_.insert_or_assign(id, std::move(window)).first;
  }
  // Shown, the window lists the accounts again and asks the broker afresh.
  found->second->ShowWindow(SW_SHOW);
  found->second->SetForegroundWindow();
  found->second->SendMessage(WM_PANE_RELOAD, 0, 0);
}

bool CMainFrame::ActiveDocumentIsModuleMap(int mapId) const {
  CkvDoc* document = GetActiveDocument();
  int id = -1;
  // No document, a link that is not a module link and a different map all give false.
  return document != nullptr && ParseModuleLink(document->GetPageURL().GetText(), &id) && id == mapId;
}

// Handles three kinds of command: a bar mode, floating the report, and docking it at a side. Only
// the last two change tradeReportFloats_; a bar mode leaves the report floating or docked as it
// was.
void CMainFrame::PlaceTradeBars(UINT id) {
  if (!tradePanes_) return;
  const bool barMode = id == kCmdBarModeFirst || id == kCmdBarModeSecond;
  if (barMode && ActiveDocumentIsModuleMap(kBarFixedModuleMap)) return;
  int value = 0;
  if (barMode) {
    value = id == kCmdBarModeFirst ? kBarModeFirst : kBarModeSecond;  // the report keeps floating or not
    tradePanes_->SetBarMode(value);
  } else if (id == kCmdReportFloat) {
    tradeReportFloats_ = true;
  } else {
    // The distance from the first docking command is the side: kCmdReportDockLeft gives 0, the
    // next id gives 1. UpdateTradeCommand does the same subtraction for the check marks, so the
    // ids must stay in the order of the sides.
    value = static_cast<int>(id - kCmdReportDockLeft);
    tradeReportFloats_ = false;
  }
  if (tradeReportDlg_ && tradeReportDlg_->GetSafeHwnd() != nullptr) {
    // The size must be taken while the window is still visible and before its floating state
    // changes, or the user's last size for this layout would be lost.
    if (!tradeReportFloats_ && tradeReportDlg_->IsWindowVisible()) tradeReportDlg_->RememberSize(TradeReportLayout());
    tradeReportDlg_->SetFloating(tradeReportFloats_ ? TRUE : FALSE);
    tradeReportDlg_->ShowWindow(tradeReportFloats_ ? SW_SHOW : SW_HIDE);
    if (tradeReportFloats_) tradeReportDlg_->Place(TradeReportLayout());
  }
  if (tradeReportFloats_) {
    // While the report floats, its docked pane stays hidden and no bar is moved. A bar mode chosen
    // then also ends here, with SetBarMode already done.
    tradePanes_->ShowPane(CTradePaneManager::kReportPaneId, FALSE);
    return;
  }
  tradePanes_->PlaceTradeBar(value, barMode ? FALSE : TRUE);
  if (barMode) return;
  // Only a report docked by its own command is laid out again for the new side; a bar mode has
  // returned above.
  if (CTradePane* pane = tradePanes_->FindPane(CTradePaneManager::kReportPaneId); pane && pane->GetReportPane())
    pane->GetReportPane()->RelayoutForDockSide(value);
}

// Applies the trade setting for the order bar, keyboard or ordinary, to the active service's pane.
// Without an active service nothing is changed.
void CMainFrame::ChangeTradeBarPaneType() {
  CDealMgr* deal = DealMgr();
  if (!tradePanes_ || deal == nullptr) return;
  CTradePane* pane = tradePanes_->FindPaneByTSID(deal->GetActServiceTSID());
  if (pane == nullptr || deal->GetActServiceTSID().empty()) return;
  const bool keyboard = deal->GetTradeSetting()->tradeBarPaneType == CTradePriceSetting::kTradeBarPaneKeyboard;
  const int kind = keyboard ? CTradePaneManager::kKindKBBar : CTradePaneManager::kKindOrder;
  // The content is rebuilt only when the kind really differs, so saving unchanged settings does
  // not replace the pane's content. The kind is set first, because the content is built for it.
  if (pane->GetKind() != kind) {
    tradePanes_->SetPaneKind(pane, kind);
    tradePanes_->BuildPaneContent(pane, this, FALSE);
  }
  RecalcLayout();
}

LRESULT CMainFrame::OnTradeAccountMessage(UINT message, LPARAM pair) {
  // The pair stays the sender's: it is only read during the call and not freed, unlike the orders
  // that OnTradeViewRequest receives.
  const auto* request = reinterpret_cast<const TradeAccountPair*>(pair);
  CDealMgr* deal = DealMgr();
  // Only the frame whose current trade pane belongs to the service follows its account.
  if (request == nullptr || !tradePanes_ || deal == nullptr || request->tsid.empty() ||
      tradePanes_->GetCurrentPaneTSID() != request->tsid)
    return 1;
  // The two messages run their steps in opposite order. Setting an account switches the panes and
  // then updates the library; a changed account updates the library first, so that the group
  // buttons and the panes are refreshed after it.
  if (message == WM_SET_TRADE_ACCOUNT) {
    tradePanes_->SwitchAccountPanes(request->tsid, CTradePaneManager::kSwitchAccountSet, TRUE);
    deal->UpdateAccount(request->tsid, kUpdateAccountAnnounced);
  } else {
    deal->UpdateAccount(request->tsid, kUpdateAccountChanged);
    UpdateGroupViewButtons();
    tradePanes_->SwitchAccountPanes(request->tsid, CTradePaneManager::kSwitchAccountChanged, TRUE);
  }
  return 1;
}

// True means that the item's state is settled here. False leaves it to the caller, also for the
// floating and docking items, which have only had their check mark set.
bool CMainFrame::UpdateTradeCommand(CCmdUI& cmdUI) const {
  const UINT id = cmdUI.m_nID;
  if (IsUnavailable(id)) {
    cmdUI.Enable(FALSE);
    return true;
  }
  if (id == kCmdReportFloat) {
    cmdUI.SetCheck(tradeReportFloats_ ? 1 : 0);
    return false;
  }
  if (id == kCmdMiniTrade) {
    cmdUI.Enable(GetFrameTradeServices().toggleMiniTrade ? TRUE : FALSE);
    return true;
  }
  if (id == kCmdShowTradePanes) {
    // Only a logged-in trade service has a trade pane to show.
    CDealMgr* deal = DealMgr();
    cmdUI.Enable(GetFrameTradeServices().showTradePanes && deal != nullptr && !deal->GetActServiceTSID().empty()
                     ? TRUE
                     : FALSE);
    return true;
  }
  if (id == kCmdAccountWebEntry) {
    cmdUI.Enable(HasAccountWebEntry() ? TRUE : FALSE);
    return true;
  }
  if (id == kCmdTradeSettings || id == kCmdTradeSafety) {
    // The settings are the trade library's: nothing to edit before it runs.
    const FrameTradeServices& tradeServices = GetFrameTradeServices();
    const bool sheet = id == kCmdTradeSettings ? static_cast<bool>(tradeServices.editTradeSettings)
                                               : static_cast<bool>(tradeServices.editTradeSafety);
    cmdUI.Enable(sheet && DealMgr() != nullptr ? TRUE : FALSE);
    return true;
  }
  if (IsBrokerPageCommand(id)) {
    cmdUI.Enable(HasBrokerPage(id) ? TRUE : FALSE);
    return true;
  }
  if (id >= kCmdAccountSettlement && id <= kCmdAccountLast) {
    const FrameTradeServices& tradeServices = GetFrameTradeServices();
    cmdUI.Enable(tradePanes_ && tradeServices.hasAccountReport && tradeServices.hasAccountReport(id) ? TRUE : FALSE);
    return true;
  }
  if (id == kCmdBarModeFirst || id == kCmdBarModeSecond) {
    cmdUI.Enable(tradePanes_ && !ActiveDocumentIsModuleMap(kBarFixedModuleMap) ? TRUE : FALSE);
    const int mode = id == kCmdBarModeFirst ? kBarModeFirst : kBarModeSecond;
    // The mark shows the current mode even while the item is greyed for the fixed module map.
    cmdUI.SetCheck(tradePanes_ && tradePanes_->GetBarMode() == mode ? 1 : 0);
    return true;
  }
  if (id >= kCmdReportDockLeft && id <= kCmdReportDockBottom) {
    const int side = static_cast<int>(id - kCmdReportDockLeft);
    // No side is marked while the report floats, so a side and the floating item are never checked
    // together.
    cmdUI.SetCheck(!tradeReportFloats_ && tradePanes_ && tradePanes_->GetReportPaneDirection() == side ? 1 : 0);
    return false;
  }
  return false;
}

// A case that breaks is passed on to the pane manager at the end, after the frame has done its
// part; a case that returns is finished here. Orders and view requests arrive as heap objects and
// belong to this method, which frees them on every path of their cases.
LRESULT CMainFrame::OnTradeViewRequest(WPARAM wParam, LPARAM payload) {
  // The codes are negative but travel in an unsigned WPARAM. Going through INT_PTR restores the
  // sign, so that -9 arrives as -9 and matches its case.
  const int code = static_cast<int>(static_cast<INT_PTR>(wParam));
  switch (code) {
    case kReqMultiAccount:
      ForwardToFrameManager(ID_CMD_MULTI_ACCOUNT, 0);
      break;
    case kReqTradeSettings:
      OnTradeCommand(payload != 0 ? kCmdTradeSettings : kCmdTradeSafety);
      break;
    case kReqOpenOrderGroup: {
      // The payload's high word (the view) is kept; its low word, the deal kind, becomes the group.
      const int group = GroupOfDealKind(kOpenOrderGroups, LOWORD(payload), -1);
      // With payload 0x00020004, kind 4 becomes group 9 and 0x00020009 is posted. Kind 5 has no
      // group, so nothing is posted, though the pane manager still gets the request.
      if (group >= 0)
        PostMessage(WM_TRADE_OPEN_ORDER, (static_cast<WPARAM>(payload) & 0xFFFF0000u) | static_cast<WPARAM>(group), 0);
      break;
    }
    case kReqQuotaDetail:
      KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMainFrame: the quota detail window is not available");
      return 0;
    case kTradeCmdOrderWindow: {
      // The order is the frame's: with no other taker it goes to the mini trade window, which copies it.
      std::unique_ptr<COrder> order(reinterpret_cast<COrder*>(payload));
      const FrameTradeServices& trade = GetFrameTradeServices();
      if (order == nullptr || !trade.openMiniTradeWithOrder) {
        KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMainFrame: no trade-entry pane and no mini trade window");
        return 0;
      }
      return trade.openMiniTradeWithOrder(this, *order) ? 1 : 0;
    }
    case kReqSymbolToBox: {
      // Ownership is taken before the symbol is looked at, so an order with an empty symbol is
      // freed as well.
      std::unique_ptr<COrder> order(reinterpret_cast<COrder*>(payload));
      if (order && !order->symbolId.empty()) {
        BroadcastSymbol(order->symbolId, kBroadcastToPage);
        ShowInSymbolEdit(order->symbolId, FALSE, FALSE, kSymbolBoxPlainSymbol);
      }
      return 0;
    }
    case kReqTradeRelogin:
      ForwardToFrameManager(ID_CMD_LOGIN_OTHER_ACCOUNT, 0);
      break;
    case kReqReselectView:
    case kReqReselectViewToo:
      // The pane manager sees the request only if the view could be selected again; otherwise the
      // request ends here.
      if (!ReselectTradeView(code, payload)) return 0;
      break;
    case kReqOrderEntry: {
      std::unique_ptr<COrder> order(reinterpret_cast<COrder*>(payload));
      if (order) OpenOrderInOrderEntry(*order);
      return 0;
    }
    case kReqShowTradeView: {
      std::unique_ptr<TradeViewShowRequest> request(reinterpret_cast<TradeViewShowRequest*>(payload));
      if (request) ShowTradeWorkspaceView(*request);
      return 0;
    }
    case kReqQuickTrade:
      ForwardToFrameManager(ID_CMD_QUICK_TRADE, 0);
      return 1;
    case kTradeCmdHidePane:
      // Only a floating report is hidden here, its size remembered first. A docked one goes on to
      // the pane manager. The floating flag stays set, so the report still counts as floating
      // while hidden.
      if (payload == CTradePaneManager::kReportPaneId && tradeReportFloats_ && tradeReportDlg_) {
        tradeReportDlg_->RememberSize(TradeReportLayout());
        tradeReportDlg_->ShowWindow(SW_HIDE);
        return 1;
      }
      break;
    default:
      break;
  }
  return tradePanes_ ? tradePanes_->HandleTradeCommand(code, payload) : 0;
}

void CMainFrame::OpenOrderInOrderEntry(const COrder& order) {
  const FrameLoginServices& loginServices = GetFrameLoginServices();
  if (!tradePanes_ || !loginServices.isServiceConnected || !loginServices.isServiceConnected()) return;
  // The pane of the order's own service comes to the front first, so the order is not opened in
  // another service's pane. An order without a service leaves the current pane as it is.
  if (CTradePane* pane = order.tsid.empty() ? nullptr : tradePanes_->FindPaneByTSID(order.tsid))
    tradePanes_->ActivatePane(pane->GetID());
  // The test for zero or above keeps a frame without a current workspace from matching a missing
  // trade tab, should both be negative.
  const bool inTradeWorkspace = statusBar_ && curWorkspace_ >= 0 && curWorkspace_ == statusBar_->FindTradeTabKey();
  if (!inTradeWorkspace) {
    tradePanes_->OpenOrderInTradeBar(kCmdOpenGivenOrder, &order, -1);
    return;
  }
  if (tradeGroupWindow_ == nullptr) return;
  // The order opens in the order view of its deal kind's group.
  tradeGroupWindow_->SetBusy(TRUE);
  // Kind 5 selects group 11 here, and an unknown kind falls back to group 0, so an order still
  // gets a view.
  const BOOL selected = SelectGroupViewByKind(GroupOfDealKind(kOrderEntryGroups, order.dealType, 0),
                                              CTradeCommand::kViewOrder);
  // The selection runs other frame code that may change the member, so the pointer is tested again
  // before each use.
  if (tradeGroupWindow_ != nullptr) tradeGroupWindow_->SetBusy(FALSE);
  if (selected && tradeGroupWindow_ != nullptr) tradeGroupWindow_->GiveOrderToActiveView(order);
}

void CMainFrame::ShowTradeWorkspaceView(const TradeViewShowRequest& request) {
  // The trade book is the frame manager's, so it is handled before the group and status bar tests,
  // which it does not need.
  if (request.view == kShowTradeBook) {
    const FrameManagerServices& frameMgrServices = GetFrameManagerServices();
    if (HWND manager = frameMgrServices.frameManagerWindow ? frameMgrServices.frameManagerWindow() : nullptr)
      ::PostMessage(manager, WM_STATUSBAR_CMD, 0, 0);
    return;
  }
  const int group = GroupOfDealKind(kShowViewGroups, request.dealKind, -1);
  // The table has a group for every kind from 0 to 6, so only kinds outside that range stop here.
  if (group < 0 || !statusBar_) return;
  SwitchToTradeWorkspace(statusBar_->FindTradeTabKey(), TRUE, TRUE);
  // The workspace is switched first, so that the group is selected in the workspace the user now
  // sees. Any view other than the match view opens the query view.
  SelectGroupViewByKind(group, request.view == kShowMatchView ? CTradeCommand::kViewMatch : CTradeCommand::kViewQuery);
}

BOOL CMainFrame::ReselectTradeView(int code, LPARAM payload) {
  if (tradeGroupWindow_ == nullptr) return FALSE;
  const int group = tradeGroupWindow_->GetLastGroup();
  const int tab = tradeGroupWindow_->GetSelectedTab();
  // A group counts only from 0 up to, but not including, kNoTradeGroup. Without an earlier group
  // or a selected tab there is nothing to select again.
  if (group < 0 || group >= kNoTradeGroup || tab < 0 || !SelectGroupView(group, tab)) return FALSE;
  // The window is read again after SelectGroupView, so the request goes to the view that is active
  // now and not to one from before the selection.
  HWND view = tradeGroupWindow_ != nullptr ? tradeGroupWindow_->GetActiveViewWnd() : nullptr;
  if (view != nullptr)
    ::SendMessage(view, WM_TRADE_VIEW_COMMAND, static_cast<WPARAM>(static_cast<INT_PTR>(code)), payload);
  // The selection alone counts as success, even when no view window was there to take the request.
  return TRUE;
}
