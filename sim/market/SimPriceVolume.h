#pragma once
// The day's volume at each price as the data service keeps it for a symbol, for the tick pane's price-volume
// windows: database items of two kinds, rows of a price and a volume (texts; the price with the symbol's
// decimals, the volume in shares: the market's lots times the lot), some rows with the low and the high of a range as
// third and fourth texts.
//
// | kind | rows                                                                  | date of every row        |
// |------|-----------------------------------------------------------------------|--------------------------|
// | 1    | the kSimPriceVolumeDays trading days before today                     | none (undated)           |
// | 9    | the same days, and once the symbol's last session of today has ended  | the last day the rows    |
// |      | today's trades too                                                    | cover                    |
//
// A past day's rows come from its day bar alone: four fifths of its volume over the price steps from its low to
// its high (the more the nearer its close), the last fifth as one row at the close over the day's range. The
// same seed gives the same rows; a reader adds rows of one price together.

#include <string>
#include <vector>

#include "sim/market/SimTypes.h"

class CSimMarket;

constexpr int kSimPriceVolumeDays = 5;
// A day spreads over at most this many price rows (a coarser step than the tick where the range is wider).
constexpr int kSimPriceVolumeRowsPerDay = 60;

struct SimPriceVolumeRow {
  int date = 0;  // YYYYMMDD; 0 for kind 1
  std::vector<std::string> texts;
  bool operator==(const SimPriceVolumeRow&) const = default;
};

// The rows of kind 1 (dated false) or 9 (dated true); none for a symbol without a past day.
std::vector<SimPriceVolumeRow> SimPriceVolumeRows(CSimMarket& market, const SimSymbol& symbol, bool dated);
