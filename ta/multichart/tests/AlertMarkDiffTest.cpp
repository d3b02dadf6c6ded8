// What the grid tells the alert library after a caption pass, against what it registered before: new symbols,
// moved squares, and the symbols that left the page dropped only when new ones came.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ta/multichart/AlertMarkDiff.h"

namespace {

// The icon is a 15 by 15 square with its top at 2, so two marks differ only in symbol and left
// edge: a left of 80 covers x 80 to 95.
SymbolAlertMark Mark(const char* symbol, int left) {
  SymbolAlertMark mark;
  mark.symbol = symbol;
  mark.icon = CRect(left, 2, left + 15, 17);
  return mark;
}

// Keeps the order of the marks, so the comparisons below check the order of the result as well as
// its symbols.
std::vector<std::string> Symbols(const std::vector<SymbolAlertMark>& marks) {
  std::vector<std::string> out;
  for (const SymbolAlertMark& mark : marks) out.push_back(mark.symbol);
  return out;
}

TEST(AlertMarkDiffTest, NewMovedAndDroppedSymbolsOfACaptionPass) {
  struct Row {
    const char* name;
    std::vector<SymbolAlertMark> registered;
    std::vector<SymbolAlertMark> shown;
    std::vector<std::string> added;
    std::vector<std::string> moved;
    std::vector<std::string> dropped;
  };
  const Row rows[] = {
      {"nothing registered yet: every icon is new", {}, {Mark("2330.TW", 80), Mark("2317.TW", 300)},
       {"2330.TW", "2317.TW"}, {}, {}},
      {"the same icons in the same places: nothing to tell", {Mark("2330.TW", 80)}, {Mark("2330.TW", 80)}, {}, {},
       {}},
      {"a longer price moved one icon", {Mark("2330.TW", 80), Mark("2317.TW", 300)},
       {Mark("2330.TW", 80), Mark("2317.TW", 310)}, {}, {"2317.TW"}, {}},
      {"the next page: the new symbols come, the old ones go",
       {Mark("2330.TW", 80), Mark("2317.TW", 300)}, {Mark("2882.TW", 80), Mark("2317.TW", 300)}, {"2882.TW"}, {},
       {"2330.TW"}},
      {"a symbol gone with none new keeps its registration", {Mark("2330.TW", 80), Mark("2317.TW", 300)},
       {Mark("2317.TW", 300)}, {}, {}, {}},
      {"new, moved and dropped in one pass", {Mark("2330.TW", 80), Mark("2317.TW", 300), Mark("2454.TW", 520)},
       {Mark("2317.TW", 305), Mark("1301.TW", 520)}, {"1301.TW"}, {"2317.TW"}, {"2330.TW", "2454.TW"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The registered marks go first, the shown ones second. In the last row 1301.TW is in the
    // shown list alone and so added, 2317.TW is in both at 300 and 305 and so moved, and the other
    // two are dropped because something was added.
    const AlertMarkChanges changes = DiffAlertMarks(row.registered, row.shown);
    EXPECT_EQ(Symbols(changes.added), row.added);
    EXPECT_EQ(Symbols(changes.moved), row.moved);
    // Added and moved hold whole marks; dropped already holds bare symbols and needs no
    // conversion.
    EXPECT_EQ(changes.dropped, row.dropped);
  }
  // A moved icon carries its new square.
  const AlertMarkChanges moved = DiffAlertMarks({Mark("2317.TW", 300)}, {Mark("2317.TW", 310)});
  // Stops the test if the list is empty, since the next line reads its first element.
  ASSERT_EQ(moved.moved.size(), 1u);
  EXPECT_EQ(moved.moved[0].icon, CRect(310, 2, 325, 17));
}

}  // namespace
