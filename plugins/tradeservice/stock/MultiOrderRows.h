#pragma once
// The answer rows of the two securities list pages (order list and list cancel): the row status fields and
// the completion of entry i of the caller's result cache. Quantities of an answered order go into the entry
// in shares, as the single-order pages keep them, so an entry never mixes shares and lots.

#include <functional>
#include <string>

#include "plugins/tradeservice/ParserEngine.h"
#include "plugins/tradeservice/stock/OrderEntry.h"

namespace stock {

// The columns both list tables begin with: the row's error, the order's numbers, then the single-order pages'
// raw slots at their own numbers, so the rows read them by the OrderRaw names.
#define LIST_ORDER_COLUMNS                                                                                      \
  {"ErrCode", 1, 1, -1}, {"ErrMsg", 1, 2, -1}, {"OrderNo", 1, 4, -1}, {"TDate", 1, 5, -1}, {"OID", 1, 6, -1},  \
      STOCK_ORDER_RAW_SLOTS

using LotFn = std::function<long(const std::string& symbol)>;

// Order list: F0 status, F3 pre-order mark, F7 to F10, and entry i.
void ListOrderRow(IParserContext* engine, int rowIndex, int cidSlot, const LotFn& lotOf);
// List cancel: the same fields (F3 falls back on the mark sent), and entry i.
void ListCancelRow(IParserContext* engine, int rowIndex, const LotFn& lotOf);

}  // namespace stock
