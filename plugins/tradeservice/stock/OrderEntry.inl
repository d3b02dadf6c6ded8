#pragma once
// Template body of CompleteOrderEntry (included by OrderEntry.h only).

#include "plugins/tradeservice/stock/StockCommon.h"

namespace stock {

template <typename LotFn>
void CompleteOrderEntry(CResultOrder& e, IParserContext* engine, const OrderEntrySlots& slots, LotFn lotOf) {
  e.Text(35) = Raw(engine, kRawMode);
  e.Text(14) = Field(engine, 0);
  e.Text(13) = Field(engine, 1);
  e.Text(5) = Field(engine, 2);
  e.Text(23) = Field(engine, 3);
  if (slots.keepSide) e.Text(24) = Raw(engine, kRawBS);
  auto creation = [&] {
    TimeParts t = SplitMs(Raw(engine, kRawCreateTime));
    if (!t.ok) return;
    e.Text(18) = t.date;
    e.Text(44) = t.fraction;
    e.Text(19) = t.time;
  };
  creation();
  if (Num(e.Text(35)) != 1) return;
  long factor = IsLotKind(Num(e.Text(6))) ? lotOf(e.Text(7)) : 1;
  e.Text(15) = Dec(Num(Raw(engine, kRawQmatched)) * factor);
  if (slots.reducedFromRow) {
    std::string reduced = CXMLParser::RemainByStatus(Raw(engine, kRawQoriginal), Raw(engine, kRawQnext),
                                                     Raw(engine, kRawQcurrent), Raw(engine, kRawState));
    e.Text(16) = Dec(Num(reduced) * factor);
  } else {
    e.Text(16) = "0";
  }
  e.Text(17) = CXMLParser::FlagsToMask(Raw(engine, kRawCanCancel), Raw(engine, kRawCanModify),
                                       Raw(engine, slots.canHigh));
  creation();
  e.Text(21) = Raw(engine, kRawState);
  e.Text(22) = Raw(engine, kRawStateMsg);
  e.Text(20) = CXMLParser::IsErrorState(e.Text(21));
  e.Text(25) = Raw(engine, kRawSource);
  e.Text(27) = Raw(engine, kRawCode);
  e.Text(28) = Raw(engine, kRawCodeMsg);
  e.Text(29) = Dec(Num(Raw(engine, kRawQcurrent)) * factor);
  e.Text(30) = Dec(Num(e.Text(29)) - Num(e.Text(15)));
  e.Text(31) = Raw(engine, kRawPayType);
  e.Text(32) = Raw(engine, kRawAvgPrice);
  TimeParts update = SplitMs(Raw(engine, kRawUpdateTime));
  if (update.ok) {
    e.Text(33) = update.date;
    e.Text(45) = update.fraction;
    e.Text(34) = update.time;
  }
  e.Text(10) = Raw(engine, kRawPriceType);
  e.Text(11) = Raw(engine, kRawPrice);
  e.Text(26) = Raw(engine, slots.cid);
}

}  // namespace stock
