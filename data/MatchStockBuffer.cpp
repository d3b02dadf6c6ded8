/*
 * Turns one trade of a list entry into a record of numbers and display texts, and tracks per
 * symbol which trades have been taken. GetStockKey finds the entry's key, ReadTrade copies the
 * trade's raw numbers from it, and BuildItem pairs them with their texts. TakeNewTrades is the
 * step that refreshes the trade series; BuildItem reads it as it stands, so an index range should
 * be taken first and its trades built afterwards. Throughout, kMissingInt marks an absent number,
 * which is kept apart from zero.
 */
#include "data/MatchStockBuffer.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

#include "config/ValueTests.h"
#include "data/PriceText.h"
#include "data/QuoteFieldRules.h"
#include "data/StockList.h"
#include "data/SymbolUtil.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/core/StrFormat.h"

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
// The change ratio's decimals.
constexpr int kRatioDecimals = 2;
constexpr const char* kNoValue = "--";

bool Present(int value) { return value != kMissingInt; }

// What one trade of the series holds, as the record is made from it.
struct Trade {
  int reference = kMissingInt;
  int price = kMissingInt;
  int bid = kMissingInt;
  int ask = kMissingInt;
  int quantity = kMissingInt;
  int secondQuantity = kMissingInt;
  int comparison = kMissingInt;
  int side = kMissingInt;
  int upper = kMissingInt;
  int lower = kMissingInt;
  int seconds = kMissingInt;
  // The fractions below one unit of an emerging stock's quantities (the series carries the first only).
  int quantityFraction = kMissingInt;
  int secondQuantityFraction = kMissingInt;
};

// A field of the trade, else the symbol's current value of it (the series carries what changes trade by trade).
int TradeOrQuote(const CStockKey& key, int index, int field) {
  const int value = key.GetTickField(CMatchStockBuffer::kTradeTickFrequency, index, field);
  return Present(value) ? value : key.GetField(field);
}

// Only the two limits fall back on the symbol's current quote. The other fields stay missing when
// the trade lacks them, so that BuildItem can decide what to show.
Trade ReadTrade(const CStockKey& key, int index) {
  const int f = CMatchStockBuffer::kTradeTickFrequency;
  Trade t;
  t.reference = key.GetTickField(f, index, kFieldReference);
  t.price = key.GetTickField(f, index, kFieldLast);
  t.bid = key.GetTickField(f, index, kFieldBid);
  t.ask = key.GetTickField(f, index, kFieldAsk);
  t.quantity = key.GetTickField(f, index, kTickFieldVolume);
  t.secondQuantity = key.GetTickField(f, index, kFieldTotalVolume);
  t.comparison = key.GetTickField(f, index, kFieldPreviousPrice);
  t.side = key.GetTickField(f, index, kTickFieldSide);
  t.upper = TradeOrQuote(key, index, kFieldLimitUp);
  t.lower = TradeOrQuote(key, index, kFieldLimitDown);
  t.seconds = key.GetTickField(f, index, kTickFieldTime);
  t.quantityFraction = key.GetTickField(f, index, kTickFieldVolumeFraction);
  return t;
}

std::string TimeText(int seconds) {
  if (!Present(seconds) || seconds < 1) return kNoValue;
  // For example, 34205 seconds gives 34205 / 3600 = 9 hours, 570 % 60 = 30 minutes and 5 seconds:
  // "09:30:05". Zero never gets here, so it is written as "--" and not as midnight.
  return StrFormat("%02d:%02d:%02d", seconds / kSecondsPerHour, seconds / kSecondsPerMinute % kSecondsPerMinute,
                   seconds % kSecondsPerMinute);
}

// A price as the trade lists write it; "--" when it is 0 or missing.
std::string PriceOrDashes(const CStockAttr& attr, int value) {
  return Present(value) && value != 0 ? attr.GetPriceString(value) : std::string(kNoValue);
}

bool IsTypeWithoutQuantity(int type) {
  return std::find(std::begin(MatchGridItem::kTypesWithoutQuantity),
                   std::end(MatchGridItem::kTypesWithoutQuantity), type) != std::end(MatchGridItem::kTypesWithoutQuantity);
}

// A quantity: an emerging stock's in units and fractions of a unit (quantity v, its fraction c, the denominator
// d); other symbols' as a count. A denominator of 0 counts as missing: it has no fraction to divide by.
MatchGridItem::Field Quantity(const CStockAttr& attr, int field, int v, int c, int d) {
  MatchGridItem::Field out{field, v, std::string()};
  const int type = attr.GetSymbolType();
  // These types lose the number as well as the text, so a reader of the field's value finds no
  // quantity either.
  if (IsTypeWithoutQuantity(type)) {
    out.value = kMissingInt;
  } else if (type == MatchGridItem::kTypeEmerging) {
    if (Present(v) && Present(c) && Present(d) && d != 0) {
      // The product is made in long long because v * d can exceed an int. With v = 3, c = 250 and
      // d = 1000 the units are 3000, and the value formatted is (250 + 3000) / 1000 = 3.25.
      const long long units = static_cast<long long>(v) * d;
      // Units and fraction that cancel out, such as both being 0, are written as a plain "0"
      // without going through the price formatter.
      out.text = units == -static_cast<long long>(c)
                     ? StrFormat("%d", 0)
                     : FormatEmgStockPrice(&attr, field, (static_cast<double>(c) + static_cast<double>(units)) / d);
    }
  } else if (Present(v)) {
    out.text = StrFormat("%d", v);
  }
  return out;
}

}  // namespace

