#pragma once
// The fills colour scheme: the text colour of a fills column (1 time ... 8 quantity) for an order side (1 to 4,
// 0 for none) in a colour style (0 to 5), as the fills grid and the fills marquee draw their reports.

#include "platform/core/WinTypes.h"

COLORREF MatchReportSchemeColor(int style, int column, int sideCode);
