/*
 * Decodes fixed-width report lines into display items. Each Parse method cuts its fields by
 * position with Field, Number and At, has ReadOrderAndMarket check the market code, builds the
 * texts and ends with TakeSource. The stock and single-leg forms also call FinishSymbol, which
 * needs Date and Symbol to be set already. The helpers put the language resources, the symbol
 * lookup and the quote library's price format behind small functions.
 */
#include "controls/MatchReportShowItem.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "controls/MatchReportConstants.h"
#include "controls/MatchReportSymbols.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/trade/OrderUtil.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"

namespace {

// A field of a line; the part that lies inside the line when the line is shorter.
std::string Field(const std::string& line, std::size_t pos, std::size_t length) {
  // substr throws when the start lies past the end, hence the test; a length that runs over the
  // end is merely cut.
  return pos < line.size() ? line.substr(pos, length) : std::string();
}

// A number field read as the C library reads it: leading blanks, a sign, the digits up to the first other
// character; 0 when none.
int Number(const std::string& line, std::size_t pos, std::size_t length) {
  return std::atoi(Field(line, pos, length).c_str());
}

// The '\0' of a short line matches none of the code characters, so such a line takes the default
// branches.
char At(const std::string& line, std::size_t pos) { return pos < line.size() ? line[pos] : '\0'; }

struct MarketRow {
  int code;
  int kind;
  int index;
  bool futuresOnly;
};

constexpr MarketRow kMarkets[] = {
    {1, CMatchReportShowItem::kMarketKindStock, 1, false}, {2, CMatchReportShowItem::kMarketKindStock, 1, false},
    {3, CMatchReportShowItem::kMarketKindFutOpt, CMatchReportShowItem::kMarketIndexFutures, false},
    {4, 32, 3, false},
    {6, CMatchReportShowItem::kMarketKindFutOpt, CMatchReportShowItem::kMarketIndexOptions, true},
    {88, 4, 2, false},
};

// Code 6 is found for an "11" line but gives null for a "10" line, as its row is futuresOnly.
const MarketRow* FindMarket(int code, bool futures) {
  for (const MarketRow& row : kMarkets) {
    if (row.code == code && (futures || !row.futuresOnly)) return &row;
  }
  return nullptr;
}

// Indexes count from 1: index 4 loads 47456 + 4 - 1 = 47459.
std::string MarketText(int index) { return LoadString(IDS_MATCH_MARKET_1 + static_cast<UINT>(index) - 1); }

// The side code and text of a side character in a market.
std::pair<int, std::string> Side(char side, int marketCode) {
  // The side codes differ by market: 1 and 2 for market 88, 3 and 4 elsewhere. Another character
  // gives 0 and no text.
  const bool bond = marketCode == kMatchMarket88;
  if (side == 'B') return {bond ? 1 : 3, LoadString(bond ? IDS_MATCH_SIDE_88_BUY : IDS_MATCH_SIDE_BUY)};
  if (side == 'S') return {bond ? 2 : 4, LoadString(bond ? IDS_MATCH_SIDE_88_SELL : IDS_MATCH_SIDE_SELL)};
  return {0, std::string()};
}

std::string TradeKindText(char kind) {
  switch (kind) {
    case '0': return LoadString(IDS_MATCH_TRADE_KIND_0);
    case '3': return LoadString(IDS_MATCH_TRADE_KIND_3);
    case '4': return LoadString(IDS_MATCH_TRADE_KIND_4);
    default: return std::string();
  }
}

std::string ConditionText(char condition) {
  switch (condition) {
    case 'F': return LoadString(IDS_MATCH_COND_F);
    case 'I': return LoadString(IDS_MATCH_COND_I);
    case 'R': return LoadString(IDS_MATCH_COND_R);
    default: return std::string();
  }
}

std::string EffectText(char effect) {
  return effect >= '0' && effect <= '2' ? LoadString(IDS_MATCH_EFFECT_0 + static_cast<UINT>(effect - '0'))
                                        : std::string();
}

// A futures side text with its order condition and position effect: "side(effect condition)".
std::string FutureSideText(const std::string& side, const std::string& line) {
  // Without a known condition the effect is not shown either.
  const char condition = At(line, 19);
  if (condition != 'F' && condition != 'I' && condition != 'R') return side;
  return side + StrFormat("(%s %s)", EffectText(At(line, 20)).c_str(), ConditionText(condition).c_str());
}

// 93005 splits into 9, 30 and 5 and prints as "09:30:05".
std::string TimeText(int time) { return StrFormat("%.2d:%.2d:%.2d", time / 10000, time / 100 % 100, time % 100); }

// The trade code converted to the terminal's symbol id when the market data knows it.
std::string TerminalSymbol(const std::string& code, bool* converted) {
  // An unknown code is kept as it stands; the flag lets the caller tell this from a converted id.
  const std::string id = HQGetZRID(kZRIDLookupAny, code);
  if (converted != nullptr) *converted = !id.empty();
  return id.empty() ? code : id;
}

// A price of implied decimals in the symbol's own decimals, as its quotes print it; FALSE when the quote
// library does not know the symbol. A symbol with more decimals than the line carries is scaled up, so its
// text reads the same price.
bool SymbolPriceText(const std::string& symbol, int price, int impliedDecimals, std::string* text) {
  CStockAttr attr;
  if (!MatchReportSymbolAttr(symbol, &attr)) return false;
  // Only one of the two loops runs. With 2 implied decimals, 12345 becomes 1234 for a symbol of 1
  // decimal (the last digit is lost) and 123450 for one of 3.
  const int decimals = attr.GetDecimalPt();
  long long scaled = price;
  for (int d = decimals; d < impliedDecimals; ++d) scaled /= 10;
  for (int d = impliedDecimals; d < decimals; ++d) scaled *= 10;
  *text = attr.GetPriceString(static_cast<int>(scaled));
  return true;
}

// A quantity as the lists show it: grouped by thousands, "@" before the quantity of an order-quantity report.
std::string QuantityText(int quantity, bool orderQuantity) {
  const std::string grouped = COrderUtil::ConvertNumber(StrFormat("%d", quantity), -1);
  return orderQuantity ? "@" + grouped : grouped;
}

// A leg's price text without blanks and leading zeros, as an integer.
int LegPrice(const std::string& text) {
  const std::string trimmed = TrimSpaces(text);
  // An empty or all-zero text has no such digit and gives 0; "00012500" gives 12500.
  const std::size_t first = trimmed.find_first_not_of('0');
  return first == std::string::npos ? 0 : std::atoi(trimmed.c_str() + first);
}

// A leg's price text read as a whole number, as atoi reads it, held to int's range: a spread of two legs is then
// always representable, whatever the report line holds.
long long LegWhole(const std::string& text) {
  return std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT_MIN, INT_MAX);
}

