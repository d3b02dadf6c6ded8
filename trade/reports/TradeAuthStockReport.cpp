/*
 * Specialises the shared order report for stock accounts and keeps it current after trade notices.
 * A full query goes through MakeRequest and TakeView, and ImportRecord converts its records into
 * the COrder used by the buttons and sort keys. A notice takes another path: QueryMulti or
 * QuerySingle asks for a refresh of the named orders, and the answer returns later through
 * MergeRefreshed, which merges it into the rows. The notice methods themselves change no row.
 */
#include "trade/reports/TradeAuthStockReport.h"

#include <cstring>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/trade/TradeProxy.h"
#include "platform/core/StrFormat.h"
#include "trade/reports/ReportColumnTable.h"
#include "trade/reports/QuickStockAuthQuery.h"
#include "trade/reports/ReportDate.h"
#include "trade/reports/ReportNotice.h"

namespace {

using StockAuthCol = CQuickStockAuthQuery;

// Item, title, width, image, sortable, alignment, check-all, visible, resizable.
constexpr VeskaFieldReport kStockAuthColumns[] = {
    {kReportPlainCol, StockAuthCol::kNumber, 51001, 60, -1, 1, kReportAlignLeft, 0, 0, 1},
    {kReportPlainCol, StockAuthCol::kTradeType, 51025, 60, -1, 1, kReportAlignLeft, 0, 0, 1},
    {kReportCheckCol, StockAuthCol::kCheck, 51026, 19, 8, 0, kReportAlignCentre, 1, 1, 0},
    {kReportPlainCol, StockAuthCol::kButtons, 51002, 57, -1, 0, kReportAlignCentre, 0, 1, 0},
    {kReportPlainCol, StockAuthCol::kSymbol, 51005, 60, -1, 1, kReportAlignLeft, 0, 1, 1},
    {kReportPlainCol, StockAuthCol::kSide, 51006, 60, -1, 1, kReportAlignLeft, 0, 1, 1},
    {kReportPlainCol, StockAuthCol::kCondition, 51032, 60, -1, 1, kReportAlignLeft, 0, 1, 1},
    {kReportPlainCol, StockAuthCol::kPrice, 51007, 60, -1, 1, kReportAlignRight, 0, 1, 1},
    {kReportPlainCol, StockAuthCol::kOrdered, 51011, 60, -1, 1, kReportAlignRight, 0, 0, 1},
    {kReportPlainCol, StockAuthCol::kOrderedLeft, 51010, 60, -1, 1, kReportAlignRight, 0, 1, 1},
    {kReportPlainCol, StockAuthCol::kOpen, 51031, 60, -1, 1, kReportAlignRight, 0, 1, 1},
    {kReportPlainCol, StockAuthCol::kFilled, 51012, 60, -1, 1, kReportAlignRight, 0, 1, 1},
    {kReportPlainCol, StockAuthCol::kAverage, 51009, 60, -1, 1, kReportAlignRight, 0, 1, 1},
    {kReportPlainCol, StockAuthCol::kState, 51017, 60, -1, 1, kReportAlignLeft, 0, 1, 1},
    {kReportPlainCol, StockAuthCol::kReportTime, 51003, 60, -1, 1, kReportAlignLeft, 0, 1, 1},
    {kReportPlainCol, StockAuthCol::kCancelled, 51016, 60, -1, 1, kReportAlignRight, 0, 0, 1},
    {kReportPlainCol, StockAuthCol::kOrderTime, 51004, 60, -1, 1, kReportAlignLeft, 0, 0, 1},
    {kReportPlainCol, StockAuthCol::kOrderDate, 51029, 60, -1, 1, kReportAlignLeft, 0, 0, 1},
    {kReportPlainCol, StockAuthCol::kSource, 51024, 60, -1, 1, kReportAlignLeft, 0, 0, 1},
    {kReportPlainCol, StockAuthCol::kBroker, 51030, 60, -1, 1, kReportAlignLeft, 0, 0, 1},
    {kReportPlainCol, StockAuthCol::kDetail, 51027, 38, -1, 0, kReportAlignLeft, 0, 0, 0},
};
// Ties the table to the row record's column count; a column added on one side alone fails to
// compile. The sequence and uniqueness of the items are not checked, so keep those by hand.
static_assert(std::size(kStockAuthColumns) == StockAuthCol::kColumns);

// The price column's keys of the price types that have no price: above every price of a column of integers,
// and below every priced order since integer keys sort first.
constexpr int kPriceTypeKeyBase = 999998;

}  // namespace

