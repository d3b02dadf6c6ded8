#pragma once
// What the chart news strip needs of the chart window that hosts it: the chart's text font and its symbol's
// pooled key. The chart implements it, so the strip reaches the K-chart settings without news/ linking ta/.

#include "config/FontRef.h"

class CStockKey;

class ITANewsHost {
 public:
  // The chart's text font (its settings' font kind 0); empty without settings.
  virtual CFontRef GetNewsTextFont() = 0;
  // The key of the chart's symbol; null without one.
  virtual CStockKey* GetChartStockKey() = 0;

 protected:
  virtual ~ITANewsHost() = default;
};
