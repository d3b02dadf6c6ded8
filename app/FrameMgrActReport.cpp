// The frame manager's order and fill notices: the notice window it owns and hands what it needs of the
// program, the filter and texts of a notice, the return-report list or a pop-up per notice, the tray light of
// fills, the order a card opens and the notice settings command.
#include <ctime>
#include <memory>
#include <string>

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/FrameMgr.h"
#include "app/KvcMgr.h"
#include "app/ProgramFacts.h"
#include "app/TrayNotices.h"
#include "config/FontMgr2.h"
#include "config/UserSettings.h"
#include "ext/base/RcFile.h"
#include "ext/trade/ActReportConfig.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "ext/trade/OrderUtil.h"
#include "frame/MainFrame.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/WindowPlacement.h"
#include "services/MgrHV2.h"
#include "services/MgrMsg.h"
#include "trade/notices/ActReportConstants.h"
#include "trade/notices/ActReportPopup.h"
#include "trade/notices/ActReportSettingDlg.h"
#include "trade/notices/ActReportWnd.h"
#include "trade/notices/WinActReportDlg.h"

namespace {

// The report market of a record's deal kind, for its status's show value.
int ReportMarketOfDeal(int dealType) {
  switch (dealType) {
    case kDealTypeStock:
    case kDealTypeEmerging: return kReportMarketStock;
    case kDealTypeHongKong: return kReportMarketOverseas;
    default: return kReportMarketFutures;
  }
}

// What the user's settings want told: FALSE for a record whose kind they keep quiet.
bool WantedBySettings(const COrder& order) {
  const CUserSettings& s = GetUserSettings();
  const int autoValue = s.GetLoginInfoInt(kLoginInfoActReportAuto);
  const int warn = s.GetLoginInfoInt(kLoginInfoActReportWarn);
  if (!(autoValue & kActReportAutoPopups)) return false;
  if ((order.reportFlags & kActReportOrder) && !(warn & kActReportWarnOrders)) return false;
  if ((order.reportFlags & kActReportFill) && !(warn & kActReportWarnFills)) return false;
  return true;
}

}  // namespace

// What the notice window needs of the program: the message manager's hand-over, the trade services' ids and
// holdings refresh, the frame manager's notices.
class CFrameMgr::ActReportHost : public IActReportHost {
 public:
  ActReportHost(CFrameMgr& frameMgr, CKvcMgr& services) : frameMgr_(frameMgr), services_(services) {}
  void AddTradeDataSink(ITradeDataUpdateEvent* sink) override { services_.GetMgrMsg()->AddTradeDataListener(sink); }
  void RemoveTradeDataSink(ITradeDataUpdateEvent* sink) override {
    services_.GetMgrMsg()->RemoveTradeDataListener(sink);
  }
  std::string GetTSID(int owner) const override { return owner < 0 ? std::string() : services_.GetMgrHV2()->GetTSID(owner); }
  BOOL RefreshHoldings(int owner, int key) override { return services_.GetMgrHV2()->RefreshHoldings(owner, key); }
  int ShowActReport(const COrder& order) override { return frameMgr_.ShowActReport(order); }
  void FlashActReport(const COrder& order) override { frameMgr_.FlashActReport(order); }
  BOOL IsTradeEdition() const override { return frameMgr_.program_.IsTradeEdition() ? TRUE : FALSE; }

 private:
  CFrameMgr& frameMgr_;
  CKvcMgr& services_;
};

void CFrameMgr::CreateActReportWnd() {
  actReportHost_ = std::make_shared<ActReportHost>(*this, services_);
  actReportWnd_ = std::make_unique<CActReportWnd>(actReportHost_.get());
  if (!actReportWnd_->CreateChild(this)) MainLog()(kLogFailure).Write("CFrameMgr: the notice window was not created");
}

