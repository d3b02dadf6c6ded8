// The frame manager's order and fill notices: the notice window it owns and hands what it needs of the
// program, the filter and texts of a notice, the return-report list or a pop-up per notice, the tray light of
// fills, the order a card opens and the notice settings command.
#include <algorithm>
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
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "ext/trade/OrderUtil.h"
#include "frame/MainFrame.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/WindowPlacement.h"
#include "services/MgrHV2.h"
#include "services/MgrMsg.h"
#include "trade/notices/ActReportConstants.h"
#include "trade/notices/ActPopupControl.h"
#include "trade/notices/ActReportSettingDlg.h"
#include "trade/notices/ActReportWnd.h"
#include "trade/notices/WinActReportDlg.h"

namespace {

// The report market of a record's deal kind, for its status's show value.
int ReportMarketOfDeal(int dealType) {
  // The emerging kind shares the stock market's show setting. A kind without its own case counts
  // as futures, so a new deal kind lands there until it gets a case.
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
  // The pop-up bit is the master switch: without it every record is quiet, whatever the two
  // warning bits say.
  if (!(autoValue & kActReportAutoPopups)) return false;
  // The two tests add up: a record flagged as both order and fill needs both warning bits, while
  // one with neither flag passes on the master switch alone.
  if ((order.reportFlags & kActReportOrder) && !(warn & kActReportWarnOrders)) return false;
  if ((order.reportFlags & kActReportFill) && !(warn & kActReportWarnFills)) return false;
  return true;
}

}  // namespace

// What the notice window needs of the program: the message manager's hand-over, the trade services' ids and
// holdings refresh, the frame manager's notices.
class CFrameMgr::ActReportHost : public IActReportHost {
 public:
  // The host keeps plain references, so the frame manager and the services must both outlive it.
  ActReportHost(CFrameMgr& frameMgr, CKvcMgr& services) : frameMgr_(frameMgr), services_(services) {}
  void AddTradeDataSink(ITradeDataUpdateEvent* sink) override { services_.GetMgrMsg()->AddTradeDataListener(sink); }
  void RemoveTradeDataSink(ITradeDataUpdateEvent* sink) override {
    services_.GetMgrMsg()->RemoveTradeDataListener(sink);
  }
  // A negative owner means no owner here; it gives an empty id without asking the service.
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
  // The window receives a bare pointer, so the member must hold the host first and keep it alive
  // for as long as the window uses it.
  actReportHost_ = std::make_shared<ActReportHost>(*this, services_);
  actReportWnd_ = std::make_unique<CActReportWnd>(actReportHost_.get());
  if (!actReportWnd_->CreateChild(this)) MainLog()(kLogFailure).Write("CFrameMgr: the notice window was not created");
}