// Ties references, so comparing copies nothing. A new field counts for equality only once it is
// listed here.
auto Tied(const CMatchReportShowItem& i) {
  return std::tie(i.Date, i.Time, i.Account, i.MarketIndex, i.SideCode, i.RefPrice1, i.RefPrice2, i.Price,
                  i.IsSecondLeg, i.LineIndex, i.Channel, i.TimeText, i.OrderNo, i.AccountText, i.MarketText,
                  i.SideText, i.Symbol, i.Name, i.PriceText, i.QuantityText, i.Note, i.MarketKind, i.Quantity,
                  i.Serial, i.ReportKind, i.OrderCondition);
}

}  // namespace

bool CMatchReportShowItem::operator==(const CMatchReportShowItem& other) const { return Tied(*this) == Tied(other); }

// Stock lines pass the character at position 16, futures lines the one at position 2. Results 1
// and 9 (from '2' and '3') are the ones ParseStockRecord marks with "@".
void CMatchReportShowItem::SetReportKind(char kind) {
  switch (kind) {
    case '0': ReportKind = 3; break;
    case '1': ReportKind = 2; break;
    case '2': ReportKind = 1; break;
    case '3': ReportKind = 9; break;
    case 'F': ReportKind = 5; break;
    case 'O': ReportKind = 6; break;
    default: ReportKind = 999; break;
  }
}

void CMatchReportShowItem::FinishSymbol() {
  int date = 0;
  // The reference prices belong to one day; on a report of another date both keep their earlier
  // values, 0 in a new item.
  if (MatchReportTableValue(kMatchRefDateValue, Symbol, &date) && date == Date) {
    int value = 0;
    if (MatchReportTableValue(kMatchRefPrice1Value, Symbol, &value)) RefPrice1 = value;
    if (MatchReportTableValue(kMatchRefPrice2Value, Symbol, &value)) RefPrice2 = value;
  }
  Name = MatchReportDisplayName(Symbol);
}

