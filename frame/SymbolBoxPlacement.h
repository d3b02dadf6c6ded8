#pragma once
// Which of a main frame's symbol boxes takes typed text on the frame's monitor: the floating symbol bar, the
// fills-report bar, the quick bar, the full-screen bar or the general tool bars, and where the floating bar
// goes when none of them lies on that monitor.

#include <array>

#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"

// Tool-bar slots of a main frame.
constexpr int kSlotFloatingSymbolBar = 5;
constexpr int kSlotFullScreenBar = 7;
constexpr int kSlotQuickBar = 8;
constexpr int kSlotMatchReportBar = 9;
constexpr int kSymbolBoxSlotCount = 10;

struct SymbolBoxSlot {
  bool exists = false;
  bool visible = false;
  bool hasBox = false;
  // The box's edit on the screen (for the fills-report bar, the bar itself).
  CRect boxRect;
};

struct SymbolBoxChoice {
  int slot = -1;
  // The floating bar lay off the monitor and is to be hidden.
  bool hideFloating = false;
  // The floating bar is to be shown with its top-right corner here.
  bool moveFloating = false;
  CPoint floatingTopRight;
};

SymbolBoxChoice ChooseSymbolBox(const std::array<SymbolBoxSlot, kSymbolBoxSlotCount>& slots, int fullScreenState,
                                const CRect& monitorRect, bool showFloating, const CRect& frameRect,
                                int frameBorderX, int frameBorderY);
