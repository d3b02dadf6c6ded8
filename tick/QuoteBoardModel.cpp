/*
 * Decides what the quote board shows: which items fill the slots for a symbol type, and the
 * caption, number, text and colours of an item. A constant table fills the rows at construction,
 * and GetLayoutRow picks the row for a symbol. GetItemColors calls GetItemValue itself, so one
 * call yields text and colours together. Values come from the key's fields or from the last ticks
 * of a series, and they depend on the symbol type, on simulated matching and on the second market
 * view. An absent number is kMissingInt, usually with "--" as its text.
 */
#include "ext/symbols/FieldNumbers.h"
#include "tick/QuoteBoardModel.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "config/ColorIndex.h"
#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/ValueTests.h"
#include "controls/StockValueFormat.h"
#include "ext/base/ExchAuthUtil.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "tick/TickConstants.h"

namespace {

// One entry serves every layout row listed in rows. The two lists are copied to separate slot
// ranges, while the counts say how many slots are read from the start of each range. The entry for
// row 1 has 16 upper items and 2 lower ones with an upper count of 18, so reading the upper part
// runs on into the lower slots, and its lower count of 0 keeps those two from appearing twice.
struct QuoteBoardBuiltInRow {
  std::initializer_list<int> rows;
  std::initializer_list<int> upper;
  std::initializer_list<int> lower;
  int upperCount;
  int lowerCount;
};

// The built-in item table. Rows whose upper count passes 16 list the run-on items with the upper ones.
const QuoteBoardBuiltInRow kQuoteBoardTable[] = {
    {{1},
     {kFieldLast, kFieldChange, kFieldChangeRatio, kFieldHigh, kFieldLow, kFieldAverage, kFieldPriceEarnings,
      kBATableFieldOuterVolume, kFieldTradedValue, kTickFieldTime, kTickFieldVolume, kFieldTotalVolume, kFieldPriceBase,
      kFieldReference, kFieldOpen, kFieldStockValue},
     {kBATableFieldInnerVolume, kFieldPriceToBook},
     18,
     0},
    {{2},
     {kFieldLast, kFieldChange, kFieldChangeRatio, kFieldHigh, kFieldLow, kFieldAverage, kFieldTradedValue,
      kTickFieldTime, kTickFieldVolume, kFieldTotalVolume, kFieldPriceBase, kFieldReference, kFieldOpen,
      kFieldTurnoverRate},
     {kBoardFieldBidVolume, kBoardFieldAskVolume, kBoardFieldTradeCount, kTickFieldBidOrderVolume,
      kTickFieldAskOrderVolume, kFieldOrderVolumeBalance, kTickFieldTradedTotal, kBATableFieldOuterVolume,
      kBATableFieldInnerVolume, kFieldBidAverageOrder, kFieldAskAverageOrder, kQuoteItemComposite},
     14,
     12},
    {{3, 4},
     {kFieldLast, kFieldChange, kFieldChangeRatio, kFieldHigh, kFieldLow, kFieldAverage, kTickFieldTime,
      kTickFieldVolume, kFieldTotalVolume, kFieldPriceBase, kFieldReference, kFieldOpen},
     {kFieldSellOrders, kFieldBuyOrders, kBoardFieldTradeCount, kBoardFieldBidVolume, kBoardFieldAskVolume,
      kBoardFieldBidCount, kBATableFieldOuterVolume, kBATableFieldInnerVolume, kFieldOuterInnerRatio,
      kFieldBidOrderCount, kFieldAskOrderCount, kBoardFieldAskCount},
     12,
     12},
    {{6},
     {kFieldLast, kFieldChange, kFieldChangeRatio, kFieldTurnoverRate, kFieldHigh, kFieldLow, kFieldAverage,
      kTickFieldBidOrderVolume, kTickFieldBidOrders, kFieldBidAverageOrder, kTickFieldTime, kTickFieldVolume,
      kFieldTotalVolume, kFieldPriceBase, kFieldOpenInterest, kFieldReference},
     {kFieldOpen, kTickFieldAskOrderVolume, kTickFieldAskOrders, kFieldAskAverageOrder},
     20,
     0},
    {{7, 10, 14},
     {kFieldLast, kFieldChange, kFieldChangeRatio, kFieldHigh, kTickFieldTime, kFieldReference, kFieldOpen, kFieldLow},
     {},
     8,
     0},
    {{8},
     {kFieldLast, kFieldChange, kFieldChangeRatio, kFieldTurnoverRate, kFieldHigh, kFieldLow, kFieldAverage,
      kTickFieldTime, kTickFieldVolume, kFieldTotalVolume, kFieldPriceBase, kFieldOpenInterest, kFieldReference,
      kFieldOpen},
     {},
     14,
     0},
    {{9},
     {kFieldLast, kFieldChange, kFieldChangeRatio, kOptTheoretical, kFieldHigh, kFieldLow, kFieldAverage,
      kTickFieldBidOrderVolume, kTickFieldBidOrders, kFieldBidAverageOrder, kTickFieldTime, kTickFieldVolume,
      kFieldTotalVolume, kFieldPriceBase, kFieldOpenInterest, kFieldReference},
     {kFieldOpen, kTickFieldAskOrderVolume, kTickFieldAskOrders, kFieldAskAverageOrder},
     20,
     0},
    {{11},
     {kFieldLast, kFieldChange, kFieldChangeRatio, kFieldHigh, kFieldLow, kFieldAverage, kTickFieldTime,
      kTickFieldVolume, kFieldTotalVolume, kFieldPriceBase, kFieldReference, kFieldOpen},
     {kFieldSellOrders, kFieldBuyOrders, kBoardFieldTradeCount, kBoardFieldBidVolume, kBoardFieldAskVolume,
      kTickFieldBidOrderVolume, kBATableFieldOuterVolume, kBATableFieldInnerVolume, kFieldOuterInnerRatio,
      kFieldBidOrderCount, kFieldAskOrderCount, kTickFieldAskOrderVolume},
     12,
     12},
    {{12, 15, 26, 27},
     {kFieldLast, kFieldChange, kFieldChangeRatio, kFieldHigh, kFieldLow, kFieldAverage, kTickFieldTime,
      kTickFieldVolume, kFieldTotalVolume, kFieldPriceBase, kFieldReference, kFieldOpen},
     {},
     12,
     0},
    {{13},
     {kFieldLast, kFieldBid, kFieldChange, kFieldChangeRatio, kFieldTurnoverRate, kFieldHigh, kFieldLow, kFieldAverage,
      kTickFieldTime, kFieldAsk, kTickFieldVolume, kFieldTotalVolume, kFieldPriceBase, kFieldOpenInterest,
      kFieldReference, kFieldOpen},
     {},
     16,
     0},
    {{16},
     {kFieldLast, kFieldChange, kFieldChangeRatio, kFieldHigh, kFieldLow, kFieldAverage, kFieldBookBidVolume,
      kTickFieldTime, kTickFieldVolume, kFieldTotalVolume, kFieldPriceBase, kFieldReference, kFieldOpen,
      kFieldBookAskVolume},
     {kFieldBookBidPrice, kFieldBookBidVolume, kFieldBookAskPrice, kFieldBookAskVolume},
     14,
     4},
    {{17},
     {kFieldLast, kFieldBid, kFieldChange, kFieldChangeRatio, kBoardFieldEllipsized, kFieldHigh, kFieldLow,
      kFieldAverage, kTickFieldTime, kFieldAsk, kBoardFieldText, kTickFieldVolume, kFieldTotalVolume, kFieldPriceBase,
      kFieldReference, kFieldOpen},
     {},
     16,
     0},
    {{18},
     {kFieldLast, kFieldBid, kFieldChange, kFieldChangeRatio, kFieldTurnoverRate, kFieldHigh, kFieldLow, kFieldAverage,
      kFieldBookBidVolume, kTickFieldTime, kFieldAsk, kTickFieldVolume, kFieldTotalVolume, kFieldPriceBase,
      kFieldOpenInterest, kFieldReference},
     {kFieldOpen, kFieldBookAskVolume},
     18,
     0},
    {{19},
     {kFieldLast, kFieldChange, kFieldChangeRatio, kFieldHigh, kFieldLow, kTickFieldTime, kFieldReference, kFieldOpen},
     {},
     8,
     0},
};

// Captions whose string does not depend on the symbol type.
struct QuoteCaptionRow {
  int item;
  UINT string;
};
// Searched from the top after the type-dependent captions have been ruled out, so the first entry
// for an item wins. An item without an entry gets an empty caption. The numbers are string
// resource identifiers and must exist in the resources.
const QuoteCaptionRow kQuoteCaptions[] = {
    {kFieldReference, 40008},
    {kFieldOpen, 40010},
    {kFieldHigh, 40004},
    {kFieldLow, 40005},
    {kFieldPriceBase, 40007},
    {kBATableFieldOuterVolume, 40012},
    {kBATableFieldInnerVolume, 40014},
    {kFieldBookBidPrice, 39007},
    {kFieldBid, 39007},
    {kFieldBookBidVolume, 39011},
    {kFieldBookAskPrice, 39008},
    {kFieldAsk, 39008},
    {kFieldBookAskVolume, 39012},
    {kFieldOpenInterest, 40009},
    {kTickFieldBidOrders, 40027},
    {kTickFieldAskOrders, 40028},
    {kTickFieldTime, 39003},
    {kTickFieldVolume, 39005},
    {kFieldTotalVolume, 39006},
    {kFieldSellOrders, 40011},
    {kFieldBuyOrders, 40013},
    {kBoardFieldTradeCount, 40015},
    {kBoardFieldBidCount, 40021},
    {kBoardFieldAskCount, 40023},
    {kFieldBidOrderCount, 40018},
    {kFieldAskOrderCount, 40020},
    {kFieldOuterInnerRatio, 40016},
    {kTickFieldBasis, 40003},
    {kFieldAverage, 40006},
    {kFieldChange, 40001},
    {kFieldChangeRatio, 40002},
    {kFieldTradedValue, 39140},
    {kTickFieldTradedTotal, 39139},
    {kBoardFieldText, 39017},
    {kBoardFieldEllipsized, 40036},
    {kOptTheoretical, 43344},
    {kFieldOrderVolumeBalance, 40053},
    {kFieldBidAverageOrder, 40029},
    {kFieldAskAverageOrder, 40030},
    {kFieldTradeAverage, 40044},
    {kFieldEarnings, 40047},
    {kFieldStockValue, 40052},
    {kFieldTradingUnit, 40048},
    {kFieldPriceToBook, 40059},
    {kFieldTurnoverRate, 40050},
    {kFieldPriceEarnings, 40051},
};

bool QuoteItemIn(int item, std::initializer_list<int> items) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

// Both ends belong to the range. The callers rely on the field constants between the two being
// numbered without strangers among them, so renumbering fields changes which items match.
bool QuoteItemInRange(int item, int first, int last) { return item >= first && item <= last; }

// Picks the items that GetItemValue reads as prices. Because that test comes first there, an item
// added here no longer reaches any later branch for it.
bool IsQuotePriceItem(int item) {
  return QuoteItemInRange(item, kFieldReference, kFieldLow) ||
         QuoteItemInRange(item, kFieldBookBidPrice, kFieldBookBidPriceLast) ||
         QuoteItemInRange(item, kFieldBookAskPrice, kFieldBookAskPriceLast) ||
         QuoteItemIn(item, {kFieldBid, kFieldAsk, kFieldAverage, kBoardFieldEllipsized});
}

bool IsQuoteLevelVolumeItem(int item) {
  return QuoteItemInRange(item, kFieldBookBidVolume, kFieldBookBidVolumeLast) ||
         QuoteItemInRange(item, kFieldBookAskVolume, kFieldBookAskVolumeLast) || item == kFieldDerivedBidQty ||
         item == kFieldDerivedAskQty;
}

// A decimal text times a multiplier, truncated; missing outside the 32-bit range or for no number.
int QuoteScaledText(const std::string& text, double multiplier) {
  if (text.empty() || text == "--") return kMissingInt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // No digits were read at all. Text after a leading number is accepted, so "12x" counts as 12.
  if (end == text.c_str()) return kMissingInt;
  const double scaled = std::trunc(value * multiplier);
  // The test is written as a negated range so that a NaN, for which both comparisons are false, is
  // refused as well. INT_MIN itself is also refused. Within the range the fraction is cut:
  // "1.2345" times 1000 gives 1234.
  if (!(scaled >= static_cast<double>(INT_MIN + 1) && scaled <= static_cast<double>(INT_MAX))) return kMissingInt;
  return static_cast<int>(scaled);
}

// Applies the same limits as QuoteScaledText to a number that is already a double, and translates
// the missing double into the missing integer so that callers need to test only one marker.
int QuoteTruncatedDouble(double value) {
  if (value == kMissingDouble) return kMissingInt;
  const double truncated = std::trunc(value);
  if (!(truncated >= static_cast<double>(INT_MIN + 1) && truncated <= static_cast<double>(INT_MAX))) return kMissingInt;
  return static_cast<int>(truncated);
}

// Fields below 128 fit in a char and are mapped through GetFieldByCode; higher ones have no such
// code and are used as they are.
int SimulatedFieldOf(int field) { return field < 128 ? GetFieldByCode(static_cast<char>(field)) : field; }

// The field of the last tick of a frequency, after refreshing the key's ticks of it.
int LastTickField(CStockKey* key, int frequency, int field, std::string& text) {
  // The refresh comes first because it can change the count. With no ticks the text is emptied
  // too, so the caller does not keep a value from an earlier read.
  key->UpdateTick(frequency, 0, 0);
  const int count = key->GetTickCurrentIndex(frequency);
  if (count <= 0) {
    text.clear();
    return kMissingInt;
  }
  return key->GetTickFieldString(frequency, count - 1, field, text);
}

// A negative index or a missing colour set gives 0, which is black as a COLORREF.
COLORREF QuoteColorOf(const CColorSet* colours, int index) {
  return colours != nullptr && index >= 0 ? colours->GetColor(index) : 0;
}

}  // namespace

