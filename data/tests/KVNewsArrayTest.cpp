// The merged news list of the single-symbol news windows: live headlines then the symbol's history, each as a
// 220-byte item read from its record with bounded copies, found again by its key, and the newest live
// headlines put in front.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/KVNewsArray.h"
#include "data/NewsArray.h"
#include "data/NewsCage.h"
#include "data/NewsItem.h"
#include "data/StockNewsArray.h"
#include "data/tests/NewsCageFixture.h"
#include "ext/marketdata/HQTestSwitch.h"

namespace {

std::string Field(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

TEST(KVNewsArrayItemTest, FieldsAreCopiedWithinBothRecordsAndWholeCharacters) {
  // Records whose fields fill their room without a terminator.
  HQStockNewsHeadline history{};
  const std::string symbol = std::string("ABCDEFGHIJKLMNOPQ") + "國";  // 20 bytes: the last character does not fit
  std::memcpy(history.symbol, symbol.data(), sizeof history.symbol);
  std::memcpy(history.provider, "1234567", 7);
  std::memcpy(history.date, "20261216X", 9);
  std::memcpy(history.time, "093000YZ", 8);
  std::memset(history.headline, 'h', sizeof history.headline);
  history.newsId = 42;
  const KVNewsItem h = CKVNewsArray::FromHistory(history);
  const struct {
    const char* name;
    std::string got, want;
  } rows[] = {
      {"symbol", Field(h.symbol, sizeof h.symbol), "ABCDEFGHIJKLMNOPQ"},
      {"source", Field(h.source, sizeof h.source), "123456"},
      {"date", Field(h.date, sizeof h.date), "20261216"},
      {"time", Field(h.time, sizeof h.time), "093000"},
      {"headline", Field(h.headline, sizeof h.headline), std::string(sizeof history.headline, 'h')},
  };
  for (const auto& r : rows) EXPECT_EQ(r.got, r.want) << r.name;
  EXPECT_EQ(int{h.sourceKind}, kKVNewsHistory);
  EXPECT_EQ(int{h.newsId}, 42);

  HQNewsHeadline live{};
  std::memcpy(live.provider, "2", 1);
  std::memcpy(live.date, "20261216", 8);
  std::memcpy(live.time, "101500", 6);
  std::string headline;
  while (headline.size() + 3 <= sizeof live.headline) headline += "滙";
  std::memcpy(live.headline, headline.data(), headline.size());
  const KVNewsItem l = CKVNewsArray::FromLive(live);
  EXPECT_EQ(Field(l.headline, sizeof l.headline), headline);
  EXPECT_EQ(Field(l.symbol, sizeof l.symbol), "");
  EXPECT_EQ(int{l.sourceKind}, kKVNewsLive);
}

class KVNewsArrayTest : public NewsCageTest {
 protected:
  void SetUp() override {
    NewsCageTest::SetUp();
    ASSERT_TRUE(live.SetCage(cage.get()));
    ASSERT_TRUE(live.Fill(nullptr, {}, {}, "", "", 6));
    ASSERT_EQ(live.GetCount(), 6);
    // A stock the archive's last day speaks of, and its history.
    for (const auto& entry : cage->GetItems())
      if (entry.second->Date() == "20261215") {
        symbol = NewsField(entry.second->Record.text, sizeof entry.second->Record.text);
        break;
      }
    ASSERT_FALSE(symbol.empty());
    ASSERT_TRUE(history.Open(symbol, "20261215", 3));
    ASSERT_GT(history.GetCount(), 0);
  }
  void TearDown() override {
    history.Close();
    NewsCageTest::TearDown();
  }
  CNewsArray live;
  CStockNewsArray history;
  std::string symbol;
};

TEST_F(KVNewsArrayTest, LiveItemsComeFirstThenTheHistoryAndEachIsFoundByItsKey) {
  CKVNewsArray merged;
  EXPECT_EQ(merged.FindFirstBySource(0), -1);
  EXPECT_FALSE(merged.AppendNewsItems(nullptr));
  EXPECT_FALSE(merged.AppendStockNewsItems(nullptr));
  ASSERT_TRUE(merged.AppendNewsItems(&live));
  EXPECT_EQ(merged.FindFirstBySource(0), -1) << "market news only: no history part";
  ASSERT_TRUE(merged.AppendStockNewsItems(&history));
  ASSERT_EQ(merged.GetCount(), live.GetCount() + history.GetCount());
  EXPECT_EQ(merged.FindFirstBySource(1), 0) << "any other value: the first market item";
  EXPECT_EQ(merged.FindFirstBySource(0), live.GetCount()) << "0: where the history part starts";
  KVNewsItem item{};
  HQNewsHeadline record{};
  ASSERT_TRUE(live.GetItem(3, &record));
  ASSERT_TRUE(merged.GetItem(3, &item));
  EXPECT_EQ(Field(item.headline, sizeof item.headline), Field(record.headline, sizeof record.headline));
  EXPECT_EQ(Field(item.time, sizeof item.time), Field(record.time, sizeof record.time));
  EXPECT_EQ(Field(item.symbol, sizeof item.symbol), "") << "a market item names no symbol";
  EXPECT_EQ(item.mark, record.mark);
  EXPECT_EQ(Field(item.secondText, sizeof item.secondText), Field(record.text, sizeof record.text));
  EXPECT_EQ(int{item.firstNumber}, int{record.codeCount});
  HQStockNewsHeadline past{};
  ASSERT_TRUE(history.GetItem(0, &past));
  ASSERT_TRUE(merged.GetItem(live.GetCount(), &item));
  EXPECT_EQ(Field(item.symbol, sizeof item.symbol), symbol);
  EXPECT_EQ(int{item.newsId}, int{past.newsId});
  EXPECT_EQ(item.mark, 0);
  EXPECT_EQ(Field(item.secondText, sizeof item.secondText), "");
  EXPECT_EQ(int{item.firstNumber} | int{item.secondNumber} | int{item.thirdNumber} | int{item.fourthNumber}, 0)
      << "a history item";
  for (int i = 0; i < merged.GetCount(); ++i) {
    ASSERT_TRUE(merged.GetItem(i, &item));
    const int found = merged.FindItem(&item);
    // The same headline can stand twice (live and in the history); the first is found.
    EXPECT_LE(found, i);
    KVNewsItem first{};
    ASSERT_TRUE(merged.GetItem(found, &first));
    EXPECT_EQ(Field(first.headline, sizeof first.headline), Field(item.headline, sizeof item.headline));
  }
  KVNewsItem other = item;
  std::strcpy(other.time, "235959");
  EXPECT_EQ(merged.FindItem(&other), -1);
  EXPECT_EQ(merged.FindItem(nullptr), -1);
  EXPECT_FALSE(merged.GetItem(merged.GetCount(), &item));
  const KVNewsItem before = item;
  EXPECT_FALSE(merged.GetItem(-1, &item));
  EXPECT_EQ(std::memcmp(&before, &item, sizeof item), 0) << "the buffer untouched";
  EXPECT_FALSE(merged.GetItem(0, nullptr));
}

TEST_F(KVNewsArrayTest, TheNewestLiveHeadlinesGoInFrontInTheirOrder) {
  CKVNewsArray merged;
  ASSERT_TRUE(merged.AppendStockNewsItems(&history));
  const int held = merged.GetCount();
  struct Insert {
    const char* what;
    const CNewsArray* news;
    int n;
    BOOL result;
    int added;
  };
  const Insert inserts[] = {
      {"none", &live, 0, TRUE, 0},
      {"no list", nullptr, 1, FALSE, 0},
      {"more than the list holds", &live, live.GetCount() + 1, FALSE, 0},
      {"the newest two", &live, 2, TRUE, 2},
  };
  for (const Insert& insert : inserts) {
    const int before = merged.GetCount();
    EXPECT_EQ(merged.InsertNewsItemsAtFront(insert.news, insert.n), insert.result) << insert.what;
    EXPECT_EQ(merged.GetCount(), before + insert.added) << insert.what;
  }
  ASSERT_EQ(merged.GetCount(), held + 2);
  for (int i = 0; i < 2; ++i) {
    HQNewsHeadline record{};
    KVNewsItem item{};
    ASSERT_TRUE(live.GetItem(i, &record));
    ASSERT_TRUE(merged.GetItem(i, &item));
    EXPECT_EQ(int{item.sourceKind}, kKVNewsLive);
    EXPECT_EQ(Field(item.headline, sizeof item.headline), Field(record.headline, sizeof record.headline)) << i;
  }
  EXPECT_EQ(merged.FindFirstBySource(0), 2);
  merged.RefreshNews();
  EXPECT_EQ(merged.GetCount(), 0);
}

}  // namespace
