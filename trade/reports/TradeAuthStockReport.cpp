#include "trade/reports/TradeAuthStockReport.h"

#include <cstring>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/trade/TradeProxy.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "trade/reports/OrderErrorView.h"
#include "trade/reports/QuickStockAuthQuery.h"
#include "trade/reports/ReportDate.h"
#include "trade/reports/ReportNotice.h"

namespace {

using Col = CQuickStockAuthQuery;
constexpr UINT kLeft = DT_LEFT | DT_VCENTER;
constexpr UINT kRight = DT_RIGHT | DT_VCENTER;
constexpr UINT kCentre = DT_CENTER | DT_VCENTER;
constexpr ReportColumnClass kCol = ReportColumnClass::kReportCol;

// Item, title, width, image, sortable, alignment, check-all, visible, resizable.
constexpr VeskaFieldReport kStockAuthColumns[] = {
    {kCol, Col::kNumber, 51001, 60, -1, 1, kLeft, 0, 0, 1},
    {kCol, Col::kTradeType, 51025, 60, -1, 1, kLeft, 0, 0, 1},
    {ReportColumnClass::kCheckCol, Col::kCheck, 51026, 19, 8, 0, kCentre, 1, 1, 0},
    {kCol, Col::kButtons, 51002, 57, -1, 0, kCentre, 0, 1, 0},
    {kCol, Col::kSymbol, 51005, 60, -1, 1, kLeft, 0, 1, 1},
    {kCol, Col::kSide, 51006, 60, -1, 1, kLeft, 0, 1, 1},
    {kCol, Col::kCondition, 51032, 60, -1, 1, kLeft, 0, 1, 1},
    {kCol, Col::kPrice, 51007, 60, -1, 1, kRight, 0, 1, 1},
    {kCol, Col::kOrdered, 51011, 60, -1, 1, kRight, 0, 0, 1},
    {kCol, Col::kOrderedLeft, 51010, 60, -1, 1, kRight, 0, 1, 1},
    {kCol, Col::kOpen, 51031, 60, -1, 1, kRight, 0, 1, 1},
    {kCol, Col::kFilled, 51012, 60, -1, 1, kRight, 0, 1, 1},
    {kCol, Col::kAverage, 51009, 60, -1, 1, kRight, 0, 1, 1},
    {kCol, Col::kState, 51017, 60, -1, 1, kLeft, 0, 1, 1},
    {kCol, Col::kReportTime, 51003, 60, -1, 1, kLeft, 0, 1, 1},
    {kCol, Col::kCancelled, 51016, 60, -1, 1, kRight, 0, 0, 1},
    {kCol, Col::kOrderTime, 51004, 60, -1, 1, kLeft, 0, 0, 1},
    {kCol, Col::kOrderDate, 51029, 60, -1, 1, kLeft, 0, 0, 1},
    {kCol, Col::kSource, 51024, 60, -1, 1, kLeft, 0, 0, 1},
    {kCol, Col::kBroker, 51030, 60, -1, 1, kLeft, 0, 0, 1},
    {kCol, Col::kDetail, 51027, 38, -1, 0, kLeft, 0, 0, 0},
};
static_assert(std::size(kStockAuthColumns) == Col::kColumns);

// The price column's keys of the price types that have no price: above every price of a column of integers,
// and below every priced order since integer keys sort first.
constexpr int kPriceTypeKeyBase = 999998;

}  // namespace

CTradeAuthStockReport::CTradeAuthStockReport(CKvtReportCtrl* control, CTradeReportHost* host)
    : CTradeAuthReport(control, host) {}

const VeskaFieldReport* CTradeAuthStockReport::GetColumnTable(int* count) {
  if (count != nullptr) *count = static_cast<int>(std::size(kStockAuthColumns));
  return kStockAuthColumns;
}

int CTradeAuthStockReport::Tag() const { return kReportTagOrders; }
int CTradeAuthStockReport::Family() const { return kReportFamilyStock; }
int CTradeAuthStockReport::GetCheckColumn() const { return Col::kCheck; }

bool CTradeAuthStockReport::AcceptsAccountKind(int kind) const { return IsStockReportAccount(kind); }

BOOL CTradeAuthStockReport::MakeRequest(ITSObject* service, ITSRequest** out, BOOL forced) {
  const HVP_QUERY_INFO info{ReportQueryDate(), forced ? 1 : 0};
  return HVPRequest_QueryAll(service, out, &info);
}

BOOL CTradeAuthStockReport::TakeView(ITSResult* result, View** out) { return HVPResult_QueryAll(result, "", out); }