CQuoteBoardModel::CQuoteBoardModel() { InitItemTable(); }

void CQuoteBoardModel::InitItemTable() {
  // Starting from empty rows matters: a row that no table entry names keeps counts of 0 and shows
  // nothing, and calling this again restores the built-in layout over any edits.
  m_rows = {};
  for (const auto& source : kQuoteBoardTable) {
    for (int row : source.rows) {
      QuoteBoardRow& target = m_rows[static_cast<size_t>(row)];
      // The copies are not bounded, so a table entry may hold at most kUpperSlots upper items; a
      // longer list would spill into the lower slots and be overwritten by the next copy.
      std::copy(source.upper.begin(), source.upper.end(), target.items.begin());
      std::copy(source.lower.begin(), source.lower.end(), target.items.begin() + kUpperSlots);
      target.upperCount = source.upperCount;
      target.lowerCount = source.lowerCount;
    }
  }
}

// A row outside the table reads as an empty one, so a symbol type without a layout simply yields
// no items.
const QuoteBoardRow& CQuoteBoardModel::GetRow(int row) const {
  static const QuoteBoardRow kEmpty{};
  return row >= 0 && row < kRowCount ? m_rows[static_cast<size_t>(row)] : kEmpty;
}

// The writable form has to return a real row, so it clamps instead: -1 edits row 0 and a number
// past the end edits the last row. Callers that may hold a bad row should check it before writing.
QuoteBoardRow& CQuoteBoardModel::GetRow(int row) { return m_rows[static_cast<size_t>(std::clamp(row, 0, kRowCount - 1))]; }

