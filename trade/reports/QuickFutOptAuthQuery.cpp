/*
 * Builds the cells of a futures and options order row and turns an order into each column's text.
 * The constructor lays down one item per column; later the base class's GetItemString finds the
 * row's order and calls FormatColumn with it and a line, 0 for the first leg and 1 for the second.
 * FormatColumn also sets colour and tip on the column's item, which serves all rows, so it has to
 * run before the cell is drawn.
 */
#include "trade/reports/QuickFutOptAuthQuery.h"

#include "ext/base/RcFile.h"
#include "ext/trade/ActReportConfig.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/TradeColors.h"
#include "ext/trade/TradeFormatUtil.h"
#include "ext/ui/ActionArgs.h"
#include "ext/ui/QuickRecordItemNumber.h"
#include "ext/ui/RecordItemVirtualButton.h"
#include "ext/ui/RecordItemVirtualCheck.h"
#include "ext/ui/RecordItemVirtualText.h"
#include "ext/ui/ReportRecordItemProdID.h"
#include "ext/ui/VirtualIconRecordButton.h"
#include "platform/core/StrFormat.h"
#include "trade/reports/ReportConstants.h"

namespace {

// The trade colours of the second leg's ground: buy, sell, neither.
constexpr int kTradeColorBuyBase = 39;
constexpr int kTradeColorSellBase = 40;
constexpr int kTradeColorBuySellNullBase = 4;

}  // namespace

CQuickFutOptAuthQuery::CQuickFutOptAuthQuery(std::unique_ptr<COrder> order, HWND host, int viewFlag)
    : CQuickQueryRec(std::move(order), host, viewFlag, false) {
  // Each pass adds exactly one item, so an item's position equals its Column value. A new column
  // needs its enum entry and kColumns changed together, or the last column gets no item.
  for (int id = 0; id < kColumns; ++id) {
    switch (id) {
      case kCheck: AddItem(std::make_unique<CRecordItemVirtualCheck>(FALSE, std::string())); break;
      case kButtons: AddItem(MakeButtons({{kReportCmdCancel, kReportImgCancel}, {kReportCmdChangeQty, kReportImgFutChange}, {kReportCmdChangePrice, kReportImgFutChange}})); break;
      case kSymbol: AddItem(std::make_unique<CReportRecordItemProdID>(std::string(), std::string())); break;
      case kState: AddItem(std::make_unique<CRecordItemVirtualText>(std::string(), host)); break;
      case kTime: case kOrderTime: case kOrderDate: AddItem(std::make_unique<CReportRecordItemDateTime>(CTime())); break;
      case kDetail: AddItem(MakeDetailIcon()); break;
      // TrimOf reads the trim setting from this item type; with another type kPrice and kAverage
      // would be trimmed in every case.
      case kPrice: case kOrdered: case kOrderedLeft: case kOpen: case kFilled: case kAverage: case kCancelled:
        AddItem(std::make_unique<CQuickRecordItemNumber>(0.0, TRUE));
        break;
      default: AddItem(std::make_unique<CReportRecordItemText>()); break;
    }
  }
}

std::string CQuickFutOptAuthQuery::SymbolText(const COrder& order, int line) {
  if (line == 0) return COrderUtil::FormatSymbolString(order.symbolId, order.symbolName, 0);
  return COrderUtil::FormatSymbolString(order.symbolId2, order.symbolName2, 0);
}

std::string CQuickFutOptAuthQuery::FutPriceText(const COrder& order, bool trim) {
  // A non-zero price is printed whatever its kind. A zero price becomes a text for the market and
  // range kinds and stays a number for the others.
  if (order.price != 0.0 || (order.priceKind != kReportFutPriceMarket && order.priceKind != kReportFutPriceRange))
    return PriceText(order.price, order.decimals, trim);
  return LoadString(order.priceKind == kReportFutPriceMarket ? kReportStrFutMarketPrice : kReportStrFutRangePrice);
}

std::string CQuickFutOptAuthQuery::FutFlagText(int flag) {
  return flag == 0 ? LoadString(kReportStrFutFlag0) : flag == 1 ? LoadString(kReportStrFutFlag1) : std::string();
}

bool CQuickFutOptAuthQuery::IsStateAlarm(const COrder& order) {
  // One of the three is enough, so an accepted order that carries an error message still shows
  // red.
  return (order.flag & kOrderFlagAccepted) == 0 || !order.errorCode.empty() || !order.errorMessage.empty();
}

COLORREF CQuickFutOptAuthQuery::BuySellMode() const {
  // DrawnOrder follows the last GetItemString call, so the colour goes with the cell being drawn.
  // Without an order, or for a trade type other than the two tested here, the base class decides.
  const COrder* order = DrawnOrder();
  if (order == nullptr ||
      (order->tradeType != kReportTwoLegTradeTypeA && order->tradeType != kReportTwoLegTradeTypeB))
    return CQuickQueryRec::BuySellMode();
  return GetColor(order->side2 == kOrderSideBuy    ? kTradeColorBuyBase
                  : order->side2 == kOrderSideSell ? kTradeColorSellBase
                                                   : kTradeColorBuySellNullBase);
}

std::string CQuickFutOptAuthQuery::FormatColumn(const COrder* order, int column, int line) {
  if (order == nullptr) return std::string();
  ResetItemColor(column);
  if (column == kSymbol) {
    const std::string text = SymbolText(*order, line);
    SetTip(column, text);
    return text;
  }
  if (column == kSide) {
    SetSideColor(column, order, line);
    return CTradeFormatUtil::FormatFutOptTypeString(*order, line == 1 ? order->side2 : order->side, 7);
  }
  // Symbol and side are answered above because they are the two columns a second leg fills; the
  // rest stay blank on its row.
  if (line == 1) return std::string();
  // A zero or negative unit becomes 1, so the divisions below cannot divide by zero. They drop the
  // remainder: 2500 with a unit of 1000 shows 2.
  const int unit = order->GetVolUnit() > 0 ? order->GetVolUnit() : 1;
  switch (column) {
    case kNumber: return NumberText(*order);
    case kCheck: return GetItem(kCheck) != nullptr ? GetItem(kCheck)->GetCaption() : std::string();
    case kPrice: return FutPriceText(*order, TrimOf(column));
    case kOrdered: return StrFormat("%d", order->quantity / unit);
    case kOrderedLeft: return StrFormat("%d", (order->quantity - order->cancelled) / unit);
    // With quantity 10, cancelled 2, filled 3 and unit 1, ordered shows 10, ordered left 8 and
    // open 5.
    case kOpen: return StrFormat("%d", (order->quantity - order->cancelled - order->filled) / unit);
    case kFilled: return StrFormat("%d", order->filled / unit);
    case kAverage:
      return order->avgPrice > 0.0 ? PriceText(order->avgPrice, order->decimals, TrimOf(column)) : kReportTextNoAverage;
    case kState: SetStateColor(column, IsStateAlarm(*order)); return order->stateText;
    // An order time of 0 falls back to the report time here, while kOrderTime stays empty.
    case kTime: return TimeText(order->time > 0 ? order->time : order->reportTime, "%H:%M:%S");
    case kCancelled: return StrFormat("%d", order->cancelled / unit);
    case kOrderTime: return TimeText(order->time, "%H:%M:%S");
    case kFlag: return FutFlagText(order->futuresFlag);
    case kOrderDate: return TimeText(order->time, "%Y/%m/%d");
    case kSource: return SourceText(*order, 2);
    default: return std::string();
  }
}
