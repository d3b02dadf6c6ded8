#pragma once
// The system colours of Windows by their indexes (GetSysColor), taken from the desktop's colour scheme, so
// drawing that asks for the button face, the etched shadow or the highlight matches the controls around it.

#include "platform/core/WinTypes.h"

constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWFRAME = 6;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_BTNHIGHLIGHT = 20;
constexpr int COLOR_3DDKSHADOW = 21;
constexpr int COLOR_3DLIGHT = 22;
constexpr int COLOR_INFOTEXT = 23;  // tool tips and balloons
constexpr int COLOR_INFOBK = 24;
constexpr int COLOR_HOTLIGHT = 26;

// The colour (0x00BBGGRR) of the index; Windows' classic colour when no desktop scheme is loaded, black for an
// index not listed above.
COLORREF GetSysColor(int index);
