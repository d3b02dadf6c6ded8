/*
 * Builds and formats the rows of the stock order report. The constructor adds one item per column,
 * and FormatColumn, called by the base class with the row's order, first works out the unit and
 * the ordered and cancelled figures that several columns share, then picks the text by column.
 * Quantities go through one local helper, while the price column chooses between a named price and
 * a grouped number.
 */
#include "trade/reports/QuickStockAuthQuery.h"

#include <cstdlib>

#include "ext/base/RcFile.h"
#include "ext/base/StrUtil.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/OrderUtil.h"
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

}  // namespace

CQuickStockAuthQuery::CQuickStockAuthQuery(std::unique_ptr<COrder> order, HWND host, int viewFlag)
    : CQuickQueryRec(std::move(order), host, viewFlag, false) {
  // Items are added in the order of the Column values, which lets FormatColumn reach its cell by
  // column number, for example when it reads the check box caption or the trim setting.
  for (int id = 0; id < kColumns; ++id) {
    switch (id) {
      case kCheck: AddItem(std::make_unique<CRecordItemVirtualCheck>(FALSE, std::string())); break;
      case kButtons: AddItem(MakeButtons({{kReportCmdCancel, kReportImgCancel}, {kReportCmdChangeQty, kReportImgChangeQty}, {kReportCmdChangePrice, kReportImgChangePrice}})); break;
      case kSymbol: AddItem(std::make_unique<CReportRecordItemProdID>(std::string(), std::string())); break;
      case kState: AddItem(std::make_unique<CRecordItemVirtualText>(std::string(), host)); break;
      case kReportTime: case kOrderTime: case kOrderDate:
        AddItem(std::make_unique<CReportRecordItemDateTime>(CTime()));
        break;
      case kDetail: AddItem(MakeDetailIcon()); break;
      // TrimOf needs this item type for kPrice and kAverage; with another it would report trimming
      // whatever the layout says.
      case kPrice: case kOrdered: case kOrderedLeft: case kOpen: case kFilled: case kAverage: case kCancelled:
        AddItem(std::make_unique<CQuickRecordItemNumber>(0.0, TRUE));
        break;
      default: AddItem(std::make_unique<CReportRecordItemText>()); break;
    }
  }
}

std::string CQuickStockAuthQuery::GetPriceString(const COrder& order) {
  // The four named kinds ignore order.price. Any other kind, the limit kind included, prints the
  // price trimmed and without grouping.
  switch (order.priceKind) {
    case kOrderPriceLimitUp: return LoadString(kReportStrPriceLimitUp);
    case kOrderPriceLimitDown: return LoadString(kReportStrPriceLimitDown);
    case kOrderPriceReference: return LoadString(kReportStrPriceReference);
    case kOrderPriceMarket: return LoadString(kReportStrPriceMarket);
    default: return PriceText(order.price, order.decimals, true);
  }
}

std::string CQuickStockAuthQuery::GetUnitWord(const COrder& order) {
  // Only volume unit type 1 adds a word after the quantity; other types show the bare number.
  return order.GetVolUnitType() == 1 ? LoadString(kReportStrUnitWord) : std::string();
}

std::string CQuickStockAuthQuery::FormatColumn(const COrder* order, int column, int) {
  if (order == nullptr) return std::string();
  ResetItemColor(column);
  const int unit = order->GetVolUnit() > 0 ? order->GetVolUnit() : 1;
  // An odd-lot order's negative cut counts as ordered: it shows as ordered, with nothing cancelled.
  const bool cutCounts = order->tradeType == kReportOddTradeType && order->cancelled < 0;
  // With quantity 300 and cancelled -200, ordered becomes 500 and cancelled 0, so ordered left is
  // 500 too. A positive cut, or another trade type, leaves both figures as they came.
  const int shown = cutCounts ? order->quantity + std::abs(order->cancelled) : order->quantity;
  const int shownCancelled = cutCounts ? 0 : order->cancelled;
  // Divides first, then groups and adds the unit word: 5000 with a unit of 1000 shows 5. Unit is
  // at least 1 here, and a remainder is dropped.
  const auto quantity = [&](int value) { return GroupedText(value / unit) + GetUnitWord(*order); };
  switch (column) {
    case kNumber: return NumberText(*order);
    case kTradeType: return CTradeFormatUtil::GetTT1(order->tradeType);
    // The box as the model set it up for the row (the control draws the mark).
    case kCheck: return GetItem(kCheck) != nullptr ? GetItem(kCheck)->GetCaption() : std::string();
    case kSymbol: {
      const std::string text = order->FormatSymbolString();
      SetTip(column, text);
      return text;
    }
    case kSide: SetSideColor(column, order, 0); return CTradeFormatUtil::FormatStockTypeString(*order, 7, 1);
    case kCondition: return CTradeFormatUtil::GetCondString(order->condition);
    case kPrice:
      // Fixed trades always take the first path. Other orders take it only with a zero price of a
      // non-limit kind, so a zero limit price is still printed as a number.
      if (order->tradeType == kOrderTradeFixed || (order->priceKind != kOrderPriceLimit && order->price == 0.0))
        return GetPriceString(*order);
    {
      // Grouping works on the full decimals, and trimming comes last because the layout decides
      // whether the ending zeros stay.
      const std::string text = COrderUtil::ConvertNumber(PriceText(order->price, order->decimals, false), order->decimals);
      return TrimOf(column) ? CStrUtil::TrimNumberString(text) : text;
    }
    case kOrdered: return quantity(shown);
    case kOrderedLeft: return quantity(shown - shownCancelled);
    // Uses the raw fields, and a negative cut still works out: 300 ordered, 100 filled and -200
    // cancelled leave 400, the same as 500 less 100.
    case kOpen: return quantity(order->quantity - order->filled - order->cancelled);
    case kFilled: return quantity(order->filled);
    case kAverage:
      // An average of zero or below means nothing to show, so a fixed text replaces the number.
      return order->avgPrice > 0.0 ? PriceText(order->avgPrice, order->decimals, TrimOf(column)) : kReportTextNoAverage;
    case kState:
      // Red depends on the accepted bit alone; the error fields are not looked at here.
      SetStateColor(column, (order->flag & kOrderFlagAccepted) == 0);
      return order->stateText;
    case kReportTime: return TimeText(order->reportTime, "%H:%M:%S");
    case kCancelled: return quantity(shownCancelled);
    case kOrderTime: return TimeText(order->time, "%H:%M:%S");
    case kOrderDate: return TimeText(order->time, "%Y/%m/%d");
    case kSource: return SourceText(*order, 1);
    case kBroker: {
      const CDealMgr* deal = DealMgr();
      // The broker's name appears for the emerging deal type only; other types, or a null deal
      // manager, give an empty cell.
      return order->dealType == kDealTypeEmerging && deal != nullptr ? deal->GetBrokerName(order->tsid)
                                                                     : std::string();
    }
    default: return std::string();
  }
}