int CTradeAuthStockReport::ImportRecord(COrder& order, const HVP_QUERYORDER_RECORD& record) {
  return order.ImportQueryResData(record);
}

std::unique_ptr<CStockTradeRec> CTradeAuthStockReport::MakeRowRecord() {
  return std::make_unique<CQuickStockAuthQuery>(std::make_unique<COrder>(), m_host != nullptr ? m_host->GetHostHwnd() : nullptr,
                                                kReportViewTrade);
}

bool CTradeAuthStockReport::Cancellable(const HVP_QUERYORDER_RECORD& record) const {
  return (record.actions & HVP_ACTION_CANCEL) != 0;
}

ReportSortKey CTradeAuthStockReport::FirstKey(const COrder& order) {
  switch (m_sortColumn) {
    case Col::kNumber: return ReportTextKey(order.oid.empty() ? order.orderNo : order.oid);
    case Col::kTradeType: return ReportIntKey(order.tradeType);
    case Col::kSymbol: return ReportTextKey(order.symbolId);
    case Col::kSide: return ReportTextKey(StrFormat("%d_%d_%d", order.side, order.orderType, order.tradeType));
    case Col::kCondition: return ReportIntKey(order.condition);
    case Col::kPrice:
      if (order.priceKind >= kOrderPriceLimitUp && order.priceKind <= kOrderPriceMarket)
        return ReportIntKey(kPriceTypeKeyBase + order.priceKind);
      return ReportDoubleKey(order.price);
    case Col::kOrdered: return ReportIntKey(order.quantity);
    case Col::kOrderedLeft: return ReportIntKey(order.quantity - order.cancelled);
    case Col::kFilled: return ReportIntKey(order.filled);
    case Col::kAverage: return ReportDoubleKey(order.avgPrice);
    case Col::kState: return ReportTextKey(order.stateText);
    case Col::kReportTime:
      return order.reportTime != 0 ? ReportDoubleKey(static_cast<double>(order.reportTime)) : ReportNoKey();
    case Col::kCancelled: return ReportIntKey(order.cancelled);
    case Col::kOrderTime: return ReportTimeKey(order.time);
    case Col::kOrderDate:
      return order.time != 0 ? ReportTextKey(CTime(static_cast<std::time_t>(order.time)).Format("%Y/%m/%d"))
                             : ReportNoKey();
    case Col::kSource: return ReportTextKey(order.message);
    case Col::kBroker: return ReportTextKey(order.tsid);
    default: return ReportNoKey();
  }
}

int CTradeAuthStockReport::GetButtonState(int column, int index, CArgs* button, const ButtonValue& value) {
  if (button == nullptr) return -1;
  UINT command = 0;
  int image = 0;
  bool applies = false;
  if (column == Col::kButtons && value.order != nullptr) {
    const COrder& o = *value.order;
    const bool valid = o.IsValidSymbol() != FALSE;
    switch (index) {
      case 0: command = kReportCmdCancel, image = kReportImgCancel, applies = (o.actions & HVP_ACTION_CANCEL) != 0; break;
      case 1:
        command = kReportCmdChangeQty, image = kReportImgChangeQty;
        applies = valid && (o.actions & HVP_ACTION_MODIFY) != 0;
        break;
      case 2:
        command = kReportCmdChangePrice, image = kReportImgChangePrice;
        applies = valid && o.tradeType != kOrderTradeFixed && o.priceKind != kOrderPriceMarket &&
                  (o.actions & HVP_ACTION_PRICE) != 0;
        break;
      default: break;
    }
  } else if (column == Col::kDetail && index == 0 && value.isFlag) {
    command = kReportCmdDetail, image = kReportImgDetail, applies = value.flag == 1;
  }
  if (!applies) return 0;
  button->SetCommandId(command);
  button->SetValue(image);
  return 1;
}

void CTradeAuthStockReport::PrepareRowItem(const NMREPORTRECORDITEM* notify) {
  if (notify == nullptr || notify->pColumn == nullptr || notify->iRow < 0) return;
  const int column = notify->pColumn->GetItemIndex();
  if (column == Col::kCheck) {
    PrepareCheck(notify->pItem, notify->iRow, true);
    return;
  }
  if (column != Col::kButtons && column != Col::kDetail && column != Col::kState) return;
  const ReportRowOrderPtr row = GetRowOrder(notify->iRow);
  if (row == nullptr) return;
  const bool accepted = (row->order.flag & kOrderFlagAccepted) != 0;
  if (column == Col::kState) {
    if (auto* text = dynamic_cast<CRecordItemVirtualText*>(notify->pItem)) text->SetLink(accepted ? FALSE : TRUE);
    return;
  }
  ButtonValue value;
  if (column == Col::kButtons) value.order = &row->order;
  else value.isFlag = true, value.flag = accepted ? 1 : 0;
  NMREPORTRECORDITEM copy = *notify;
  UpdateRowButtons(&copy, column, value, false);
}

