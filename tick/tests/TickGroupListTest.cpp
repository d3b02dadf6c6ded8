// The group line's list: which groups a symbol's exchange shows, in what order, the entries split off by the
// order list, the icon button's menu numbering, and the records read within their fields.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/marketdata/HQSymbolGroups.h"
#include "tick/TickConstants.h"
#include "tick/TickPaneTitle.h"

namespace {

struct GroupRecordRow {
  const char* code;
  const char* name;
  bool group;
};

std::vector<char> MakeGroupBlock(const std::vector<GroupRecordRow>& rows) {
  std::vector<char> block(rows.size() * HQ_GROUP_RECORD_SIZE, '\0');
  for (size_t i = 0; i < rows.size(); ++i) {
    char* record = block.data() + i * HQ_GROUP_RECORD_SIZE;
    std::memcpy(record + HQ_GROUP_CODE_OFFSET, rows[i].code, std::strlen(rows[i].code));
    std::memcpy(record + HQ_GROUP_NAME_OFFSET, rows[i].name, std::strlen(rows[i].name));
    const std::int32_t flag = rows[i].group ? 7 : 0;
    std::memcpy(record + HQ_GROUP_FLAG_OFFSET, &flag, sizeof flag);
  }
  return block;
}

// "code[sub,sub] code[sub]" of the list, for one-line comparisons.
std::string DescribeGroups(const CTickGroupList& list) {
  std::string out;
  for (const TickGroupEntry& entry : list.Entries()) {
    if (!out.empty()) out += ' ';
    out += entry.code + '[';
    for (size_t i = 0; i < entry.subs.size(); ++i) out += (i > 0 ? "," : "") + entry.subs[i].code;
    out += ']';
  }
  return out;
}

struct GroupOrderCase {
  const char* what;
  int exchange;
  std::vector<GroupRecordRow> rows;
  const char* expected;
};

TEST(TickGroupListTest, OrdersFiltersAndSplitsGroupsByExchange) {
  const GroupOrderCase cases[] = {
      {"exchange 7 lists G04010 before G04410",
       7,
       {{"G04410", "行業", true}, {"G14410010", "資訊科技", false}, {"G04010", "概念", true}, {"G14010060", "成分股", false}},
       "G04010[G14010060] G04410[G14410010]"},
      {"a group the exchange's list does not name is not shown",
       7,
       {{"G09999", "其他", true}, {"G19999001", "x", false}, {"G04410", "行業", true}, {"G14410020", "金融", false}},
       "G04410[G14410020]"},
      {"parent:child takes the child into its own entry right after the parent",
       1,
       {{"G04010", "概念股", true},
        {"G14010050", "權值股", false},
        {"G04510", "產業", true},
        {"G14510064", "半導體", false},
        {"G14510063", "電子", false}},
       "G04510[G14510063] G04510:G14510064[G14510064] G04010[G14010050]"},
      {"a second split follows the first; a later one follows the nearest listed entry",
       1,
       {{"G04510", "產業", true},
        {"G14510065", "金融", false},
        {"G14510067", "零組件", false},
        {"G14510064", "半導體", false},
        {"G04010", "概念股", true},
        {"G14010050", "權值股", false}},
       "G04510[] G04510:G14510064[G14510064] G04510:G14510067[G14510067] G04010[G14010050] "
       "G04510:G14510065[G14510065]"},
      {"a sub-group record that comes first is skipped; a repeated group is ignored",
       8,
       {{"G14210010", "孤兒", false}, {"G04210", "行业", true}, {"G14210030", "银行", false}, {"G04210", "行业", true}},
       "G04210[G14210030]"},
      {"without an order list every group stays in record order",
       3,
       {{"G2", "b", true}, {"gB2", "y", false}, {"ga1", "x", false}, {"G1", "a", true}},
       "G2[ga1,gB2] G1[]"},
      {"sub-groups of the sub-group order text come first in its order, the rest by code without case",
       8,
       {{"G04010", "概念", true},
        {"g9", "z", false},
        {"G14010045", "藍籌股", false},
        {"G14010050", "權值", false},
        {"a1", "y", false}},
       "G04010[G14010050,G14010045,a1,g9]"},
  };
  for (const GroupOrderCase& c : cases) {
    CTickGroupList list;
    list.Reset(c.exchange);
    const std::vector<char> block = MakeGroupBlock(c.rows);
    list.AddRecords(block.data(), static_cast<int>(c.rows.size()));
    EXPECT_EQ(DescribeGroups(list), c.expected) << c.what;
  }
}

TEST(TickGroupListTest, ReadsRecordFieldsWithinTheirBounds) {
  // A record whose code and name fill their fields without a terminating zero: the code stops where the name
  // begins and the name where the flag begins.
  std::vector<char> block(2 * HQ_GROUP_RECORD_SIZE, 'X');
  auto fill = [&](int index, bool group) {
    char* record = block.data() + index * HQ_GROUP_RECORD_SIZE;
    const std::int32_t flag = group ? 1 : 0;
    std::memcpy(record + HQ_GROUP_FLAG_OFFSET, &flag, sizeof flag);
  };
  fill(0, true);
  fill(1, false);
  CTickGroupList list;
  list.Reset(3);
  list.AddRecords(block.data(), 2);
  ASSERT_EQ(list.Entries().size(), 1u);
  EXPECT_EQ(list.Entries()[0].code, std::string(HQ_GROUP_NAME_OFFSET - HQ_GROUP_CODE_OFFSET, 'X'));
  EXPECT_EQ(list.Entries()[0].name, std::string(HQ_GROUP_FLAG_OFFSET - HQ_GROUP_NAME_OFFSET, 'X'));
  ASSERT_EQ(list.Entries()[0].subs.size(), 1u);
}

TEST(TickGroupListTest, MenuNumbersSubGroupsAcrossEntriesUpToOneHundred) {
  CTickGroupList list;
  list.Reset(7);
  list.AddGroupRecord("G04010", "概念");
  list.AddSubGroupRecord("G04010", "G14010050", "A&B");
  list.AddSubGroupRecord("G04010", "G14010070", "");
  list.AddGroupRecord("G04410", "行業");
  list.AddSubGroupRecord("G04410", "G14410010", "資訊科技");
  list.Finish();
  EXPECT_EQ(list.Entries()[0].menuLast, 2);
  EXPECT_EQ(list.Entries()[1].menuLast, 3);
  const auto menu = list.BuildMenu();
  // The unnamed sub-group keeps id 2 but shows no item; '&' is doubled so that it shows.
  ASSERT_EQ(menu.size(), 2u);
  EXPECT_EQ(menu[0].id, 1u);
  EXPECT_EQ(menu[0].text, "A&&B");
  EXPECT_EQ(menu[1].id, 3u);
  std::string group, sub;
  ASSERT_TRUE(list.FindMenuCommand(3, group, sub));
  EXPECT_EQ(group, "G04410");
  EXPECT_EQ(sub, "G14410010");
  EXPECT_FALSE(list.FindMenuCommand(4, group, sub));

  // 130 sub-groups: the menu owns commands 1 to 100 only.
  CTickGroupList many;
  many.Reset(3);
  many.AddGroupRecord("G1", "a");
  for (int i = 0; i < 130; ++i) many.AddSubGroupRecord("G1", "S" + std::to_string(1000 + i), "n");
  many.Finish();
  const auto items = many.BuildMenu();
  ASSERT_EQ(items.size(), static_cast<size_t>(kTickGroupMenuLast));
  EXPECT_EQ(items.back().id, kTickGroupMenuLast);
  EXPECT_FALSE(many.FindMenuCommand(kTickGroupMenuLast + 1, group, sub));
  ASSERT_TRUE(many.FindMenuCommand(kTickGroupMenuLast, group, sub));
  EXPECT_EQ(sub, "S1099");
}

TEST(TickGroupListTest, SplitEntriesOpenTheirParentsGroup) {
  EXPECT_EQ(TickGroupCode("G04510:G14510064"), "G04510");
  EXPECT_EQ(TickGroupCode("G04010"), "G04010");
  CTickGroupList list;
  list.Reset(1);
  list.AddGroupRecord("G04510", "產業");
  list.AddSubGroupRecord("G04510", "G14510064", "半導體");
  list.Finish();
  std::string group, sub;
  ASSERT_TRUE(list.FindMenuCommand(1, group, sub));
  EXPECT_EQ(group, "G04510");
  EXPECT_EQ(sub, "G14510064");
}

}  // namespace
