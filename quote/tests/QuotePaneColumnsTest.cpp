// The quote pane's columns: fixed columns and the default first column, field rows in turn, and column-menu
// edits of the column set saved where the set belongs.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "ext/login/KvsTestSwitch.h"
#include "ext/symbols/KVTitle.h"
#include "ext/symbols/KVTitleMgr.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/tests/QuotePaneFixture.h"
#include "testsupport/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Calls the two text helpers directly, without a pane window. Both edit the comma-separated field
// list in place and return whether it changed. An insert puts the new field after the clicked
// column, so 99 at column 0 turns "1,2,48" into "1,99,2,48".
TEST(QuoteColumnTextTest, RemovingAndInsertingAtTheClickedColumn) {
  struct Case {
    const char* text;
    bool insert;
    int column;
    // Passed beside the text rather than taken from it, so a case can make the two disagree: "1,2"
    // with a count of 0 refuses the insert.
    int count;
    BOOL result;
    const char* after;
  };
  const Case kCases[] = {
      {"1,2,48", false, 1, 3, TRUE, "1,48"},
      {"1,2,48", false, 2, 3, TRUE, "1,2"},
      {"1,2,48", false, 0, 3, FALSE, "1,2,48"},   // the first column stays
      {"1,2,48", false, 7, 3, TRUE, "1,2"},       // past the end: the last column
      {"1", false, 0, 1, FALSE, "1"},
      {"", false, 1, 3, FALSE, ""},
      {"1,2,48", true, 0, 3, TRUE, "1,99,2,48"},
      {"1,2,48", true, 1, 3, TRUE, "1,2,99,48"},
      {"1,2,48", true, 2, 3, TRUE, "1,2,48,99"},  // after the last column: appended
      {"1", true, 0, 1, TRUE, "1,99"},
      {"1,2", true, 0, 0, FALSE, "1,2"},
      {"", true, 0, 3, FALSE, ""},
  };
  for (const Case& c : kCases) {
    std::string text = c.text;
    const BOOL result = c.insert ? CQuotePaneWnd::InsertColumnInText(text, c.column, 99, c.count)
                                 : CQuotePaneWnd::RemoveColumnFromText(text, c.column, c.count);
    EXPECT_EQ(result, c.result) << c.text << (c.insert ? " insert " : " remove ") << c.column;
    // Compared for refused edits too: a FALSE result must leave the text exactly as it was.
    EXPECT_EQ(text, c.after) << c.text << (c.insert ? " insert " : " remove ") << c.column;
  }
}

// A quote pane over a user list whose column sets come from a system folder and a user folder.
class QuoteColumnsTest : public QuotePaneTestBase {
 protected:
  // The files are written before the pane set-up receives the two folders, so the column sets are
  // on disk by the time anything can look for them.
  void SetUp() override {
    fs::create_directories(root_ / "System");
    fs::create_directories(root_ / "Data");
    // The stream is a temporary, closed at the end of this statement, so the file is complete when
    // it is read back for the copy below. The sets differ in where field 1 stands and what follows
    // it, and ROWS alone gives some columns a second field (F2).
    std::ofstream(root_ / "System" / CKVTitleMgr::kSysTitleFile) << R"(<TitleLists Default="PAIR">
      <Title ID="PAIR" Name="Pair"><Col F1="1"/><Col F1="2"/><Col F1="48"/><Col F1="51"/></Title>
      <Title ID="ONE" Name="One"><Col F1="48"/></Title>
      <Title ID="NAMEFIRST" Name="Name first"><Col F1="2"/><Col F1="1"/><Col F1="48"/></Title>
      <Title ID="CODEPRICE" Name="Code price"><Col F1="1"/><Col F1="48"/><Col F1="2"/></Title>
      <Title ID="ALTNAME" Name="Other name"><Col F1="1"/><Col F1="164"/></Title>
      <Title ID="CODEANDPRICE" Name="Code and price"><Col F1="1"/><Col F1="48"/></Title>
      <Title ID="ROWS" Name="Rows" Cycle="4"><Col F1="1"/><Col F1="2"/><Col F1="48" F2="6"/><Col F1="51" F2="47"/></Title>
      <Field ID="1" Text="Code"/><Field ID="2" Text="Name"/><Field ID="48" Text="Last"/><Field ID="51" Text="Vol"/>
    </TitleLists>)";
    // Kept as a reference, so a later test can show that editing a set leaves the system file
    // unchanged.
    std::ofstream(root_ / "System" / "shipped.copy") << ReadAll(root_ / "System" / CKVTitleMgr::kSysTitleFile);
    // The user folder goes first here, while CKVTitleMgr::Load takes the system folder first. Both
    // are plain strings, so a swap would still compile.
    SetUpQuotePane((root_ / "Data").string(), (root_ / "System").string());
    for (const char* id : {"2330.TW", "2317.TW"}) AddQuoteSymbol(id);
    stockMgr.GetSymbolListMgr()->AddSymbolList("L1", kListUser, "Mine", "2330.TW,2317.TW", 1);
  }
  void TearDown() override {
    QuotePaneTestBase::TearDown();
  }
  // Returns the whole file as one string. A path that cannot be opened gives an empty string, not
  // an error.
  static std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void OpenQuote(const std::string& titles) {
    OpenQuotePage(CListID(kListUser, "L1"), titles, [](CQuoteModeData&) {});
  }
  // Collects the field numbers from left to right and stops at the alert column or at the first
  // column without a positive field. The expected lists in the tests therefore never contain the
  // alert column.
  std::vector<int> GridFields() const {
    std::vector<int> fields;
    CQuoteGrid* grid = Pane()->GetGrid(0);
    for (int c = 0; grid->GetColumnField(c) > 0 && grid->GetColumnField(c) != kQuoteFieldAlert; ++c)
      fields.push_back(grid->GetColumnField(c));
    return fields;
  }
  // Must stay declared above root_: members are initialised in declaration order, and root_ is
  // built from this folder's path.
  TempFolder temp_{"vk_quotecols"};  // removed with what the test left in it
  const fs::path root_ = temp_.Path();
};