CArgs* CTradeAuthStockReport::OnItemClick(NMREPORTRECORDITEM* notify) {
  if (notify == nullptr || notify->pColumn == nullptr || notify->iRow < 0) return nullptr;
  const int column = notify->pColumn->GetItemIndex();
  if (column == Col::kCheck) {
    ToggleRow(notify->iRow);
    return nullptr;
  }
  if (column != Col::kButtons && column != Col::kDetail) return nullptr;
  const ReportRowOrderPtr row = GetRowOrder(notify->iRow);
  if (row == nullptr) return nullptr;
  ButtonValue value;
  if (column == Col::kButtons) value.order = &row->order;
  else value.isFlag = true, value.flag = (row->order.flag & kOrderFlagAccepted) != 0 ? 1 : 0;
  return UpdateRowButtons(notify, column, value, true);
}

BOOL CTradeAuthStockReport::IsStateLink(int column, int row) {
  if (column != Col::kState) return FALSE;
  const ReportRowOrderPtr rowOrder = GetRowOrder(row);
  return rowOrder != nullptr && (rowOrder->order.flag & kOrderFlagAccepted) == 0 ? TRUE : FALSE;
}

void CTradeAuthStockReport::OnStateLinkClick(const NMREPORTRECORDITEM* notify) {
  if (notify == nullptr || notify->pColumn == nullptr || notify->iRow < 0) return;
  if (dynamic_cast<const CStockTradeRec*>(notify->pRecord) == nullptr) return;
  if (!IsStateLink(notify->pColumn->GetItemIndex(), notify->iRow)) return;
  const ReportRowOrderPtr row = GetRowOrder(notify->iRow);
  const CDealMgr* deal = DealMgr();
  if (row == nullptr || deal == nullptr) return;
  riRarovOravOpenErrMsg(kOrderErrorViewOrder, deal->GetActServiceTSID(), row->order,
                        m_host != nullptr ? m_host->GetHostHwnd() : nullptr);
}

BOOL CTradeAuthStockReport::RefreshOrder(ITSObject* service, const HVP_ACCOUNT_INFO& account,
                                         const std::string& orderNo, int tdate) {
  const HVP_ORDER_KEY key = MakeReportOrderKey(orderNo, tdate);
  ITSResultStockOrderMatch* answer = nullptr;
  if (!HVPGet_QueryOrderMatch2(service, &account, &key, &answer) || answer == nullptr) return FALSE;
  HVP_QUERYORDER_RECORD record{};
  const BOOL merged = answer->GetOrder(&record) && MergeOrder(record);
  answer->Release();
  return merged;
}

// The order notice names its orders by their numbers (the broker's event page gives no other key), so both
// forms of the notice ask the order afresh by its number.
BOOL CTradeAuthStockReport::QueryMulti(const HVP_NOTIFY* notice) {
  return ForNoticeAccount(notice, [&](ITSObject* service, const HVP_ACCOUNT_INFO& account) {
    for (const ReportNoticeOrder& order : ReadReportNoticeOrders(*notice)) {
      KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CTradeAuthStockReport QueryMulti TDATE=[%d] OID=[%s] TT=[%d] ", order.tdate,
                order.key.c_str(), order.tradeType);
      if (RefreshOrder(service, account, order.key, order.tdate)) ShowRows();
    }
    return TRUE;
  });
}

BOOL CTradeAuthStockReport::QuerySingle(const HVP_NOTIFY* notice) {
  return ForNoticeAccount(notice, [&](ITSObject* service, const HVP_ACCOUNT_INFO& account) {
    const ReportNoticeFill fill = ReadReportNoticeFill(*notice);
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, ". QuerySingle TDATE=[%d] ID=[%s] OrderNO=[%s] TT=[%d] ", fill.tdate,
              fill.id2.c_str(), fill.orderNo.c_str(), fill.tradeType);
    const BOOL merged = RefreshOrder(service, account, fill.orderNo, fill.tdate);
    if (merged) ShowRows();
    return merged;
  });
}
