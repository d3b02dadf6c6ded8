/*
 * Pins down which server data type and record kind each indicator id asks for, and which ids have
 * no calculator. The expected table is turned into a map, and a loop over a wide id range compares
 * both lookup functions with it. Ids absent from the map must give 0 for both, so a new id that
 * needs server data fails until it gets a row here.
 */
#include <map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ta/TAFactory.h"

namespace {

// The server data type and record kind of every id that needs server data; every other id needs the bars only.
TEST(DataTypeTest, EveryIdsDataTypeAndKind) {
  struct Row {
    int id;
    int type;
    int kind;
  };
  // Several ids may share one data type, as 22 to 25 share 17. Id 237 has type 22 but kind 0.
  const Row kServerData[] = {{1, 1, 5}, {2, 1, 5}, {3, 1, 5}, {4, 1, 5}, {5, 2, 4}, {6, 3, 4}, {7, 4, 4}, {8, 5, 4}, {9, 6, 4}, {10, 7, 4}, {11, 8, 3}, {12, 9, 5}, {13, 10, 2}, {14, 11, 3}, {15, 11, 3}, {16, 12, 3}, {17, 13, 3}, {18, 13, 3}, {19, 14, 4}, {20, 15, 3}, {21, 16, 2}, {22, 17, 3}, {23, 17, 3}, {24, 17, 3}, {25, 17, 3}, {26, 18, 3}, {27, 19, 3}, {28, 20, 2}, {29, 21, 3}, {30, 21, 3}, {31, 22, 2}, {32, 23, 2}, {33, 24, 2}, {34, 25, 3}, {35, 25, 3}, {36, 26, 3}, {37, 27, 5}, {38, 41, 2}, {39, 57, 2}, {40, 58, 2}, {41, 2, 4}, {42, 3, 4}, {43, 4, 4}, {44, 61, 2}, {45, 62, 3}, {46, 63, 2}, {47, 67, 4}, {48, 68, 3}, {49, 69, 3}, {50, 70, 3}, {51, 71, 3}, {52, 72, 4}, {53, 73, 4}, {54, 14, 4}, {101, 17, 3}, {102, 17, 3}, {103, 60, 5}, {105, 17, 3}, {106, 60, 5}, {107, 17, 3}, {201, 28, 2}, {202, 29, 2}, {203, 30, 2}, {204, 31, 2}, {205, 32, 2}, {206, 33, 2}, {207, 34, 2}, {208, 35, 2}, {209, 36, 2}, {210, 37, 2}, {211, 38, 2}, {212, 39, 2}, {213, 40, 2}, {214, 23, 2}, {215, 64, 5}, {216, 65, 3}, {217, 66, 3}, {218, 75, 2}, {219, 76, 3}, {220, 79, 3}, {221, 81, 3}, {222, 77, 3}, {223, 80, 3}, {224, 82, 3}, {225, 64, 5}, {226, 64, 5}, {229, 64, 5}, {230, 64, 5}, {227, 78, 5}, {228, 78, 5}, {231, 78, 5}, {232, 78, 5}, {233, 64, 5}, {235, 64, 5}, {234, 78, 5}, {236, 78, 5}, {1001, 0, 0}, {1002, 0, 0}, {1003, 0, 0}, {1004, 0, 0}, {1005, 0, 0}, {1006, 0, 0}, {1007, 0, 0}, {1008, 0, 0}, {2007, 59, 2}, {2008, 19, 3}, {3001, 0, 0}, {3002, 0, 0}, {3003, 0, 0}, {3004, 0, 0}, {3005, 0, 0}, {3006, 0, 0}, {3007, 0, 0}, {3008, 0, 0}, {3017, 74, 2}, {237, 22, 0}};
  std::map<int, std::pair<int, int>> expected;
  for (const Row& row : kServerData) expected[row.id] = {row.type, row.kind};
  int aboveThousand = 0;
  // The range starts below the first id and runs past the last one, so gaps such as 104 and
  // out-of-range ids are checked too.
  for (int id = -1; id <= 3100; ++id) {
    const auto it = expected.find(id);
    const std::pair<int, int> want = it != expected.end() ? it->second : std::pair<int, int>{0, 0};
    EXPECT_EQ(GetTADataType(id), want.first) << id;
    EXPECT_EQ(GetTADataKind(id), want.second) << id;
    // Above 1000 nearly everything is computed from the bars alone, so a count catches an
    // unexpected type there.
    if (id > 1000 && GetTADataType(id) != 0) ++aboveThousand;
  }
  EXPECT_EQ(aboveThousand, 3) << "2007, 2008 and 3017";
}

TEST(DataTypeTest, IdsWithoutCalculatorCreateNothing) {
  // These are gaps in the numbering, the ids just past the ends of the 1000, 2000 and 3000 ranges,
  // and a negative one.
  for (int id : {0, 104, 237, 1034, 2018, 3018, -1})
    EXPECT_EQ(CreateIndicator(id, 0, 1, 2, 3, 4, "", {}, nullptr), nullptr) << id;
}

}  // namespace
