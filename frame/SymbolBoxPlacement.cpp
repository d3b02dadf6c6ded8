#include "frame/SymbolBoxPlacement.h"

namespace {
bool OnMonitor(const SymbolBoxSlot& slot, const CRect& monitor) {
  CRect r;
  return slot.exists && slot.visible && slot.hasBox && r.IntersectRect(slot.boxRect, monitor);
}
}  // namespace

SymbolBoxChoice ChooseSymbolBox(const std::array<SymbolBoxSlot, kSymbolBoxSlotCount>& slots, int fullScreenState,
                                const CRect& monitorRect, bool showFloating, const CRect& frameRect,
                                int frameBorderX, int frameBorderY) {
  SymbolBoxChoice choice;
  const SymbolBoxSlot& floating = slots[kSlotFloatingSymbolBar];
  if (floating.exists && floating.visible) {
    if (OnMonitor(floating, monitorRect)) {
      choice.slot = kSlotFloatingSymbolBar;
      return choice;
    }
    choice.hideFloating = true;
  }
  const SymbolBoxSlot& report = slots[kSlotMatchReportBar];
  if (report.exists && report.visible) {
    if (OnMonitor(report, monitorRect)) {
      choice.slot = kSlotMatchReportBar;
      return choice;
    }
  } else if (OnMonitor(slots[kSlotQuickBar], monitorRect)) {
    choice.slot = kSlotQuickBar;
    return choice;
  }
  if (fullScreenState == 1) {
    const SymbolBoxSlot& full = slots[kSlotFullScreenBar];
    if (full.exists && full.visible && full.hasBox) {
      choice.slot = kSlotFullScreenBar;
      return choice;
    }
  } else {
    for (int i = 0; i <= 6; ++i) {
      if (i == kSlotFloatingSymbolBar && choice.hideFloating) continue;
      if (OnMonitor(slots[static_cast<size_t>(i)], monitorRect)) {
        choice.slot = i;
        return choice;
      }
    }
  }
  if (showFloating && floating.exists) {
    choice.slot = kSlotFloatingSymbolBar;
    choice.hideFloating = false;
    choice.moveFloating = true;
    choice.floatingTopRight = CPoint(frameRect.right - frameBorderX, frameRect.top + frameBorderY);
  }
  return choice;
}
