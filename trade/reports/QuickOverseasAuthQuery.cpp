/*
 * Builds and formats the rows of the overseas order report. The constructor creates the items in
 * column order, and FormatColumn, reached through the base class's GetItemString, returns a
 * column's text and colours the side and state cells. The side, price and flag texts are static
 * helpers that the overseas fill record calls as well, so a change to them shows in both reports.
 */
#include "trade/reports/QuickOverseasAuthQuery.h"

#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/TradeFormatUtil.h"
#include "ext/ui/ActionArgs.h"
#include "ext/ui/RecordItemVirtualButton.h"
#include "ext/ui/RecordItemVirtualCheck.h"
#include "ext/ui/RecordItemVirtualText.h"
#include "ext/ui/ReportItems.h"
#include "ext/ui/ReportRecordItemProdID.h"
#include "platform/core/StrFormat.h"
#include "trade/reports/ReportConstants.h"

CQuickOverseasAuthQuery::CQuickOverseasAuthQuery(std::unique_ptr<COrder> order, HWND host, int viewFlag)
    : CQuickQueryRec(std::move(order), host, viewFlag, false) {
  // The loop counter is the Column value, so the items end up in enum order and GetItem(column)
  // finds the cell that FormatColumn is formatting.
  for (int id = 0; id < kColumns; ++id) {
    switch (id) {
      case kCheck: AddItem(std::make_unique<CRecordItemVirtualCheck>(FALSE, std::string())); break;
      case kButtons:
        AddItem(MakeButtons({{kReportCmdCancel, kReportImgCancel}, {kReportCmdChangeQty, kReportImgFutChange}}));
        break;
      case kTime: AddItem(std::make_unique<CReportRecordItemDateTime>(CTime())); break;
      case kSymbol: AddItem(std::make_unique<CReportRecordItemProdID>(std::string(), std::string())); break;
      // Plain number items, without the trim setting that TrimOf looks for; the prices of this
      // report keep their ending zeros.
      case kOrdered: case kPrice: case kFilled: case kCancelled: case kAverage:
        AddItem(std::make_unique<CReportRecordItemNumber>(0.0, -1, std::string(), std::string(), 0));
        break;
      case kState: AddItem(std::make_unique<CRecordItemVirtualText>(std::string(), host)); break;
      default: AddItem(std::make_unique<CReportRecordItemText>()); break;
    }
  }
}

std::string CQuickOverseasAuthQuery::SideText(const COrder& order) {
  std::string text = CTradeFormatUtil::GetSideString(order.side);
  // Only the auction price kind adds the bracketed note; other kinds leave the bare side text.
  if (order.priceKind == kReportOverseasPriceAuction) text += "(" + LoadString(kReportStrAuction) + ")";
  return text;
}

std::string CQuickOverseasAuthQuery::OverseasPriceText(double price, int decimals) {
  // Zero stands for no price. A price of 12.5 with 3 decimals gives "12.500", as nothing is
  // trimmed.
  return price == 0.0 ? LoadString(kReportStrNoPrice) : PriceText(price, decimals, false);
}

std::string CQuickOverseasAuthQuery::OverseasFlagText(int flag) {
  // A flag other than 0 or 1 gives an empty cell.
  return flag == 0 ? LoadString(kReportStrOverseasFlag0) : flag == 1 ? LoadString(kReportStrOverseasFlag1)
                                                                     : std::string();
}

std::string CQuickOverseasAuthQuery::FormatColumn(const COrder* order, int column, int) {
  if (order == nullptr) return std::string();
  ResetItemColor(column);
  // The overseas answers count shares, never trading units.
  const int unit = 1;
  switch (column) {
    case kCheck: return GetItem(kCheck) != nullptr ? GetItem(kCheck)->GetCaption() : std::string();
    case kTime: return TimeText(order->time, "%H:%M:%S");
    case kNumber: return NumberText(*order);
    case kSide: SetSideColor(column, order, 0); return SideText(*order);
    case kCurrency: return order->currency;
    case kSymbol: {
      const std::string text = order->FormatSymbolString();
      SetTip(column, text);
      return text;
    }
    case kOrdered: return GroupedText(order->quantity / unit);
    case kPrice: return OverseasPriceText(order->price, order->decimals);
    case kMarket: return order->marketName;
    case kFlag: return OverseasFlagText(order->overseasFlag);
    case kFilled: return GroupedText(order->filled / unit);
    case kCancelled: return GroupedText(order->cancelled / unit);
    // An average of zero or below shows the no-price text, whereas OverseasPriceText replaces
    // exactly zero and would print a negative value.
    case kAverage: return order->avgPrice > 0.0 ? PriceText(order->avgPrice, order->decimals, false)
                                                : LoadString(kReportStrNoPrice);
    case kMessage: return order->message;
    // The accepted bit alone decides the red colour; an error code or message does not, unlike in
    // the futures and options report.
    case kState: SetStateColor(column, (order->flag & kOrderFlagAccepted) == 0); return order->stateText;
    case kPriceType: return StrFormat("%d", order->priceKind);
    default: return std::string();
  }
}
