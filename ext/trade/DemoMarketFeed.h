#pragma once
// The demo broker's books trade against the program's one simulated market: each trade the market makes is
// handed to the broker, so resting orders fill at the prices the screens show. Registered while it lives.

#include "ext/marketdata/HQTradeFeed.h"

class CSimBroker;

class CDemoMarketFeed final : public IHQTradeListener {
 public:
  // Starts listening to the market for broker (which must outlive the feed).
  explicit CDemoMarketFeed(CSimBroker* broker);
  ~CDemoMarketFeed();
  CDemoMarketFeed(const CDemoMarketFeed&) = delete;
  CDemoMarketFeed& operator=(const CDemoMarketFeed&) = delete;

  void OnMarketTrade(const HQMarketTrade& trade) override;

 private:
  CSimBroker* broker_;
};