// The count may go up to all slots, not just the upper ones, because long upper lists continue in
// the lower range.
std::vector<int> CQuoteBoardModel::GetUpperItems(int row) const {
  const QuoteBoardRow& r = GetRow(row);
  const int count = std::clamp(r.upperCount, 0, kSlotCount);
  return std::vector<int>(r.items.begin(), r.items.begin() + count);
}

std::vector<int> CQuoteBoardModel::GetLowerItems(int row) const {
  const QuoteBoardRow& r = GetRow(row);
  // The lower part starts at kUpperSlots, so the count is cut to the slots behind it to keep the
  // copy inside the array.
  const int count = std::clamp(r.lowerCount, 0, kSlotCount - kUpperSlots);
  return std::vector<int>(r.items.begin() + kUpperSlots, r.items.begin() + kUpperSlots + count);
}

// Symbols of type 15 with subtype 1 or 2 share the layout of type 4; any other symbol uses its
// type as the row number. The result is not checked against the table, which GetRow does.
int CQuoteBoardModel::GetLayoutRow(const CStockAttr& attr) {
  const int type = attr.GetSymbolType();
  if (type == 15 && (attr.GetSubType() == 1 || attr.GetSubType() == 2)) return 4;
  return type;
}

// Groups symbol types into display types 0 to 7. The result is FALSE only for a null attribute,
// and type is then left unchanged. The order of the tests matters for type 15: subtypes 1 and 2
// are caught early and give 3, while its other subtypes fall to the end and give 1.
BOOL CQuoteBoardModel::GetDisplayType(const CStockAttr* attr, int& type) {
  if (attr == nullptr) return FALSE;
  const int symbolType = attr->GetSymbolType();
  const int sub = attr->GetSubType();
  if (symbolType <= 0 || symbolType > 27) type = 0;
  else if (QuoteItemIn(symbolType, {1, 6, 9})) type = 4;
  else if (QuoteItemIn(symbolType, {2, 3, 4, 11}) || (symbolType == 15 && (sub == 1 || sub == 2))) type = 3;
  else if (symbolType == 12) type = 5;
  else if (symbolType == 13) type = 2;
  else if (symbolType == 16) type = 6;
  else if (symbolType == 27) type = 7;
  else if (symbolType == 5 || QuoteItemInRange(symbolType, 20, 25)) type = 0;
  else type = 1;
  return TRUE;
}

