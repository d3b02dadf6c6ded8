#pragma once
// The colour rules of the tick pane title's quote values that depend on more than the value itself.

class CStockKey;

// The direction of the last tick's price against the tick before it (1 up, -1 down, 0 equal or too few ticks).
int LastTickDirection(const CStockKey& key);
// The colour index of the title's time field: for symbol types 2 to 4 and 11 by the last tick's direction, for
// the others by the tick-direction field (49 down, 50 up); 27 otherwise.
int TickTimeFieldColor(int symbolType, int lastTickDirection, int directionField);
