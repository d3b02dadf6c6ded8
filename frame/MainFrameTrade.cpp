// The main frame's own part in trading: it creates the trade-pane manager and the floating trade report window,
// keeps their settings in its registry section, runs the trade commands of its menus and answers the requests
// the trade library and the trade views send it. Commands and requests whose windows the program does not have
// yet are greyed or say so in the log.
#include <algorithm>
#include <iterator>
#include <memory>

#include "config/AppRegConfig.h"
#include "config/Config.h"
#include "ext/base/KVLog.h"
#include "ext/excel/ExcelAp.h"
#include "ext/trade/DealMgr.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameServices.h"
#include "frame/TradePaneManager.h"
#include "frame/TradeReportDlg.h"
#include "frame/TradeReportPane.h"
#include "platform/ui/Menu.h"

namespace {

// Commands of the frame's trade menus.
constexpr UINT kCmdTradeSettings = 6423;
constexpr UINT kCmdTradeSafety = 6424;
constexpr UINT kCmdMultiAccount = 11075;
constexpr UINT kCmdMiniTrade = 6265;
constexpr UINT kCmdAccountWebEntry = 6274;
constexpr UINT kCmdTransferSymbolLists = 6293;
constexpr UINT kCmdEnvironmentTest = 9763;
constexpr UINT kCmdAddressInfo = 25178;
constexpr UINT kCmdReportDockLeft = 5087;
constexpr UINT kCmdReportDockBottom = 5090;
constexpr UINT kCmdReportFloat = 5091;
constexpr UINT kCmdExportIndustryMacro = 26047;
constexpr UINT kCmdExportQuote = 6427;
constexpr UINT kCmdExportKLine = 6428;
constexpr UINT kCmdExportHistory = 6429;
// The texts the spreadsheet exports are given: the workbook's title and the sheet's caption.
constexpr UINT IDS_EXPORT_TITLE = 47300;
constexpr UINT IDS_EXPORT_CAPTION = 10022;

// Commands whose dialogs and windows come with later parts of the program: greyed, and logged when run anyway.
constexpr UINT kUnavailableCommands[] = {kCmdTradeSettings,       kCmdTradeSafety,     kCmdMultiAccount,
                                         kCmdMiniTrade,           kCmdAccountWebEntry, kCmdTransferSymbolLists,
                                         kCmdEnvironmentTest,     kCmdAddressInfo};

// Requests of the trade library and the trade views.
constexpr int kReqMultiAccount = -28;
constexpr int kReqTradeSettings = -19;
constexpr int kReqQuotaDetail = -24;
constexpr int kReqOrderToEntryPane = -22;
constexpr int kReqQuickTrade = -9;
constexpr int kReqHidePane = -8;

const char* const kTradeBarPropSections[] = {kOrderBarPropKey, kReportBarPropKey, kReportBarTradeModePropKey};
constexpr const char* kVisibleValue = "Visible";
constexpr const char* kDirectionValue = "Direction";

bool IsUnavailable(UINT id) {
  return std::find(std::begin(kUnavailableCommands), std::end(kUnavailableCommands), id) !=
         std::end(kUnavailableCommands);
}

}  // namespace

BOOL CMainFrame::CreateTradePanes() {
  DestroyTradePanes();
  if (DealMgr() == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::CreateTradePanes() no trade library");
    return FALSE;
  }
  auto manager = std::make_unique<CTradePaneManager>();
  TradePaneHooks hooks;
  hooks.loadString = [this](UINT id) { return LoadText(id); };
  hooks.loadBarProp = [this](int type, int* visible, int* direction) { LoadTradeBarProp(type, visible, direction); };
  hooks.saveBarProp = [this](int type, int visible, int direction) { SaveTradeBarProp(type, visible, direction); };
  hooks.frameWindow = [this] { return GetSafeHwnd(); };
  hooks.programFolder = [] { return CConfig::GetBaseFolder(); };
  const MainFrameServices& services = GetMainFrameServices();
  if (services.tradeViewLogin)
    hooks.notifyTradeLogin = [this](const std::string& tsid, BOOL loggedIn, int flag) {
      GetMainFrameServices().tradeViewLogin(this, tsid, loggedIn, flag);
    };
  if (services.hasTradeView) hooks.hasTradeView = [this] { return GetMainFrameServices().hasTradeView(this); };
  if (services.tradeViewSwitchGroup)
    hooks.switchTradeGroup = [this](int group) { GetMainFrameServices().tradeViewSwitchGroup(this, group); };
  if (services.execTradeCommand)
    hooks.execFrameTradeCommand = [this](const std::string& command) { GetMainFrameServices().execTradeCommand(this, command); };
  manager->SetHooks(std::move(hooks));
  if (!manager->InstallPanes(this)) return FALSE;
  tradePanes_ = std::move(manager);
  tradePanes_->SetRecalcHandler([this] { RecalcLayout(); });
  tradePanes_->ActivatePane(kTradePaneFirstId);
  tradePanes_->CreateReportPaneContent();

  auto report = std::make_unique<CTradeReportDlg>();
  if (report->CreateDlg(this, LoadText(IDS_TRADE_REPORT_DLG_CAPTION))) {
    const std::string tsid = DealMgr()->GetActServiceTSID();
    report->Init(tsid, CDealMgr::TradeConnState(tsid));
    report->SetFloating(tradeReportFloats_ ? TRUE : FALSE);
    tradeReportDlg_ = std::move(report);
  }
  if (statusBar_) statusBar_->AddTradePanes(tradePanes_.get());
  BuildGroupViewBar();
  return TRUE;
}

