/*
 * Turns one trade report, either a map of numbered fields or a fixed-width line, into fields of an
 * order the caller owns. Both entry points refuse a null order, copy the source's identity fields
 * and pick a builder by kind or record type. A builder settles the deal type before the symbol,
 * whose conversion takes it, and applies the status before the quantities, because the order's
 * report flags decide what those numbers mean. The order is written in place, so after a FALSE
 * answer it can be partly filled. No result is kept between calls.
 */
#include "trade/notices/ActReportBuild.h"

#include <cstdlib>

#include "ext/base/KVLog.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/trade/ActReportConfig.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealLotSize.h"
#include "ext/trade/Order.h"
#include "ext/trade/OrderUtil.h"
#include "platform/core/TextTrim.h"
#include "platform/core/Time.h"
#include "trade/notices/ActReportConstants.h"

namespace {

// ---- reading fields ----

// The n characters at pos of a line; what lies past its end reads as blanks (a line may be shorter than the
// longest record of its type).
std::string At(const std::string& line, std::size_t pos, std::size_t n) {
  std::string out(n, ' ');
  // The test on pos is needed because replace throws when its source position lies past the end.
  // For a 10-character line, pos 8 and n 5 give the last two characters and three blanks.
  if (pos < line.size()) out.replace(0, std::min(n, line.size() - pos), line, pos, std::min(n, line.size() - pos));
  return out;
}
char CharAt(const std::string& line, std::size_t pos) { return pos < line.size() ? line[pos] : ' '; }

std::string Trimmed(const std::string& text) { return TrimAny(text, " "); }

// A number as the reports write it: blanks trimmed at both ends, then leading '0' characters.
std::string NumberText(const std::string& text) {
  // A text of zeros or blanks comes out empty, which the number readers below turn into 0. "00.50"
  // becomes ".50", which still reads as 0.5.
  std::string t = Trimmed(text);
  const std::size_t first = t.find_first_not_of('0');
  return first == std::string::npos ? std::string() : t.substr(first);
}
// Reading stops at the first character that is no digit, so "12A" gives 12 and a text without
// leading digits gives 0. Bad input is therefore not told apart from a real zero.
int Int(const std::string& text) { return static_cast<int>(std::strtol(NumberText(text).c_str(), nullptr, 10)); }
double Decimal(const std::string& text) { return std::strtod(NumberText(text).c_str(), nullptr); }
int Digit(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

// A price of a line: the integer part, then the fraction of the given length.
double PointPrice(const std::string& digits, std::size_t integerLength) {
  // With an integer length of 8, "000012345000" becomes "00001234.5000" and reads as 1234.5. The
  // text must be at least integerLength long or substr throws; At pads to the full width, so its
  // results qualify.
  return Decimal(digits.substr(0, integerLength) + "." + digits.substr(integerLength));
}
// A line price of integer digits and millionths.
double MillionthsPrice(const std::string& digits, std::size_t integerLength) {
  // The divisor is fixed, so the part after integerLength must be six characters wide:
  // "0000012500000" with 7 integer digits is 12 + 500000 / 1e6 = 12.5.
  return Decimal(digits.substr(0, integerLength)) + Decimal(digits.substr(integerLength)) / 1e6;
}

// A missing field and an empty one look the same to callers. The result refers into the body or to
// the shared empty text, so it must not outlive the body.
const std::string& Tag(const MsgFieldMap& body, int tag) {
  static const std::string kEmpty;
  auto it = body.find(tag);
  return it == body.end() ? kEmpty : it->second;
}
char First(const std::string& text, char fallback) { return text.empty() ? fallback : text[0]; }

// A report's local date and time of "yyyymmdd" and "hhmmss" read as numbers; false out of range.
bool LocalTime(const std::string& dateText, const std::string& timeText, std::int64_t* out) {
  // The parts are cut out by division: 20240315 gives 2024, 3 and 15, and "093005" reads as 93005
  // and gives 9, 30 and 5. On a false answer the output is left untouched.
  const int date = Int(dateText), time = Int(timeText);
  const int year = date / 10000, month = date / 100 % 100, day = date % 100;
  const int hour = time / 10000, minute = time / 100 % 100, second = time % 100;
  if (year < kReportYearFirst || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 ||
      second > 59)
    return false;
  *out = static_cast<std::int64_t>(CTime(year, month, day, hour, minute, second).GetTime());
  return true;
}

// ---- the common start ----

void TakeSource(COrder* order, const ActReportSource& source) {
  // This runs before the builder looks at the report, so a refused report leaves these fields in
  // the order too.
  order->tsid = source.tsid;
  order->account = source.accountId;
  order->account2 = source.secondText;
  order->msgOwner = source.owner;
}

// The status code, then its act-report info, before any quantity is read.
void TakeStatus(int reportMarket, int status, COrder* order, const ActReportSource& source) {
  // TakeQuantities and SplitInstantQuantities branch on the order's report flags, so this must
  // come before them. Without a configuration they work on the flags the order came in with.
  order->status = status;
  if (source.config != nullptr) source.config->ApplyActReportInfo(reportMarket, order);
}

// The order's dealType must already be set, since the conversion that fills the symbol's id and
// name takes it.
void TakeSymbol(const std::string& text, COrder* order) {
  const std::string id = CActReportBuild::ConvertSymbolId(TrimRightSpaces(text));
  COrderUtil::ConvertSymbol(id, order->dealType, &order->symbolId, &order->symbolName);
}
std::string ConvertedLeg(const std::string& text, int dealType) {
  return COrderUtil::ConvertSymbol(CActReportBuild::ConvertSymbolId(TrimRightSpaces(text)), dealType);
}

bool IsSpread(const COrder& order) {
  return order.orderKind == kReportKindOptionSpread || order.orderKind == kReportKindFuturesSpread;
}

// The quantity rules: the first report flag that is set decides what the two quantities are.
void TakeQuantities(int q1, int q2, bool orderQuantityFlag, int unit, COrder* order) {
  // The flags can be set together, so the order of the tests matters. With no matching flag the
  // quantities stay as they were. The unit turns the reported count into the one the record keeps.
  const int flags = order->reportFlags;
  if (flags & kActReportQtyChange) {
    // The first number is the quantity before the change and the second the one after it: 10 and 7
    // give quantity 10 and changed -3.
    order->quantity = q1 * unit;
    order->changed = (q2 - q1) * unit;
  } else if (orderQuantityFlag && (flags & kActReportOrderQty)) {
    // Both futures builders ask for this rule; the securities and emerging ones pass false and go
    // on to the cancel and fill tests.
    order->quantity = q1 * unit;
  } else if (flags & kActReportCancel) {
    order->cancelled = q1 * unit;
  } else if (flags & kActReportFill) {
    order->filled = q1 * unit;
    // A fill's second quantity is its order's (0: not told), which tells a fill that completed the order.
    if (q2 > 0) order->quantity = q2 * unit;
    // A filled spread's price is worked out from its legs, replacing the one read earlier, so both
    // leg sides and prices must be in place by now. Legs at 30 and 45 give 75 on equal sides and
    // 15 on opposite ones.
    if (IsSpread(*order)) {
      order->price = order->legSide1 == order->legSide2 ? order->legPrice2 + order->legPrice1
                                                         : order->legPrice2 - order->legPrice1;
    }
  } else if (flags & (kActReportOrder | kActReportFailed)) {
    order->quantity = q1 * unit;
  }
}

int PriceKindOfLetter(char c) {
  switch (c) {
    case 'L': return kOrderPriceLimit;
    case 'M': return kOrderPriceMarket;
    case 'O': return kReportPriceKindO;
    default: return kOrderPriceLimit;
  }
}
int OffsetOf(char c) {
  switch (c) {
    case '1': return 1;
    case '2': return 3;
    default: return 0;
  }
}
// Digits 1 and 3 are buys, 2 and 4 sells; another character is passed on unchanged, so a side
// already given as a letter survives.
char SideOfDigit(char c) {
  if (c == '1' || c == '3') return kOrderSideBuy;
  if (c == '2' || c == '4') return kOrderSideSell;
  return c;
}
int LotUnit(const std::string& symbolId) {
  // A quoted lot size below 2 gives way to the default, so a quoted 0 does not end up as the
  // divisor in BuildStock.
  const int lot = QuoteLotSize(symbolId);
  return lot < 2 ? kStockLotDefault : lot;
}
// The futures and options kinds of a product letter: one leg or two.
void TakeFuturesKind(char product, bool twoLegs, COrder* order) {
  // Another product letter leaves both kinds as they were. The kinds set here are what IsSpread
  // tests later, so this must run before the legs are read.
  if (product == 'F') {
    order->dealType = twoLegs ? kDealTypeFuturesCombo : kDealTypeFutures;
    order->orderKind = twoLegs ? kReportKindFuturesSpread : kReportKindFutures;
  } else if (product == 'O') {
    order->dealType = twoLegs ? kDealTypeOptionPair : kDealTypeOption;
    order->orderKind = twoLegs ? kReportKindOptionSpread : kReportKindOption;
  }
}
bool Excluded(char c) { return c == '1' || c == '3'; }
bool Excluded(const std::string& tag35) { return tag35 == "1" || tag35 == "3"; }

// ---- dynamic data ----

BOOL BuildStock(const MsgFieldMap& b, COrder* o, const ActReportSource& s) {
  // Tested before the report's own fields are taken, so an excluded report changes nothing beyond
  // the source fields.
  if (Excluded(Tag(b, 35))) return FALSE;
  if (!Tag(b, 5).empty()) o->orderKind = CActReportBuild::MapOrderKind(Tag(b, 5)[0]);
  o->dealType = o->orderKind == kReportKindEmerging ? kDealTypeEmerging : kDealTypeStock;
  o->marketClass = kReportMarketClassStock;
  o->orderNo = Trimmed(Tag(b, 4));
  // Field 59 is preferred as the time and field 31 stands in when it is empty. Unlike the
  // LocalTime builders, a bad date or time does not refuse the report here: the times become zero
  // and the rest is still built.
  const ReportTime t = CActReportBuild::ParseReportTime(Tag(b, 30), Tag(b, 59).empty() ? Tag(b, 31) : Tag(b, 59));
  o->preciseTime = t.seconds;
  o->preciseMs = t.ms;
  o->preciseFileTime = t.fileTime;
  o->time = t.seconds;
  TakeSymbol(Tag(b, 9), o);
  // Passing the current value as the fallback keeps what the order already holds when the field is
  // absent.
  o->side = First(Tag(b, 8), o->side);
  o->priceKind = Int(Tag(b, 7));
  if (!Tag(b, 6).empty()) o->orderType = COrderUtil::ConvertHVP_OT_ForActRep(Int(Tag(b, 6)));
  TakeStatus(kReportMarketStock, Int(Tag(b, 1)), o, s);
  o->price = Decimal(Tag(b, 18));
  o->code4 = Trimmed(Tag(b, 37));
  o->extraChar = First(Tag(b, 32), o->extraChar);
  o->condition = First(Tag(b, 13), o->condition);
  TakeQuantities(Int(Tag(b, 22)), Int(Tag(b, 23)), false, 1, o);
  // Shares reported for a lot order: the fill and its order count lots.
  if ((o->reportFlags & kActReportFill) && Trimmed(Tag(b, 33)) == "1" &&
      (o->orderKind == 0 || o->orderKind == kReportKindFixed)) {
    // With a lot unit of 1000, 2000 shares filled become 2 lots. The unit is looked up by
    // symbolId, so the symbol must have been converted before this.
    o->filled /= LotUnit(o->symbolId);
    o->quantity /= LotUnit(o->symbolId);
  }
  return TRUE;
}

BOOL BuildFutures(const MsgFieldMap& b, COrder* o, const ActReportSource& s) {
  if (Excluded(Tag(b, 35))) return FALSE;
  o->marketClass = kReportMarketClassGrouped;
  // A non-empty field 11, the second leg's symbol, is what makes the order a two-leg one.
  TakeFuturesKind(First(Tag(b, 12), ' '), !Tag(b, 11).empty(), o);
  o->orderNo = Trimmed(Tag(b, 4));
  if (!LocalTime(Tag(b, 30), Tag(b, 31), &o->time)) return FALSE;
  o->condition = First(Tag(b, 13), o->condition);
  o->openClose = OffsetOf(First(Tag(b, 14), '0'));
  TakeSymbol(Tag(b, 10), o);
  // The side first holds leg 1's side from field 15, is copied to legSide1, and is replaced
  // further down by field 8, the side of the whole order. Without field 8 the order keeps leg 1's
  // side, so these steps must stay in this order.
  o->side = First(Tag(b, 15), o->side);
  o->legSide1 = o->side;
  o->price = Decimal(Tag(b, 19));
  o->legPrice1 = o->price;
  if (IsSpread(*o)) {
    if (!Tag(b, 11).empty()) o->symbolId2 = ConvertedLeg(Tag(b, 11), o->dealType);
    o->legSide2 = First(Tag(b, 16), o->legSide2);
    o->legPrice2 = Decimal(Tag(b, 20));
  }
  o->priceKind = PriceKindOfLetter(First(Tag(b, 7), 'L'));
  o->side = First(Tag(b, 8), o->side);
  TakeStatus(kReportMarketFutures, Int(Tag(b, 1)), o, s);
  o->extraChar = First(Tag(b, 32), o->extraChar);
  TakeQuantities(Int(Tag(b, 22)), Int(Tag(b, 23)), true, 1, o);
  return TRUE;
}

// There is no test for excluded classes here, and the deal type and order kind are fixed rather
// than read from the report.
BOOL BuildEmerging(const MsgFieldMap& b, COrder* o, const ActReportSource& s) {
  o->dealType = kDealTypeEmerging;
  o->orderKind = kReportKindEmerging;
  o->marketClass = kReportMarketClassStock;
  o->orderNo = Trimmed(Tag(b, 4));
  if (!LocalTime(Tag(b, 30), Tag(b, 31), &o->time)) return FALSE;
  TakeSymbol(Tag(b, 9), o);
  if (!Tag(b, 8).empty()) o->side = SideOfDigit(Tag(b, 8)[0]);
  if (!Tag(b, 7).empty()) o->priceKind = Int(Tag(b, 7));
  if (!Tag(b, 6).empty()) o->orderType = COrderUtil::ConvertHVP_OT_ForActRep(Int(Tag(b, 6)));
  TakeStatus(kReportMarketEmerging, Int(Tag(b, 1)), o, s);
  o->price = Decimal(Tag(b, 18));
  o->code4 = Trimmed(Tag(b, 37));
  o->extraChar = First(Tag(b, 32), o->extraChar);
  TakeQuantities(Int(Tag(b, 22)), Int(Tag(b, 23)), false, 1, o);
  return TRUE;
}

// ---- instant lines ----

// Types 1 and 2: the overseas orders' lines, which differ in their positions only.
struct OverseasLayout {
  std::size_t date, time, tradeDate;  // tradeDate 0: the order's date
  // The letters a to d are the positions of four 11-character counts. priceInt and priceLen give
  // the integer digits and the whole width of both prices.
  std::size_t a, price, priceInt, priceLen, priceType, side, symbol, b, c, d, price2, currency;
};
// The values go by member order, so a new member must be placed alike in the struct and in both
// tables. Type 2 has one more integer digit in its prices: price type, side, symbol and counts
// move by one, and the currency, behind the second price, by two.
constexpr OverseasLayout kType1{38, 46, 0, 52, 63, 7, 13, 76, 77, 78, 100, 111, 122, 133, 146};
constexpr OverseasLayout kType2{38, 46, 151, 52, 63, 8, 14, 77, 78, 79, 101, 112, 123, 134, 148};

BOOL BuildOverseas(const OverseasLayout& l, bool remaining, const std::string& line, COrder* o,
                   const ActReportSource& s) {
  o->dealType = kDealTypeHongKong;
  o->orderKind = 0;
  o->extraFlag = remaining;
  o->noticeTime = 0;
  // Read here but applied after the symbol and the market info, through TakeStatus.
  const int status = Int(At(line, 16, 2));
  o->orderNo = Trimmed(At(line, 30, 8));
  if (!LocalTime(At(line, l.date, 8), At(line, l.time, 6), &o->time)) return FALSE;
  o->tradeDate = o->time;
  // The time "0" puts the trade date at midnight. A type 2 line too short to reach this field
  // reads as blanks, giving year 0, and is refused.
  if (l.tradeDate != 0 && !LocalTime(At(line, l.tradeDate, 8), "0", &o->tradeDate)) return FALSE;
  const int a = Int(At(line, l.a, 11));
  o->price = MillionthsPrice(At(line, l.price, l.priceLen), l.priceInt);
  o->priceKind = Digit(CharAt(line, l.priceType));
  o->side = CharAt(line, l.side);
  TakeSymbol(At(line, l.symbol, 16), o);
  if (s.config != nullptr) s.config->SetOrderMarketInfo(o, TRUE);
  TakeStatus(kReportMarketOverseas, status, o, s);
  const int b = Int(At(line, l.b, 11)), c = Int(At(line, l.c, 11)), d = Int(At(line, l.d, 11));
  // Type 1 leaves the order's remaining count alone, though its d still counts in the split below.
  if (remaining) o->remaining = d;
  o->secondPrice = MillionthsPrice(At(line, l.price2, l.priceLen), l.priceInt);
  o->currency = Trimmed(At(line, l.currency, 3));
  if (s.config != nullptr) s.config->SetOrderCurrencyName(o);
  CActReportBuild::SplitInstantQuantities(o->reportFlags, a, b, c, d, o);
  return TRUE;
}

BOOL BuildOverseasWorking(const std::string& line, COrder* o, const ActReportSource& s) {
  o->dealType = kDealTypeHongKong;
  o->orderKind = kReportKindOverseasWorking;
  o->extraFlag = true;
  o->noticeTime = 0;
  const int status = Int(At(line, 16, 2));
  o->orderNo = Trimmed(At(line, 38, 15));
  if (!LocalTime(At(line, 53, 8), At(line, 61, 6), &o->time)) return FALSE;
  o->tradeDate = o->time;
  // The quantities are taken as they stand, without the flag rules, so the status has no say in
  // them; changed and cancelled are not written.
  o->quantity = Int(At(line, 67, 11));
  o->price = MillionthsPrice(At(line, 78, 14), 8);
  o->priceKind = Digit(CharAt(line, 92));
  o->side = CharAt(line, 93);
  TakeSymbol(At(line, 94, 16), o);
  if (s.config != nullptr) s.config->SetOrderMarketInfo(o, TRUE);
  TakeStatus(kReportMarketOverseas, status, o, s);
  o->filled = Int(At(line, 127, 11));
  o->remaining = Int(At(line, 138, 11));
  o->secondPrice = MillionthsPrice(At(line, 149, 14), 8);
  o->currency = Trimmed(At(line, 163, 3));
  if (s.config != nullptr) s.config->SetOrderCurrencyName(o);
  o->orderType = Digit(CharAt(line, 203));
  return TRUE;
}

BOOL BuildStockLine(const std::string& line, COrder* o, const ActReportSource& s) {
  if (Excluded(CharAt(line, 93))) return FALSE;
  o->orderKind = CActReportBuild::MapOrderKind(CharAt(line, 20));
  o->dealType = o->orderKind == kReportKindEmerging ? kDealTypeEmerging : kDealTypeStock;
  o->marketClass = kReportMarketClassStock;
  o->tradeType = COrderUtil::Transform(static_cast<HVP_EMGType>(Digit(CharAt(line, 125))));
  o->orderNo = Trimmed(At(line, 15, 5));
  // The reference comes in two pieces, 8 and 12 characters wide, each trimmed before they are
  // joined so that no padding is left between them.
  o->refText = Trimmed(At(line, 80, 8)) + Trimmed(At(line, 113, 12));
  if (!LocalTime(At(line, 54, 8), At(line, 62, 6), &o->time)) return FALSE;
  TakeSymbol(At(line, 22, 6), o);
  o->side = CharAt(line, 37);
  o->priceKind = Digit(CharAt(line, 36));
  const char orderType = CharAt(line, 21);
  // One character cannot hold the two-digit code 16, so 'G' stands for it; as a plain digit it
  // would read as 0.
  o->orderType = COrderUtil::ConvertHVP_OT_ForActRep(orderType == 'G' ? kReportOrderTypeG : Digit(orderType));
  TakeStatus(kReportMarketStock, Int(At(line, 2, 2)), o, s);
  // The price is written in hundredths: "00012350" gives 123.5.
  o->price = Int(At(line, 28, 8)) / 100.0;
  o->code4 = Trimmed(At(line, 89, 4));
  o->extraChar = CharAt(line, 71);
  // A '0' at this position counts single shares, for order kind 1 and the emerging kind. Otherwise
  // the numbers are lots and are multiplied: 3 with a unit of 1000 becomes 3000. A line that ends
  // before this position reads as blank and so counts lots.
  const bool wholeShares = CharAt(line, 112) == '0' && (o->orderKind == 1 || o->orderKind == kReportKindEmerging);
  const int unit = wholeShares ? 1 : LotUnit(o->symbolId);
  TakeQuantities(Int(At(line, 38, 8)), Int(At(line, 46, 8)), false, unit, o);
  return TRUE;
}

// A futures line's price: 12 characters at the long position with the point after the 8th, or, when the line
// ends before it, 10 at the short position with the point after the 7th.
double FuturesLinePrice(const std::string& line, std::size_t longAt, std::size_t shortAt) {
  // The length test is the same for both legs, so they use the same format. The long prices lie
  // side by side, 12 characters from 180 and 12 from 192. In the short form "0001234550" gives
  // 1234.55.
  if (line.size() > kFuturesLineLongPrice) return PointPrice(At(line, longAt, 12), 8);
  return PointPrice(At(line, shortAt, 10), 7);
}

BOOL BuildFuturesLine(const std::string& line, COrder* o, const ActReportSource& s) {
  if (Excluded(CharAt(line, 112))) return FALSE;
  // Position 49 is the first character of the second leg's symbol; a blank there means a
  // single-leg order.
  TakeFuturesKind(CharAt(line, 2), CharAt(line, 49) != ' ', o);
  o->orderNo = Trimmed(At(line, 19, 5));
  if (!LocalTime(At(line, 78, 8), At(line, 86, 6), &o->time)) return FALSE;
  o->condition = CharAt(line, 26);
  o->openClose = OffsetOf(CharAt(line, 27));
  TakeSymbol(At(line, 28, 10), o);
  o->price = FuturesLinePrice(line, 180, 39);
  if (IsSpread(*o)) {
    // Leg 1's side has its own position, apart from the whole order's side at 24. The legs must be
    // filled before TakeQuantities, which prices a spread's fill from them.
    o->legSide1 = CharAt(line, 38);
    o->legPrice1 = o->price;
    const std::string leg2 = At(line, 49, 10);
    if (!Trimmed(leg2).empty()) o->symbolId2 = ConvertedLeg(leg2, o->dealType);
    o->legSide2 = CharAt(line, 59);
    o->legPrice2 = FuturesLinePrice(line, 192, 60);
  }
  o->priceKind = PriceKindOfLetter(CharAt(line, 25));
  o->side = CharAt(line, 24);
  TakeStatus(kReportMarketFutures, Int(At(line, 3, 2)), o, s);
  o->extraChar = CharAt(line, 95);
  TakeQuantities(Int(At(line, 70, 4)), Int(At(line, 74, 4)), true, 1, o);
  // Without a configuration to ask, the order gets the grouped class that BuildFutures sets
  // outright.
  if (s.config != nullptr)
    s.config->SetOrderMarketInfo(o, FALSE);
  else
    o->marketClass = kReportMarketClassGrouped;
  return TRUE;
}

BOOL BuildEmergingLine(const std::string& line, COrder* o, const ActReportSource& s) {
  o->dealType = kDealTypeEmerging;
  o->orderKind = kReportKindEmerging;
  o->marketClass = kReportMarketClassStock;
  o->orderNo = Trimmed(At(line, 15, 5));
  // Most positions match those of BuildStockLine, but 93 holds the trade type here and the
  // excluded class there, so the exclusion test cannot be shared.
  o->tradeType = COrderUtil::Transform(static_cast<HVP_EMGType>(Digit(CharAt(line, 93))));
  if (!LocalTime(At(line, 54, 8), At(line, 62, 6), &o->time)) return FALSE;
  TakeSymbol(At(line, 22, 6), o);
  o->side = SideOfDigit(CharAt(line, 37));
  o->priceKind = Digit(CharAt(line, 36));
  o->orderType = COrderUtil::ConvertHVP_OT_ForActRep(Digit(CharAt(line, 21)));
  TakeStatus(kReportMarketEmerging, Int(At(line, 2, 2)), o, s);
  o->price = Int(At(line, 28, 8)) / 100.0;
  o->code4 = Trimmed(At(line, 89, 4));
  o->extraChar = CharAt(line, 71);
  TakeQuantities(Int(At(line, 38, 8)), Int(At(line, 46, 8)), false, 1, o);
  return TRUE;
}

}  // namespace

BOOL CActReportBuild::BuildOrderFromDynamic(int kind, const MsgFieldMap& body, COrder* order,
                                            const ActReportSource& source) {
  if (order == nullptr) return FALSE;
  TakeSource(order, source);
  switch (kind) {
    case kDynamicKindStock: return BuildStock(body, order, source);
    case kDynamicKindFutures: return BuildFutures(body, order, source);
    case kDynamicKindEmerging: return BuildEmerging(body, order, source);
    default: return FALSE;
  }
}

BOOL CActReportBuild::BuildOrderFromInstant(int type, const std::string& line, COrder* order,
                                            const ActReportSource& source) {
  if (order == nullptr) return FALSE;
  // The whole line is handed on with its record-type characters, as the builders count positions
  // from its very start.
  TakeSource(order, source);
  switch (type) {
    case 1: return BuildOverseas(kType1, false, line, order, source);
    case 2: return BuildOverseas(kType2, true, line, order, source);
    case 3: return BuildStockLine(line, order, source);
    case 4: return BuildFuturesLine(line, order, source);
    case 5: return BuildOverseasWorking(line, order, source);
    case 6: return BuildEmergingLine(line, order, source);
    default: return FALSE;
  }
}

ReportTime CActReportBuild::ParseReportTime(const std::string& date, const std::string& time) {
  ReportTime zero;
  if (date.size() <= 7 || time.size() < 6) return zero;
  // Points and blanks are dropped, so "101500.5" becomes "1015005" and whatever follows the sixth
  // character is the fraction. The length is checked again because dropping them can leave fewer
  // than the six characters the cuts below need.
  std::string t;
  for (char c : time)
    if (c != '.' && c != ' ') t += c;
  if (t.size() < 6) return zero;
  auto number = [](const std::string& text) -> int {
    // A character that is no digit gives -1, which fails the range test below, where Int would
    // have read the text as far as it could.
    for (char c : text)
      if (c < '0' || c > '9') return -1;
    return std::atoi(text.c_str());
  };
  const int year = number(date.substr(0, 4)), month = number(date.substr(4, 2)), day = number(date.substr(6, 2));
  const int hour = number(t.substr(0, 2)), minute = number(t.substr(2, 2)), second = number(t.substr(4, 2));
  int ms = 0;
  const std::string fraction = t.substr(6);
  if (!fraction.empty() && fraction.size() <= 3) {
    ms = number(fraction);
    // The fraction is scaled by its length: "5" becomes 500, "05" becomes 50 and "050" stays 50.
    // One of more than three digits leaves the milliseconds at 0.
    for (std::size_t i = fraction.size(); i < 3 && ms >= 0; ++i) ms *= 10;
  }
  if (year < kReportYearFirst || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
      minute < 0 || minute > 59 || second < 0 || second > 59 || ms < 0 || ms > 999)
    return zero;
  std::int64_t seconds = 0;
  if (!LocalTime(date.substr(0, 8), t.substr(0, 6), &seconds)) return zero;
  ReportTime out;
  out.seconds = seconds;
  out.ms = ms;
  // The seconds are moved to the 1601 base and turned into 100-ns steps, then each millisecond
  // adds 10000: 500 ms adds 5000000.
  out.fileTime = static_cast<std::uint64_t>(seconds + kFileTimeEpochOffset) * kFileTimeTicksPerSecond +
                 static_cast<std::uint64_t>(ms) * (kFileTimeTicksPerSecond / 1000);
  return out;
}

std::string CActReportBuild::ConvertSymbolId(const std::string& code) {
  const std::string id = HQGetZRID(kZRIDLookupAny, code);
  return id.empty() ? code : id;
}

int CActReportBuild::MapOrderKind(char c) {
  switch (c) {
    case '2': return 1;
    case '3': return kReportKindFixed;
    case '4': return kReportKindEmerging;
    default: return 0;
  }
}

void CActReportBuild::SplitInstantQuantities(int flags, int a, int b, int c, int d, COrder* order) {
  order->quantity = a;
  order->changed = b;
  order->filled = c;
  // A line's quantities are unsigned texts; a negative one (a broken line) cancels nothing, and the difference is
  // taken only once 0 <= c <= d <= b, where it cannot overflow.
  int cancelled = 0;
  // For b 10, c 2 and d 6 the cancelled count is 4; with d 1, which is below c, it stays 0.
  if (b > 0 && c >= 0 && d >= c && b >= d) cancelled = b - d;
  // A report flagged as failed, and neither as a change nor as a cancel, took nothing off the
  // order, so the difference is dropped.
  if ((flags & kActReportFailed) && !(flags & kActReportQtyChange) && !(flags & kActReportCancel)) cancelled = 0;
  order->cancelled = cancelled;
}