CTradeAuthStockReport::CTradeAuthStockReport(CKvtReportCtrl* control, CTradeReportHost* host)
    : CTradeAuthReport(control, host) {}

// Callers that need only the table may pass null for the count. The returned array lives as long
// as the program.
const VeskaFieldReport* CTradeAuthStockReport::GetColumnTable(int* count) {
  if (count != nullptr) *count = static_cast<int>(std::size(kStockAuthColumns));
  return kStockAuthColumns;
}

int CTradeAuthStockReport::Tag() const { return kReportTagOrders; }
int CTradeAuthStockReport::Family() const { return kReportFamilyStock; }
bool CTradeAuthStockReport::AcceptsAccountKind(int kind) const { return IsStockReportAccount(kind); }

// Asks for all orders of the day that ReportQueryDate gives, with forced passed on as 1 or 0 in
// the query info.
BOOL CTradeAuthStockReport::MakeRequest(ITSObject* service, ITSRequest** out, BOOL forced) {
  const HVP_QUERY_INFO info{ReportQueryDate(), forced ? 1 : 0};
  return HVPRequest_QueryAll(service, out, &info);
}

BOOL CTradeAuthStockReport::TakeView(ITSResult* result, View** out) { return HVPResult_QueryAll(result, "", out); }

int CTradeAuthStockReport::ImportRecord(COrder& order, const HVP_QUERYORDER_RECORD& record) {
  return order.ImportQueryResData(record);
}

// The row record owns the empty COrder it is given. A missing host is allowed and leads to a null
// window and the trade view.
std::unique_ptr<CStockTradeRec> CTradeAuthStockReport::MakeRowRecord() {
  return std::make_unique<CQuickStockAuthQuery>(std::make_unique<COrder>(), m_host != nullptr ? m_host->GetHostHwnd() : nullptr,
                                                m_host != nullptr ? m_host->GetRowViewFlag() : kReportViewTrade);
}

// Command and image are written before the test, so they are filled in even when the result is
// false. Callers must go by the result, as GetButtonState does: it copies them into the button
// only on true.
bool CTradeAuthStockReport::ButtonApplies(int index, const COrder& o, UINT* command, int* image) const {
  const bool valid = o.IsValidSymbol() != FALSE;
  switch (index) {
    // Cancelling does not ask for a valid symbol, unlike the two change buttons, so an order whose
    // symbol is not recognised can still be withdrawn.
    case 0: *command = kReportCmdCancel, *image = kReportImgCancel; return (o.actions & HVP_ACTION_CANCEL) != 0;
    case 1: *command = kReportCmdChangeQty, *image = kReportImgChangeQty; return valid && (o.actions & HVP_ACTION_MODIFY) != 0;
    case 2:
      *command = kReportCmdChangePrice, *image = kReportImgChangePrice;
      // The action bit alone is not enough for a price change: fixed-price trades and market
      // orders are refused here even when the bit is set.
      return valid && o.tradeType != kOrderTradeFixed && o.priceKind != kOrderPriceMarket &&
             (o.actions & HVP_ACTION_PRICE) != 0;
    default: return false;
  }
}

// Tests the same action bit as button 0, but on the raw record, which spares CheckAll and the
// check-box cells a conversion to COrder. Keep both tests alike, or rows could be tickable without
// a working cancel button.
bool CTradeAuthStockReport::Cancellable(const HVP_QUERYORDER_RECORD& record) const {
  return (record.actions & HVP_ACTION_CANCEL) != 0;
}

