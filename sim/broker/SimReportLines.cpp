#include "sim/broker/SimReportLines.h"

#include <cmath>
#include <cstdlib>

#include "platform/core/StrFormat.h"

namespace {

constexpr std::size_t kAccountChars = 7;

// A text cut or padded with blanks to its field.
std::string Fixed(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// The trade code of a symbol id ("2330.TW" is "2330").
std::string TradeCode(const std::string& symbol) { return symbol.substr(0, symbol.find('.')); }

// The time of the book's change ("yyyymmdd hhmmssmmm") as HHMMSS.
int TimeOf(const std::string& stamp) { return stamp.size() >= 15 ? std::atoi(stamp.substr(9, 6).c_str()) : 0; }

// The kind character: an order report or a fill report.
char KindOf(const CSimOrderDesk::Event& e) { return e.kind == 'M' ? '0' : '2'; }

// A securities order's trade kind: cash, margin purchase, short sale.
char TradeKindOf(int tradeType) { return tradeType == 3 ? '3' : tradeType == 4 ? '4' : '0'; }

std::string Number(double value, int decimals, int width) {
  const double scaled = std::round(value * std::pow(10.0, decimals));
  return StrFormat("%0*lld", width, static_cast<long long>(scaled));
}

}  // namespace

const char* CSimReportLines::ChannelOf(const CSimOrderDesk::Event& event) {
  return event.kind == 'M' ? kFillChannel : kOrderChannel;
}

std::string CSimReportLines::Line(const CSimOrderDesk::Event& e, int serial) {
  if (e.account.size() != kAccountChars) return std::string();
  const int date = e.tdate;
  const int time = TimeOf(e.time);
  const char side = e.side.empty() ? ' ' : e.side[0];
  const std::string orderNo = e.orderNo.size() > 5 ? e.orderNo.substr(e.orderNo.size() - 5) : Fixed(e.orderNo, 5);
  if (e.market == CSimOrderDesk::kMarketStock) {
    return StrFormat("1001%s%s%c%c%c", e.account.c_str(), orderNo.c_str(), KindOf(e), TradeKindOf(e.tradeType), side) +
           Fixed(TradeCode(e.symbol), 6) + Number(e.price, 2, 8) + StrFormat("%08d", e.quantity) +
           std::string(14, ' ') + StrFormat("%08d%06d%08d", date, time, serial);
  }
  // Futures are market 3, options 6 (a symbol of more than five characters names a strike).
  const int market = TradeCode(e.symbol).size() > 5 ? 6 : 3;
  const char condition = e.condition.empty() ? 'R' : e.condition[0];
  const char effect = e.offset.empty() ? '0' : e.offset[0];
  return StrFormat("11%c%02d%s%s%c %c%c", KindOf(e), market, e.account.c_str(), orderNo.c_str(), side, condition,
                   effect) +
         Fixed(TradeCode(e.symbol), 10) + side + Number(e.price, 3, 10) + std::string(10, ' ') + ' ' +
         std::string(10, ' ') + StrFormat("%04d", e.quantity % 10000) + std::string(5, ' ') +
         StrFormat("%08d%06d%08d", date, time, serial);
}
