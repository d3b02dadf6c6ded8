/*
 * Specialises the shared order report for overseas accounts. MakeRequest and TakeView tie it to
 * the merged order query, and ImportRecord turns each record of that view into the COrder that the
 * display order, the sort keys, the buttons and the error box read. BuildDisplayOrder rewrites
 * m_rows, the array that also holds the check marks, while FirstKey serves sorting by the column
 * in m_sortColumn. Cancel rights are read twice, from the raw record for ticking and from the
 * COrder for the buttons, so a change to one usually concerns the other.
 */
#include "trade/reports/TradeAuthOverseasReport.h"

#include <algorithm>

#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/TradeProxy.h"
#include "platform/core/StrFormat.h"
#include "trade/reports/ReportColumnTable.h"
#include "platform/ui/MessageBox.h"
#include "trade/reports/QuickOverseasAuthQuery.h"
#include "trade/reports/ReportDate.h"
#include "trade/reports/ResultErrorText.h"

namespace {

using HKAuthCol = CQuickOverseasAuthQuery;

// After the column kind each entry gives item, title id, width, image, sortable, alignment,
// check-all, visible and resizable. The check-box entry thus reads: title 51026, width 19, image
// 8, not sortable, centred, with check-all, shown, not resizable. An image of -1 goes with the
// columns that have a text title alone.
constexpr VeskaFieldReport kOverseasAuthColumns[] = {
    {kReportCheckCol, HKAuthCol::kCheck, 51026, 19, 8, 0, kReportAlignCentre, 1, 1, 0},
    {kReportPlainCol, HKAuthCol::kButtons, 51002, 38, -1, 0, kReportAlignCentre, 0, 1, 0},
    {kReportPlainCol, HKAuthCol::kTime, 51103, 60, -1, 1, kReportAlignLeft, 0, 1, 1},
    {kReportPlainCol, HKAuthCol::kNumber, 51001, 60, -1, 1, kReportAlignLeft, 0, 0, 1},
    {kReportPlainCol, HKAuthCol::kSide, 51165, 60, -1, 1, kReportAlignLeft, 0, 1, 1},
    {kReportPlainCol, HKAuthCol::kCurrency, 51310, 60, -1, 1, kReportAlignLeft, 0, 1, 1},
    {kReportPlainCol, HKAuthCol::kSymbol, 51166, 60, -1, 1, kReportAlignLeft, 0, 1, 1},
    {kReportPlainCol, HKAuthCol::kOrdered, 51109, 60, -1, 1, kReportAlignRight, 0, 1, 1},
    {kReportPlainCol, HKAuthCol::kPrice, 51138, 60, -1, 1, kReportAlignRight, 0, 1, 1},
    {kReportPlainCol, HKAuthCol::kMarket, 51154, 60, -1, 1, kReportAlignLeft, 0, 1, 1},
    {kReportPlainCol, HKAuthCol::kFlag, 51228, 60, -1, 1, kReportAlignLeft, 0, 1, 1},
    {kReportPlainCol, HKAuthCol::kFilled, 51130, 60, -1, 1, kReportAlignRight, 0, 1, 1},
    {kReportPlainCol, HKAuthCol::kCancelled, 51129, 60, -1, 1, kReportAlignRight, 0, 0, 1},
    {kReportPlainCol, HKAuthCol::kAverage, 51008, 60, -1, 1, kReportAlignRight, 0, 0, 1},
    {kReportPlainCol, HKAuthCol::kMessage, 51024, 60, -1, 1, kReportAlignLeft, 0, 0, 1},
    {kReportPlainCol, HKAuthCol::kState, 51017, 60, -1, 1, kReportAlignLeft, 0, 1, 1},
    {kReportPlainCol, HKAuthCol::kPriceType, 51023, 60, -1, 1, kReportAlignLeft, 0, 0, 0},
};
// Stops the build when a column is added to the row record but not to the table, or the reverse.
// It compares counts only, so a duplicated or misplaced item still compiles.
static_assert(std::size(kOverseasAuthColumns) == HKAuthCol::kColumns);

}  // namespace

CTradeAuthOverseasReport::CTradeAuthOverseasReport(CKvtReportCtrl* control, CTradeReportHost* host)
    : COverseasReportSort(control, host) {}

// The count is optional; the table is static and must not be freed.
const VeskaFieldReport* CTradeAuthOverseasReport::GetColumnTable(int* count) {
  if (count != nullptr) *count = static_cast<int>(std::size(kOverseasAuthColumns));
  return kOverseasAuthColumns;
}

int CTradeAuthOverseasReport::Tag() const { return kReportTagOrders; }
int CTradeAuthOverseasReport::Family() const { return kReportFamilyOverseas; }
bool CTradeAuthOverseasReport::AcceptsAccountKind(int kind) const { return IsOverseasReportAccount(kind); }

// The forced flag travels inside the query info as 1 or 0, next to the date from ReportQueryDate.
BOOL CTradeAuthOverseasReport::MakeRequest(ITSObject* service, ITSRequest** out, BOOL forced) {
  const HVP_QUERY_INFO info{ReportQueryDate(), forced ? 1 : 0};
  return HVPRequest_HKQueryMergeOrder(service, out, &info);
}

