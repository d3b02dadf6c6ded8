/*
 * Supplies the futures and options side of the order report to the shared report classes it
 * derives from. MakeRequest, TakeView and ImportRecord carry the day's query from request to
 * COrder objects, while FirstKey, ButtonApplies and StateIsLink decide how those orders sort and
 * what their rows offer. A column click only stores the sort column that FirstKey later reads.
 * Notices take another path: QueryMulti or QuerySingle asks for the orders, MergeRefreshed merges
 * an answer and AfterRefresh rebuilds the rows if something was merged.
 */
#include "trade/reports/TradeAuthFutOptReport.h"

#include <cstring>
#include <limits>

#include "ext/trade/TradeProxy.h"
#include "platform/core/StrFormat.h"
#include "trade/reports/ReportColumnTable.h"
#include "trade/reports/QuickFutOptAuthQuery.h"
#include "trade/reports/ReportDate.h"
#include "trade/reports/ReportNotice.h"

namespace {

using FutAuthCol = CQuickFutOptAuthQuery;

// The second value of each entry is the record's column number, the same number that FirstKey
// switches on, so a new column needs its entry here and, if it should sort, a case there.
constexpr VeskaFieldReport kFutOptAuthColumns[] = {
    {kReportPlainCol, FutAuthCol::kNumber, 51001, 60, -1, 1, kReportAlignLeft, 0, 0, 1},
    {kReportCheckCol, FutAuthCol::kCheck, 51026, 19, 8, 0, kReportAlignCentre, 1, 1, 0},
    {kReportPlainCol, FutAuthCol::kButtons, 51002, 57, -1, 0, kReportAlignCentre, 0, 1, 0},
    {kReportPlainCol, FutAuthCol::kSymbol, 51005, 60, -1, 1, kReportAlignLeft, 0, 1, 1},
    {kReportPlainCol, FutAuthCol::kSide, 51006, 60, -1, 1, kReportAlignLeft, 0, 1, 1},
    {kReportPlainCol, FutAuthCol::kPrice, 51007, 60, -1, 1, kReportAlignRight, 0, 1, 1},
    {kReportPlainCol, FutAuthCol::kOrdered, 51011, 60, -1, 1, kReportAlignRight, 0, 0, 1},
    {kReportPlainCol, FutAuthCol::kOrderedLeft, 51010, 60, -1, 1, kReportAlignRight, 0, 1, 1},
    {kReportPlainCol, FutAuthCol::kOpen, 51031, 60, -1, 1, kReportAlignRight, 0, 1, 1},
    {kReportPlainCol, FutAuthCol::kFilled, 51012, 60, -1, 1, kReportAlignRight, 0, 1, 1},
    {kReportPlainCol, FutAuthCol::kAverage, 51008, 60, -1, 1, kReportAlignRight, 0, 1, 1},
    {kReportPlainCol, FutAuthCol::kState, 51017, 60, -1, 1, kReportAlignLeft, 0, 1, 1},
    {kReportPlainCol, FutAuthCol::kTime, 51003, 60, -1, 1, kReportAlignLeft, 0, 1, 1},
    {kReportPlainCol, FutAuthCol::kCancelled, 51016, 60, -1, 1, kReportAlignRight, 0, 0, 1},
    {kReportPlainCol, FutAuthCol::kOrderTime, 51004, 60, -1, 1, kReportAlignLeft, 0, 0, 1},
    {kReportPlainCol, FutAuthCol::kFlag, 51025, 60, -1, 1, kReportAlignLeft, 0, 0, 1},
    {kReportPlainCol, FutAuthCol::kOrderDate, 51029, 60, -1, 1, kReportAlignLeft, 0, 0, 1},
    {kReportPlainCol, FutAuthCol::kSource, 51024, 60, -1, 1, kReportAlignLeft, 0, 0, 1},
    {kReportPlainCol, FutAuthCol::kDetail, 51027, 38, -1, 0, kReportAlignLeft, 0, 0, 0},
};
// Catches a column added on one side only. It compares counts, not order, so swapped entries still
// compile.
static_assert(std::size(kFutOptAuthColumns) == FutAuthCol::kColumns);

}  // namespace

