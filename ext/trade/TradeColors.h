#pragma once
// The trade library's colour table: the colours the trade views, panes and tiles paint with, by index.

#include "platform/core/WinTypes.h"

// The number of trade colours.
constexpr int kTradeColorCount = 67;

// The trade colour of an index (0x00BBGGRR); black for an index outside the table.
COLORREF GetColor(int index);
