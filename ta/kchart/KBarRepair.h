#pragma once
// Bars as the chart draws them: the repair of a window's bars before drawing (missing prices filled from the
// bars around them, high and low made to hold the open and close) and the day's ticks turned into one-price bars.

#include "ext/symbols/KBarRecord.h"

// Repairs count bars in place; a bar without a valid date is left as it is. Prices are tested as the symbol's
// type and sub type want. Returns 0 when every bar has a valid date and a zero volume (the symbol trades no
// volume), else 1.
int RepairDisplayBars(KBar* bars, int count, int symbolType, int subType);

// Writes count bars for count ticks: dates, time and sequence copied, the price as open, high, low and close, a
// missing volume as 0. Returns the bars written (0 for count below 1).
int TicksToBarRecords(const KVHistTick* ticks, int count, KBar* out);