void CMatchStockBuffer::SetStockList(CStockList* list) {
  m_list = list;
  m_exchanges.clear();
}

CStockKey* CMatchStockBuffer::GetStockKey(int listIndex) const {
  if (m_list == nullptr || listIndex < 0 || listIndex >= m_list->GetCount()) return nullptr;
  std::string id;
  // The id comes first because the pool is searched by id, while the list is asked by index. An
  // entry without an id gives null before either is asked for a key.
  if (!m_list->GetSymbolID(listIndex, id, FALSE) || id.empty()) return nullptr;
  if (m_pool != nullptr)
    if (CStockKey* key = m_pool->FindPoolStockKey(id)) return key;
  return m_list->GetStockKey(listIndex);
}

BOOL CMatchStockBuffer::HasRealTimeExchangeAuth() { return HasRealtimeExchRight7(); }

int CMatchStockBuffer::FindExchange(const CStockAttr& attr, std::string& name) const {
  // Read again while the quote library has none yet (the symbols still loading), then kept.
  if (m_exchanges.empty()) m_exchanges = CStockKey::GetExchInfo();
  for (size_t i = 0; i < m_exchanges.size(); ++i) {
    if (m_exchanges[i].kind != attr.GetExchID()) continue;
    name = m_exchanges[i].name;
    // The result is the position in the table, not the exchange's kind, and the first row of that
    // kind wins.
    return static_cast<int>(i);
  }
  // The caller's name is left untouched when no row matches.
  return kMissingInt;
}

