#include "trade/reports/TradeMatchOverseasReport.h"

#include "ext/trade/TradeProxy.h"
#include "platform/core/StrFormat.h"
#include "trade/reports/ReportColumnTable.h"
#include "trade/reports/QuickOverseasMatchQuery.h"
#include "trade/reports/ReportDate.h"

namespace {

using HKMatchCol = CQuickOverseasMatchQuery;

constexpr VeskaFieldReport kOverseasMatchColumns[] = {
    {kReportPlainCol, HKMatchCol::kNumber, 51001, 60, -1, 1, kReportAlignLeft, 0, 0, 1},    {kReportPlainCol, HKMatchCol::kAmount, 51018, 60, -1, 1, kReportAlignRight, 0, 0, 1},
    {kReportPlainCol, HKMatchCol::kSymbol, 51166, 60, -1, 1, kReportAlignLeft, 0, 1, 1},    {kReportPlainCol, HKMatchCol::kSide, 51165, 60, -1, 1, kReportAlignLeft, 0, 1, 1},
    {kReportPlainCol, HKMatchCol::kPrice, 51311, 60, -1, 1, kReportAlignRight, 0, 1, 1},    {kReportPlainCol, HKMatchCol::kQuantity, 51036, 60, -1, 1, kReportAlignRight, 0, 1, 1},
    {kReportPlainCol, HKMatchCol::kTime, 51003, 60, -1, 1, kReportAlignLeft, 0, 1, 1},      {kReportPlainCol, HKMatchCol::kAmount2, 51019, 60, -1, 1, kReportAlignRight, 0, 0, 1},
    {kReportPlainCol, HKMatchCol::kCount, 51020, 60, -1, 1, kReportAlignRight, 0, 0, 1},    {kReportPlainCol, HKMatchCol::kCurrency, 51021, 60, -1, 1, kReportAlignLeft, 0, 1, 1},
    {kReportPlainCol, HKMatchCol::kMarket, 51022, 60, -1, 1, kReportAlignLeft, 0, 1, 1},    {kReportPlainCol, HKMatchCol::kFlag, 51228, 60, -1, 1, kReportAlignLeft, 0, 1, 1},
    {kReportPlainCol, HKMatchCol::kMessage, 51024, 60, -1, 1, kReportAlignLeft, 0, 0, 1},
};
static_assert(std::size(kOverseasMatchColumns) == HKMatchCol::kColumns);

}  // namespace

CTradeMatchOverseasReport::CTradeMatchOverseasReport(CKvtReportCtrl* control, CTradeReportHost* host)
    : COverseasReportSort(control, host) {}

const VeskaFieldReport* CTradeMatchOverseasReport::GetColumnTable(int* count) {
  if (count != nullptr) *count = static_cast<int>(std::size(kOverseasMatchColumns));
  return kOverseasMatchColumns;
}

int CTradeMatchOverseasReport::Tag() const { return kReportTagFills; }
int CTradeMatchOverseasReport::Family() const { return kReportFamilyOverseas; }
int CTradeMatchOverseasReport::GetCheckColumn() const { return HKMatchCol::kColumns; }
bool CTradeMatchOverseasReport::AcceptsAccountKind(int kind) const { return IsOverseasReportAccount(kind); }

BOOL CTradeMatchOverseasReport::MakeRequest(ITSObject* service, ITSRequest** out, BOOL forced) {
  const HVP_QUERY_INFO info{ReportQueryDate(), forced ? 1 : 0};
  return HVPRequest_HKQueryMatch(service, out, &info);
}

BOOL CTradeMatchOverseasReport::TakeView(ITSResult* result, View** out) { return HVPResult_HKQueryMatch(result, out); }

int CTradeMatchOverseasReport::ImportRecord(COrder& order, const HVP_QUERYMATCH_RECORD_HK& record) {
  return order.ImportHKMatchResData(record);
}

std::unique_ptr<CStockTradeRec> CTradeMatchOverseasReport::MakeRowRecord() {
  return std::make_unique<CQuickOverseasMatchQuery>(std::make_unique<COrder>(),
                                                    m_host != nullptr ? m_host->GetHostHwnd() : nullptr,
                                                    m_host != nullptr ? m_host->GetRowViewFlag() : kReportViewTrade);
}

ReportSortKey CTradeMatchOverseasReport::FirstKey(const COrder& order) {
  switch (m_sortColumn) {
    case HKMatchCol::kNumber: return ReportTextKey(order.oid.empty() ? order.orderNo : order.oid);
    case HKMatchCol::kAmount: return ReportDoubleKey(order.matchPrice * order.quantity);
    case HKMatchCol::kSymbol: return ReportTextKey(order.symbolId);
    case HKMatchCol::kSide: return ReportTextKey(StrFormat("%d_%d", order.priceKind, order.side));
    case HKMatchCol::kPrice: return ReportDoubleKey(order.matchPrice);
    case HKMatchCol::kQuantity: return ReportIntKey(order.quantity);
    case HKMatchCol::kTime: return ReportTimeKey(order.fillTime);
    case HKMatchCol::kCurrency: return ReportTextKey(order.currency);
    case HKMatchCol::kMarket: return ReportTextKey(order.marketName);
    case HKMatchCol::kMessage: return ReportTextKey(order.message);
    default: return ReportNoKey();
  }
}
