#pragma once
// Lines up a server data series with a chart's bar window: one record per bar, the entry of the bar's period
// where the series has one, a zeroed record where it has none (a day the server skipped).

#include <cstdint>
#include <functional>
#include <vector>

#include "ext/symbols/KBarRecord.h"

// Whether a server entry's date falls into the bar of a bar date.
using SameBarTest = std::function<bool(int entryDate, int barDate)>;

// The aligned records: barCount records of recordSize bytes, record i the entry of bar i or zeros. Entries are
// dated by their first 32-bit field, oldest first; freq is the chart's frequency (it decides whether an entry
// may still lie in a bar, see IsEntryNotAfterBar). Empty when the sizes make no records.
std::vector<std::uint8_t> AlignServerRecords(const std::uint8_t* entries, int entryCount, int recordSize,
                                             const KBar* bars, int barCount, int freq, const SameBarTest& sameBar);