BOOL CTradeAuthOverseasReport::TakeView(ITSResult* result, View** out) {
  return HVPResult_HKQueryMergeOrder(result, out);
}

int CTradeAuthOverseasReport::ImportRecord(COrder& order, const HVP_QUERYORDER_RECORD_HK& record) {
  return order.ImportHKQueryResData(record);
}

// Without a host the row record gets a null window and the trade view, so it can be built before
// or without one.
std::unique_ptr<CStockTradeRec> CTradeAuthOverseasReport::MakeRowRecord() {
  return std::make_unique<CQuickOverseasAuthQuery>(std::make_unique<COrder>(),
                                                   m_host != nullptr ? m_host->GetHostHwnd() : nullptr,
                                                   m_host != nullptr ? m_host->GetRowViewFlag() : kReportViewTrade);
}

// Button 0 serves two kinds of cancel, and the test order decides between them: an order with both
// action bits gets kReportCmdCancel, and the other cancel is offered only when the plain bit is
// clear. Button 1 changes the quantity. When nothing applies, command and image are left as the
// caller set them.
bool CTradeAuthOverseasReport::ButtonApplies(int index, const COrder& o, UINT* command, int* image) const {
  if (index == 0 && (o.actions & HVP_ACTION_CANCEL) != 0) {
    *command = kReportCmdCancel, *image = kReportImgCancel;
    return true;
  }
  if (index == 0 && (o.actions & kReportActionAltCancel) != 0) {
    *command = kReportCmdAltCancel, *image = kReportImgAltCancel;
    return true;
  }
  if (index == 1 && (o.actions & HVP_ACTION_MODIFY) != 0) {
    *command = kReportCmdChangeQty, *image = kReportImgChangeQty;
    return true;
  }
  return false;
}

// Looks at the plain cancel bit alone. An order that offers just the other cancel therefore has a
// working button but cannot be ticked, neither by a click nor by CheckAll.
bool CTradeAuthOverseasReport::Cancellable(const HVP_QUERYORDER_RECORD_HK& record) const {
  return (record.order.actions & HVP_ACTION_CANCEL) != 0;
}

// Rebuilds m_rows from the rows it already holds, so m_view must be set whenever there are rows.
// Whole RowRecord values are moved about, which keeps each check mark with its order. A row whose
// record cannot be read or imported is dropped from the report.
void CTradeAuthOverseasReport::BuildDisplayOrder() {
  HVP_QUERYORDER_RECORD_HK record{};
  COrder order;
  std::vector<std::pair<std::int64_t, RowRecord>> timed;
  for (const RowRecord& row : m_rows) {
    if (!m_view->GetRecord(row.view, &record) || !ImportRecord(order, record)) continue;
    timed.emplace_back(order.time, row);
  }
  // The strict comparison with a stable sort leaves orders of equal time in their earlier
  // sequence: times 100, 300a, 300b become 300a, 300b, 100.
  std::stable_sort(timed.begin(), timed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  m_rows.clear();
  for (const auto& entry : timed) m_rows.push_back(entry.second);
}

ReportSortKey CTradeAuthOverseasReport::FirstKey(const COrder& order) {
  // The overseas answers count shares, never trading units.
  const int unit = 1;
  switch (m_sortColumn) {
    case HKAuthCol::kTime: return ReportTimeKey(order.time);
    case HKAuthCol::kNumber: return ReportTextKey(order.oid.empty() ? order.orderNo : order.oid);
    // Joins both numbers into one text so that equal pairs group together, with the price kind
    // leading: kind 2 and side code 66 give "2_66".
    case HKAuthCol::kSide: return ReportTextKey(StrFormat("%d_%d", order.priceKind, order.side));
    case HKAuthCol::kCurrency: return ReportTextKey(order.currency);
    case HKAuthCol::kSymbol: return ReportTextKey(order.symbolId);
    case HKAuthCol::kOrdered: return ReportIntKey(order.quantity / unit);
    case HKAuthCol::kPrice: return ReportDoubleKey(order.price);
    case HKAuthCol::kMarket: return ReportTextKey(order.marketName);
    case HKAuthCol::kFlag: return ReportIntKey(order.overseasFlag);
    case HKAuthCol::kFilled: return ReportIntKey(order.filled / unit);
    case HKAuthCol::kCancelled: return ReportIntKey(order.cancelled / unit);
    case HKAuthCol::kAverage: return ReportDoubleKey(order.avgPrice);
    case HKAuthCol::kMessage: return ReportTextKey(order.message);
    case HKAuthCol::kState: return ReportTextKey(order.stateText);
    case HKAuthCol::kPriceType: return ReportIntKey(order.priceKind);
    // Columns without a value to compare, such as the check box and the buttons, end here.
    default: return ReportNoKey();
  }
}

void CTradeAuthOverseasReport::OnStateLinkClick(const NMREPORTRECORDITEM* notify) {
  const ReportRowOrderPtr row = LinkedOrder(notify);
  if (row == nullptr) return;
  // The state text stands in when the order carries no error message, so the box still has
  // something to say beside the error code.
  const std::string message = row->order.errorMessage.empty() ? row->order.stateText : row->order.errorMessage;
  kvShowMessageStr(m_host != nullptr ? m_host->GetHostHwnd() : nullptr,
                   ResultErrorText(row->order.errorCode, message), MB_ICONERROR);
}
