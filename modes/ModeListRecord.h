#pragma once
// What the mode pages' coloured lists read of an entry's record: the entry's kind as a mark. The page that fills
// a list owns its records (alert records and the like derive from this one); the lists never free them.

#include <cstdint>

#include "platform/core/WinTypes.h"

// The kinds whose text has a colour of its own; any other mark draws in the window-text colour.
constexpr std::int16_t kModeListMarkRed = 0;
constexpr std::int16_t kModeListMarkGreen = 1;
constexpr COLORREF kModeListRedText = RGB(255, 0, 0);
constexpr COLORREF kModeListGreenText = RGB(23, 123, 47);
// A disabled list's entries of other marks.
constexpr COLORREF kModeListDisabledText = RGB(128, 128, 128);

struct ModeListRecord {
  std::int16_t mark = 2;
};

// The text colour of an entry whose record has the mark, in an enabled or a disabled list.
COLORREF ModeListTextColor(std::int16_t mark, bool enabled);
// The record an entry's item data points at; null for an entry without one.
const ModeListRecord* ModeListRecordOf(UINT_PTR itemData);
