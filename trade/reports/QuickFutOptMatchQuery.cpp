/*
 * Formats the rows of the futures and options fill report. The constructor passes true for fills,
 * which makes the base class look rows up in the host's match rows, and FormatColumn then picks
 * first-leg or second-leg fields by line, sharing the symbol and flag texts with the order record.
 */
#include "trade/reports/QuickFutOptMatchQuery.h"

#include "ext/base/StrUtil.h"
#include "ext/trade/TradeFormatUtil.h"
#include "platform/core/StrFormat.h"
#include "trade/reports/QuickFutOptAuthQuery.h"

CQuickFutOptMatchQuery::CQuickFutOptMatchQuery(std::unique_ptr<COrder> order, HWND host, int viewFlag)
    : CQuickQueryRec(std::move(order), host, viewFlag, true) {
  for (int id = 0; id < kColumns; ++id) {
    if (id == kTime) AddItem(std::make_unique<CReportRecordItemDateTime>(CTime()));
    else AddItem(std::make_unique<CReportRecordItemText>());
  }
}

std::string CQuickFutOptMatchQuery::FormatColumn(const COrder* order, int column, int line) {
  if (order == nullptr) return std::string();
  ResetItemColor(column);
  switch (column) {
    case kNumber: return line == 0 ? NumberText(*order) : std::string();
    case kSymbol: {
      const std::string text = CQuickFutOptAuthQuery::SymbolText(*order, line);
      SetTip(column, text);
      return text;
    }
    case kOffset: return line == 0 ? CTradeFormatUtil::GetOffserString(order->openClose) : std::string();
    case kSide:
      SetSideColor(column, order, line);
      return CTradeFormatUtil::FormatFutOptTypeString(*order, line == 1 ? order->side2 : order->side, 3);
    case kPrice:
      // The first leg uses the order's decimals; the second is printed with three and then
      // trimmed, so 101.5 goes through "101.500" back to "101.5".
      return line == 0 ? PriceText(order->matchPrice, order->decimals, true)
                       : CStrUtil::TrimNumberString(StrFormat("%.3f", order->matchPrice2));
    // Quantities are shown as they come, not divided by the volume unit as in the order report.
    case kQuantity: return StrFormat("%d", line == 0 ? order->quantity : order->filled2);
    case kFlag: return line == 0 ? CQuickFutOptAuthQuery::FutFlagText(order->futuresFlag) : std::string();
    case kTime: {
      if (line != 0) return std::string();
      SetTip(column, TimeText(order->fillTime, "%Y/%m/%d %H:%M:%S"));
      return TimeText(order->fillTime, "%H:%M:%S");
    }
    // Does not depend on the line, so both rows of a two-leg fill return it.
    case kText: return order->omid;
    default: return std::string();
  }
}
