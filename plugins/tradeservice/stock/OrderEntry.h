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
// The column-table entries of those slots, in the order both pages' tables list them (each page adds its own
// after them).
#define STOCK_ORDER_RAW_SLOTS                                                                                   \
  {"Mode", 1, -1, 0}, {"IsPreOrder", 1, -1, 1}, {"UpdateTime", 1, -1, 2}, {"Type", 1, -1, 3},                  \
      {"CreateTime", 1, -1, 4}, {"TT", 1, -1, 5}, {"OT", 1, -1, 6}, {"Closed", 1, -1, 7}, {"BS", 1, -1, 8},      \
      {"StockID", 1, -1, 9}, {"Qoriginal", 1, -1, 10}, {"Price", 1, -1, 11}, {"PriceType", 1, -1, 12},          \
      {"Qcurrent", 1, -1, 13}, {"Qnext", 1, -1, 14}, {"Qmatched", 1, -1, 15}, {"ConfirmTime", 1, -1, 16},       \
      {"Code", 1, -1, 17}, {"CodeMsg", 1, -1, 18}, {"CanCancel", 1, -1, 19}, {"CanModify", 1, -1, 20},          \
      {"Source", 1, -1, 21}, {"PayType", 1, -1, 22}, {"AvgPrice", 1, -1, 23}, {"State", 1, -1, 24},             \
      {"StateMsg", 1, -1, 25}

// Fields F4 to F7 of a single-order row: mode, success flag, answer code and text.
void SetOrderStatusFields(IParserContext* engine);

// lotOf(symbol) gives the lot size applied to kinds 0 and 2.
template <typename LotFn>
void CompleteOrderEntry(CResultOrder& e, IParserContext* engine, const OrderEntrySlots& slots, LotFn lotOf);

}  // namespace stock

#include "plugins/tradeservice/stock/OrderEntry.inl"