void CMainFrame::DestroyTradePanes() {
  if (tradeReportDlg_) {
    if (tradeReportDlg_->GetSafeHwnd() != nullptr) tradeReportDlg_->DestroyWindow();
    tradeReportDlg_.reset();
  }
  if (!tradePanes_) return;
  if (statusBar_ && statusBar_->GetTradePaneManager() == tradePanes_.get()) statusBar_->DetachTradePanes();
  tradePanes_->SavePaneStateAndDestroy();
  tradePanes_.reset();
}

void CMainFrame::LoadTradeBarProp(int type, int* visible, int* direction) {
  if (type < 0 || type >= static_cast<int>(std::size(kTradeBarPropSections))) return;
  const char* section = kTradeBarPropSections[type];
  CAppRegConfig& reg = settings_.GetRegConfig();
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

BOOL CMainFrame::OnTradeCommand(UINT id) {
  if (IsUnavailable(id)) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMainFrame::OnCommand(%u) not available", id);
    return TRUE;
  }
  switch (id) {
    case kCmdTradeBuy:
    case kCmdTradeSell:
      if (tradePanes_) tradePanes_->OpenOrderInTradeBar(id, nullptr, -1);
      return TRUE;
    case kCmdReportFloat:
      if (!tradePanes_) return TRUE;
      tradeReportFloats_ = true;
      if (tradeReportDlg_) {
        tradeReportDlg_->SetFloating(TRUE);
        tradeReportDlg_->ShowWindow(SW_SHOW);
      }
      tradePanes_->ShowPane(CTradePaneManager::kReportPaneId, FALSE);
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
  if (id >= kCmdReportDockLeft && id <= kCmdReportDockBottom) {
    if (!tradePanes_) return TRUE;
    tradeReportFloats_ = false;
    if (tradeReportDlg_) {
      tradeReportDlg_->SetFloating(FALSE);
      tradeReportDlg_->ShowWindow(SW_HIDE);
    }
    const int side = static_cast<int>(id - kCmdReportDockLeft);
    tradePanes_->DockPaneCommand(side, TRUE);
    if (CTradePane* pane = tradePanes_->FindPane(CTradePaneManager::kReportPaneId); pane && pane->GetReportPane())
      pane->GetReportPane()->RelayoutForDockSide(side);
    return TRUE;
  }
  return FALSE;
}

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
  if (id >= kCmdReportDockLeft && id <= kCmdReportDockBottom) {
    const int side = static_cast<int>(id - kCmdReportDockLeft);
    cmdUI.SetCheck(!tradeReportFloats_ && tradePanes_ && tradePanes_->GetReportPaneDirection() == side ? 1 : 0);
    return false;
  }
  return false;
}

LRESULT CMainFrame::OnTradeViewRequest(WPARAM wParam, LPARAM payload) {
  const int code = static_cast<int>(static_cast<INT_PTR>(wParam));
  switch (code) {
    case kReqMultiAccount:
      OnTradeCommand(kCmdMultiAccount);
      break;
    case kReqTradeSettings:
      OnTradeCommand(payload != 0 ? kCmdTradeSettings : kCmdTradeSafety);
      break;
    case kReqQuotaDetail:
      KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMainFrame: the quota detail window is not available");
      return 0;
    case kReqOrderToEntryPane: {
      // The order is the frame's: without a trade-entry pane it would go to the mini trade window.
      std::unique_ptr<COrder> order(reinterpret_cast<COrder*>(payload));
      KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMainFrame: no trade-entry pane and the mini trade window is not available");
      return 0;
    }
    case kReqQuickTrade:
      KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMainFrame: the quick-trade window is not available");
      return 0;
    case kReqHidePane:
      if (payload == CTradePaneManager::kReportPaneId && tradeReportFloats_ && tradeReportDlg_) {
        tradeReportDlg_->ShowWindow(SW_HIDE);
        return 1;
      }
      break;
    default:
      break;
  }
  return tradePanes_ ? tradePanes_->HandleTradeCommand(code, payload) : 0;
}
