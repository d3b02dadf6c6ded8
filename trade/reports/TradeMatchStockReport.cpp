#include "trade/reports/TradeMatchStockReport.h"

#include <cstring>

#include "ext/trade/TradeProxy.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "trade/reports/QuickStockMatchQuery.h"
#include "trade/reports/ReportDate.h"
#include "trade/reports/ReportNotice.h"

namespace {

using Col = CQuickStockMatchQuery;
constexpr UINT kLeft = DT_LEFT | DT_VCENTER;
constexpr UINT kRight = DT_RIGHT | DT_VCENTER;
constexpr ReportColumnClass kCol = ReportColumnClass::kReportCol;

constexpr VeskaFieldReport kStockMatchColumns[] = {
    {kCol, Col::kNumber, 51001, 60, -1, 1, kLeft, 0, 0, 1},   {kCol, Col::kTradeType, 51025, 60, -1, 1, kLeft, 0, 0, 1},
    {kCol, Col::kSymbol, 51005, 60, -1, 1, kLeft, 0, 1, 1},   {kCol, Col::kSide, 51006, 60, -1, 1, kLeft, 0, 1, 1},
    {kCol, Col::kCondition, 51032, 60, -1, 1, kLeft, 0, 1, 1}, {kCol, Col::kPrice, 51007, 60, -1, 1, kRight, 0, 1, 1},
    {kCol, Col::kQuantity, 51013, 60, -1, 1, kRight, 0, 1, 1}, {kCol, Col::kTime, 51003, 60, -1, 1, kLeft, 0, 1, 1},
    {kCol, Col::kAmount, 51018, 60, -1, 1, kRight, 0, 0, 1},
};
static_assert(std::size(kStockMatchColumns) == Col::kColumns);

}  // namespace

CTradeMatchStockReport::CTradeMatchStockReport(CKvtReportCtrl* control, CTradeReportHost* host)
    : CTradeReportModel(control, host) {}

const VeskaFieldReport* CTradeMatchStockReport::GetColumnTable(int* count) {
  if (count != nullptr) *count = static_cast<int>(std::size(kStockMatchColumns));
  return kStockMatchColumns;
}

int CTradeMatchStockReport::Tag() const { return kReportTagFills; }
int CTradeMatchStockReport::Family() const { return kReportFamilyStock; }
int CTradeMatchStockReport::GetCheckColumn() const { return Col::kColumns; }

bool CTradeMatchStockReport::AcceptsAccountKind(int kind) const { return IsStockReportAccount(kind); }

BOOL CTradeMatchStockReport::MakeRequest(ITSObject* service, ITSRequest** out, BOOL forced) {
  const HVP_QUERY_INFO info{ReportQueryDate(), forced ? 1 : 0};
  return HVPRequest_QueryMatch(service, out, &info);
}

BOOL CTradeMatchStockReport::TakeView(ITSResult* result, View** out) { return HVPResult_QueryMatch(result, "", out); }

int CTradeMatchStockReport::ImportRecord(COrder& order, const HVP_QUERYMATCH_RECORD& record) {
  return order.ImportMatchResData(record);
}

std::unique_ptr<CStockTradeRec> CTradeMatchStockReport::MakeRowRecord() {
  return std::make_unique<CQuickStockMatchQuery>(std::make_unique<COrder>(),
                                                 m_host != nullptr ? m_host->GetHostHwnd() : nullptr, kReportViewTrade);
}

ReportSortKey CTradeMatchStockReport::FirstKey(const COrder& order) {
  const int unit = order.GetVolUnit() > 0 ? order.GetVolUnit() : 1;
  switch (m_sortColumn) {
    case Col::kNumber: return ReportTextKey(order.oid.empty() ? order.orderNo : order.oid);
    case Col::kTradeType: return ReportIntKey(order.tradeType);
    case Col::kSymbol: return ReportTextKey(order.symbolId);
    case Col::kSide: return ReportTextKey(StrFormat("%d_%d_%d", order.side, order.orderType, order.tradeType));
    case Col::kCondition: return ReportIntKey(order.condition);
    case Col::kPrice: return ReportDoubleKey(order.matchPrice);
    case Col::kQuantity: return ReportIntKey(order.quantity / unit);
    case Col::kTime: return order.fillTime != 0 ? ReportDoubleKey(static_cast<double>(order.matchStamp)) : ReportNoKey();
    case Col::kAmount: return ReportDoubleKey(order.matchPrice * order.quantity);
    default: return ReportNoKey();
  }
}

int CTradeMatchStockReport::RefreshFills(ITSObject* service, const HVP_ACCOUNT_INFO& account,
                                         const std::string& orderNo, int tdate) {
  const HVP_ORDER_KEY key = MakeReportOrderKey(orderNo, tdate);
  ITSResultStockOrderMatch* answer = nullptr;
  if (!HVPGet_QueryOrderMatch2(service, &account, &key, &answer) || answer == nullptr) return -1;
  const int count = answer->GetMatchCount();
  HVP_QUERYMATCH_RECORD fill{};
  for (int i = 0; i < count; ++i) {
    if (answer->GetMatch(i, &fill)) MergeRecord(fill, nullptr);
  }
  answer->Release();
  return count;
}

// Both notices name the filled order by its number; the answer holds all its fills.
BOOL CTradeMatchStockReport::Refresh(const HVP_NOTIFY* notice, bool single) {
  return ForNoticeAccount(notice, [&](ITSObject* service, const HVP_ACCOUNT_INFO& account) {
    if (single) {
      const ReportNoticeFill fill = ReadReportNoticeFill(*notice);
      RefreshFills(service, account, fill.orderNo, fill.tdate);
    } else {
      for (const ReportNoticeOrder& order : ReadReportNoticeOrders(*notice))
        RefreshFills(service, account, order.key, order.tdate);
    }
    // An answer without fills still shows the rows again.
    ShowRows();
    return TRUE;
  });
}

BOOL CTradeMatchStockReport::QuerySingle(const HVP_NOTIFY* notice) { return Refresh(notice, true); }
BOOL CTradeMatchStockReport::QueryMulti(const HVP_NOTIFY* notice) { return Refresh(notice, false); }