BOOL CQuoteBoardModel::HasBoard(const CStockAttr& attr) {
  const int type = attr.GetSymbolType();
  return type == 5 || QuoteItemInRange(type, 20, 25) || type == 28 ? FALSE : TRUE;
}

// The second view exists only for symbol type 2, so a view setting of 2 has no effect while
// another type is shown.
bool CQuoteBoardModel::SecondView(const CStockKey* key) const {
  return key != nullptr && key->GetAttr().GetSymbolType() == 2 && m_marketView == 2;
}

// Items whose caption depends on the symbol type are answered in the switch, the rest from the
// table. For kTickFieldBidOrderVolume type 4 loads 40022, types 6 and 9 load 40040, type 11 loads
// 39011 and all others 39137. An item handled in the switch needs no table entry, and one added to
// the table would be ignored.
std::string CQuoteBoardModel::GetItemCaption(const CStockKey* key, int item) const {
  if (key == nullptr) return std::string();
  const int type = key->GetAttr().GetSymbolType();
  switch (item) {
    case kTickFieldBidOrderVolume:
    case kFieldRisingStocks:
      return LoadString(type == 4 ? 40022 : type == 6 || type == 9 ? 40040 : type == 11 ? 39011 : 39137);
    case kTickFieldAskOrderVolume:
    case kFieldFallingStocks:
      return LoadString(type == 4 ? 40024 : type == 6 || type == 9 ? 40041 : type == 11 ? 39012 : 39138);
    case kFieldLast: return LoadString(QuoteItemIn(type, {2, 3, 4, 8, 11}) ? 39004 : 39001);
    case kBoardFieldBidVolume:
      return type == 2 ? LoadString(40045) + "/" + LoadString(40021) : LoadString(40017);
    case kBoardFieldAskVolume:
      return type == 2 ? LoadString(40046) + "/" + LoadString(40023) : LoadString(40019);
    case kQuoteItemComposite:
      return type == 2 ? LoadString(39011) + "/" + LoadString(39012) : std::string();
    default:
      break;
  }
  for (const auto& row : kQuoteCaptions)
    if (row.item == item) return LoadString(row.string);
  return std::string();
}

// Gives the sign drawn beside the last price. The tests run in order of rank: the two authority
// marks during trading time, then the status marks, and only when none applies the comparison with
// the previous price. A null key or a zero or missing price gives no mark.
QuoteStatusMark CQuoteBoardModel::GetLastPriceMark(const CStockKey* key, int value) {
  QuoteStatusMark mark;
  if (key == nullptr || value == 0 || value == kMissingInt) return mark;
  const auto text = [&mark](char c, int colour) {
    mark.kind = QuoteStatusMark::kText;
    mark.text = c;
    mark.colour = colour;
    return mark;
  };
  const int exchange = key->GetAttr().GetExchID();
  const int authority = key->GetField(kFieldExchAuth);
  const bool trading = CExchAuthUtil::IsInTradingTime(key->GetField(kFieldStatus)) != FALSE;
  if (trading && CExchAuthUtil::IsEOD(exchange, authority)) return text('e', kQuoteColorMarkEndOfDay);
  if (trading && CExchAuthUtil::IsTWClose(exchange, authority)) return text('c', kQuoteColorMarkClosed);
  const int status = key->GetField(kFieldStatus);
  if (status == 49) return text('s', kQuoteColorFlat);
  if (status == 50) return text('!', kQuoteColorMarkHalt);
  if (status == 52 || IsSimMatchQuote(key)) return text('*', kQuoteColorMarkSimulated);
  if (status == 53) return text('#', kQuoteColorMarkSimulated);
  // Despite the variable's name this is the field kFieldPreviousPrice. A value of 105 against 100
  // gives the up arrow, 95 the down arrow and 100 the even mark; without a previous price there is
  // nothing to compare and no mark is set.
  const int average = key->GetField(kFieldPreviousPrice);
  if (average == 0 || average == kMissingInt) return mark;
  mark.kind = average < value ? QuoteStatusMark::kUpArrow : average > value ? QuoteStatusMark::kDownArrow
                                                                             : QuoteStatusMark::kEven;
  mark.colour = average < value ? kQuoteColorUp : average > value ? kQuoteColorDown : kQuoteColorFlat;
  return mark;
}

// The reserved number kQuoteMarketPrice has this meaning only in the four bid and ask items
// listed; in any other item the same number is an ordinary value.
BOOL CQuoteBoardModel::IsMarketPriceValue(int item, int value) {
  return QuoteItemIn(item, {kFieldBookBidPrice, kFieldBookAskPrice, kFieldBid, kFieldAsk}) && value == kQuoteMarketPrice
             ? TRUE
             : FALSE;
}

// The value counts ten-thousandths, and larger amounts are shown with fewer decimals: 123456
// becomes "12", 12345 becomes "1.23" and 523 becomes "0.0523". Negative values are below both
// limits and so keep four decimals.
std::string CQuoteBoardModel::FormatTenThousandths(int value) {
  if (value == kMissingInt) return LoadString(kQuoteStrMissingRatio);
  const double shown = value / 10000.0;
  if (value >= 100000) return StrFormat("%.0f", shown);
  if (value >= 1000) return StrFormat("%.2f", shown);
  return StrFormat("%.4f", shown);
}