BOOL CMatchReportShowItem::ReadOrderAndMarket(const std::string& line, std::size_t orderPos, std::size_t accountPos,
                                              std::size_t marketPos, bool futures, int* marketCode) {
  OrderNo = Field(line, orderPos, 5);
  Account = Number(line, accountPos, 7);
  AccountText = Account >= 1 ? StrFormat("%.7d", Account) : std::string();
  *marketCode = Number(line, marketPos, 2);
  const MarketRow* market = FindMarket(*marketCode, futures);
  if (market == nullptr) return FALSE;
  MarketKind = market->kind;
  MarketIndex = market->index;
  // The leading :: is needed because the member of the same name hides the function; the same goes
  // for TimeText and QuantityText below.
  MarketText = ::MarketText(MarketIndex);
  return TRUE;
}

void CMatchReportShowItem::TakeSource(const std::string& line, int lineIndex, const std::string& channel,
                                      std::size_t serialPos) {
  Note.clear();
  LineIndex = lineIndex;
  Channel = channel;
  Serial = Number(line, serialPos, 8);
}

// The last field read is the serial at 69 to 76, which is why 77 characters are the least a stock
// line may have.
BOOL CMatchReportShowItem::ParseStockRecord(const std::string& line, int lineIndex, const std::string& channel) {
  Date = Number(line, 55, 8);
  Time = Number(line, 63, 6);
  TimeText = Time != 0 ? ::TimeText(Time) : std::string();
  int marketCode = 0;
  if (!ReadOrderAndMarket(line, 11, 4, 2, false, &marketCode)) return FALSE;
  std::tie(SideCode, SideText) = Side(At(line, 18), marketCode);
  SideText += TradeKindText(At(line, 17));
  Symbol = TerminalSymbol(TrimRightSpaces(Field(line, 19, 6)), nullptr);
  Price = Number(line, 25, 8);
  // The price carries two implied decimals, so 12350 stands for 123.50. Zero is a market order and
  // needs no symbol; any other price of an unknown symbol becomes kMissingPrice with an empty
  // text.
  if (Price == 0) {
    PriceText = LoadString(IDS_MATCH_MARKET_PRICE);
  } else if (!SymbolPriceText(Symbol, Price, 2, &PriceText)) {
    PriceText.clear();
    Price = kMissingPrice;
  }
  Quantity = Number(line, 33, 8);
  // Must come before the quantity text, whose "@" depends on ReportKind.
  SetReportKind(At(line, 16));
  QuantityText = ::QuantityText(Quantity, ReportKind == 1 || ReportKind == 9);
  FinishSymbol();
  TakeSource(line, lineIndex, channel, 69);
  return TRUE;
}

BOOL CMatchReportShowItem::ParseStockStateRecord(const std::string& line, int lineIndex, const std::string& channel) {
  if (!ParseStockRecord(line, lineIndex, channel)) return FALSE;
  // The stock fields are already filled when a bad flag gives FALSE. The state text ends at
  // position 127, in line with the 128 characters the walk asks for.
  const char flag = At(line, 77);
  if (flag != '1' && flag != '2') return FALSE;
  StateFlag = flag == '1' ? 0 : 1;
  StateCode = Field(line, 78, 4);
  StateText = Field(line, 82, 46);
  return TRUE;
}

// Both legs share the order, account, market, time, quantity and serial of the line; only symbol,
// side and price are read per leg, the second leg's lying 21 positions after the first's.
BOOL CMatchReportShowItem::ParseFutureLeg(const std::string& line, int leg, int lineIndex,
                                           const std::string& channel) {
  Date = Number(line, 72, 8);
  Time = Number(line, 80, 6);
  // Only the second leg hides a time of 0; the first prints "00:00:00".
  TimeText = leg == 0 || Time != 0 ? ::TimeText(Time) : std::string();
  int marketCode = 0;
  const BOOL known = ReadOrderAndMarket(line, 12, 5, 3, true, &marketCode);
  // A leg names its account even when the number is 0.
  AccountText = StrFormat("%.7d", Account);
  IsSecondLeg = leg == 1;
  // Tested this late so that the account text and the leg mark are set even when the market is
  // refused.
  if (!known) return FALSE;
  const std::size_t symbolPos = leg == 0 ? 21 : 42;
  const std::size_t sidePos = leg == 0 ? 31 : 52;
  const std::size_t pricePos = leg == 0 ? 32 : 53;
  std::string side;
  std::tie(SideCode, side) = Side(At(line, sidePos), marketCode);
  SideText = FutureSideText(side, line);
  OrderCondition = At(line, 19);
  bool converted = false;
  Symbol = TerminalSymbol(TrimRightSpaces(Field(line, symbolPos, 10)), &converted);
  const std::string priceField = TrimSpaces(Field(line, pricePos, 10));
  Price = LegPrice(priceField);
  // Outside market 88 price and quantity are shown on the first leg only; the second still keeps
  // its Price value.
  if (leg == 1 && marketCode != kMatchMarket88) {
    PriceText.clear();
    QuantityText.clear();
    Quantity = 0;
  } else {
    // A blank price is not yet a market order: if position 18 is blank too, no price is shown.
    // Otherwise blank and zero both read as 0 and get the market text.
    if (priceField.empty() && At(line, 18) == ' ') {
      PriceText.clear();
    } else if (Price == 0) {
      PriceText = LoadString(IDS_MATCH_MARKET_PRICE);
    } else if (!converted || !SymbolPriceText(Symbol, Price, 3, &PriceText)) {
      // Three implied decimals: 12500 prints as "12.5".
      PriceText = StrFormat("%g", Price / 1000.0);
    }
    Quantity = Number(line, 63, 4);
    QuantityText = ::QuantityText(Quantity, false);
  }
  FinishSymbol();
  TakeSource(line, lineIndex, channel, 86);
  SetReportKind(At(line, 2));
  return TRUE;
}