CTradeAuthFutOptReport::CTradeAuthFutOptReport(CKvtReportCtrl* control, CTradeReportHost* host)
    : CFutOptRowMap(control, host) {}

const VeskaFieldReport* CTradeAuthFutOptReport::GetColumnTable(int* count) {
  if (count != nullptr) *count = static_cast<int>(std::size(kFutOptAuthColumns));
  return kFutOptAuthColumns;
}

int CTradeAuthFutOptReport::Tag() const { return kReportTagOrders; }
int CTradeAuthFutOptReport::Family() const { return kReportFamilyFutOpt; }
bool CTradeAuthFutOptReport::AcceptsAccountKind(int kind) const { return IsFutOptReportAccount(kind); }

// A null or unsortable column leaves the current sort as it is. An index at or past kColumns
// stores -1, which matches no case in FirstKey and so gives every row the same empty key.
int CTradeAuthFutOptReport::OnColumnClick(const CReportColumn* column) {
  if (column != nullptr && column->IsSortable())
    m_sortColumn = column->GetItemIndex() < FutAuthCol::kColumns ? column->GetItemIndex() : -1;
  return 1;
}

BOOL CTradeAuthFutOptReport::MakeRequest(ITSObject* service, ITSRequest** out, BOOL forced) {
  // The query is for today's local date, for example 20240305 for 5 March 2024, and the second
  // value is 1 when the caller forces it.
  const HVP_TFX_QUERY_INFO info{ReportQueryDate(), forced ? 1 : 0};
  return HVPRequest_TFXQueryAll(service, out, &info);
}

BOOL CTradeAuthFutOptReport::TakeView(ITSResult* result, View** out) { return HVPResult_TFXQueryAll(result, "", out); }

int CTradeAuthFutOptReport::ImportRecord(COrder& order, const HVP_TFX_QUERYORDER_RECORD& record) {
  return order.ImportQueryFutOptData(record);
}

// The record starts with an empty order of its own. Without a host it gets a null window and the
// trade view flag.
std::unique_ptr<CStockTradeRec> CTradeAuthFutOptReport::MakeRowRecord() {
  return std::make_unique<CQuickFutOptAuthQuery>(std::make_unique<COrder>(),
                                                 m_host != nullptr ? m_host->GetHostHwnd() : nullptr, m_host != nullptr ? m_host->GetRowViewFlag() : kReportViewTrade);
}

// For indexes 0 to 2 the command and picture are written even when the answer is false, so callers
// must go by the return value. An option pair can only be cancelled: with both the cancel and
// modify bits set, index 0 answers true and index 1 false.
bool CTradeAuthFutOptReport::ButtonApplies(int index, const COrder& o, UINT* command, int* image) const {
  const bool pair = o.dealType == kDealTypeOptionPair;
  switch (index) {
    case 0: *command = kReportCmdCancel, *image = kReportImgCancel; return (o.actions & HVP_ACTION_CANCEL) != 0;
    case 1: *command = kReportCmdChangeQty, *image = kReportImgChangeQty; return !pair && (o.actions & HVP_ACTION_MODIFY) != 0;
    case 2: *command = kReportCmdChangePrice, *image = kReportImgFutChange; return !pair && (o.actions & HVP_ACTION_PRICE) != 0;
    default: return false;
  }
}

// The second row of a two-leg order never shows a link, whatever the order's state.
bool CTradeAuthFutOptReport::StateIsLink(const COrder& order, int line) const {
  return line == 0 && CQuickFutOptAuthQuery::IsStateAlarm(order);
}

// Tests on the raw record the same bit that ButtonApplies tests on the imported order for the
// cancel button; keep the two in step.
bool CTradeAuthFutOptReport::Cancellable(const HVP_TFX_QUERYORDER_RECORD& record) const {
  return (record.actions & HVP_ACTION_CANCEL) != 0;
}

// A second symbol is what makes an order take two rows; an empty one starts with NUL.
bool CTradeAuthFutOptReport::IsTwoLine(const HVP_TFX_QUERYORDER_RECORD& record) const {
  return record.symbol2[0] != '\0';
}

