#pragma once
// The key a chart window's chart object reads history and analysis data through: the pane's key itself when it
// is an analysis key, else one the window keeps of its own on the same symbol.

#include <memory>

class CStockKey;
class CTAStockKey;

// The analysis key for key: key itself when it is one; otherwise own, set up anew when it is of another symbol
// (null when that fails) and brought up to the feed's quote and trades. Null without a key.
CTAStockKey* ChartTAKeyOf(CStockKey* key, std::unique_ptr<CTAStockKey>& own);
// Brings a key the chart keeps of its own up to the feed: its quote and today's trades, which today's bars are
// made of.
void UpdateOwnChartKey(CStockKey& key);
