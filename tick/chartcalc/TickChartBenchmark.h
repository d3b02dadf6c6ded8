#pragma once
// The benchmark symbols of an intraday chart: the tick settings' benchmark list turned into subscribed quote keys,
// whether their lines show, and the strip of the price panel that a new tick of one of them repaints.

#include <string>

#include "platform/ui/Rect.h"
#include "tick/chartcalc/TickChartCalcRect.h"
#include "tick/chartcalc/TickChartDataBase.h"
#include "tick/chartcalc/TickChartMap.h"

class CWnd;

class CTickChartBenchmark : public CTickChartDataBase {
 public:
  // Binds it and its layout.
  void SetData(CStockKey* key, CTickModeData* settings);
  // Replaces only the symbol (the benchmark key whose tick arrived).
  virtual void SetKey(CStockKey* key);
  void SetMap(const CTickChartMap& map) { m_map = map; }

  // Releases the keys, then adds the shown entries of the list in use (of list 0 its extra part too).
  void LoadKeys(CBenchKeys& keys) const;
  static void ReleaseKeys(CBenchKeys& keys) { keys.clear(); }
  // A key of the symbol from the stock manager with its tick series subscribed; an unknown symbol adds nothing.
  static bool AddKey(const std::string& symbol, CBenchKeys& keys);

  bool IsShown() const;
  bool IsKeyTickUpdated() const;
  // The columns from the tick before the bound symbol's last one to that last tick, over the price panel.
  bool CalcDirtyRect(CDC* dc, const CRect& client, CRect& rect) const;
  bool CalcDirtyRect(const CWnd* owner, CRect& rect) const;

 private:
  CTickChartMap m_map;
  CTickChartCalcRect m_rect;
};