// One open pane is taken through all the sets, so each case also shows that nothing of the
// previous set lingers.
TEST_F(QuoteColumnsTest, FixedColumnsAndTheDefaultFirstColumn) {
  struct Case {
    const char* set;
    int fixed;
    int firstCol;
    BOOL pair;
  };
  // Two columns are fixed when field 1 comes first and field 2 or 164 follows it directly.
  // NAMEFIRST has them the other way round and CODEPRICE has 48 in between, so each fixes one
  // column. ONE has no second column to start at, so its first column is 0.
  const Case kCases[] = {
      {"PAIR", 2, 2, TRUE},       {"ONE", 1, 0, FALSE},      {"NAMEFIRST", 1, 1, FALSE},
      {"CODEPRICE", 1, 1, FALSE}, {"ALTNAME", 2, 2, TRUE},
  };
  OpenQuote("PAIR");
  ASSERT_NE(Pane(), nullptr);
  for (const Case& c : kCases) {
    // Setting the id only names the set in the mode data; ApplyColumnSet then brings the pane over
    // to it.
    Pane()->GetQuoteModeData()->SetTitleListID(c.set);
    Pane()->ApplyColumnSet(TRUE);
    EXPECT_EQ(Pane()->GetFixedColumns(), c.fixed) << c.set;
    EXPECT_EQ(Pane()->GetDefaultFirstCol(), c.firstCol) << c.set;
    // With TRUE, applying the set also moves the stored first column to the new default, so a
    // position from the previous set does not carry over.
    EXPECT_EQ(Pane()->GetQuoteModeData()->GetFirstCol(), c.firstCol) << c.set;
    EXPECT_EQ(Pane()->HasNameColumnPair(), c.pair) << c.set;
    EXPECT_EQ(Pane()->GetTitleList()->GetID(), c.set);
  }
}

// Every column of the set gets room to be drawn in, whether or not a name column stands beside the code
// and whether or not the alert column follows.
TEST_F(QuoteColumnsTest, EveryColumnOfTheSetIsLaidOutAndDrawn) {
  OpenQuote("PAIR");
  ASSERT_NE(Pane(), nullptr);
  // The three sets cover two columns without a name, a name directly beside the code, and a name
  // further along.
  for (const char* set : {"CODEANDPRICE", "PAIR", "CODEPRICE"}) {
    for (int alert : {1, 0}) {
      // Set before ApplyColumnSet, so that the layout being measured already takes the alert
      // column into account.
      Pane()->GetQuoteModeData()->SetShowMessageField(alert);
      Pane()->GetQuoteModeData()->SetTitleListID(set);
      Pane()->ApplyColumnSet(TRUE);
      CQuoteGrid* grid = Pane()->GetGrid(0);
      const std::vector<int> fields = GridFields();
      // Without this check an empty grid would skip the loop below and pass.
      ASSERT_FALSE(fields.empty()) << set;
      for (size_t c = 0; c < fields.size(); ++c) {
        CRect rect;
        ASSERT_TRUE(grid->GetColumnRect(static_cast<int>(c), &rect)) << set << " column " << c;
        // A column squeezed to a single pixel counts as not drawn, so the width must be more than
        // 1, not merely above 0.
        EXPECT_GT(rect.Width(), 1) << set << " alert " << alert << " column " << c;
      }
    }
  }
}

// In ROWS the last two columns carry a second field, 48 with 6 and 51 with 47, so one turn changes
// {1,2,48,51} into {1,2,6,47} and the next one changes it back.
TEST_F(QuoteColumnsTest, FieldRowsTakeTurnsOnTheirTimer) {
  OpenQuote("ROWS");
  ASSERT_NE(Pane(), nullptr);
  // Sends the timer message straight to the pane, so the test turns the rows without waiting for
  // real time.
  auto tick = [this] { Pane()->SendMessage(WM_TIMER, kQuoteFieldRowTimer, 0); };
  EXPECT_EQ(GridFields(), (std::vector<int>{1, 2, 48, 51}));
  tick();
  EXPECT_EQ(Pane()->GetFieldRow(), 1);
  // A column without a second row keeps showing its first.
  EXPECT_EQ(GridFields(), (std::vector<int>{1, 2, 6, 47}));
  tick();
  EXPECT_EQ(Pane()->GetFieldRow(), 0);
  EXPECT_EQ(GridFields(), (std::vector<int>{1, 2, 48, 51}));
  // Leaves the pane on row 1, so that the 0 expected after the change of set proves a reset.
  tick();
  Pane()->GetQuoteModeData()->SetTitleListID("PAIR");
  Pane()->ApplyColumnSet(TRUE);
  EXPECT_EQ(Pane()->GetFieldRow(), 0);
  tick();
  EXPECT_EQ(Pane()->GetFieldRow(), 0) << "a set of one field row has nothing to turn";
}

