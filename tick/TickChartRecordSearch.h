#pragma once
// The searches of the intraday chart for the record under an x: narrowing a day's tens of thousands of ticks by
// samples of their times, and the nearest record by x, free of the window. Records are reached through callbacks
// so every series (ticks, minutes, indicator records, price differences) uses the same rules.

#include <functional>

#include "platform/core/WinTypes.h"

namespace TickChartRecordSearch {

// The record under an x among first .. last: the last record whose x is left of the target and the first at or
// right of it; a record exactly at x wins, otherwise the nearer one (the later one on a tie). FALSE right of the
// last record or left of the first. Records without a valid position (xOf answers kChartMissing) are skipped.
BOOL NearestByX(int first, int last, int target, const std::function<int(int)>& xOf, int& index);

// Narrows [first, last] around a target time by sampling the records' times (wide ranges take ten samples,
// narrow ones every fifth record); records without a time are passed over. TRUE when the range shrank.
BOOL NarrowBySamples(const std::function<int(int)>& timeOf, int target, int& first, int& last);

}  // namespace TickChartRecordSearch
