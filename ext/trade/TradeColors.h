#pragma once
// The trade library's colour table: the colours the trade views, panes and tiles paint with, by index.

#include "platform/core/WinTypes.h"

// The number of trade colours.
constexpr int kTradeColorCount = 67;
// The colours of a buy and of a sell (a report row's side word, a rise and a fall).
constexpr int kTradeColorBuy = 8;
constexpr int kTradeColorSell = 9;
// The text of the Hong Kong order grid's clock label.
constexpr int kTradeColorHKClock = 41;
// The quote header theme's: its gradient's top and bottom, the line along its bottom edge, its separators.
constexpr int kTradeColorHeaderTop = 21;
constexpr int kTradeColorHeaderBottom = 31;
constexpr int kTradeColorHeaderBottomLine = 34;
constexpr int kTradeColorHeaderSeparator = 35;

// The trade colour of an index (0x00BBGGRR); black for an index outside the table.
COLORREF GetColor(int index);