void CFrameMgr::CreateActReportList() {
  if (actReportList_ != nullptr) return;
  actReportList_ = std::make_unique<CWinActReportDlg>(this);
  // The list's buttons and cards take the bold copy of the text face.
  CFontRef font;
  if (CFontMgr2::GetTextFontRef(kActReportListFontSize, &font) && font)
    actReportList_->SetBoldFont(&font->GetFont());
  else
    MainLog()(kLogFailure).Write("CFrameMgr: no text font for the return-report list");
  if (!actReportList_->Create(IDD_ACTREPORT_LIST, nullptr))
    MainLog()(kLogFailure).Write("CFrameMgr: the return-report list was not created");
  actReportList_->ShowWindow(SW_HIDE);
}

void CFrameMgr::DestroyActReports() {
  if (actReportPopup_ && actReportPopup_->GetSafeHwnd() != nullptr) actReportPopup_->DestroyWindow();
  if (actReportList_ && actReportList_->GetSafeHwnd() != nullptr) actReportList_->DestroyWindow();
  if (actReportWnd_ && actReportWnd_->GetSafeHwnd() != nullptr) actReportWnd_->DestroyWindow();
  actReportPopup_.reset();
  actReportList_.reset();
  actReportWnd_.reset();
}

int CFrameMgr::ShowActReport(const COrder& order) {
  if (!WantedBySettings(order)) return 1;
  const int flags = order.reportFlags;
  bool filtered = (flags & (kActReportNewOrder | kActReportQuiet)) && !(flags & kActReportFailed);
  if (!filtered) {
    CActReportConfig* config = GetActReportConfig(order.tsid);
    filtered = config != nullptr && config->GetActReportInfoShow(ReportMarketOfDeal(order.dealType), order.status) <= 0;
  }
  if (filtered || actReportsSuspended_) {
    MainLog()(kLogInfo).Write("msn msg be filtered!!");
    return 0;
  }
  return ShowActWarnning(std::make_unique<COrder>(order), FALSE);
}

