/*
 * Passes each market trade to the broker twice, first as a trade and then as the quote that
 * follows it.
 */
#include "ext/trade/DemoMarketFeed.h"

#include <limits>

#include "sim/broker/SimBroker.h"

// The broker pointer is set before the listener is registered, so a trade arriving at once finds
// it ready.
CDemoMarketFeed::CDemoMarketFeed(CSimBroker* broker) : broker_(broker) { HQAddTradeListener(this); }

CDemoMarketFeed::~CDemoMarketFeed() { HQRemoveTradeListener(this); }

void CDemoMarketFeed::OnMarketTrade(const HQMarketTrade& trade) {
  if (trade.tradeId.empty() || trade.quantity <= 0) return;
  // The market's quantity can exceed an int, so it is capped at the largest int; a plain cast
  // could turn it negative.
  const int quantity = trade.quantity > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                                       : static_cast<int>(trade.quantity);
  if (trade.derivative) {
    broker_->FutureTrade(trade.tradeId, trade.price, quantity, trade.time);
  } else {
    broker_->MarketTrade(trade.tradeId, trade.price, quantity, trade.time);
  }
  // The quote after the trade: the broker names the symbol, values holdings and fills orders that reach it.
  SimBrokerQuote quote;
  quote.name = trade.name;
  quote.reference = trade.reference;
  quote.last = trade.price;
  quote.bid = trade.bid;
  quote.ask = trade.ask;
  quote.bidVolume = trade.bidVolume;
  quote.askVolume = trade.askVolume;
  broker_->MarketQuote(trade.tradeId, quote, trade.time);
}
