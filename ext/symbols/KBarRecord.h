#pragma once
// The fixed records the quote library hands out for history: the 48-byte K bar, the 32-byte history tick and
// the 32-byte minute record. Arrays of them are handed over owned (CLibArray): the caller frees them.

#include <cstdint>
#include <memory>

#pragma pack(push, 4)
// One K bar: prices in the symbol's integer units, volume in display units.
struct KBar {
  std::int32_t date = 0;         // YYYYMMDD; 0 in an empty slot
  std::int32_t tradingDate = 0;  // YYYYMMDD; below 1: the date stands for it
  std::int32_t time = 0;         // HHMMSS for ticks and minutes, 0 for days and longer
  std::int32_t reserved1 = 0;
  double volume = 0;
  std::int32_t sequence = 0;
  std::int32_t close = 0;
  std::int32_t open = 0;
  std::int32_t high = 0;
  std::int32_t low = 0;
  std::int32_t reserved2 = 0;
};
// One tick of the day as history.
struct KVHistTick {
  std::int32_t date = 0;
  std::int32_t tradingDate = 0;
  std::int32_t time = 0;  // HHMMSS
  std::int32_t reserved = 0;
  double volume = 0;
  std::int32_t sequence = 0;
  std::int32_t price = 0;
};
// One minute bar of today.
struct MinTickRecord {
  std::int32_t tradingDate = 0;
  std::int32_t seconds = 0;  // time of day in seconds
  std::int32_t open = 0;
  std::int32_t high = 0;
  std::int32_t low = 0;
  std::int32_t close = 0;
  std::int32_t volume = 0;
  std::int32_t sequence = 0;
};
// One analysis record of a server data type: the date in the first 32 bits, then up to four values (a record
// of k values is 8 + 8k bytes).
struct QuoteTARecord {
  std::int32_t date = 0;
  std::int32_t reserved = 0;
  double value[4] = {};
};
#pragma pack(pop)
static_assert(sizeof(KBar) == 48 && sizeof(KVHistTick) == 32 && sizeof(MinTickRecord) == 32);
static_assert(sizeof(QuoteTARecord) == 40);

// An array the library allocated and the caller owns.
template <class T>
using CLibArray = std::unique_ptr<T[]>;