// Puts both legs into Name as "first/second" and one price into PriceText. Symbol, Price and Date
// are not set, so FinishSymbol has no part here.
BOOL CMatchReportShowItem::ParseFutureSpread(const std::string& line, int lineIndex, const std::string& channel) {
  Time = Number(line, 80, 6);
  TimeText = ::TimeText(Time);
  int marketCode = 0;
  if (!ReadOrderAndMarket(line, 12, 5, 3, true, &marketCode)) return FALSE;
  std::string legText[2];
  std::string legPrice[2];
  for (int leg = 0; leg < 2; ++leg) {
    const std::size_t symbolPos = leg == 0 ? 21 : 42;
    const std::size_t sidePos = leg == 0 ? 31 : 52;
    const std::size_t pricePos = leg == 0 ? 32 : 53;
    const std::string code = TrimRightSpaces(Field(line, symbolPos, 10));
    legText[leg] = Field(line, symbolPos, 10);
    legPrice[leg] = TrimSpaces(Field(line, pricePos, 10));
    const std::string id = HQGetZRID(kZRIDLookupAny, code);
    // An unknown leg keeps its raw code and price text and gets no buy or sell word.
    if (id.empty()) continue;
    legText[leg] = MatchReportDisplayName(id);
    const int price = LegPrice(legPrice[leg]);
    // Filling PriceText here makes the market text win over the number worked out after the loop.
    if (leg == 0 && price == 0) {
      PriceText = LoadString(IDS_MATCH_MARKET_PRICE);
    } else if (!SymbolPriceText(id, price, 3, &legPrice[leg])) {
      legPrice[leg] = "0";
    }
    const char side = At(line, sidePos);
    if (side == 'B') legText[leg] += LoadString(IDS_MATCH_LEG_BUY);
    if (side == 'S') legText[leg] += LoadString(IDS_MATCH_LEG_SELL);
  }
  Name = legText[0];
  const std::string second = TrimRightSpaces(legText[1]);
  // A blank second leg adds no slash.
  if (!second.empty()) Name += "/" + second;
  std::string side;
  std::tie(SideCode, side) = Side(At(line, 17), marketCode);
  SideText = FutureSideText(side, line);
  OrderCondition = At(line, 19);
  const long long first = LegWhole(legPrice[0]);
  const long long secondPrice = LegWhole(legPrice[1]);
  long long number = first;
  // Outside market 88 the first leg's price stands alone. In it, legs of 100 and 130 give 230 when
  // their side characters are equal and 30 when they differ.
  if (marketCode == kMatchMarket88) number = At(line, 31) == At(line, 52) ? secondPrice + first : secondPrice - first;
  if (PriceText.empty()) PriceText = StrFormat("%lld", number);
  Quantity = Number(line, 63, 4);
  QuantityText = ::QuantityText(Quantity, false);
  TakeSource(line, lineIndex, channel, 86);
  SetReportKind(At(line, 2));
  return TRUE;
}

std::string MakeMatchReportKey(const CMatchReportShowItem& item) {
  // Kind 4 tells reports apart by serial. Elsewhere the serial is left out, so two reports that
  // differ only in it share a key, while another quantity makes a new one.
  if (item.MarketKind == kMatchMarketKind88)
    return StrFormat("%s %d %s %s %d", item.Channel.c_str(), item.Account, item.OrderNo.c_str(), item.Symbol.c_str(),
                     item.Serial);
  return StrFormat("%s %d %s %s %d %d", item.Channel.c_str(), item.Account, item.OrderNo.c_str(),
                   item.Symbol.c_str(), item.MarketKind, item.Quantity);
}
