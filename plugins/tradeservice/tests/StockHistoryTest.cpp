/*
 * Checks how past orders are turned into records: which quantities are shown for a final state,
 * how a time is split into date and time fields, and that the newest record comes first. Most
 * answers are canned, so that odd states and broken times can be tried; one test instead trades an
 * order in the simulated service and reads it back as history. The checks read the result document
 * alone, as no cache is passed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/tradeservice/tests/StockSupport.h"

namespace {
using F = StockFixture;

// Callers supply the whole Data element, and nothing in it is escaped here.
std::string HistoryResult(const std::string& data) {
  return "<?xml version='1.0' encoding='big5' ?><Result ServerTime='20240102 093000'>" + data + "</Result>";
}

class StockHistoryTest : public ::testing::Test {
 protected:
  // Being fatal, a failed start keeps the test body from running.
  void SetUp() override { ASSERT_TRUE(f.Start()); }
  StockFixture f;
};
}  // namespace

TEST_F(StockHistoryTest, ClosedOrderQuantitiesAndOrder) {
  // Every row has Qoriginal 50 and Qcurrent 30, so field 10 is 50 - 30 = 20. State 92 is the
  // exception, with 0 there and 1 in field 14.
  const struct {
    const char* state;
    const char* f10;
    const char* f14;
  } kStates[] = {{"50", "20", "0"}, {"92", "0", "1"}, {"97", "20", "0"}, {"A1", "20", "0"}};
  std::string rows;
  int day = 1;
  for (const auto& s : kStates) {
    // Later days first, whatever the time: day 4 at 08:00 before day 1 at 13:00.
    rows += "<Row OrderNo='" + std::string(s.state) + "' Qoriginal='50' Qcurrent='30' State='" + s.state +
            "' BS='S' CreateTime='2024010" + std::to_string(day) + (day == 1 ? " 130000123'" : " 080000'") + " />";
    // State 50 gets day 1 and A1 gets day 4, so the table is in rising date order.
    ++day;
  }
  f.Sim().SetRawAnswer("eQueryHisOrder.aspx", HistoryResult("<Data>" + rows + "</Data>"));
  std::string doc;
  ASSERT_EQ(f.Query(2, 8, {{"20240101", "20240104"}}, doc), 1) << doc;
  std::vector<std::string> records = F::Records(doc);
  ASSERT_EQ(records.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    // Latest first means the table read backwards: record 0 is kStates[3], A1 of day 4. The state
    // doubles as order number, which shows in field 8 that the right row is compared.
    const auto& s = kStates[3 - i];
    SCOPED_TRACE(s.state);
    EXPECT_EQ(F::Attr(records[i], 8), s.state);
    EXPECT_EQ(F::Attr(records[i], 10), s.f10);
    EXPECT_EQ(F::Attr(records[i], 14), s.f14);
    EXPECT_EQ(F::Attr(records[i], 3), "2");
  }
  EXPECT_EQ(F::Attr(records[3], 12), "20240101");
  EXPECT_EQ(F::Attr(records[3], 13), "130000");  // the fraction is cut before the split
  // Several accounts: the history pages send no account block at all.
  TSAccountList two = {f.accounts[0], f.accounts[0]};
  // The same account given twice is enough to make a list of several.
  ASSERT_EQ(f.Query(2, 8, {{"x"}}, doc, nullptr, &two), 1);
  EXPECT_FALSE(f.Sim().LastRequest("eQueryHisOrder.aspx").Has("u0"));
  EXPECT_EQ(f.Sim().LastRequest("eQueryHisOrder.aspx").Field("p0"), "x");
}

TEST_F(StockHistoryTest, HistoryWithActionsAndSAHistory) {
  // Orders of the day's book stand in for past orders: their actions come as sub-rows.
  std::string doc;
  // The order must be placed and then filled before the query, since the sub-rows looked for below
  // are its entry and its fill.
  ASSERT_EQ(f.Trade(2, 1, {{"A001", "0", "R", "1", "2330", "2", "L", "580", "", "C1"}}, doc), 1) << doc;
  f.Sim().MarketTrade("2330", 580, 1000);
  ASSERT_EQ(f.Query(2, 33, {{"20240101"}}, doc), 1) << doc;
  std::vector<std::string> blocks = F::RecordBlocks(doc);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(F::Attr(blocks[0], 7), "1");
  EXPECT_EQ(F::Attr(blocks[0], 13), "0");  // state 20: ordered minus current
  EXPECT_EQ(F::Attr(blocks[0], 16), F::Attr(blocks[0], 2));  // confirmed on the trade date
  EXPECT_NE(blocks[0].find("<Detail F0='0'"), std::string::npos) << blocks[0];
  EXPECT_NE(blocks[0].find("<Detail F0='5'"), std::string::npos) << blocks[0];  // the fill

  // Neither "bad" nor an empty ConfirmTime can be split. The sub-row also lacks most attributes,
  // and its fields are still written, empty, apart from F1 and F2.
  f.Sim().SetRawAnswer("eQueryHisOrder.aspx",
                       HistoryResult("<Data><Row OID='o' ConfirmTime='bad'><Detail><Subrow Action='2' ConfirmTime='' />"
                              "</Detail></Row></Data>"));
  ASSERT_EQ(f.Query(2, 34, {}, doc), 1) << doc;
  blocks = F::RecordBlocks(doc);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(F::Attr(blocks[0], 16), "");  // written empty when it cannot be split
  EXPECT_EQ(F::Attr(blocks[0], 25), "<none>");  // left out when it cannot be split
  EXPECT_NE(blocks[0].find("<Detail F0='99' F3='' F4='' F5='' F6='' F7='' F8='' F9='' F10=''  />"), std::string::npos)
      << blocks[0];

  f.Sim().SetRawAnswer("eSAHisQuery.aspx",
                       HistoryResult("<Data><Row SAOID='old' CreateTime='20240101 100000' BS='MB' UpdateTime='20240101 110000'>"
                              "<Detail><Subrow Action='40' Qexec='5' OrderNo='N1' Code='0' CodeMsg='ok' /></Detail></Row>"
                              "<Row SAOID='new' CreateTime='20240102 090000' ExecTime='20240102 090100' /></Data>"));
  ASSERT_EQ(f.Query(2, 60, {}, doc), 1) << doc;
  blocks = F::RecordBlocks(doc);
  ASSERT_EQ(blocks.size(), 2u);
  // The answer lists the older row first, so this shows the sorting.
  EXPECT_EQ(F::Attr(blocks[0], 2), "new");
  EXPECT_EQ(F::Attr(blocks[0], 5), "20240102");
  EXPECT_EQ(F::Attr(blocks[0], 6), "090100");
  EXPECT_EQ(F::Attr(blocks[1], 9), "3");
  EXPECT_EQ(F::Attr(blocks[1], 21), "110000");
  // The sub-row has no CreateTime, and no date or time field is written for it. Action 40 is kept
  // as it is, unlike the 2 above that became 99.
  EXPECT_NE(blocks[1].find("<Detail F0='40' F5='5' F6='N1' F7='0' F8='ok'  />"), std::string::npos) << blocks[1];
}
