#include <gtest/gtest.h>

#include "web/LinkCommand.h"

namespace {

struct LinkCase {
  const char* text;
  bool accepted;
  int view;
  const char* symbol;
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class LinkCommandTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkCommandTest, ReadsTheViewAndSymbol) {
  const LinkCase& c = GetParam();
  LinkRecord record;
  ASSERT_EQ(ParseLinkCommand(c.text, record), c.accepted) << c.text;
  if (!c.accepted) return;
  EXPECT_EQ(record.category, kLinkCategoryView);
  EXPECT_EQ(record.kind, kLinkKindCommand);
  EXPECT_EQ(record.view, c.view);
  EXPECT_EQ(record.symbol, c.symbol);
}

INSTANTIATE_TEST_SUITE_P(Table, LinkCommandTest,
                         ::testing::Values(LinkCase{"x,k,2330,", true, 10, "2330"},
                                           LinkCase{"x,K,2330", true, 10, "2330"},
                                           LinkCase{",tick,2317,", false, 0, ""},
                                           LinkCase{"tick,2330", false, 0, ""},
                                           LinkCase{"x,,k,2330", true, 10, "2330"},
                                           LinkCase{"x,TICK,2330.tw", true, 9, "2330.tw"},
                                           LinkCase{"x,chart,1", false, 0, ""},
                                           LinkCase{"a,BaseInfo,1101,more,parts", true, 11, "1101"},
                                           LinkCase{"a,industry,,", false, 0, ""},
                                           LinkCase{"x,chart,2330,", false, 0, ""},
                                           LinkCase{"hello,", false, 0, ""},
                                           LinkCase{"x,k", false, 0, ""},
                                           LinkCase{"", false, 0, ""}));

TEST(PendingLinkTest, KeepsTheLastLinkUntilTaken) {
  EXPECT_FALSE(TakePendingLink().has_value());
  LinkRecord first;
  ASSERT_TRUE(ParseLinkCommand("x,k,2330,", first));
  LinkRecord second;
  ASSERT_TRUE(ParseLinkCommand("x,tick,2317,", second));
  StorePendingLink(first);
  StorePendingLink(second);
  std::optional<LinkRecord> taken = TakePendingLink();
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(*taken, second);
  EXPECT_FALSE(TakePendingLink().has_value());
}

}  // namespace
