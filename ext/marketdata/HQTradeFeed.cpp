#include "ext/marketdata/HQTradeFeed.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "ext/marketdata/HQLibrary.h"

namespace {

struct TradeListeners {
  // Held while listeners are told, so that a removed listener is told nothing after its removal returns.
  std::mutex mutex;
  std::vector<IHQTradeListener*> list;
};

TradeListeners& Listeners() {
  static TradeListeners listeners;
  return listeners;
}

}  // namespace

void HQAddTradeListener(IHQTradeListener* listener) {
  if (listener == nullptr) return;
  TradeListeners& l = Listeners();
  std::lock_guard<std::mutex> lock(l.mutex);
  if (std::find(l.list.begin(), l.list.end(), listener) == l.list.end()) l.list.push_back(listener);
}

void HQRemoveTradeListener(IHQTradeListener* listener) {
  TradeListeners& l = Listeners();
  std::lock_guard<std::mutex> lock(l.mutex);
  l.list.erase(std::remove(l.list.begin(), l.list.end(), listener), l.list.end());
}

void HQTellTradeListeners(const SimSymbol& symbol, const SimTick& tick, const CSimMarket& market) {
  // Indices are not traded at a broker, nor are the quoted rates, whose trades are their dealers' quotes.
  if (symbol.kind == SimKind::Index || symbol.kind == SimKind::QuotedRate) return;
  TradeListeners& l = Listeners();
  std::lock_guard<std::mutex> lock(l.mutex);
  if (l.list.empty()) return;
  HQMarketTrade trade;
  trade.symbolId = symbol.id;
  trade.tradeId = symbol.tradeId;
  trade.derivative = symbol.kind == SimKind::Futures || symbol.kind == SimKind::Option;
  trade.price = SimPriceToDouble(tick.price);
  // The market counts stocks and warrants in lots; a broker's book fills shares.
  trade.quantity = trade.derivative ? tick.volume : tick.volume * symbol.lot;
  trade.date = tick.date;
  trade.time = tick.time;
  const SimQuote quote = market.Quote(symbol);
  const std::int64_t unit = trade.derivative ? 1 : symbol.lot;
  trade.name = symbol.name;
  trade.reference = SimPriceToDouble(quote.prevClose);
  trade.bid = SimPriceToDouble(quote.best5.bid[0]);
  trade.ask = SimPriceToDouble(quote.best5.ask[0]);
  trade.bidVolume = quote.best5.bidVolume[0] * unit;
  trade.askVolume = quote.best5.askVolume[0] * unit;
  for (IHQTradeListener* listener : l.list) listener->OnMarketTrade(trade);
}
