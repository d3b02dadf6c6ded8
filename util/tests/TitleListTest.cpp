/*
 * Loads small title lists from XML text into a CKVTitleMgr and reads them back through a
 * CTitleList. A list first selects a title, by ID or by index; its field, row and cycle queries
 * then answer for that title. The fixture's tests share one XML text, while the last test reloads
 * the manager under a selected list to see which changes are reported.
 */
#include <gtest/gtest.h>

#include "ext/symbols/KVTitleMgr.h"
#include "util/TitleList.h"

namespace {

class TitleListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each Col is a column, and F1 to F3 are its rows from the top, so ROWS has columns of one,
    // three and two rows. A failed load here keeps the test body from running.
    ASSERT_TRUE(mgr_.LoadText(R"(<TitleLists Default="D">
      <Title ID="D" Cycle="3"><Col F1="1"/></Title>
      <Title ID="ROWS" Cycle="5"><Col F1="6"/><Col F1="7" F2="8" F3="9"/><Col F1="10" F2="11"/></Title>
      <Title ID="WIDE" Cycle="5"><Col F1="112"/><Col F1="0" F2="20"/></Title>
      <Field ID="6" Text="Bid"/>
    </TitleLists>)"));
  }
  CKVTitleMgr mgr_;
};

// A row that a column lacks takes the nearest field above it: row 2 of column 2 has no F3 and
// gives 11 from F2. A negative row or a column past the last gives 0.
TEST_F(TitleListTest, FieldIdsFallBackToUpperRows) {
  CTitleList list(this, &mgr_);
  ASSERT_TRUE(list.SelectByID("ROWS", 0));
  struct Case {
    int row, column, field;
  };
  for (const Case& c : {Case{0, 0, 6}, Case{1, 0, 6}, Case{2, 0, 6}, Case{-1, 0, 0}, Case{2, 1, 9}, Case{2, 2, 11},
                        Case{0, 3, 0}}) {
    EXPECT_EQ(list.GetFieldID(c.row, c.column), c.field) << c.row << "," << c.column;
  }
  std::string text;
  // Row 2 falls back to field 6, whose text "Bid" has length 3. Field 7 has no Field entry, so its
  // text length is 0.
  EXPECT_EQ(list.GetFieldText(2, 0, text), 3);
  EXPECT_EQ(text, "Bid");
  EXPECT_EQ(list.GetFieldText(0, 1, text), 0);
  // Row 0 of column 1 of WIDE is empty: nothing above it either.
  ASSERT_TRUE(list.SelectByID("WIDE", 0));
  EXPECT_EQ(list.GetFieldID(0, 1), 0);
  EXPECT_EQ(list.GetFieldID(1, 1), 20);
}

// The count is that of the deepest column: ROWS gives 3 because of its middle column, although the
// others are shorter.
TEST_F(TitleListTest, RowCountStopsAtThree) {
  CTitleList list(this, &mgr_);
  ASSERT_TRUE(list.SelectByID("ROWS", 0));
  EXPECT_EQ(list.GetFieldRowCount(), 3);
  ASSERT_TRUE(list.SelectByID("WIDE", 0));
  EXPECT_EQ(list.GetFieldRowCount(), 2);
  ASSERT_TRUE(list.SelectByID("D", 0));
  EXPECT_EQ(list.GetFieldRowCount(), 1);
  list.Release();
  EXPECT_EQ(list.GetFieldRowCount(), 0);
  EXPECT_EQ(list.GetID(), "");
  EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(TitleListTest, SelectionFallsBackToTheDefault) {
  CTitleList list(this, &mgr_);
  // The fallback still returns TRUE, so only GetID tells which title was really selected.
  EXPECT_TRUE(list.SelectByID("UNKNOWN", 0));
  EXPECT_EQ(list.GetID(), "D");
  // Indexes start at 0 in the order of the XML; 9 is past the end and falls back too.
  EXPECT_TRUE(list.SelectByIndex(1));
  EXPECT_EQ(list.GetID(), "ROWS");
  EXPECT_EQ(list.GetCycleTime(), 5);
  EXPECT_TRUE(list.SelectByIndex(9));
  EXPECT_EQ(list.GetID(), "D");
  // With no titles there is no default to fall back on, and the selection fails; so it does with a
  // null manager.
  CKVTitleMgr empty;
  CTitleList none(this, &empty);
  EXPECT_FALSE(none.SelectByID("D", 0));
  CTitleList noManager(this, nullptr);
  EXPECT_FALSE(noManager.SelectByIndex(0));
}

// 0 stands in WIDE's XML as an empty cell, and is therefore not found as a field.
TEST_F(TitleListTest, HasFieldMatchesWholeItemsOnly) {
  CTitleList list(this, &mgr_);
  ASSERT_TRUE(list.SelectByID("WIDE", 0));
  struct Case {
    int field;
    BOOL found;
  };
  // WIDE holds 112 (row 0) and 20 (row 1): neither 12, 11, 2 nor 1 is an item of it.
  for (const Case& c : {Case{112, TRUE}, Case{20, TRUE}, Case{12, FALSE}, Case{11, FALSE}, Case{2, FALSE},
                        Case{1, FALSE}, Case{3, FALSE}, Case{0, FALSE}, Case{-112, FALSE}})
    EXPECT_EQ(list.HasField(c.field), c.found) << c.field;
  CTitleList none(this, &mgr_);
  EXPECT_FALSE(none.HasField(112));
}

// The result is TRUE only when the title is still there with the same cycle and fields; the two
// flags tell which of them differs.
TEST(TitleListFindTest, FindInTitleMgrReportsWhatChanged) {
  const std::string original =
      R"(<Title ID="ROWS" Cycle="5"><Col F1="6"/><Col F1="7" F2="8" F3="9"/></Title>)";
  struct Case {
    std::string reloaded;  // the manager's lists after the user edited them
    bool found, same, cycle, fields;
  };
  const Case cases[] = {
      {original, true, true, false, false},
      {R"(<Title ID="ROWS" Cycle="9"><Col F1="6"/><Col F1="7" F2="8" F3="9"/></Title>)", true, false, true, false},
      {R"(<Title ID="ROWS" Cycle="5"><Col F1="6"/></Title>)", true, false, false, true},
      {R"(<Title ID="ROWS" Cycle="5"><Col F1="6"/><Col F1="7" F2="8" F3="99"/></Title>)", true, false, false, true},
      {R"(<Title ID="OTHER" Cycle="5"><Col F1="6"/></Title>)", false, false, false, false},
  };
  for (const Case& c : cases) {
    CKVTitleMgr mgr;
    ASSERT_TRUE(mgr.LoadText("<TitleLists>" + original + "</TitleLists>"));
    CTitleList list(nullptr, &mgr);
    ASSERT_TRUE(list.SelectByID("ROWS", 0));
    // FIRST pushes ROWS from index 0 to 1, so the title has to be found by its ID and not by its
    // old place.
    ASSERT_TRUE(mgr.LoadText("<TitleLists><Title ID='FIRST'/>" + c.reloaded + "</TitleLists>"));
    // Both start as TRUE, so the call must clear them itself, also when the title is gone.
    BOOL cycle = TRUE, fields = TRUE;
    EXPECT_EQ(list.FindInTitleMgr(&cycle, &fields), c.found && c.same) << c.reloaded;
    EXPECT_EQ(cycle, c.cycle) << c.reloaded;
    EXPECT_EQ(fields, c.fields) << c.reloaded;
  }
}

}  // namespace