TEST_F(QuoteColumnsTest, MenuEditsOfASystemSetAreSavedAsTheUsersCopy) {
  OpenQuote("PAIR");
  ASSERT_NE(Pane(), nullptr);
  // The new field lands after column 1, between 2 and 48.
  EXPECT_TRUE(Pane()->InsertColumn(1, 6));
  EXPECT_EQ(GridFields(), (std::vector<int>{1, 2, 6, 48, 51}));
  EXPECT_FALSE(Pane()->RemoveColumn(0)) << "the first column stays";
  // Columns are counted after the insert: the list is now 1,2,6,48,51, so column 3 is field 48.
  EXPECT_TRUE(Pane()->RemoveColumn(3));
  EXPECT_EQ(GridFields(), (std::vector<int>{1, 2, 6, 51}));
  // Field 0 is no field to insert, so the edit is refused.
  EXPECT_FALSE(Pane()->InsertColumn(0, 0));
  EXPECT_EQ(ReadAll(root_ / "System" / CKVTitleMgr::kSysTitleFile), ReadAll(root_ / "System" / "shipped.copy"));
  // A fresh manager reads the folders again, so the check covers what was saved and not what the
  // open pane holds in memory.
  CKVTitleMgr again;
  ASSERT_TRUE(again.Load((root_ / "System").string(), (root_ / "Data").string()));
  CKVTitle* raw = nullptr;
  ASSERT_TRUE(again.GetTitle("PAIR", &raw, 0));
  // The title arrives through a raw pointer that the caller has to delete; the unique_ptr takes it
  // over.
  std::unique_ptr<CKVTitle> pair(raw);
  EXPECT_EQ(pair->GetFieldList(), "1,2,6,51");
}

// Each column-menu edit that changes the set is announced once to every window; a refused edit is not.
TEST_F(QuoteColumnsTest, MenuEditsAreAnnouncedToEveryWindow) {
  OpenQuote("PAIR");
  ASSERT_NE(Pane(), nullptr);
  // Counts over the whole call log each time, so only differences from an earlier count mean
  // anything. An announcement names no single item: its id is -1 and its edition and text are
  // empty.
  auto announcements = [] {
    int n = 0;
    for (const KVSCallRecord& call : KVSTestGetCalls())
      n += call.code == kQuoteKvsKindColumnSets && call.id == -1 && call.edition.empty() && call.text.empty();
    return n;
  };
  const int before = announcements();
  EXPECT_TRUE(Pane()->InsertColumn(1, 6));
  EXPECT_EQ(announcements(), before + 1);
  EXPECT_FALSE(Pane()->RemoveColumn(0));
  EXPECT_EQ(announcements(), before + 1) << "the first column stays, nothing changed";
  EXPECT_TRUE(Pane()->RemoveColumn(2));
  EXPECT_EQ(announcements(), before + 2);
}

TEST_F(QuoteColumnsTest, ASortByAFieldNoColumnShowsIsDropped) {
  OpenQuote("PAIR");
  ASSERT_NE(Pane(), nullptr);
  Pane()->OnSortColumn(51, TRUE);
  // The sort is checked only after the fetch it may have started has been completed.
  FinishBackFetch(*Pane());
  ASSERT_EQ(Pane()->GetQuoteModeData()->GetSortColumn(), 51);
  EXPECT_TRUE(Pane()->IsFieldShown(51, TRUE));
  Pane()->GetQuoteModeData()->SetTitleListID("CODEPRICE");
  // CODEPRICE holds 1, 48 and 2, so field 51 no longer has a column, yet applying the set does not
  // itself touch the sort.
  Pane()->ApplyColumnSet(FALSE);
  EXPECT_TRUE(Pane()->IsFieldShown(48, TRUE));
  EXPECT_EQ(Pane()->GetQuoteModeData()->GetSortColumn(), 51) << "another field leaves the sort";
  // The question has a side effect: when the field asked about is not shown and is the one sorted
  // by, the sort is reset to -1. Asking about 48 above left it at 51.
  EXPECT_FALSE(Pane()->IsFieldShown(51, TRUE));
  EXPECT_EQ(Pane()->GetQuoteModeData()->GetSortColumn(), -1);
  Pane()->GetQuoteModeData()->SetShowMessageField(1);
  // The alert field counts as shown through the flag alone; no column set was applied after
  // setting it.
  EXPECT_TRUE(Pane()->IsFieldShown(kQuoteFieldAlert, FALSE));
}

}  // namespace
