#include "ext/marketdata/HQAlertRecords.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "ext/marketdata/AlertRecord.h"

namespace {

// Which layouts the service writes: stocks a full quote with the volume and a trade with its bid and ask, the
// indices their short quote, futures and options a quote with the best bid.
constexpr HQAlertPartTypes kStockTypes{3, 1};
constexpr HQAlertPartTypes kIndexTypes{9, 2};
constexpr HQAlertPartTypes kFuturesTypes{13, 10};
constexpr HQAlertPartTypes kOptionTypes{12, 7};

// The trade's side as the tick's character field tells it: '2' at the ask, '1' at the bid, '0' between.
constexpr char kSideAsk = '2';
constexpr char kSideBid = '1';
constexpr char kSideBetween = '0';
// The status byte of a symbol trading normally.
constexpr char kStatusNormal = '0';
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

// A simulated price (1/10000) in the symbol's integer price units (its decimals).
double InSymbolUnits(const SimSymbol& symbol, std::int64_t price) {
  std::int64_t unit = kSimPriceScale;
  for (int d = 0; d < symbol.decimals && unit > 1; ++d) unit /= 10;
  return static_cast<double>(price / unit);
}

int SecondsOfDay(int hhmmss) {
  return hhmmss / 10000 * kSecondsPerHour + hhmmss / 100 % 100 * kSecondsPerMinute + hhmmss % 100;
}

}  // namespace

HQAlertPartTypes HQAlertPartTypesOf(const SimSymbol& symbol) {
  switch (symbol.kind) {
    case SimKind::Stock:
    case SimKind::Warrant: return kStockTypes;
    case SimKind::Index: return kIndexTypes;
    case SimKind::Futures: return kFuturesTypes;
    case SimKind::Option: return kOptionTypes;
    case SimKind::QuotedRate:
    case SimKind::OptionProduct: break;
  }
  return {};
}

std::vector<BYTE> HQMakeTradeAlertRecord(const SimSymbol& symbol, const SimTick& tick, const SimQuote& quote,
                                         int sequence) {
  const HQAlertPartTypes types = HQAlertPartTypesOf(symbol);
  if (types.quote == 0) return {};
  const std::size_t point = symbol.id.rfind('.');
  const std::string suffix = point == std::string::npos ? std::string() : symbol.id.substr(point + 1);
  AlertRecordValues v;
  v.exchange = AlertExchangeCodeOf(suffix);
  v.code = symbol.code.c_str();
  v.sequence = sequence;
  v.time = tick.time;
  v.date = tick.date;
  v.quoteType = types.quote;
  v.tickType = types.tick;
  const double volume = static_cast<double>(quote.volume);
  v.quote = {{3, static_cast<double>(tick.timeMs / 1000)},
             {5, kStatusNormal},
             {6, InSymbolUnits(symbol, quote.prevClose)},
             {7, InSymbolUnits(symbol, quote.open)},
             {8, InSymbolUnits(symbol, quote.high)},
             {9, InSymbolUnits(symbol, quote.low)},
             {47, SecondsOfDay(tick.time)},
             {48, InSymbolUnits(symbol, tick.price)},
             {49, InSymbolUnits(symbol, tick.bid)},
             {52, volume},
             {96, quote.amount}};
  const char side = tick.ask > 0 && tick.price >= tick.ask   ? kSideAsk
                    : tick.bid > 0 && tick.price <= tick.bid ? kSideBid
                                                             : kSideBetween;
  v.tick = {{47, SecondsOfDay(tick.time)},
            {48, InSymbolUnits(symbol, tick.price)},
            {49, InSymbolUnits(symbol, tick.bid)},
            {50, InSymbolUnits(symbol, tick.ask)},
            {51, static_cast<double>(tick.volume)},
            {52, volume},
            {53, side}};
  return BuildAlertRecord(v);
}
