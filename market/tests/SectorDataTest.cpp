// The sector pane's data without a window: the group tables read from the sector configuration (a group without
// sub-groups, short rows), an old page's sub-group identifier, the display order's sorting and its header-click
// cycle, the volume shares, and which notifications bring a changed quote (a count beyond the payload read no
// further than the codes it holds).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "market/sector/SectorConfig.h"
#include "market/sector/SectorNotify.h"
#include "market/sector/SectorOrder.h"
#include "pages/model/SectorModeData.h"

namespace sector_data_test {

using Rows = std::vector<std::vector<std::string>>;

const Rows kConfig = {
    {"台灣", "1", "1", "上市", "1", "IX0001.TW", "水泥"},
    {"台灣", "1", "1", "上市", "1", "IX0002.TW", "食品"},
    {"台灣", "1", "1", "上櫃", "2", "IX0101.TW", "生技"},
    {"short", "1", "1", "IX0999.TW"},  // fewer than five columns: skipped
    {"大陸", "2", "1", "行業", "1", "BK0001.SH", "银行"},
    {"權值", "5", "0", "ignored", "x", "WT0001.TW", "電子權值"},
    {"權值", "5", "0", "other", "y", "WT0002.TW", "傳產權值"},
};

TEST(SectorDataTest, TheConfigurationGivesEachGroupItsSubGroupsAndAGroupWithoutThemOne) {
  CSectorConfig config;
  config.Load(kConfig);
  EXPECT_EQ(config.GetGroupKeys(), (std::vector<std::string>{"1", "2", "5"}));
  EXPECT_EQ(config.GetSubGroupKeys("1"), (std::vector<std::string>{"1,1", "1,2"}));
  ASSERT_NE(config.GetMembers("1,1"), nullptr);
  EXPECT_EQ(*config.GetMembers("1,1"), (std::vector<std::string>{"IX0001.TW", "IX0002.TW"}));
  EXPECT_EQ(*config.GetMembers("1,2"), (std::vector<std::string>{"IX0101.TW"}));
  EXPECT_EQ(config.GetSubGroupKeys("5"), (std::vector<std::string>{"5,"})) << "flag 0: one sub-group, key and comma";
  ASSERT_NE(config.GetMembers("5,"), nullptr);
  EXPECT_EQ(*config.GetMembers("5,"), (std::vector<std::string>{"WT0001.TW", "WT0002.TW"})) << "all its rows' members";
  EXPECT_EQ(config.GetSubGroupName("5,"), "");
  EXPECT_EQ(config.GetGroupName("2") + config.GetSubGroupName("2,1"), "大陸行業");
  EXPECT_EQ(config.GetMemberName("IX0101.TW"), "生技");
  EXPECT_EQ(config.GetMemberName("IX0999.TW"), "") << "a short row is skipped";
  EXPECT_EQ(config.GetMembers("1,3"), nullptr);

  config.Load({});
  EXPECT_TRUE(config.GetGroupKeys().empty()) << "no configuration, no groups";
  EXPECT_FALSE(config.HasNames());
}

TEST(SectorDataTest, AnOldPagesSubGroupIdentifierBecomesTheGroupAndIsEmptied) {
  const struct {
    const char* groupId;
    const char* groupIdx;
    const char* groupSubIdx;
  } cases[] = {
      {"G10010020", "1", "1,1"}, {"g10010030", "1", "1,3"}, {"G10010025", "1", "1,2"},
      {"G10010040", "1", "1,4"}, {"G10010050", "3", "3,1"},  // not one of the four: only emptied
  };
  for (const auto& c : cases) {
    CSectorModeData data;
    data.SetGroupIdx("3");
    data.SetGroupSubIdx("3,1");
    data.SetGroupID(c.groupId);
    CSectorConfig::MigrateGroupID(data);
    EXPECT_EQ(data.GetGroupIdx(), c.groupIdx) << c.groupId;
    EXPECT_EQ(data.GetGroupSubIdx(), c.groupSubIdx) << c.groupId;
    EXPECT_EQ(data.GetGroupID(), "") << c.groupId;
  }
}

TEST(SectorDataTest, HeaderClicksSortDescendingAscendingThenTheListOrder) {
  int direction = CSectorOrder::kUnsorted;
  std::vector<int> seen;
  for (int click = 0; click < 4; ++click) seen.push_back(direction = CSectorOrder::NextDirection(direction));
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));

  CSectorOrder order;
  order.Reset(4);
  EXPECT_EQ(order.GetListIndex(2), 2);
  EXPECT_EQ(order.GetListIndex(4), -1);
  order.SortByKeys({3.0, 1.0, std::nullopt, 2.0}, CSectorOrder::kDescending);
  // The entry without a key keeps its previous key (0).
  std::vector<int> byKey;
  for (int p = 0; p < order.GetCount(); ++p) byKey.push_back(order.GetListIndex(p));
  EXPECT_EQ(byKey, (std::vector<int>{0, 3, 1, 2}));
  EXPECT_EQ(order.FindDisplayPosition(3), 1);
  EXPECT_EQ(order.FindDisplayPosition(7), -1);
  order.SortByNames({"b", "d", "a", "c"}, CSectorOrder::kAscending);
  std::vector<std::string> names;
  for (const SectorEntry& e : order.GetEntries()) names.push_back(e.name);
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "d"}));
  order.Reset(4);
  EXPECT_EQ(order.GetListIndex(1), 1) << "unsorted: the list order again";
}

