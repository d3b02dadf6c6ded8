#pragma once
// Completing a stock order entry of the caller's result cache from one answer row of the single-order pages
// (new order and change): the fields they share, in shares by the lot size of the entry's symbol.

#include "plugins/tradeservice/ParserEngine.h"
#include "plugins/tradeservice/ResultOrder.h"

namespace stock {

// Where the two pages differ: the raw slots of CanHigh and CID, whether the answered side is kept (text 24),
// and whether the reduced quantity is taken from the row or is "0".
struct OrderEntrySlots {
  int canHigh;
  int cid;
  bool keepSide;
  bool reducedFromRow;
};

// Raw slots both pages share (the column tables put them at the same numbers).
enum OrderRaw {
  kRawMode = 0, kRawIsPreOrder = 1, kRawUpdateTime = 2, kRawType = 3, kRawCreateTime = 4, kRawBS = 8,
  kRawQoriginal = 10, kRawPrice = 11, kRawPriceType = 12, kRawQcurrent = 13, kRawQnext = 14, kRawQmatched = 15,
  kRawCode = 17, kRawCodeMsg = 18, kRawCanCancel = 19, kRawCanModify = 20, kRawSource = 21, kRawPayType = 22,
  kRawAvgPrice = 23, kRawState = 24, kRawStateMsg = 25
};

// Fields F4 to F7 of a single-order row: mode, success flag, answer code and text.
void SetOrderStatusFields(IParserContext* engine);

// lotOf(symbol) gives the lot size applied to kinds 0 and 2.
template <typename LotFn>
void CompleteOrderEntry(CResultOrder& e, IParserContext* engine, const OrderEntrySlots& slots, LotFn lotOf);

}  // namespace stock

#include "plugins/tradeservice/stock/OrderEntry.inl"
