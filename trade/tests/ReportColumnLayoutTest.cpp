// The reports' kept column layouts: a segment written and read back, segments found and replaced in a layout text
// of several kinds, the sort part, and layouts that do not read giving the table's default.

#include <string>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "trade/ReportColumnLayout.h"
#include "trade/ReportColumnTitles.h"

namespace {

class ReportColumnLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    label_ = LoadString(kIdsReportSortLabel);
    ASSERT_FALSE(label_.empty());
    query_ = FindReportFieldKeyTable("CMatchQueryData");
    store_ = FindReportFieldKeyTable("CStoreQueryData");
    ASSERT_NE(query_, nullptr);
    ASSERT_NE(store_, nullptr);
  }
  void TearDown() override { kvRCFileFini(); }

  std::string label_;
  const ReportFieldKeyTable* query_ = nullptr;
  const ReportFieldKeyTable* store_ = nullptr;
};

}  // namespace

TEST_F(ReportColumnLayoutTest, ASegmentReadsBackAsItWasWritten) {
  std::vector<bool> visible(query_->keys.size(), true);
  visible[2] = false;
  visible[9] = false;
  const std::string segment = BuildColumnLayout(*query_, visible, 4, -1);
  EXPECT_EQ(segment.rfind("CMatchQueryData,NO,1,ID,1,TYPE,0,", 0), 0u) << segment;
  EXPECT_NE(segment.find("," + label_ + ",-1_BIDPRICE,/CMatchQueryData;"), std::string::npos) << segment;
  ReportColumnLayout read;
  ASSERT_TRUE(ReadColumnLayout(segment, *query_, read));
  EXPECT_EQ(read.visible, visible);
  EXPECT_EQ(read.sortColumn, 4);
  EXPECT_EQ(read.sortDirection, -1);
  // No columns: every key visible; no sort: "0_".
  const std::string plain = BuildColumnLayout(*store_, {}, -1, 0);
  EXPECT_NE(plain.find("," + label_ + ",0_,/CStoreQueryData;"), std::string::npos) << plain;
  ASSERT_TRUE(ReadColumnLayout(plain, *store_, read));
  EXPECT_EQ(read.visible, std::vector<bool>(store_->keys.size(), true));
  EXPECT_EQ(read.sortColumn, -1);
  EXPECT_EQ(ParseSortPart(plain, store_->keys), std::make_pair(-1, 0)) << "\"0_\" resets the sort";
  EXPECT_EQ(ParseSortPart(segment, query_->keys), std::make_pair(4, -1));
  std::vector<int> storeOrder(store_->keys.size());
  for (size_t key = 0; key < storeOrder.size(); ++key) storeOrder[key] = static_cast<int>(key);
  EXPECT_EQ(read.order, storeOrder) << "the plain segment's keys in the table's order";
  // The user's order of the columns: the keys given first (a repeat or one outside the table ignored), the
  // rest after them in the table's order; read back as written.
  const std::string moved = BuildColumnLayout(*query_, visible, -1, 0, {7, 2, 7, 40});
  EXPECT_EQ(moved.rfind("CMatchQueryData,PRICE,1,TYPE,0,NO,1,ID,1,BIDAMOUNT,1,", 0), 0u) << moved;
  ASSERT_TRUE(ReadColumnLayout(moved, *query_, read));
  EXPECT_EQ(read.order, std::vector<int>({7, 2, 0, 1, 3, 4, 5, 6, 8, 9, 10}));
  EXPECT_EQ(read.visible, visible);
}

TEST_F(ReportColumnLayoutTest, ReplacingASegmentMovesItBehindTheOthers) {
  const std::string first = BuildColumnLayout(*query_, {}, 0, 1);
  const std::string second = BuildColumnLayout(*store_, {}, -1, 0);
  const std::string layout = first + second;
  int position = -1;
  EXPECT_EQ(FindColumnLayout(layout, query_->name, query_->Closing(), position), first);
  EXPECT_EQ(position, 0);
  EXPECT_EQ(FindColumnLayout(layout, store_->name, store_->Closing(), position), second);
  EXPECT_EQ(position, static_cast<int>(first.size()));
  EXPECT_EQ(FindColumnLayout(layout, "CMatchTradeMergerData", "/CMatchTradeMergerData", position), "");
  EXPECT_EQ(position, -1);
  std::vector<bool> hidden(query_->keys.size(), false);
  const std::string changed = BuildColumnLayout(*query_, hidden, -1, 0);
  const std::string replaced = ReplaceColumnLayout(layout, changed, query_->name, query_->Closing());
  EXPECT_EQ(replaced, second + changed) << "the store's segment first";
  EXPECT_EQ(ReplaceColumnLayout("", changed, query_->name, query_->Closing()), changed);
  EXPECT_EQ(ReplaceColumnLayout(second, changed, query_->name, query_->Closing()), second + changed);
  ReportColumnLayout read;
  ASSERT_TRUE(ReadColumnLayout(replaced, *query_, read));
  EXPECT_EQ(read.visible, hidden);
  ASSERT_TRUE(ReadColumnLayout(replaced, *store_, read));
}