std::string CQuoteBoardModel::FormatQuoteVolume(const CStockKey* key, int field, int value) {
  if (key == nullptr) return std::string();
  const CStockAttr& attr = key->GetAttr();
  double multiplier = GetPriceDenominator(key);
  // For type 12 only the volume fields are scaled by the price denominator; its remaining fields
  // are formatted with a multiplier of 1.
  if (attr.GetSymbolType() == 12 &&
      !QuoteItemIn(field,
                   {kFieldPriceBase, kTickFieldVolume, kFieldTotalVolume, kFieldDerivedBidQty, kFieldDerivedAskQty}) &&
      !IsQuoteLevelVolumeItem(field))
    multiplier = 1;
  std::string text;
  FormatStockValue(attr.GetID(), attr.GetSymbolType(), attr.GetSubType(), text, value, field,
                   key->GetField(kFieldPriceBase), multiplier, nullptr, FALSE);
  return text;
}

// Reads a field from the last tick of both base series, leaving kMissingInt in the slot of a
// series without ticks. The result tells only whether the second series had ticks, so callers must
// look at pair to learn about the first.
BOOL CQuoteBoardModel::GetBaseTickValues(CStockKey* key, int field, int pair[2]) {
  pair[0] = pair[1] = kMissingInt;
  if (key == nullptr) return FALSE;
  const int frequencies[2] = {kQuoteFreqBaseFirst, kQuoteFreqBaseSecond};
  BOOL last = FALSE;
  for (int i = 0; i < 2; ++i) {
    std::string text;
    key->UpdateTick(frequencies[i], 0, 0);
    const int count = key->GetTickCurrentIndex(frequencies[i]);
    last = count > 0 ? TRUE : FALSE;
    if (count > 0) pair[i] = key->GetTickFieldString(frequencies[i], count - 1, field, text);
  }
  return last;
}

