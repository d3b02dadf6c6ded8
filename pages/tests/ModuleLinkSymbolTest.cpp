// Where a step through a module page's symbol list goes: one entry on, round past either end when the page
// wraps, to the first entry for a symbol outside the list.
#include <gtest/gtest.h>

#include "pages/document/ModuleLinkSymbol.h"

namespace {

TEST(ModuleLinkSymbolTest, AStepGoesOneEntryOnAndRoundTheEndsOnlyWhenItWraps) {
  const struct {
    const char* what;
    int found, count;
    BOOL next, wrap;
    int index;
  } rows[] = {
      {"forward", 1, 6, TRUE, TRUE, 2},
      {"backward", 1, 6, FALSE, TRUE, 0},
      {"past the last to the first", 5, 6, TRUE, TRUE, 0},
      {"before the first to the last", 0, 6, FALSE, TRUE, 5},
      {"outside the list: the first, forward", -1, 6, TRUE, TRUE, 0},
      {"outside the list: the first, backward", -1, 6, FALSE, TRUE, 0},
      {"a list of one", 0, 1, TRUE, TRUE, 0},
      {"no wrap: nothing past the last", 5, 6, TRUE, FALSE, -1},
      {"no wrap: nothing before the first", 0, 6, FALSE, FALSE, -1},
      {"no wrap: outside the list, the first", -1, 6, FALSE, FALSE, 0},
      {"an empty list", -1, 0, TRUE, TRUE, -1},
  };
  for (const auto& r : rows) EXPECT_EQ(StepListIndex(r.found, r.count, r.next, r.wrap), r.index) << r.what;
}

}  // namespace