// Chooses the value to compare for the column in m_sortColumn. The kind of key matters as much as
// its value, since integer and other keys do not mix by size.
ReportSortKey CTradeAuthStockReport::FirstKey(const COrder& order) {
  switch (m_sortColumn) {
    // Orders without an oid fall back to the order number, so they still sort by a number of their
    // own.
    case StockAuthCol::kNumber: return ReportTextKey(order.oid.empty() ? order.orderNo : order.oid);
    case StockAuthCol::kTradeType: return ReportIntKey(order.tradeType);
    case StockAuthCol::kSymbol: return ReportTextKey(order.symbolId);
    // Side leads, then order type, then trade type: values 1, 0 and 3 give "1_0_3", which groups
    // orders alike in all three.
    case StockAuthCol::kSide: return ReportTextKey(StrFormat("%d_%d_%d", order.side, order.orderType, order.tradeType));
    case StockAuthCol::kCondition: return ReportIntKey(order.condition);
    case StockAuthCol::kPrice:
      // Relies on the types without a price being numbered in one run from kOrderPriceLimitUp to
      // kOrderPriceMarket. Within that run a type numbered 2 would get the key 999998 + 2 =
      // 1000000; a type outside it is sorted by its price field.
      if (order.priceKind >= kOrderPriceLimitUp && order.priceKind <= kOrderPriceMarket)
        return ReportIntKey(kPriceTypeKeyBase + order.priceKind);
      return ReportDoubleKey(order.price);
    case StockAuthCol::kOrdered: return ReportIntKey(order.quantity);
    // Only the cancelled part is taken off, filled shares still count: 10 ordered with 3 cancelled
    // and 5 filled gives 7.
    case StockAuthCol::kOrderedLeft: return ReportIntKey(order.quantity - order.cancelled);
    case StockAuthCol::kFilled: return ReportIntKey(order.filled);
    case StockAuthCol::kAverage: return ReportDoubleKey(order.avgPrice);
    case StockAuthCol::kState: return ReportTextKey(order.stateText);
    case StockAuthCol::kReportTime:
      // Zero stands for no report time, and such an order gets no key instead of sorting as the
      // earliest one.
      return order.reportTime != 0 ? ReportDoubleKey(static_cast<double>(order.reportTime)) : ReportNoKey();
    case StockAuthCol::kCancelled: return ReportIntKey(order.cancelled);
    case StockAuthCol::kOrderTime: return ReportTimeKey(order.time);
    case StockAuthCol::kOrderDate:
      // Year first and zero-padded parts make text order equal date order: "2024/09/30" comes
      // before "2024/10/01". The zero check keeps an order without a time from showing up under a
      // date around 1970.
      return order.time != 0 ? ReportTextKey(CTime(static_cast<std::time_t>(order.time)).Format("%Y/%m/%d"))
                             : ReportNoKey();
    case StockAuthCol::kSource: return ReportTextKey(order.message);
    case StockAuthCol::kBroker: return ReportTextKey(order.tsid);
    default: return ReportNoKey();
  }
}

// Goes through MergeOrder, so a known order that can no longer be cancelled loses its tick, and
// one the host does not list is removed. FALSE for a null answer, an answer without an order, or a
// record the view refuses.
BOOL CTradeAuthStockReport::MergeAnswer(ITSResultStockOrderMatch* answer) { return MergeAnswerOrder(answer); }

// An item without a stock answer changes nothing and gives false.
bool CTradeAuthStockReport::MergeRefreshed(const TSOrderRefreshItem& item) {
  return item.stock != nullptr && MergeAnswer(item.stock.get());
}

// The order notice names its orders by their numbers (the broker's event page gives no other key), so both
// forms of the notice ask the order afresh by its number; a merged order shows itself when the answer comes (a
// new one heads the rows, a known one is drawn again).
BOOL CTradeAuthStockReport::QueryMulti(const HVP_NOTIFY* notice) {
  return ForNoticeAccount(notice, [&](ITSObject* service, const HVP_ACCOUNT_INFO& account) {
    for (const ReportNoticeOrder& order : ReadReportNoticeOrders(*notice)) {
      KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CTradeAuthStockReport QueryMulti TDATE=[%d] OID=[%s] TT=[%d] ", order.tdate,
                order.key.c_str(), order.tradeType);
      // Each order is asked for separately and the result is not looked at, so one that cannot be
      // asked does not hold back those after it. The lambda answers TRUE even for a notice that
      // lists no orders.
      AskRefresh(TSRefreshMarket::Stock, service, account, order.key, order.tdate);
    }
    return TRUE;
  });
}

// A fill notice leads to a refresh of the whole order, found by its order number; the fill's own
// id goes only into the log line. Unlike QueryMulti, the result of the single AskRefresh is passed
// back.
BOOL CTradeAuthStockReport::QuerySingle(const HVP_NOTIFY* notice) {
  return ForNoticeAccount(notice, [&](ITSObject* service, const HVP_ACCOUNT_INFO& account) {
    const ReportNoticeFill fill = ReadReportNoticeFill(*notice);
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, ". QuerySingle TDATE=[%d] ID=[%s] OrderNO=[%s] TT=[%d] ", fill.tdate,
              fill.id2.c_str(), fill.orderNo.c_str(), fill.tradeType);
    return AskRefresh(TSRefreshMarket::Stock, service, account, fill.orderNo, fill.tdate);
  });
}