BOOL CFrameMgr::GetReportContent(const COrder& order, std::string texts[4]) const {
  if (order.orderNo.empty() && order.symbolId.empty()) return FALSE;
  const std::string symbol = COrderUtil::FormatSymbolString(order.symbolId, order.symbolName, 1);
  texts[0] = FormatResource(LoadString(IDS_ACTREPORT_TITLE_TEXT), {order.statusText, symbol});
  const int quantity = (order.reportFlags & kActReportFill)     ? order.filled
                       : (order.reportFlags & kActReportCancel) ? order.cancelled
                                                                : order.quantity;
  const std::string side = order.side == kOrderSideBuy    ? kDealTextBuy
                           : order.side == kOrderSideSell ? kDealTextSell
                                                          : std::string(1, order.side);
  const UINT line = IsFuturesDeal(order.dealType) ? IDS_ACTREPORT_FUTURES_LINE : IDS_ACTREPORT_STOCK_LINE;
  texts[1] = FormatResource(LoadString(line), {side, StrFormat("%d", quantity), COrderUtil::GetFitPrice(order.price, 4)});
  texts[2] = FormatResource(LoadString(IDS_ACTREPORT_ACCOUNT_LINE), {order.account, order.orderNo});
  const std::time_t when = static_cast<std::time_t>(order.time != 0 ? order.time : order.noticeTime);
  std::tm tm{};
  localtime_r(&when, &tm);
  texts[3] = StrFormat("%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
  return TRUE;
}

BOOL CFrameMgr::ShowActWarnning(std::unique_ptr<COrder> copy, BOOL flag) {
  std::string texts[4];
  if (!copy || !GetReportContent(*copy, texts)) {
    MainLog()(kLogFailure).Write("CFrameMgr::GetReportContent() fali!! ");
    return FALSE;
  }
  MainLog()(kLogInfo).Write("CFrameMgr::ShowActWarnning %s %s %s", texts[0].c_str(), copy->orderNo.c_str(),
                            copy->account.c_str());
  const CUserSettings& s = GetUserSettings();
  if (s.GetActReportStyle() & kActReportStyleList) {
    CreateActReportList();
    actReportList_->AddReport(std::move(copy), texts[0], texts[1], texts[2], texts[3]);
    PlaceActReportListOnce();
    actReportList_->ShowWindow(SW_SHOWNOACTIVATE);
    return TRUE;
  }
  if (actReportPopup_ == nullptr) actReportPopup_ = std::make_unique<CActReportPopup>(this);
  const UINT closeMs = s.GetLoginInfoInt(kLoginInfoActReportAutoClose)
                           ? static_cast<UINT>(s.GetLoginInfoInt(kLoginInfoActReportAutoCloseTime)) * 1000u
                           : 0u;
  actReportPopup_->ShowNotice(texts, flag != FALSE, closeMs);
  return TRUE;
}

void CFrameMgr::PlaceActReportListOnce() {
  if (actReportListPlaced_ || actReportList_ == nullptr || actReportList_->GetSafeHwnd() == nullptr) return;
  // The first time at the bottom right of the work area, above the other windows, its size kept.
  const std::vector<CRect> areas = EnumDisplayMonitorWorkAreas();
  CRect rect;
  actReportList_->GetWindowRect(&rect);
  if (!areas.empty())
    actReportList_->MoveWindow(areas[0].right - rect.Width(), areas[0].bottom - rect.Height(), rect.Width(),
                               rect.Height());
  SetWindowTopMost(actReportList_->GetSafeHwnd(), TRUE);
  actReportListPlaced_ = true;
}

LRESULT CFrameMgr::ToggleActReportWindow() {
  CreateActReportList();
  if (actReportList_->GetSafeHwnd() == nullptr) {
    MainLog()(kLogFailure).Write("CFrameMgr: no return-report list to show");
    return 1;
  }
  if (!actReportListPlaced_) {
    PlaceActReportListOnce();
    actReportList_->ShowWindow(SW_SHOW);
  } else {
    actReportList_->ShowWindow(actReportList_->IsWindowVisible() ? SW_HIDE : SW_SHOW);
  }
  return 1;
}

void CFrameMgr::FlashActReport(const COrder& order) {
  if (trayNotices_ == nullptr || !(order.reportFlags & kActReportFill)) return;
  const bool allowed = WantedBySettings(order) && !actReportsSuspended_;
  const std::time_t when = static_cast<std::time_t>(order.time);
  std::tm tm{};
  localtime_r(&when, &tm);
  const std::string text = trayNotices_->FormatOrderNotice(
      tm.tm_hour, tm.tm_min, tm.tm_sec, order.preciseMs,
      COrderUtil::FormatSymbolString(order.symbolId, order.symbolName, 1));
  trayNotices_->ShowOrderBalloon(allowed, static_cast<DWORD>(order.reportFlags), text);
}

BOOL CFrameMgr::OpenActReportOrder(const COrder* order) {
  lastActReportCommand_ = actReportWnd_ != nullptr ? actReportWnd_->BuildOrderQueryCommand(order) : std::string();
  CMainFrame* frame = GetActiveMainFrame();
  if (frame == nullptr || lastActReportCommand_.empty()) return TRUE;
  if (frame->IsIconic()) frame->ShowWindow(SW_RESTORE);
  // The command is a trade-window command: only the main frame's trade-command entry runs it.
  frame->ExecTradeCommand(lastActReportCommand_);
  return TRUE;
}

LRESULT CFrameMgr::OnActReportNotify(WPARAM wParam, LPARAM lParam) {
  if (wParam == kActReportNotifyOpen && lParam != 0)
    OpenActReportOrder(reinterpret_cast<const ActReportData*>(lParam)->order.get());
  return 1;
}

void CFrameMgr::RunActReportSettings() {
  CActReportSettingDlg dlg(this);
  RunModal(&dlg);
  if ((GetUserSettings().GetActReportStyle() & kActReportStylePopup) && actReportList_ != nullptr &&
      actReportList_->GetSafeHwnd() != nullptr)
    actReportList_->ShowWindow(SW_HIDE);
}
