#pragma once
// The benchmark symbols of an intraday chart: the tick settings' benchmark list turned into subscribed quote keys,
// whether their lines show, and the strip of the price panel that a new tick of one of them repaints.

#include <initializer_list>
#include <memory>
#include <string>

#include "platform/ui/Rect.h"
#include "tick/chartcalc/TickChartCalcRect.h"
#include "tick/chartcalc/TickChartDataBase.h"
#include "tick/chartcalc/TickChartMap.h"

class CStockkeyPoolMgr;
class CWnd;

class CTickChartBenchmark : public CTickChartDataBase {
 public:
  CTickChartBenchmark();
  ~CTickChartBenchmark();
  CTickChartBenchmark(const CTickChartBenchmark&) = delete;
  CTickChartBenchmark& operator=(const CTickChartBenchmark&) = delete;

  // Binds it and its layout.
  void SetData(CStockKey* key, CTickModeData* settings);
  // Replaces only the symbol (the benchmark key whose tick arrived).
  virtual void SetKey(CStockKey* key);
  void SetMap(const CTickChartMap& map) { m_map = map; }

  // Replaces the keys by the shown entries of the list in use (of list 0 its extra part too), subscribed.
  void LoadKeys(CBenchKeys& keys);
  // Drops the keys and ends their subscriptions.
  void ReleaseKeys(CBenchKeys& keys);
  // A key of the symbol from the stock manager with its tick series, subscribed; an unknown symbol adds nothing.
  bool AddKey(const std::string& symbol, CBenchKeys& keys);
  // Takes the keys as the benchmarks now shown: each symbol subscribed, and the subscriptions of symbols no longer
  // among them ended. The new subscriptions come first, so a symbol that stays keeps its data in the store.
  void SubscribeKeys(const CBenchKeys& keys);
  // A key of the symbol with the given series loaded, unsubscribed; null for an unknown symbol.
  static std::unique_ptr<CStockKey> MakeKey(const std::string& symbol, std::initializer_list<int> frequencies);

  bool IsShown() const;
  bool IsKeyTickUpdated() const;
  // The columns from the tick before the bound symbol's last one to that last tick, over the price panel.
  bool CalcDirtyRect(CDC* dc, const CRect& client, CRect& rect) const;
  bool CalcDirtyRect(const CWnd* owner, CRect& rect) const;

 private:
  CTickChartMap m_map;
  CTickChartCalcRect m_rect;
  // The feed tells of a symbol's trades only while it is subscribed: one subscription per benchmark symbol.
  std::unique_ptr<CStockkeyPoolMgr> m_subscriptions;
};
