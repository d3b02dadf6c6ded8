#pragma once
// MatchGridItem: one trade of a symbol of a list as the match views show it: the list entry, the symbol's
// attributes that format its values, and the trade's fields with their display texts ready to draw, copied out of
// the symbol's trade series so the record stays as it was whatever the series does afterwards.

#include <string>
#include <utility>
#include <vector>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/SymbolTableMgr.h"

struct MatchGridItem {
  // The fields of a record beside the quote's own: the price the display kind picks, the exchange, the sub type,
  // the trading unit.
  static constexpr int kFieldKindPrice = ::kFieldKindPrice;
  static constexpr int kFieldExchange = kSymAttrExchange;
  static constexpr int kFieldSubType = ::kFieldSubType;
  static constexpr int kFieldUnit = kFieldTradingUnit;
  // Symbol types a record tells apart: emerging stocks count their quantities in units and fractions; Hong
  // Kong's type shows its quantity only to users entitled to the exchange's real-time data (and trades in lots of
  // 100 on exchange 12); type 17 carries its trade price in field 49; the types without quantities.
  static constexpr int kTypeEmerging = 12;
  static constexpr int kTypeHongKong = 16;
  static constexpr int kTypeTradeInBid = 17;
  static constexpr int kTypesWithoutQuantity[] = {7, 10, 14, 19};
  static constexpr int kExchangeLotOfHundred = 12;
  static constexpr int kLotOfHundred = 100;

  struct Field {
    int field = 0;
    int value = 0;
    std::string text;
  };

  // The entry of the symbol in the bound list.
  int listIndex = -1;
  // The trade's place in the symbol's trade series.
  int tradeIndex = -1;
  std::string symbolId;
  int symbolType = -1;
  int subType = 0;
  int limitUp = 0;
  int limitDown = 0;
  std::vector<Field> fields;

  // Null when the record lacks the field.
  const Field* Find(int field) const {
    for (const Field& f : fields)
      if (f.field == field) return &f;
    return nullptr;
  }
};
