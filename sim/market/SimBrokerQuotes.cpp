/*
 * Makes up the brokers' quotes for a few fixed Taiwan stocks, and the tables that name those
 * brokers. SimBrokerQuoteSeries takes the stock's best prices from the market and spreads quotes
 * outward from them, with brokers and volumes drawn from a stream seeded by market, stock and
 * minute. SimBrokerQuoteFields runs the same series again instead of storing anything, so both
 * agree as long as the market's state has not moved between the calls.
 */
#include "sim/market/SimBrokerQuotes.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "sim/market/SimConstants.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimRandom.h"
#include "sim/market/SimTickFields.h"
#include "sim/market/SimTypes.h"
#include "sim/market/SimUniverse.h"

namespace {

struct QuotedStockRow {
  const char* code;
  const char* name;
  double price;
  int type;
};
const QuotedStockRow kQuotedStocks[] = {
    {"6547", "高端疫苗", 45.3, kSimTypeEmerging},
    {"6649", "台生材", 38.2, kSimTypeEmerging},
    {"7599", "創新板創", 25.5, kSimTypeStrategicBoard},
};
// Minutes of the day: 540 to 810, which is 9:00 to 13:30.
const std::vector<SimSession> kQuotedSessions = {{9 * 60, 13 * 60 + 30}};

struct BrokerRow {
  const char* code;
  const char* name;
  const char* branch;
  const char* phone;
};
const BrokerRow kBrokers[] = {
    {"9200", "凱基證券", "台北總公司", "02-2181-8888"}, {"9800", "元大證券", "敦南分公司", "02-2718-5886"},
    {"9600", "富邦證券", "仁愛分公司", "02-2771-6699"}, {"5850", "統一證券", "松江分公司", "02-2747-8266"},
    {"1160", "日盛證券", "南京分公司", "02-2504-8888"}, {"9A00", "永豐金證券", "城中分公司", "02-2311-4345"},
    {"7000", "兆豐證券", "忠孝分公司", "02-2327-8988"}, {"8150", "台新證券", "建北分公司", "02-2181-5888"},
};
// The quote's broker code is the number of the code: the brokers whose codes are all digits quote.
bool NumericCode(const char* code) { return std::all_of(code, code + std::char_traits<char>::length(code), ::isdigit); }

constexpr int kFieldBroker = 68;
constexpr int kFieldUnits = 69;
constexpr int kFieldOddShares = 229;
constexpr int kFieldUnitShares = 176;
constexpr int kFieldBidOdd = 1002;
constexpr int kFieldAskOdd = 1003;
constexpr int kSideBid = '0';
constexpr int kSideAsk = '1';
// Quotes a side: at least two, at most four; units 1 to 30; odd shares below a unit.
constexpr int kLeastQuotes = 2;
constexpr int kMoreQuotes = 2;
constexpr int kMostUnits = 30;

// The brokers that quote, by their numeric codes.
std::vector<const BrokerRow*> QuotingBrokers() {
  // A code with a letter has to stay out because the series turns codes into numbers with
  // std::stoi, which stops at the first non-digit: "9A00" would come out as broker 9. Seven of the
  // eight rows remain.
  std::vector<const BrokerRow*> out;
  for (const BrokerRow& row : kBrokers)
    if (NumericCode(row.code)) out.push_back(&row);
  return out;
}

}  // namespace

std::vector<SimSymbol> SimBrokerQuoteSymbols() {
  std::vector<SimSymbol> out;
  for (const QuotedStockRow& row : kQuotedStocks)
    out.push_back(CSimUniverse::OwnStreamStock(row.code, ".TW", row.name, kSimExchTW, row.type, kSimSubPlain,
                                               row.price, 1000, SimTickRule::TwStock, kQuotedSessions));
  return out;
}

bool IsSimBrokerQuoteSymbol(const SimSymbol& symbol) {
  return symbol.exchange == kSimExchTW && (symbol.type == kSimTypeEmerging || symbol.type == kSimTypeStrategicBoard);
}