TEST(SectorDataTest, SharesLeaveOutMissingValuesAndTheOthersShareTheRest) {
  const std::vector<double> shares = CSectorOrder::Shares({300, kMissingInt, 100, std::nullopt, -20000, 600});
  ASSERT_EQ(shares.size(), 6u);
  const double expected[] = {30.0, 0, 10.0, 0, 0, 60.0};
  for (size_t i = 0; i < shares.size(); ++i) EXPECT_NEAR(shares[i], expected[i], 1e-9) << i;
  EXPECT_EQ(CSectorOrder::Shares({0, 0}), (std::vector<double>{0, 0})) << "a sum of 0 divides nothing";
}

// A payload of types 4 and 5: the count at byte 20 and the codes from byte 24, with room for 22 codes only.
struct ChangedFields {
  unsigned char bytes[kSectorNotifyCodesOffset + kSectorNotifyMaxCodes * 2] = {};
  ChangedFields(std::int32_t count, const std::vector<std::int16_t>& codes) {
    std::memcpy(bytes + kSectorNotifyCountOffset, &count, sizeof(count));
    for (size_t i = 0; i < codes.size() && i < kSectorNotifyMaxCodes; ++i)
      std::memcpy(bytes + kSectorNotifyCodesOffset + 2 * i, &codes[i], 2);
  }
};

TEST(SectorDataTest, OnlyANoticeNamingTheQuoteTouchesItAndAHugeCountReadsTheCodesThePayloadHolds) {
  std::vector<std::int16_t> noQuote(kSectorNotifyMaxCodes, 5);
  const struct {
    int type;
    ChangedFields payload;
    BOOL touches;
  } cases[] = {
      {kHqsQuoteOrTick, ChangedFields(1, {1}), TRUE},
      {kHqsTick, ChangedFields(2, {3, 1}), TRUE},
      {kHqsTick, ChangedFields(2, {3, 4}), FALSE},
      {kHqsTick, ChangedFields(1, {3, 1}), FALSE},  // the count says one code
      {kHqsQuoteOrTick, ChangedFields(1000, noQuote), FALSE},
      {kHqsQuote, ChangedFields(1, {1}), FALSE},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NotifyTouchesQuote(c.type, c.payload.bytes), c.touches) << c.type;
  // A count of 1000 reads 22 codes: a 1 right after them in a larger buffer is not read.
  std::vector<unsigned char> larger(kSectorNotifyCodesOffset + 30 * 2, 0);
  const std::int32_t count = 1000;
  std::memcpy(larger.data() + kSectorNotifyCountOffset, &count, sizeof(count));
  const std::int16_t quote = 1;
  std::memcpy(larger.data() + kSectorNotifyCodesOffset + 2 * kSectorNotifyMaxCodes, &quote, 2);
  EXPECT_FALSE(NotifyTouchesQuote(kHqsTick, larger.data()));
  std::memcpy(larger.data() + kSectorNotifyCodesOffset + 2 * (kSectorNotifyMaxCodes - 1), &quote, 2);
  EXPECT_TRUE(NotifyTouchesQuote(kHqsTick, larger.data())) << "the last code the payload holds is read";
  // Type 6: the flag at byte 20.
  unsigned char list[24] = {};
  const std::int16_t flag = 1;
  std::memcpy(list + kSectorNotifyCountOffset, &flag, 2);
  EXPECT_TRUE(NotifyTouchesQuote(kHqsListQuote, list));
  EXPECT_FALSE(NotifyTouchesQuote(kHqsListQuote, nullptr));
}

}  // namespace sector_data_test
