/*
 * Formats the rows of the overseas fill report. It passes true for fills, so the base class takes
 * rows from the host's match rows, and it borrows the side, price and flag texts from
 * CQuickOverseasAuthQuery, which keeps both overseas reports worded alike.
 */
#include "trade/reports/QuickOverseasMatchQuery.h"

#include "ext/trade/OrderUtil.h"
#include "ext/ui/ReportItems.h"
#include "ext/ui/ReportRecordItemProdID.h"
#include "platform/core/StrFormat.h"
#include "trade/reports/QuickOverseasAuthQuery.h"

CQuickOverseasMatchQuery::CQuickOverseasMatchQuery(std::unique_ptr<COrder> order, HWND host, int viewFlag)
    : CQuickQueryRec(std::move(order), host, viewFlag, true) {
  for (int id = 0; id < kColumns; ++id) {
    switch (id) {
      case kSymbol: AddItem(std::make_unique<CReportRecordItemProdID>(std::string(), std::string())); break;
      case kTime: AddItem(std::make_unique<CReportRecordItemDateTime>(CTime())); break;
      // Items are added in enum order, one per column; the number item is used for amounts, price
      // and counts, the text item for whatever is not named here.
      case kAmount: case kPrice: case kQuantity: case kAmount2: case kCount:
        AddItem(std::make_unique<CReportRecordItemNumber>(0.0, -1, std::string(), std::string(), 0));
        break;
      default: AddItem(std::make_unique<CReportRecordItemText>()); break;
    }
  }
}

std::string CQuickOverseasMatchQuery::FormatColumn(const COrder* order, int column, int) {
  if (order == nullptr) return std::string();
  ResetItemColor(column);
  // The amount is worked out from the fill price, not the order price: 12.5 times 200 gives 2500,
  // printed as "2500.00" before ConvertNumber gets it with 2 decimals.
  const double amount = order->matchPrice * order->quantity;
  switch (column) {
    case kNumber: return NumberText(*order);
    case kAmount: return COrderUtil::ConvertNumber(StrFormat("%.2f", amount), 2);
    case kSymbol: {
      const std::string text = order->FormatSymbolString();
      SetTip(column, text);
      return text;
    }
    case kSide: SetSideColor(column, order, 0); return CQuickOverseasAuthQuery::SideText(*order);
    // A fill price of zero shows the no-price text rather than 0.
    case kPrice: return CQuickOverseasAuthQuery::OverseasPriceText(order->matchPrice, order->decimals);
    case kQuantity: return GroupedText(order->quantity);
    // Uses the fill time, while the overseas order report shows the order's own time.
    case kTime: return TimeText(order->fillTime, "%H:%M:%S");
    // The broker's fill records carry no second amount or count: both are shown as nothing yet counted.
    case kAmount2: return StrFormat("%.2f", 0.0);
    case kCount: return StrFormat("%d", 0);
    case kCurrency: return order->currency;
    case kMarket: return order->marketName;
    case kFlag: return CQuickOverseasAuthQuery::OverseasFlagText(order->overseasFlag);
    case kMessage: return order->message;
    default: return std::string();
  }
}