// Finds an item's number and writes its display text. The branches are tried from top to bottom
// and the first that names the item answers, so their order is part of the logic. Some items
// return kMissingInt although their text is filled, which means the text, not the number, tells
// whether there is something to draw. A null key leaves the text as it was.
int CQuoteBoardModel::GetItemValue(const CStockKey* key, int item, std::string& text) const {
  if (key == nullptr) return kMissingInt;
  // Tick series are refreshed on the board's key while reading; the key is the board's own working copy.
  auto* mutableKey = const_cast<CStockKey*>(key);
  const CStockAttr& attr = key->GetAttr();
  const int type = attr.GetSymbolType();
  const int sub = attr.GetSubType();
  const bool simulated = IsSimMatchQuote(key) != FALSE;
  int value = kMissingInt;

  if (IsQuotePriceItem(item)) {
    value = key->GetFieldString(item, text, 0);
    // Only the text is replaced for an invalid price. The number goes back unchanged, because
    // GetItemColors still has to compare it with the market-price value.
    if (!IsValidFieldValue(value, type, sub)) text = "--";
    return value;
  }
  if (QuoteItemIn(item, {kFieldPriceBase, kTickFieldVolume, kFieldTotalVolume})) {
    text = "--";
    // Type 12 takes the text as the key delivers it and skips the volume formatting below.
    if (type == 12) return key->GetFieldString(item, text, 0);
    if (simulated) {
      std::string simText;
      value = key->GetFieldString(SimulatedFieldOf(item), simText, 0);
    } else {
      value = key->GetField(item);
    }
    if (value != kMissingInt) text = FormatQuoteVolume(key, item, value);
    return value;
  }
  if (QuoteItemIn(item, {kBATableFieldOuterVolume, kBATableFieldInnerVolume, kFieldBidOrderCount, kFieldAskOrderCount,
                         kFieldOuterInnerRatio})) {
    value = key->GetField(item);
    // In the second view the two side volumes come from the newest tick of that view's own series,
    // not from the key's field.
    if ((item == kBATableFieldOuterVolume || item == kBATableFieldInnerVolume) && SecondView(key)) {
      std::string tickText;
      value = LastTickField(mutableKey, kQuoteFreqSecondView, item, tickText);
    }
    if (value == kMissingInt) {
      text = "--";
    } else {
      text.clear();
      FormatStockField(key, text, value, item, nullptr, FALSE);
    }
    return value;
  }
  if (IsQuoteLevelVolumeItem(item)) {
    // For these symbols the level volume is taken from its text, which can hold a fraction, and
    // scaled to a whole number that FormatQuoteVolume then formats. With a denominator of 1000 the
    // text "1.5" becomes 1500. Text that is no number, or a product beyond 32 bits, shows as "--".
    if ((type == 16 && attr.GetExchID() == kQuoteFractionalExchange) || type == 12) {
      std::string fieldText;
      key->GetFieldString(item, fieldText, 0);
      value = QuoteScaledText(fieldText, GetPriceDenominator(key));
      text = value == kMissingInt ? std::string("--") : FormatQuoteVolume(key, item, value);
      return value;
    }
    text = "--";
    value = key->GetField(item);
    if (value != kMissingInt) text = FormatQuoteVolume(key, item, value);
    return value;
  }
  if (QuoteItemIn(item,
                  {kTickFieldBidOrderVolume, kTickFieldAskOrderVolume, kFieldTradedValue, kTickFieldTradedTotal})) {
    value = key->GetFieldString(item, text, 0);
    if (value == kMissingInt) text = "--";
    // Only type 2 goes on to be shown in ten-thousandths; for the others the key's own text
    // stands.
    if (type != 2) return value;
    if (item == kFieldTradedValue && key->GetField(kFieldStatus) == 49) {
      text = "--";
      return value;
    }
    // The second view shows the field less what the two base series already hold. If one base is
    // missing it counts as 0: 5000 with bases 1200 and none leaves 3800, which is shown as "0.38".
    // With both missing no reduction can be made and the item is reported as absent.
    if (item != kFieldTradedValue && SecondView(key) && value != kMissingInt) {
      int pair[2];
      const BOOL lastRead = GetBaseTickValues(mutableKey, item, pair);
      if (pair[0] == kMissingInt && pair[1] == kMissingInt) {
        text = "--";
        return kMissingInt;
      }
      if (!lastRead) return value;
      value -= (pair[0] == kMissingInt ? 0 : pair[0]) + (pair[1] == kMissingInt ? 0 : pair[1]);
    }
    if (value != kMissingInt) text = FormatTenThousandths(value);
    return value;
  }
  if (item == kTickFieldTime) {
    const bool traded = key->GetTickCurrentIndex(kTickFreqTrade) > 0;
    const int status = key->GetField(kFieldStatus);
    // A time is returned only once there are trades, or in status 52 or 53. Otherwise the number
    // is missing, though with simulated matching the text may still receive the simulated time.
    if (traded || status == 52 || status == 53)
      return key->GetFieldString(simulated ? SimulatedFieldOf(kTickFieldTime) : kTickFieldTime, text, 0);
    text = "--";
    if (simulated) key->GetFieldString(SimulatedFieldOf(kTickFieldTime), text, 0);
    return kMissingInt;
  }
  if (item == kFieldLast) {
    // Type 17 shows its bid as the last price, and this choice comes before the simulated one. A
    // price of 0 is drawn as "--" but still returned as 0.
    const int field = type == 17 ? kFieldBid : simulated ? SimulatedFieldOf(kFieldLast) : kFieldLast;
    value = key->GetFieldString(field, text, 0);
    if (value == 0 || value == kMissingInt) text = "--";
    return value;
  }
  // For type 2 the item is a pair such as "120/35", a volume and its count. The count is the
  // returned number and alone decides between the pair and "--". Other types fall through to the
  // general branch below.
  if ((item == kBoardFieldBidVolume || item == kBoardFieldAskVolume) && type == 2) {
    const int first = item;
    const int second = item == kBoardFieldBidVolume ? kBoardFieldBidCount : kBoardFieldAskCount;
    std::string a;
    std::string b;
    if (SecondView(key)) {
      LastTickField(mutableKey, kQuoteFreqSecondViewFlow, first, a);
      value = LastTickField(mutableKey, kQuoteFreqSecondViewFlow, second, b);
    } else {
      key->GetFieldString(first, a, 0);
      value = key->GetFieldString(second, b, 0);
    }
    text = value == kMissingInt ? std::string("--") : a + "/" + b;
    return value;
  }
  if (QuoteItemIn(item, {kFieldOpenInterest, kTickFieldBidOrders, kTickFieldAskOrders, kFieldSellOrders,
                         kFieldBuyOrders, kBoardFieldBidVolume, kBoardFieldAskVolume, kBoardFieldTradeCount,
                         kBoardFieldBidCount, kBoardFieldAskCount, kFieldRisingStocks, kFieldFallingStocks,
                         kFieldBidAverageOrder, kFieldAskAverageOrder, kFieldTradeAverage})) {
    // Outside the second view these fields are read straight from the key. Within it only the
    // trade count and the two average orders can be worked out, so the other items end as "--".
    if (!SecondView(key)) {
      value = key->GetFieldString(item, text, 0);
      if (value == kMissingInt) text = "--";
      return value;
    }
    // The trade count is the one item here that the second view's flow series delivers directly.
    if (item == kBoardFieldTradeCount) {
      value = LastTickField(mutableKey, kQuoteFreqSecondViewFlow, item, text);
      if (value == kMissingInt) text = "--";
      return value;
    }
    if (item == kFieldBidAverageOrder || item == kFieldAskAverageOrder) {
      const int amountField = item == kFieldBidAverageOrder ? kTickFieldBidOrderVolume : kTickFieldAskOrderVolume;
      const int countField = item == kFieldBidAverageOrder ? kTickFieldBidOrders : kTickFieldAskOrders;
      const int amount = key->GetField(amountField);
      const int count = key->GetField(countField);
      int amountBase[2];
      int countBase[2];
      text = "--";
      if (amount == kMissingInt || count == kMissingInt || !GetBaseTickValues(mutableKey, amountField, amountBase) ||
          !GetBaseTickValues(mutableKey, countField, countBase))
        return kMissingInt;
      const auto base = [](const int pair[2]) {
        return (pair[0] == kMissingInt ? 0 : pair[0]) + (pair[1] == kMissingInt ? 0 : pair[1]);
      };
      // Amount and count are both reduced by their base series before dividing. An amount of 9000
      // with bases 1000 and 2000 leaves 6000, a count of 70 with bases 10 and 20 leaves 40, and
      // the average is 150, shown as "1.50" because the text is in hundredths. The test for a zero
      // count keeps the division from failing.
      const int reducedAmount = amount - base(amountBase);
      const int reducedCount = count - base(countBase);
      double average = 0;
      if (reducedAmount != base(amountBase) && reducedCount != base(countBase) && reducedCount != 0)
        average = static_cast<double>(reducedAmount) / reducedCount;
      text = StrFormat("%.2f", average / 100);
      return static_cast<int>(average);
    }
    text = "--";
    return kMissingInt;
  }
  if (item == kTickFieldBasis || item == kFieldTurnoverRate) {
    // The number is cut to a whole one for callers that compare it, while the text keeps what the
    // key delivered, decimals included.
    value = QuoteTruncatedDouble(key->GetDoubleFieldString(item, text));
    return value;
  }
  if (item == kFieldRisingStocksVolume || item == kFieldFallingStocksVolume) {
    value = key->GetField(item);
    text = "--";
    if (value != kMissingInt) {
      text.clear();
      FormatStockField(key, text, value, item, nullptr, FALSE);
    }
    return value;
  }
  if (item == kFieldChange || item == kFieldChangeRatio) {
    const int field = simulated ? SimulatedFieldOf(item) : item;
    value = key->GetFieldString(field, text, item == kFieldChange ? 1 : 0);
    if (value == kMissingInt) text = "--";
    return value;
  }
  // This item is text only; the missing number does not mean that the text is empty.
  if (item == kBoardFieldText) {
    key->GetFieldString(item, text, 0);
    return kMissingInt;
  }
  if (item == kBoardFieldBidTotal || item == kBoardFieldAskTotal) {
    value = key->GetFieldString(item, text, 0);
    if (type != 12 && value != kMissingInt) {
      text.clear();
      FormatStockField(key, text, value, item, nullptr, FALSE);
    }
    // Totals show "0" both for zero and for a missing value, unlike most items, which show "--".
    if (value == 0 || value == kMissingInt) text = "0";
    return value;
  }
  if (QuoteItemIn(item, {kOptTheoretical, kFieldEarnings, kFieldPriceToBook, kFieldPriceEarnings, kFieldServerSpot})) {
    value = key->GetFieldString(item, text, 0);
    if (item == kOptTheoretical && value == kMissingInt) text = "--";
    return value;
  }
  if (item == kFieldOrderVolumeBalance) {
    // The field itself serves only as the sign that a balance exists. The figure shown is worked
    // out below from the bid and ask order volumes.
    if (key->GetField(kFieldOrderVolumeBalance) == kMissingInt) {
      text = LoadString(kQuoteStrMissingRatio);
      return kMissingInt;
    }
    std::string buy;
    std::string sell;
    int buyValue = key->GetFieldString(kTickFieldBidOrderVolume, buy, 0);
    int sellValue = key->GetFieldString(kTickFieldAskOrderVolume, sell, 0);
    if (SecondView(key)) {
      int buyBase[2];
      int sellBase[2];
      // Takes both base amounts off a field, counting a missing base as 0. It answers 0 when the
      // field is missing or the second base series has no ticks, and two zeros together are then
      // shown as "--".
      const auto reduce = [&](int field, int fieldValue, int pair[2]) {
        if (!GetBaseTickValues(mutableKey, field, pair) || fieldValue == kMissingInt) return 0;
        return fieldValue - (pair[0] == kMissingInt ? 0 : pair[0]) - (pair[1] == kMissingInt ? 0 : pair[1]);
      };
      buyValue = reduce(40, buyValue, buyBase);
      sellValue = reduce(42, sellValue, sellBase);
      buy = StrFormat("%d", buyValue);
      sell = StrFormat("%d", sellValue);
      if (buyValue == 0 && sellValue == 0) {
        text = "--";
        return kMissingInt;
      }
    }
    if (type == 2) {
      buy = FormatTenThousandths(buyValue);
      sell = FormatTenThousandths(sellValue);
    }
    // The difference is taken between the texts as shown, and atol drops any decimals. For type 2,
    // 250000 and 123456 become "25" and "12" and the balance is 13, so it agrees with the whole
    // parts the user sees beside it.
    const long difference = std::atol(buy.c_str()) - std::atol(sell.c_str());
    text = StrFormat("%ld", difference);
    return static_cast<int>(difference);
  }
  if (item == kFieldStockValue) {
    // The value is formatted by the rules of the total volume field. It goes back through the text
    // alone, as the number is always kMissingInt here.
    const double stockValue = key->GetStockValue();
    text = "--";
    if (stockValue != 0) {
      text.clear();
      FormatStockField(key, text, stockValue, kFieldTotalVolume, nullptr, FALSE);
    }
    return kMissingInt;
  }
  if (item == kFieldTradingUnit) {
    value = key->GetFieldString(item, text, 0);
    // When the first unit field is empty or zero, the unit comes from kFieldTradeUnit instead,
    // both as number and as text.
    if (text.empty() || std::atof(text.c_str()) == 0) value = key->GetFieldString(kFieldTradeUnit, text, 0);
    return value;
  }
  // An item no branch knows gives an empty text, not "--", so its slot stays blank.
  text.clear();
  return kMissingInt;
}

