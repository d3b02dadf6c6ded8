/*
 * Checks which symbol box is chosen for a frame, given the bars that exist, the monitor the frame
 * is on and the full-screen mode. Each row starts from one general bar on the first monitor, adds
 * at most a few special bars, and compares the chosen slot with the orders to hide or move the
 * floating bar. No windows are needed, as the choice works on plain rectangles.
 */
#include "frame/SymbolBoxPlacement.h"

#include <gtest/gtest.h>

namespace {
// Two monitors side by side, sharing the edge x = 1920.
const CRect kFirst(0, 0, 1920, 1080);
const CRect kSecond(1920, 0, 3840, 1080);

SymbolBoxSlot Bar(const CRect& box, bool visible = true) {
  SymbolBoxSlot s;
  s.exists = true;
  s.visible = visible;
  s.hasBox = true;
  s.boxRect = box;
  return s;
}
}  // namespace

TEST(SymbolBoxPlacementTest, TheBoxOnTheFramesMonitorIsChosen) {
  struct Row {
    const char* name;
    std::array<SymbolBoxSlot, kSymbolBoxSlotCount> slots;
    int fullScreen;
    CRect monitor;
    bool showFloating;
    int slot;
    bool hide;
    bool move;
  };
  std::array<SymbolBoxSlot, kSymbolBoxSlotCount> general{};
  general[1] = Bar({100, 40, 260, 60});
  std::array<SymbolBoxSlot, kSymbolBoxSlotCount> floatingOff = general;
  floatingOff[kSlotFloatingSymbolBar] = Bar({200, 10, 300, 30});
  std::array<SymbolBoxSlot, kSymbolBoxSlotCount> quick = general;
  // Lies at x 2000 to 2100, so only on the second monitor.
  quick[kSlotQuickBar] = Bar({2000, 40, 2100, 60});
  std::array<SymbolBoxSlot, kSymbolBoxSlotCount> report = quick;
  report[kSlotMatchReportBar] = Bar({100, 900, 1800, 930});
  std::array<SymbolBoxSlot, kSymbolBoxSlotCount> full = general;
  // At x = 5000 it is on neither monitor, so full-screen mode 1 must choose it without the monitor
  // test.
  full[kSlotFullScreenBar] = Bar({5000, 0, 5100, 20});
  std::array<SymbolBoxSlot, kSymbolBoxSlotCount> withFloating = general;
  // Exists but is hidden and has an empty box, so it is chosen only by being shown and moved.
  withFloating[kSlotFloatingSymbolBar] = Bar({0, 0, 0, 0}, false);
  const Row rows[] = {
      {"general bar on the monitor", general, 0, kFirst, false, 1, false, false},
      {"a bar on the first monitor is not used on the second", general, 0, kSecond, false, -1, false, false},
      {"floating bar off the monitor is hidden", floatingOff, 0, kSecond, false, -1, true, false},
      {"quick bar on the second monitor", quick, 0, kSecond, false, kSlotQuickBar, false, false},
      {"a visible fills bar off the monitor hides the quick bar", report, 0, kSecond, false, -1, false, false},
      {"full screen 1 takes only the full-screen bar", full, 1, kFirst, false, kSlotFullScreenBar, false, false},
      {"none: the floating bar is shown at the corner", withFloating, 0, kSecond, true, kSlotFloatingSymbolBar,
       false, true},
  };
  for (const Row& row : rows) {
    const SymbolBoxChoice c =
        ChooseSymbolBox(row.slots, row.fullScreen, row.monitor, row.showFloating, CRect(1920, 0, 3000, 800), 4, 4);
    EXPECT_EQ(c.slot, row.slot) << row.name;
    EXPECT_EQ(c.hideFloating, row.hide) << row.name;
    EXPECT_EQ(c.moveFloating, row.move) << row.name;
    if (c.moveFloating) {
      // The frame's right edge less the margin, 3000 - 4 = 2996; below, its top plus the margin, 0
      // + 4 = 4.
      EXPECT_EQ(c.floatingTopRight.x, 2996) << row.name;
      EXPECT_EQ(c.floatingTopRight.y, 4) << row.name;
    }
  }
}
