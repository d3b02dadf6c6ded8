/*
 * Chooses the colour index of the title's time value: LastTickDirection reduces the two newest
 * prices to a sign, and TickTimeFieldColor turns that sign or the direction field, depending on
 * the symbol type, into the up, down or even colour.
 */
#include "tick/TickTitleColors.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "tick/TickConstants.h"

int LastTickDirection(const CStockKey& key) {
  const int count = key.GetTickCurrentIndex(kTickSeriesTicks);
  if (count < 2) return 0;
  std::string text;
  const int last = key.GetTickFieldString(kTickSeriesTicks, count - 1, kFieldLast, text);
  const int before = key.GetTickFieldString(kTickSeriesTicks, count - 2, kFieldLast, text);
  // A missing price gives no direction, so kMissingInt is not compared as if it were a price.
  if (last == kMissingInt || before == kMissingInt) return 0;
  return last > before ? 1 : last < before ? -1 : 0;
}

int TickTimeFieldColor(int symbolType, int lastTickDirection, int directionField) {
  const bool byTick = std::find(std::begin(kTickTimeByTickTypes), std::end(kTickTimeByTickTypes), symbolType) !=
                      std::end(kTickTimeByTickTypes);
  int direction = lastTickDirection;
  if (!byTick)
    direction = directionField == kTickTickDirectionUp ? 1 : directionField == kTickTickDirectionDown ? -1 : 0;
  return direction > 0 ? kTickValueUpColor : direction < 0 ? kTickValueDownColor : kTickValueEvenColor;
}