// Colours a price by its place against the limits and the reference. The limits are tested first,
// since a limit price also differs from the reference and would otherwise get the plain up or down
// colour. With reference 100 and limits 110 and 90, a price of 110 gets the limit-up pair on an
// opaque background, 105 the up colour, 100 the flat one and 95 the down one. A missing reference
// counts as flat.
QuoteItemColors CQuoteBoardModel::PriceRule(const CStockKey* key, int value) const {
  QuoteItemColors c;
  c.backIndex = CLR_BACKGROUND;
  const int reference = key->GetField(kFieldReference);
  if (value == key->GetField(kFieldLimitUp)) {
    c.textIndex = kQuoteColorLimitUpText;
    c.backIndex = kQuoteColorLimitUpBack;
    c.opaque = true;
  } else if (value == key->GetField(kFieldLimitDown)) {
    c.textIndex = kQuoteColorLimitDownText;
    c.backIndex = kQuoteColorLimitDownBack;
    c.opaque = true;
  } else if (reference == kMissingInt || value == reference) {
    c.textIndex = kQuoteColorFlat;
  } else {
    c.textIndex = value > reference ? kQuoteColorUp : kQuoteColorDown;
  }
  return c;
}

// Reads the item through GetItemValue and picks its colours, and may change the text on the way. A
// textIndex of 0 or more is looked up in the colour set at the end; -1 says that c.text already
// holds a finished colour. A null key returns the default indexes without looking up any colour.
QuoteItemColors CQuoteBoardModel::GetItemColors(const CStockKey* key, const CColorSet* colours, int item,
                                                std::string& text) const {
  QuoteItemColors c;
  c.textIndex = kQuoteColorCaption;
  c.backIndex = CLR_BACKGROUND;
  if (key == nullptr) return c;
  const CStockAttr& attr = key->GetAttr();
  const int type = attr.GetSymbolType();
  const int sub = attr.GetSubType();
  const int value = GetItemValue(key, item, text);
  const bool present = value != kMissingInt;
  const auto priceRule = [&](int price) {
    // The market-price value has to be recognised before the validity test, which judges it as a
    // price and could blank it. Only a price that passes both tests reaches PriceRule.
    if (IsMarketPriceValue(item, price)) {
      QuoteItemColors m;
      m.textIndex = kQuoteColorMarketPrice;
      m.backIndex = CLR_BACKGROUND;
      return m;
    }
    if (!IsValidFieldValue(price, type, sub)) {
      text = "--";
      QuoteItemColors m;
      m.textIndex = kQuoteColorFlat;
      m.backIndex = CLR_BACKGROUND;
      return m;
    }
    return PriceRule(key, price);
  };
  if (item == kFieldReference) {
    if (!IsValidFieldValue(value, type, sub)) text = "--";
    c.textIndex = kQuoteColorFlat;
  } else if (QuoteItemIn(item, {kFieldOpen, kFieldHigh, kFieldLow, kFieldLast, kFieldBid, kFieldAsk, kFieldAverage,
                                kFieldOddLotBid, kFieldOddLotAsk, kFieldOddLotLast}) ||
             QuoteItemInRange(item, kFieldBookBidPrice, kFieldBookBidPriceLast) ||
             QuoteItemInRange(item, kFieldBookAskPrice, kFieldBookAskPriceLast)) {
    c = priceRule(value);
  } else if (QuoteItemIn(item,
                         {kBATableFieldInnerVolume, kTickFieldBidOrderVolume, kTickFieldBidOrders, kFieldBuyOrders,
                          kBoardFieldBidVolume, kBoardFieldBidCount, kFieldBidOrderCount, kFieldRisingStocks,
                          kFieldBidAverageOrder})) {
    c.textIndex = present ? kQuoteColorUp : kQuoteColorCaption;
  } else if (QuoteItemIn(item,
                         {kBATableFieldOuterVolume, kTickFieldAskOrderVolume, kTickFieldAskOrders, kFieldSellOrders,
                          kBoardFieldAskVolume, kBoardFieldAskCount, kFieldAskOrderCount, kFieldFallingStocks,
                          kFieldAskAverageOrder})) {
    c.textIndex = present ? kQuoteColorDown : kQuoteColorCaption;
  } else if (item == kTickFieldVolume) {
    // These types take the colour from the direction of the last two trades, not from a trade
    // side. With fewer than two trades there is no direction and the caption colour is used.
    if (QuoteItemIn(type, {2, 3, 4, 11})) {
      const int count = key->GetTickCurrentIndex(kTickFreqTrade);
      if (count < 2) {
        c.textIndex = kQuoteColorCaption;
      } else {
        std::string unused;
        const int last = key->GetTickFieldString(kTickFreqTrade, count - 1, kFieldLast, unused);
        const int before = key->GetTickFieldString(kTickFreqTrade, count - 2, kFieldLast, unused);
        c.textIndex = last > before ? kQuoteColorUp : last < before ? kQuoteColorDown : kQuoteColorFlat;
      }
    } else {
      // With simulated matching the side comes from the simulated direction field. The values 49
      // and 50 give the down and up colours, and anything else is flat.
      const int side = key->GetField(IsSimMatchQuote(key) ? kFieldSimTickDirection : kTickFieldSide);
      c.textIndex = side == 49 ? kQuoteColorDown : side == 50 ? kQuoteColorUp : kQuoteColorFlat;
    }
  } else if (item == kFieldChange) {
    // Zero and missing are handled first, so the comparison with 1 separates negative changes from
    // positive ones.
    c.textIndex = value == 0 || !present ? kQuoteColorFlat : value < 1 ? kQuoteColorDown : kQuoteColorUp;
  } else if (item == kFieldChangeRatio) {
    // The colour is computed as a finished value, and -1 keeps the lookup at the end from
    // replacing it.
    c.textIndex = -1;
    c.text = colours != nullptr ? GetChangeColor(key, colours) : 0;
  } else if (QuoteItemInRange(item, kFieldBidCountPart, kFieldTextPrice)) {
    c.textIndex = kQuoteColorFlat;
  } else if (item == kBoardFieldEllipsized) {
    // The colour follows kFieldPreviousPrice and not the number read for the item above. Without a
    // previous price the item's text is blanked to "--" as well.
    const int average = key->GetField(kFieldPreviousPrice);
    if (average == 0 || average == kMissingInt) {
      text = "--";
      c.textIndex = kQuoteColorFlat;
    } else {
      c = priceRule(average);
    }
  } else if (item == kBoardFieldBidTotal || item == kBoardFieldAskTotal) {
    c.textIndex = type == 12 ? kQuoteColorCaption : kQuoteColorFlat;
    // GetItemValue turns an absent total into "0", so such an item is drawn as "(0)".
    if (!text.empty()) text = "(" + text + ")";
  } else if (item == kFieldOrderVolumeBalance) {
    c.textIndex = !present ? kQuoteColorCaption : value > 0 ? kQuoteColorUp : value < 0 ? kQuoteColorDown
                                                                                         : kQuoteColorFlat;
  } else if (item == kFieldStockValue || item == kFieldPriceEarnings) {
    c.textIndex = -1;
    c.text = colours != nullptr ? GetFieldValueColor(nullptr, colours, key, item, value, nullptr, text) : 0;
  } else {
    c.textIndex = kQuoteColorFlat;
  }
  // The drawn text of volume-like items is always the formatted volume.
  if (QuoteItemIn(item, {kFieldPriceBase, kTickFieldVolume, kFieldTotalVolume}) ||
      QuoteItemInRange(item, kBATableFieldOuterVolume, kFieldOddLotTotalVolume) ||
      QuoteItemInRange(item, kFieldBidOrderCount, kFieldOuterInnerRatio) || IsQuoteLevelVolumeItem(item)) {
    std::string formatted;
    GetItemValue(key, item, formatted);
    text = formatted;
  }
  // The lookup waits until here so that the branches above need only choose an index. The
  // background has no finished-colour case and is looked up every time.
  if (c.textIndex >= 0) c.text = QuoteColorOf(colours, c.textIndex);
  c.back = QuoteColorOf(colours, c.backIndex);
  return c;
}
