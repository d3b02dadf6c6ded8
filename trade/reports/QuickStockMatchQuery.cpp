/*
 * Turns a filled order into the cell texts of the stock fill report. The constructor hands the
 * order to the base record and adds the text items, and FormatColumn then builds one cell's text
 * per call, setting the side colour and symbol tip on the way.
 */
#include "trade/reports/QuickStockMatchQuery.h"

#include "ext/base/StrUtil.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/TradeFormatUtil.h"
#include "platform/core/StrFormat.h"
#include "trade/reports/QuickStockAuthQuery.h"

CQuickStockMatchQuery::CQuickStockMatchQuery(std::unique_ptr<COrder> order, HWND host, int viewFlag)
    : CQuickQueryRec(std::move(order), host, viewFlag, true) {
  // One item short of the column count: the amount column gets no item, though FormatColumn still
  // answers its text.
  for (int id = 0; id < kItems; ++id) AddItem(std::make_unique<CReportRecordItemText>());
}

std::string CQuickStockMatchQuery::FormatColumn(const COrder* order, int column, int) {
  if (order == nullptr) return std::string();
  ResetItemColor(column);
  // A unit of zero or less counts as 1, which keeps the quantity division below defined.
  const int unit = order->GetVolUnit() > 0 ? order->GetVolUnit() : 1;
  switch (column) {
    case kNumber: return NumberText(*order);
    case kTradeType: return CTradeFormatUtil::GetTT1(order->tradeType);
    case kSymbol: {
      const std::string text = order->symbolId.empty() ? std::string() : order->FormatSymbolString();
      SetTip(column, text);
      return text;
    }
    case kSide: SetSideColor(column, order, 0); return CTradeFormatUtil::FormatStockTypeString(*order, 7, 1);
    case kCondition: return CTradeFormatUtil::GetCondString(order->condition);
    case kPrice:
      return CStrUtil::TrimNumberString(
          COrderUtil::ConvertNumber(StrFormat("%f", order->matchPrice), order->decimals));
    case kQuantity:
      // With a unit of 1000, a fill of 5000 reads 5 followed by the unit word.
      return GroupedText(order->quantity / unit) + CQuickStockAuthQuery::GetUnitWord(*order);
    case kTime: return order->fillTime > 0 ? TimeText(order->fillTime, "%H:%M:%S") : std::string();
    case kAmount:
      // Uses the raw quantity, not units: 5000 at 10.5 gives 52500.
      return COrderUtil::ConvertNumber(StrFormat("%.0f", order->matchPrice * order->quantity), 0);
    default: return std::string();
  }
}