// Quantities are divided by the trading unit, as a unit of zero or less counts as 1. They are
// integer keys, so 9 sorts before 10, which text keys would reverse.
ReportSortKey CTradeAuthFutOptReport::FirstKey(const COrder& order) {
  const int unit = order.GetVolUnit() > 0 ? order.GetVolUnit() : 1;
  switch (m_sortColumn) {
    // An order without an oid sorts by its order number instead, among the same text keys.
    case FutAuthCol::kNumber: return ReportTextKey(order.oid.empty() ? order.orderNo : order.oid);
    case FutAuthCol::kSymbol: return ReportTextKey(CQuickFutOptAuthQuery::SymbolText(order, 0));
    case FutAuthCol::kSide: {
      // Option pairs and futures combinations are keyed by their second side, other orders by
      // their first.
      const char side = order.dealType == kDealTypeOptionPair || order.dealType == kDealTypeFuturesCombo ? order.side2
                                                                                                        : order.side;
      // Joined as text, so the side groups the rows first and the other three values split each
      // group. A side of 'B' with 0, 1 and 2 gives "66_0_1_2".
      return ReportTextKey(StrFormat("%d_%d_%d_%d", side, order.condition, order.openClose, order.tradeType));
    }
    case FutAuthCol::kPrice:
      // A market order sorts after every price, a range market order before every positive one.
      if (order.priceKind == kReportFutPriceMarket) return ReportDoubleKey(std::numeric_limits<double>::max());
      // min() is the smallest positive normal double, not the most negative value: this key falls
      // below 0.01 but above zero and the negative prices a spread can have.
      if (order.priceKind == kReportFutPriceRange) return ReportDoubleKey(std::numeric_limits<double>::min());
      return ReportDoubleKey(order.price);
    case FutAuthCol::kOrdered: return ReportIntKey(order.quantity / unit);
    case FutAuthCol::kOrderedLeft: return ReportIntKey((order.quantity - order.cancelled) / unit);
    case FutAuthCol::kFilled: return ReportIntKey(order.filled / unit);
    case FutAuthCol::kAverage: return ReportDoubleKey(order.avgPrice);
    case FutAuthCol::kState: return ReportTextKey(order.stateText);
    // Falls back to the report time while the order has no time of its own.
    case FutAuthCol::kTime: return ReportTimeKey(order.time > 0 ? order.time : order.reportTime);
    case FutAuthCol::kCancelled: return ReportIntKey(order.cancelled / unit);
    case FutAuthCol::kOrderTime: return ReportTimeKey(order.time);
    case FutAuthCol::kFlag: return ReportIntKey(order.futuresFlag);
    // The full time serves as the date's key too, so orders of one date are still sorted by time
    // among themselves.
    case FutAuthCol::kOrderDate: return ReportTimeKey(order.time);
    case FutAuthCol::kSource: return ReportTextKey(order.message);
    // Columns without a case, such as kOpen, leave all rows equal; SecondKey is empty as well, so
    // neither key sets an order.
    default: return ReportNoKey();
  }
}

bool CTradeAuthFutOptReport::MergeRefreshed(const TSOrderRefreshItem& item) {
  // An item without a futures order merges nothing and answers false.
  return item.futures != nullptr && MergeAnswerOrder(item.futures.get());
}

// A merged two-leg order changes the row map: the rows are built again.
void CTradeAuthFutOptReport::AfterRefresh(bool merged) {
  if (!merged) return;
  // The lines come before ShowRows, which would otherwise show rows by the map from before the
  // merge.
  RebuildLines();
  ShowRows();
}

// As the stock report: the notices name orders by their numbers.
BOOL CTradeAuthFutOptReport::QueryMulti(const HVP_NOTIFY* notice) {
  return AskNoticeOrders(notice, false, TSRefreshMarket::FutOpt);
}

// Differs from QueryMulti only in the flag it passes; both limit the refresh to the futures and
// options market, the one RefreshesMarket accepts.
BOOL CTradeAuthFutOptReport::QuerySingle(const HVP_NOTIFY* notice) {
  return AskNoticeOrders(notice, true, TSRefreshMarket::FutOpt);
}