BOOL CMatchStockBuffer::BuildItem(int listIndex, int tradeIndex, int kind, MatchGridItem& item) const {
  // The list is not pinned for the making: nothing here can release it, and a list its owner holds without a
  // count of its own would be freed by the pairing.
  const CStockKey* key = GetStockKey(listIndex);
  // GetTickCurrentIndex serves as the number of trades, so the last usable index is one below it.
  // Nothing has been written to item yet, so a FALSE return leaves it as it was.
  if (key == nullptr || tradeIndex < 0 || tradeIndex >= key->GetTickCurrentIndex(kTradeTickFrequency)) return FALSE;
  const CStockAttr& attr = key->GetAttr();
  const int type = attr.GetSymbolType();
  const Trade t = ReadTrade(*key, tradeIndex);
  // For this type the bid takes the place of the trade price, and so also feeds the change, the
  // ratio and the trade kind's price below.
  const int price = type == MatchGridItem::kTypeTradeInBid ? t.bid : t.price;
  int reference = t.reference;
  // The quote's reference stands in when the trade has none or one below 1. It serves the change
  // and the ratio only; the record's own reference field further down keeps the trade's raw
  // number.
  if (!Present(reference) || reference < 1) reference = key->GetField(kFieldReference);
  const bool hasReference = Present(reference) && reference >= 1;
  const bool priced = Present(price) && price >= 1;

  item = MatchGridItem();
  item.listIndex = listIndex;
  item.tradeIndex = tradeIndex;
  // m_list cannot be null here, since GetStockKey gives a key only with a list bound.
  m_list->GetSymbolID(listIndex, item.symbolId, FALSE);
  if (item.symbolId.empty()) item.symbolId = attr.GetID();
  item.limitUp = t.upper;
  item.limitDown = t.lower;
  // The additions below follow the order of kItemFields, and each branch adds exactly one entry
  // for its field. Keep both when changing either, or positions in the record stop matching the
  // table.
  item.fields.reserve(std::size(kItemFields));
  auto add = [&item](int field, int value, std::string text) { item.fields.push_back({field, value, std::move(text)}); };

  std::string name = GetSymbolDisplayName(item.symbolId, std::string(), FALSE, FALSE);
  // A symbol the stock manager does not know keeps the name its quote brought.
  if (name == item.symbolId) key->GetFieldString(kFieldName, name, 0);
  add(kFieldName, kMissingInt, name);
  for (int field : {kQuoteFieldNameAlt4, kFieldSpecialTitle, kQuoteFieldNameAlt2, kQuoteFieldNameAlt3}) {
    std::string text;
    key->GetFieldString(field, text, 0);
    add(field, kMissingInt, std::move(text));
  }
  add(kTickFieldTime, t.seconds, TimeText(t.seconds));
  // A zero or missing price gets an empty text here, where the bid and ask get dashes.
  add(kFieldLast, price, Present(price) && price != 0 ? attr.GetPriceString(price) : std::string());
  add(kFieldPreviousPrice, t.comparison, std::string());
  // Three outcomes: without a price the change is blank; with a price but no reference it is "--";
  // with both it is their difference, such as 10250 - 10000 = 250, and its text.
  if (!priced) {
    add(kFieldChange, kMissingInt, std::string());
  } else {
    std::string text = hasReference ? GetPriceChangeString(attr, price - reference) : std::string();
    if (text.empty())
      add(kFieldChange, kMissingInt, kNoValue);
    else
      add(kFieldChange, price - reference, std::move(text));
  }
  std::string ratio = Present(price) && price > 0 && hasReference ? GetPriceChangeRatioString(price, reference, kRatioDecimals)
                                                                 : std::string();
  // The number stored beside the ratio's text is the price difference, not the ratio: 250 for a
  // price of 10250 against 10000.
  if (ratio.empty())
    add(kFieldChangeRatio, kMissingInt, kNoValue);
  else
    add(kFieldChangeRatio, price - reference, std::move(ratio));
  const int denominator = type == MatchGridItem::kTypeEmerging ? GetPriceDenominator(key) : kMissingInt;
  // Without the real-time right the quantity of a Hong Kong trade is withheld as number and text
  // alike; the total quantity is still added.
  if (type == MatchGridItem::kTypeHongKong && attr.GetExchID() == kSymbolExchangeHongKong && !HasRealTimeExchangeAuth())
    add(kTickFieldVolume, kMissingInt, kNoValue);
  else
    item.fields.push_back(Quantity(attr, kTickFieldVolume, t.quantity, t.quantityFraction, denominator));
  item.fields.push_back(Quantity(attr, kFieldTotalVolume, t.secondQuantity, t.secondQuantityFraction, denominator));
  add(kFieldBid, t.bid, PriceOrDashes(attr, t.bid));
  add(kFieldAsk, t.ask, PriceOrDashes(attr, t.ask));
  // A kind other than these three leaves the price missing, which is then written as "--".
  const int kindPrice = kind == kKindTrade ? price : kind == kKindBid ? t.bid : kind == kKindAsk ? t.ask : kMissingInt;
  add(MatchGridItem::kFieldKindPrice, kindPrice, PriceOrDashes(attr, kindPrice));
  std::string exchange;
  const int exchangeIndex = FindExchange(attr, exchange);
  add(MatchGridItem::kFieldExchange, exchangeIndex, std::move(exchange));
  add(kFieldReference, t.reference, std::string());
  // The side travels as text, so a side of 1 becomes "1", and the value slot stays missing.
  add(kTickFieldSide, kMissingInt, Present(t.side) ? std::to_string(t.side) : std::string());
  std::string unit;
  key->GetFieldString(MatchGridItem::kFieldUnit, unit, 0);
  int unitValue = 0;
  // This exchange's lot replaces whatever unit the key brought, in the text and in the number.
  if (type == MatchGridItem::kTypeHongKong && attr.GetExchID() == MatchGridItem::kExchangeLotOfHundred) {
    unit = std::to_string(MatchGridItem::kLotOfHundred);
    unitValue = MatchGridItem::kLotOfHundred;
  } else {
    // A symbol without a unit of its own trades in ones.
    unitValue = unit.empty() || unit == kNoValue ? 1 : std::atoi(unit.c_str());
  }
  add(MatchGridItem::kFieldUnit, unitValue, std::move(unit));
  add(MatchGridItem::kFieldSubType, attr.GetSubType(), std::string());
  add(kFieldLimitUp, t.upper, std::string());
  add(kFieldLimitDown, t.lower, std::string());
  item.symbolType = type;
  item.subType = attr.GetSubType();
  return TRUE;
}

BOOL CMatchStockBuffer::TakeNewTrades(int entry, int& first, int& end) {
  first = end = 0;
  CStockKey* key = GetStockKey(entry);
  std::string id;
  if (key == nullptr || !m_list->GetSymbolID(entry, id, FALSE)) return FALSE;
  // The refresh has to come before the count is read, or trades that arrived since the last
  // refresh would be left out of the range.
  key->UpdateTick(kTradeTickFrequency, 0, 0);
  const int count = key->GetTickCurrentIndex(kTradeTickFrequency);
  auto known = m_nextTrade.find(id);
  // A symbol seen for the first time starts at its newest trade, so its earlier trades are not
  // replayed.
  int from = count - 1;
  // With 40 trades taken before, a count of 43 gives [40, 43) and a count of 40 gives an empty
  // range. A count of 5 is below the mark, so the series has started again and [0, 5) is given.
  if (known != m_nextTrade.end()) from = known->second <= count ? known->second : 0;
  // An empty series makes from -1 for a new symbol; the range then becomes [0, 0).
  first = std::max(0, from);
  end = count;
  // The mark is kept by symbol id and not by entry, so it survives a change of position in the
  // list, and two entries of one symbol share it. TRUE is returned even when the range is empty.
  m_nextTrade[id] = count;
  return TRUE;
}
