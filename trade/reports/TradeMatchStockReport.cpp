#include "trade/reports/TradeMatchStockReport.h"

#include <cstring>

#include "ext/trade/TradeProxy.h"
#include "platform/core/StrFormat.h"
#include "trade/reports/ReportColumnTable.h"
#include "trade/reports/QuickStockMatchQuery.h"
#include "trade/reports/ReportDate.h"
#include "trade/reports/ReportNotice.h"

namespace {

using StockMatchCol = CQuickStockMatchQuery;

constexpr VeskaFieldReport kStockMatchColumns[] = {
    {kReportPlainCol, StockMatchCol::kNumber, 51001, 60, -1, 1, kReportAlignLeft, 0, 0, 1},   {kReportPlainCol, StockMatchCol::kTradeType, 51025, 60, -1, 1, kReportAlignLeft, 0, 0, 1},
    {kReportPlainCol, StockMatchCol::kSymbol, 51005, 60, -1, 1, kReportAlignLeft, 0, 1, 1},   {kReportPlainCol, StockMatchCol::kSide, 51006, 60, -1, 1, kReportAlignLeft, 0, 1, 1},
    {kReportPlainCol, StockMatchCol::kCondition, 51032, 60, -1, 1, kReportAlignLeft, 0, 1, 1}, {kReportPlainCol, StockMatchCol::kPrice, 51007, 60, -1, 1, kReportAlignRight, 0, 1, 1},
    {kReportPlainCol, StockMatchCol::kQuantity, 51013, 60, -1, 1, kReportAlignRight, 0, 1, 1}, {kReportPlainCol, StockMatchCol::kTime, 51003, 60, -1, 1, kReportAlignLeft, 0, 1, 1},
    {kReportPlainCol, StockMatchCol::kAmount, 51018, 60, -1, 1, kReportAlignRight, 0, 0, 1},
};
static_assert(std::size(kStockMatchColumns) == StockMatchCol::kColumns);

}  // namespace

CTradeMatchStockReport::CTradeMatchStockReport(CKvtReportCtrl* control, CTradeReportHost* host)
    : CTradeReportModel(control, host) {}

const VeskaFieldReport* CTradeMatchStockReport::GetColumnTable(int* count) {
  if (count != nullptr) *count = static_cast<int>(std::size(kStockMatchColumns));
  return kStockMatchColumns;
}

int CTradeMatchStockReport::Tag() const { return kReportTagFills; }
int CTradeMatchStockReport::Family() const { return kReportFamilyStock; }
int CTradeMatchStockReport::GetCheckColumn() const { return StockMatchCol::kColumns; }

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
                                                 m_host != nullptr ? m_host->GetHostHwnd() : nullptr, m_host != nullptr ? m_host->GetRowViewFlag() : kReportViewTrade);
}

ReportSortKey CTradeMatchStockReport::FirstKey(const COrder& order) {
  const int unit = order.GetVolUnit() > 0 ? order.GetVolUnit() : 1;
  switch (m_sortColumn) {
    case StockMatchCol::kNumber: return ReportTextKey(order.oid.empty() ? order.orderNo : order.oid);
    case StockMatchCol::kTradeType: return ReportIntKey(order.tradeType);
    case StockMatchCol::kSymbol: return ReportTextKey(order.symbolId);
    case StockMatchCol::kSide: return ReportTextKey(StrFormat("%d_%d_%d", order.side, order.orderType, order.tradeType));
    case StockMatchCol::kCondition: return ReportIntKey(order.condition);
    case StockMatchCol::kPrice: return ReportDoubleKey(order.matchPrice);
    case StockMatchCol::kQuantity: return ReportIntKey(order.quantity / unit);
    case StockMatchCol::kTime: return order.fillTime != 0 ? ReportDoubleKey(static_cast<double>(order.matchStamp)) : ReportNoKey();
    case StockMatchCol::kAmount: return ReportDoubleKey(order.matchPrice * order.quantity);
    default: return ReportNoKey();
  }
}

bool CTradeMatchStockReport::MergeRefreshed(const TSOrderRefreshItem& item) {
  return item.stock != nullptr && MergeFills(item.stock.get()) > 0;
}

// An answer without fills still shows the rows again.
void CTradeMatchStockReport::AfterRefresh(bool) { ShowRows(); }

// Both notices name the filled order by its number; the answer holds all its fills.
BOOL CTradeMatchStockReport::QuerySingle(const HVP_NOTIFY* notice) {
  return AskNoticeOrders(notice, true, TSRefreshMarket::Stock);
}
BOOL CTradeMatchStockReport::QueryMulti(const HVP_NOTIFY* notice) {
  return AskNoticeOrders(notice, false, TSRefreshMarket::Stock);
}