std::vector<SimFieldValues> SimBrokerQuoteSeries(const CSimMarket& market, const SimSymbol& symbol) {
  std::vector<SimFieldValues> out;
  if (!IsSimBrokerQuoteSymbol(symbol)) return out;
  const SimQuote quote = market.Quote(symbol);
  // Before the first trade there is no last price, so the previous close stands in for it.
  const std::int64_t reference = quote.last > 0 ? quote.last : quote.prevClose;
  const std::int64_t tick = CSimUniverse::TickSize(symbol.rule, reference);
  // A side without a best price starts one step from the reference: at 453000 with a step of 500,
  // the bid starts at 452500 and the ask at 453500.
  const std::int64_t bestBid = quote.best5.bid[0] > 0 ? quote.best5.bid[0] : reference - tick;
  const std::int64_t bestAsk = quote.best5.ask[0] > 0 ? quote.best5.ask[0] : reference + tick;
  // The quotes change with the minute of the stock's last trade.
  const std::uint64_t minute = static_cast<std::uint64_t>(quote.time / 100);
  // Dropping the last two digits of the time gives the seed, so 103015 and 103048 both use 1030
  // and draw the same brokers and volumes, while the prices still follow the quote.
  CSimRandom random(CSimRandom::Derive(market.Seed() ^ CSimRandom::TextNumber(symbol.id), minute));
  const std::vector<const BrokerRow*> brokers = QuotingBrokers();
  const bool odd = symbol.type == kSimTypeEmerging;
  // The rotation starts at a random broker and runs on from the bids into the asks. With seven
  // brokers and at most four quotes a side, none appears twice on one side; when both sides have
  // four, the eighth quote returns to the first broker.
  size_t next = static_cast<size_t>(random.Below(static_cast<std::int64_t>(brokers.size())));
  for (int side : {kSideBid, kSideAsk}) {
    const int quotes = kLeastQuotes + static_cast<int>(random.Below(kMoreQuotes + 1));
    for (int k = 0; k < quotes; ++k) {
      const BrokerRow& broker = *brokers[next++ % brokers.size()];
      // Bids are held at one step or more, so a very low price cannot reach zero: from 300 with a
      // step of 100 they run 300, 200, 100, 100.
      const std::int64_t price = side == kSideBid ? std::max(bestBid - k * tick, tick) : bestAsk + k * tick;
      // Braced entries are evaluated left to right, so the units are drawn before the odd shares;
      // reordering them would change the values a seed gives.
      out.push_back({{kFieldBroker, std::stoi(broker.code)},
                     {kFieldUnits, random.Range(1, kMostUnits)},
                     {kFieldOddShares, odd && k % 2 == 1 ? random.Range(1, symbol.lot - 1) : 0},
                     {kSimFieldLast, price},
                     {kSimTickFieldBookSide, side}});
    }
  }
  return out;
}

SimFieldValues SimBrokerQuoteFields(const CSimMarket& market, const SimSymbol& symbol) {
  if (!IsSimBrokerQuoteSymbol(symbol)) return {};
  SimFieldValues out{{kFieldUnitShares, symbol.lot}, {kFieldBidOdd, 0}, {kFieldAskOdd, 0}};
  // The best bid's and the best ask's odd shares are those of the first quote of each side.
  bool seen[2] = {false, false};
  for (const SimFieldValues& q : SimBrokerQuoteSeries(market, symbol)) {
    const int side = q.at(kSimTickFieldBookSide) == kSideBid ? 0 : 1;
    if (seen[side]) continue;
    seen[side] = true;
    out[side == 0 ? kFieldBidOdd : kFieldAskOdd] = q.at(kFieldOddShares);
  }
  return out;
}

std::vector<std::vector<std::string>> SimBrokerQuoteInfo(int kind) {
  std::vector<std::vector<std::string>> out;
  if (kind != kSimBrokerQuoteInfoEmerging && kind != kSimBrokerQuoteInfoBoard) return out;
  // All rows are listed here, including the broker whose code keeps it from quoting.
  for (const BrokerRow& row : kBrokers) {
    if (kind == kSimBrokerQuoteInfoEmerging)
      out.push_back({row.code, row.name, row.branch, row.phone});
    else
      out.push_back({row.code, row.name});
  }
  return out;
}