void CFrameMgr::CreateActReportList() {
  // Safe to call before each use: the list is built on the first call and later calls leave it
  // alone, even if its window could not be created. Callers that need the window therefore test
  // its handle.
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

// Takes down pop-ups first, then the windows, then the objects behind them. Missing objects and
// windows without a handle are skipped. The host is not released here, so it is still there while
// the notice window goes.
void CFrameMgr::DestroyActReports() {
  actPopups_.clear();
  if (actReportList_ && actReportList_->GetSafeHwnd() != nullptr) actReportList_->DestroyWindow();
  if (actReportWnd_ && actReportWnd_->GetSafeHwnd() != nullptr) actReportWnd_->DestroyWindow();
  actReportList_.reset();
  actReportWnd_.reset();
}

int CFrameMgr::ShowActReport(const COrder& order) {
  // The two refusals return different values: 1 for a record the user keeps quiet, 0 for one
  // stopped by the filter, which is also logged. Otherwise the result is that of ShowActWarnning.
  if (!WantedBySettings(order)) return 1;
  if (!IsActReportAllowed(order)) {
    MainLog()(kLogInfo).Write("msn msg be filtered!!");
    return 0;
  }
  // The caller keeps its record, so the notice gets a copy of its own that can live on in the list
  // or the pop-up.
  return ShowActWarnning(std::make_unique<COrder>(order), 0);
}

BOOL CFrameMgr::OnOrderStateReport(const COrder& order) {
  // This path takes failed reports only, and none in mini mode. It does not consult
  // WantedBySettings or IsActReportAllowed, so a failure is told even when those would keep it
  // quiet.
  if (!(order.reportFlags & kActReportFailed) || miniModeState_ != 0) return FALSE;
  return ShowActWarnning(std::make_unique<COrder>(order), 1);
}

BOOL CFrameMgr::IsActReportAllowed(const COrder& order) const {
  const int flags = order.reportFlags;
  // A new order that went through, and a report told only on failure, are no news.
  if ((flags & (kActReportNewOrder | kActReportQuiet)) && !(flags & kActReportFailed)) return FALSE;
  CActReportConfig* config = GetActReportConfig(order.tsid);
  // Without a configuration for the order's id nothing is hidden by status. With one, a show value
  // of 0 or less hides the record: 1 lets it through, 0 stops it.
  if (config != nullptr && config->GetActReportInfoShow(ReportMarketOfDeal(order.dealType), order.status) <= 0)
    return FALSE;
  return miniModeState_ == 0 ? TRUE : FALSE;
}

namespace {

// Gives the time of day in the machine's local zone. For example, 3725 seconds prints as 01:02:05
// where local time equals UTC.
std::string ClockText(std::int64_t seconds) {
  const std::time_t when = static_cast<std::time_t>(seconds);
  std::tm tm{};
  localtime_r(&when, &tm);
  return StrFormat("%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
}

bool IsSpreadOrder(const COrder& order) {
  return order.orderKind == kReportKindOptionSpread || order.orderKind == kReportKindFuturesSpread;
}

void LogShown(const char* how, const COrder& order) {
  if (IsSpreadOrder(order))
    MainLog()(kLogInfo).Write("CFrameMgr::ShowActWarnning show %s!! - %s,%s,%s,%s,%d", how, order.account.c_str(),
                              order.symbolId.c_str(), order.symbolId2.c_str(), order.orderNo.c_str(),
                              order.reportFlags);
  else
    MainLog()(kLogInfo).Write("CFrameMgr::ShowActWarnning show %s!! - %s,%s,%s,%d", how, order.account.c_str(),
                              order.symbolId.c_str(), order.orderNo.c_str(), order.reportFlags);
}

}  // namespace

// Takes ownership of the record and passes it on to either the list or a new pop-up. The texts are
// built first, so a deal kind without texts ends here with FALSE and shows nothing.
BOOL CFrameMgr::ShowActWarnning(std::unique_ptr<COrder> copy, int fromOrderState) {
  ReportContent content;
  if (!copy || !FormatReportContent(*copy, &content, fromOrderState)) {
    MainLog()(kLogFailure).Write("CFrameMgr::GetReportContent() fali!! ");
    return FALSE;
  }
  const CUserSettings& s = GetUserSettings();
  // The list style wins when its bit is set; any other style value leads to a pop-up.
  if (s.GetActReportStyle() & kActReportStyleList) {
    CreateActReportList();
    // The clock text and the log line must come before the record is moved into the list, since
    // copy is empty afterwards. A record without its own time falls back to the notice time.
    content.time = ClockText(copy->time != 0 ? copy->time : copy->noticeTime);
    LogShown("DLG", *copy);
    actReportList_->AddReport(std::move(copy), content.line1, content.line2, content.line3, content.time);
    // The flag is read before PlaceActReportListOnce sets it. So the first report shows the list
    // with activation, and later ones show it without taking the focus from the window the user
    // works in.
    const bool placed = actReportListPlaced_;
    PlaceActReportListOnce();
    actReportList_->ShowWindow(placed ? SW_SHOWNOACTIVATE : SW_SHOW);
    return TRUE;
  }
  // Logged before the move below, which empties copy.
  LogShown("msn", *copy);
  ShowActPopup(std::move(copy), content, fromOrderState);
  return TRUE;
}

// Finds the bottom right corner for a new pop-up. With size 200x100, anchor (1000, 800) and no
// others, the result is the anchor; with one pop-up already there, the new one goes to (1000,
// 700). Whenever no fitting spot is found, the anchor is returned and the pop-up covers what is
// there.
CPoint CFrameMgr::PlacePopupAt(CSize size, CPoint anchor, const std::vector<CRect>& others, const CRect& area) {
  CRect r(anchor.x - size.cx, anchor.y - size.cy, anchor.x, anchor.y);
  for (const CRect& e : others) {
    CRect overlap;
    // Rectangles that only share an edge do not intersect, which lets the pop-ups stack without a
    // gap.
    if (overlap.IntersectRect(r, e)) {
      // Just above the older one; when that leaves the area, the column left of it, at the anchor's bottom.
      r = CRect(e.right - size.cx, e.top - size.cy, e.right, e.top);
      if (r.top < area.top) r = CRect(e.left - size.cx, anchor.y - size.cy, e.left, anchor.y);
      // Still above the area at the bottom of a fresh column means the pop-up is taller than the
      // room over the anchor, so no column can help.
      if (r.top < area.top) return anchor;
    } else if (r.top < area.top) {
      return anchor;
    }
    // Running out on the left means the columns are used up.
    if (r.left < area.left || r.bottom > anchor.y) return anchor;
    if (r.right > anchor.x) break;
  }
  // Also covers the case of no older pop-ups, where the loop has checked nothing. Only the area's
  // top and left count; the right and bottom limits come from the anchor.
  const bool inside = r.top >= area.top && r.left >= area.left && r.bottom <= anchor.y && r.right <= anchor.x;
  return inside ? CPoint(r.right, r.bottom) : anchor;
}

void CFrameMgr::ShowActPopup(std::unique_ptr<COrder> copy, const ReportContent& content, int fromOrderState) {
  // Refers to the record itself, not to the pointer that is moved into the pop-up below. The reads
  // of order further down rely on the pop-up keeping that record.
  const COrder& order = *copy;
  const int h = fromOrderState ? kActReportPopupTallHeight : kActReportPopupHeight;
  const int w = kActReportPopupWidth;
  auto popup = std::make_unique<CActPopupControl>(std::move(copy));
  popup->SetFonts(kActPopupSmallFont, kActPopupLargeFont);
  popup->SetIconPicture(CActPopupControl::kIconClose, kActReportIconIds[kCardIconClose], kCardCloseSize);
  const bool buy = order.side == kOrderSideBuy, sell = order.side == kOrderSideSell;
  const bool fill = (order.reportFlags & kActReportFill) != 0;
  const int noticeIcon = fill ? (buy ? kCardIconBuyFill : sell ? kCardIconSellFill : kCardIconOther)
                              : (buy ? kCardIconBuyOrder : sell ? kCardIconSellOrder : kCardIconOther);
  popup->SetIconPicture(CActPopupControl::kIconNotice, kActReportIconIds[noticeIcon], kCardIconSize);
  const COLORREF ink = buy ? kActPopupBuyInk : sell ? kActPopupSellInk : kActPopupOtherInk;
  // Adds an item and returns the stored one to be filled in place. Each reference is finished with
  // before the next add, so nothing here depends on earlier references staying valid as items are
  // added.
  auto add = [&](const CRect& rect) -> PopupItem& {
    PopupItem item;
    item.rect = rect;
    return popup->AddItem(item);
  };
  PopupItem& frame = add(CRect(0, 0, w, h));
  frame.backColor = kActPopupFrameBack;
  frame.borderColor = kActPopupBorder;
  PopupItem& body = add(CRect(kActPopupBodyInset, kActPopupBodyTop, w - kActPopupBodyInset, h - kActPopupBodyInset));
  body.backColor = buy ? kActPopupBuyBack : sell ? kActPopupSellBack : kActPopupFrameBack;
  body.borderColor = kActPopupBorder;
  PopupItem& link = add(kActPopupLinkRect);
  link.text = LoadString(IDS_ACTPOPUP_LINK);
  link.id = ID_ACTPOPUP_OPEN;
  link.hyperlink = true;
  // The time of the report: in a simulated session its report time, else the event to the millisecond.
  PopupItem& time = add(CRect(kActPopupTimeLeft, kActPopupTimeTop, w, kActPopupTimeBottom));
  CDealMgr* deals = DealMgr();
  if (deals != nullptr && deals->IsTradeSimType(0)) {
    time.text = LoadString(IDS_ACTPOPUP_TIME) + ClockText(order.time);
  } else {
    // The precise time is preferred when present. The milliseconds are padded to three digits, so
    // 7 gives ".007".
    const std::int64_t event = order.preciseTime != 0 ? order.preciseTime : order.time;
    time.text = StrFormat("%s%s%s", LoadString(IDS_ACTPOPUP_TIME).c_str(), ClockText(event).c_str(),
                          StrFormat(".%03d", order.preciseMs).c_str());
  }
  // The three lines, each measured so the next starts below it.
  const int lineWidth = w - kActPopupLineLeft - kActPopupLineRight;
  int top = kActPopupLineTop;
  // The text members are references into content, which the caller keeps alive for the whole call.
  // DT_NOPREFIX on the third line keeps an ampersand as a plain character instead of an underline
  // mark.
  const struct {
    const std::string& text;
    PopupItem::Font font;
    UINT format;
  } lines[] = {{content.line1, PopupItem::kLarge, DT_WORDBREAK},
               {content.line2, PopupItem::kSmall, DT_WORDBREAK},
               {content.line3, PopupItem::kSmall, DT_WORDBREAK | DT_NOPREFIX}};
  for (const auto& line : lines) {
    PopupItem& item = add(CRect(kActPopupLineLeft, top, w - kActPopupLineRight, h - kActPopupBodyInset));
    item.text = line.text;
    item.font = line.font;
    item.format = line.format;
    item.textColor = ink;
    top += popup->MeasureText(line.text, lineWidth, line.font, line.format);
    // The item starts with all the room down to the body's edge and is then cut to its measured
    // height. A text too tall is clipped at that edge.
    item.rect.bottom = std::min(top, h - kActPopupBodyInset);
  }
  PopupItem& icon = add(kActPopupIconRect);
  icon.icon = CActPopupControl::kIconNotice;
  PopupItem& caption = add(CRect(kActPopupBodyInset, 0, w, kActPopupBodyTop));
  const int flags = order.reportFlags;
  // The order flag is tested before the fill flag, so a record with both is captioned as an order.
  // The failed caption needs the order flag too; a failed fill keeps the fill caption.
  caption.text = LoadString((flags & kActReportOrder) && (flags & kActReportFailed) ? IDS_ACTPOPUP_ORDER_FAILED
                            : (flags & kActReportOrder)                            ? IDS_ACTPOPUP_ORDER
                            : (flags & kActReportFill)                             ? IDS_ACTPOPUP_FILL
                                                                                   : IDS_ACTPOPUP_OTHER);
  caption.font = PopupItem::kSmallBold;
  caption.format = DT_SINGLELINE | DT_VCENTER;
  PopupItem& close = add(kActPopupCloseRect);
  close.icon = CActPopupControl::kIconClose;
  close.id = ID_ACTPOPUP_CLOSE;
  PopupItem& closeAll = add(kActPopupCloseAllRect);
  closeAll.text = LoadString(IDS_ACTPOPUP_CLOSE_ALL);
  closeAll.id = ID_ACTPOPUP_CLOSE_ALL;
  closeAll.hyperlink = true;

  const CUserSettings& s = GetUserSettings();
  // The setting is in seconds and the delay in milliseconds: 5 becomes 5000. With automatic
  // closing off, 0 is passed.
  popup->SetShowDelay(s.GetLoginInfoInt(kLoginInfoActReportAutoClose)
                          ? static_cast<UINT>(s.GetLoginInfoInt(kLoginInfoActReportAutoCloseTime)) * 1000u
                          : 0u);
  popup->SetAnimateDelay(kActPopupAnimateMs);
  popup->SetTransparency(kActReportPopupAlpha);
  popup->SetPopupSize(CSize(w, h));
  std::vector<CRect> others;
  for (const auto& shown : actPopups_) {
    // A pop-up's position is its bottom right corner, so the rectangle is found by going back by
    // its size. PlacePopupAt uses the same convention.
    const CPoint pos = shown->GetPopupPos();
    const CSize size = shown->GetPopupSize();
    others.emplace_back(pos.x - size.cx, pos.y - size.cy, pos.x, pos.y);
  }
  const std::vector<CRect> areas = EnumDisplayMonitorWorkAreas();
  const CRect area = areas.empty() ? CRect(0, 0, w, h) : areas[0];
  popup->SetPopupPos(PlacePopupAt(CSize(w, h), popup->GetPopupPos(), others, area));
  // Only pop-ups that were really shown join the list. One that fails is released on return, along
  // with its record.
  if (!popup->Show(this)) return;
  actPopups_.push_back(std::move(popup));
}

LRESULT CFrameMgr::OnActPopupNotify(WPARAM code, LPARAM lParam) {
  // A click names the item (the pop-up is the one that owns it), a closing the pop-up.
  const auto* item = reinterpret_cast<const PopupItem*>(lParam);
  // The meaning of lParam depends on the code: an item for a click, otherwise the pop-up itself.
  // Matching it against the pop-ups still held means a notice about one already gone is answered
  // with 0.
  auto it = std::find_if(actPopups_.begin(), actPopups_.end(), [&](const auto& p) {
    return code == kPopupNotifyClick ? p->OwnsItem(item) != FALSE : reinterpret_cast<LPARAM>(p.get()) == lParam;
  });
  if (it == actPopups_.end()) return 0;
  CActPopupControl* popup = it->get();
  // Other state changes leave the pop-up in place; once it is no longer shown, erasing it also
  // releases its record.
  if (code == kPopupNotifyState) {
    if (!popup->IsShown()) actPopups_.erase(it);
    return 1;
  }
  switch (item->id) {
    case ID_ACTPOPUP_CLOSE_ALL:
      for (const auto& p : actPopups_) p->Close();
      return 1;
    case ID_ACTPOPUP_OPEN:
      // The record belongs to the pop-up, so it is used before the close below.
      OpenActReportOrder(popup->GetOrder());
      break;
    default: break;
  }
  // Reached for the open link, the close icon and every item without a case: a click on plain text
  // also dismisses the pop-up.
  popup->Close();
  return 1;
}

void CFrameMgr::PlaceActReportListOnce() {
  // Without a window the flag stays unset, so placing is tried again on the next call.
  if (actReportListPlaced_ || actReportList_ == nullptr || actReportList_->GetSafeHwnd() == nullptr) return;
  // The first time at the bottom right of the work area, above the other windows, its size kept.
  const std::vector<CRect> areas = EnumDisplayMonitorWorkAreas();
  CRect rect;
  actReportList_->GetWindowRect(&rect);
  // In a work area ending at 1920 x 1040, a list of 400 x 300 gets its top left corner at (1520,
  // 740). With no monitor reported it stays where it is but still counts as placed.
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
  // The first use shows the list at its place; from then on the command toggles. A list already
  // placed by a report is therefore hidden by the first command if it is visible.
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
  // A notice that is not allowed still reaches the tray, with this flag passed along. The status
  // filter of IsActReportAllowed plays no part here.
  const bool allowed = WantedBySettings(order) && miniModeState_ == 0;
  const std::time_t when = static_cast<std::time_t>(order.time);
  std::tm tm{};
  localtime_r(&when, &tm);
  const std::string text = trayNotices_->FormatOrderNotice(
      tm.tm_hour, tm.tm_min, tm.tm_sec, order.preciseMs,
      COrderUtil::FormatSymbolString(order.symbolId, order.symbolName, 1));
  trayNotices_->ShowOrderBalloon(allowed, static_cast<DWORD>(order.reportFlags), text);
}

BOOL CFrameMgr::OpenActReportOrder(const COrder* order) {
  // The command is stored before the frame is checked, and an empty one replaces the last, so the
  // member reflects the latest request even if nothing could be run.
  lastActReportCommand_ = actReportWnd_ != nullptr ? actReportWnd_->BuildOrderQueryCommand(order) : std::string();
  CMainFrame* frame = GetActiveMainFrame();
  if (frame == nullptr || lastActReportCommand_.empty()) return TRUE;
  // A minimized frame is restored first, so the user can see the command's result.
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
  // The style is read again after the dialog, since the user may have changed it. Switching to
  // pop-ups only hides the list; its object and reports are kept.
  if ((GetUserSettings().GetActReportStyle() & kActReportStylePopup) && actReportList_ != nullptr &&
      actReportList_->GetSafeHwnd() != nullptr)
    actReportList_->ShowWindow(SW_HIDE);
}