TEST_F(ReportColumnLayoutTest, ALayoutThatDoesNotReadGivesTheDefault) {
  const std::string good = BuildColumnLayout(*query_, std::vector<bool>(query_->keys.size(), false), 1, 1);
  const std::string kBad[] = {
      "",
      "CMatchQueryData,",
      "CMatchQueryData,NO,1,/CMatchQueryData;",
      "CMatchQueryData,NO,1,WHAT,0," + label_ + ",0_,/CMatchQueryData;",
      "CMatchQueryData,NO,2," + label_ + ",0_,/CMatchQueryData;",
      "CMatchQueryData,NO,1,NO,0," + label_ + ",0_,/CMatchQueryData;",
      "CMatchQueryData,NO,1," + label_ + ",1_WHAT,/CMatchQueryData;",
      "CMatchQueryData,NO,1," + label_ + ",7_NO,/CMatchQueryData;",
      "CMatchQueryData,NO,1," + label_ + ",0_,/CMatchQueryData",
      good.substr(0, good.size() - 1),
  };
  for (const std::string& text : kBad) {
    SCOPED_TRACE(text);
    ReportColumnLayout read;
    read.sortColumn = 5;
    EXPECT_FALSE(ReadColumnLayout(text, *query_, read));
    EXPECT_EQ(read.visible, std::vector<bool>(query_->keys.size(), true));
    EXPECT_EQ(read.sortColumn, -1);
    EXPECT_EQ(read.sortDirection, 0);
  }
  ReportColumnLayout read;
  EXPECT_TRUE(ReadColumnLayout(good, *query_, read));
  EXPECT_EQ(read.sortColumn, 1);
  // A segment naming fewer keys than the table keeps the others visible.
  EXPECT_TRUE(ReadColumnLayout("CMatchQueryData,ID,0," + label_ + ",0_,/CMatchQueryData;", *query_, read));
  EXPECT_FALSE(read.visible[1]);
  EXPECT_TRUE(read.visible[0]);
}

// Every key of every report kind's table heads its column with a title of the language's table (never the key,
// never another key's title in the same table but where two keys mean the same), a kind's own title where its column
// shows something else under the key, and the simplified table has each title too.
TEST_F(ReportColumnLayoutTest, EveryColumnKeyHasItsTitleAndAKindItsOwnWhereItsColumnDiffers) {
  for (const ReportFieldKeyTable& table : GetReportFieldKeyTables()) {
    SCOPED_TRACE(table.name);
    for (const std::string& key : table.keys) {
      const UINT id = ReportColumnTitleId(table.name, key);
      ASSERT_NE(id, 0u) << key;
      const std::string title = ReportColumnTitle(table.name, key);
      EXPECT_FALSE(title.empty()) << key;
      EXPECT_NE(title, key);
    }
  }
  struct Row {
    const char* table;
    const char* key;
    const char* title;
  };
  const Row kTitles[] = {
      {"CMatchSortDataTime", "TIME", "時間"},
      {"CMatchSortDataTime", "TYPE", "買賣別"},
      {"CFinanceQueryPreData", "TYPE", "類別"},
      {"CMatchSortDataTime", "VOLREMAIN", "未成交量"},
      {"CStoreQueryData", "AGENTUSABILITY", "融資可用"},
      {"CMatchSortDataTime", "NOSUCHKEY", "NOSUCHKEY"},
  };
  for (const Row& row : kTitles) EXPECT_EQ(ReportColumnTitle(row.table, row.key), row.title) << row.key;
  kvRCFileFini();
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "CN"));
  EXPECT_EQ(ReportColumnTitle("CMatchSortDataTime", "TIME"), "时间");
  for (const ReportFieldKeyTable& table : GetReportFieldKeyTables())
    for (const std::string& key : table.keys) EXPECT_NE(ReportColumnTitle(table.name, key), key) << table.name;
}
