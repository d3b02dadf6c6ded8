#include "tick/TickNoteRows.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// A note stands before the tick at its position in the main list, counted before any other note went in; notes at
// one position keep their order; a position outside the list puts the note at the end.
TEST(TickNoteRowsTest, NotesStandBeforeTheirTicksCountedInTheMainList) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> insertions;
    std::vector<int> merged;
  };
  const std::vector<int> main = {0, 1, 2, 3};
  const Case cases[] = {
      {"no notes", {}, {0, 1, 2, 3}},
      {"one in the middle", {{2, 0}}, {0, 1, -1, 2, 3}},
      {"two positions, each in the main list", {{1, 0}, {3, 1}}, {0, -1, 1, 2, -2, 3}},
      {"two at one position keep their order", {{2, 0}, {2, 1}}, {0, 1, -1, -2, 2, 3}},
      {"at the end and past it", {{4, 0}, {9, 1}}, {0, 1, 2, 3, -1, -2}},
      {"before the first", {{0, 2}}, {-3, 0, 1, 2, 3}},
      {"a negative position goes to the end", {{-1, 0}}, {0, 1, 2, 3, -1}},
  };
  for (const Case& c : cases) EXPECT_EQ(MergeTickNotes(main, c.insertions), c.merged) << c.what;
}
