#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/tradeservice/ResultHolding.h"
#include "plugins/tradeservice/ResultMatch.h"
#include "plugins/tradeservice/ResultOrder.h"
#include "plugins/tradeservice/tests/StockSupport.h"

namespace {
using F = StockFixture;

std::string QueryResult(const std::string& data) {
  return "<?xml version='1.0' encoding='big5' ?><Result ServerTime='20240102 093000'>" + data + "</Result>";
}

class StockQueryTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(f.Start()); }
  StockFixture f;
};
}  // namespace

TEST_F(StockQueryTest, DailyFillRows) {
  const struct {
    const char* attrs;
    const char* f3;
    const char* f7;
    const char* f10;
    const char* f19;
    const char* f20;
  } kRows[] = {
      {"BS='B' Price='12.5' Qmatched='3000' MatchTime='093015123' Cond='ROD'", "1", "37500.00", "093015", "0",
       "093015.123"},
      {"BS='OS' Price='10' Qmatched='2' MatchTime='093015' Cond='IOC'", "6", "20.00", "093015", "2", "093015.000"},
      {"BS='b' Price='1' Qmatched='1' MatchTime='9301' Cond=''", "", "1.00", "9301", "99", ""},
      {"BS='MS' MatchTime='0930151' Cond='FOK'", "4", "0.00", "093015", "1", ""},
  };
  std::string rows;
  for (const auto& r : kRows) rows += std::string("<Row TDate='20240102' AID='A001' ") + r.attrs + " />";
  f.Sim().SetRawAnswer("eMatch.aspx", QueryResult("<Data>" + rows + "</Data>"));
  TSResultData data;
  data.rows.push_back(std::make_unique<CResultOrder>());  // entries are appended after what the list holds
  std::string doc;
  ASSERT_EQ(f.Query(2, 23, {}, doc, &data), 1) << doc;
  std::vector<std::string> records = F::Records(doc);
  ASSERT_EQ(records.size(), 4u);
  ASSERT_EQ(data.rows.size(), 5u);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(kRows[i].attrs);
    EXPECT_EQ(F::Attr(records[i], 3), kRows[i].f3);
    EXPECT_EQ(F::Attr(records[i], 7), kRows[i].f7);
    EXPECT_EQ(F::Attr(records[i], 9), "20240102");
    EXPECT_EQ(F::Attr(records[i], 10), kRows[i].f10);
    EXPECT_EQ(F::Attr(records[i], 19), kRows[i].f19);
    EXPECT_EQ(F::Attr(records[i], 20), kRows[i].f20);
    auto* e = dynamic_cast<CResultMatch*>(data.rows[i + 1].get());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Text(1), "A001");
    EXPECT_EQ(e->Text(13), kRows[i].f7);
    EXPECT_EQ(e->Text(25), kRows[i].f20);
    EXPECT_EQ(e->GetKey1(), 20240102);
  }
  EXPECT_TRUE(f.Sim().LastRequest("eMatch.aspx").Has("u0"));
}

TEST_F(StockQueryTest, FillSumsAndPastFillsComeLatestFirst) {
  f.Sim().SetRawAnswer("eMatchSum.aspx",
                       QueryResult("<Data><Row OID='a' CreateTime='20240102 090000' BS='S' />"
                              "<Row OID='b' CreateTime='bad' BS='B' />"
                              "<Row OID='c' CreateTime='20240102 100000123' BS='B' /></Data>"));
  std::string doc;
  ASSERT_EQ(f.Query(2, 53, {}, doc), 1) << doc;
  std::vector<std::string> rows = F::Records(doc);
  ASSERT_EQ(rows.size(), 3u);
  const char* order[] = {"c", "a", "b"};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(F::Attr(rows[i], 1), order[i]);
  EXPECT_EQ(F::Attr(rows[0], 4), "20240102");
  EXPECT_EQ(F::Attr(rows[0], 5), "100000");
  EXPECT_EQ(F::Attr(rows[2], 4), "<none>");
  EXPECT_EQ(F::Attr(rows[1], 8), "2");

  for (int command : {9, 42}) {
    f.Sim().SetRawAnswer("eHisMatch.aspx",
                         QueryResult("<Data><Row OID='1' TDate='20240102' MatchTime='100000' Price='12.5' Qmatched='3' BS='B' />"
                                "<Row OID='2' TDate='20240103' MatchTime='090000123' BS='S' />"
                                "<Row OID='3' TDate='20240102' MatchTime='110000' /></Data>"));
    ASSERT_EQ(f.Query(2, command, {}, doc), 1) << doc;
    rows = F::Records(doc);
    ASSERT_EQ(rows.size(), 3u);
    const char* his[] = {"2", "3", "1"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(F::Attr(rows[i], 12), his[i]) << command;
    EXPECT_EQ(F::Attr(rows[0], 8), "090000");
    EXPECT_EQ(F::Attr(rows[2], 7), "37.50");
    EXPECT_EQ(F::Attr(rows[2], 3), "1");
  }
}

TEST_F(StockQueryTest, TradeQueryHoldingGroups) {
  // Q11 = 10, Q14 = 2, Q15 = 1 and Q25 = 3 or 0, for both classes.
  const struct {
    int command;
    const char* q25;
    const char* text17;
  } kCases[] = {{22, "3", "9"}, {22, "0", "11"}, {50, "3", "8"}, {50, "0", "9"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.command);
    std::string page = c.command == 22 ? "eQueryTrade.aspx" : "eQueryTrade2.aspx";
    std::string holding = std::string("Qty0Info1='100' Qty0Info4='7' Qty0Info5='2' Qty0Info6='5' Qty3Info1='1' ") +
                          "Qty1Info1='10' Qty1Info4='2' Qty1Info5='1' Qty1Info6='66' Qty2Info1='20' Qty2Info4='4' "
                          "Qty2Info5='" + c.q25 + "' Qty2Info6='77' RefPrice='50' MarketPrice='51' QtyToday='9' AMT='1000'";
    f.Sim().SetRawAnswer(page, QueryResult("<Data Type='2'><Row Type='0' TT='0' StockID='30' " + holding + " />"
                                      "<Row StockID='11' /><Row StockID='17' /><Row StockID='1a' /><Row StockID='1A' /></Data>"
                                      "<Data Type='1'><Row TDate='20240102' Price='12.5' Qmatched='3' MatchTime='0930151' AID='A001' /></Data>"
                                      "<Data Type='7'><Row StockID='99' /></Data>"
                                      "<Data Type='0'><Row AID='A001' BS='S' CreateTime='20240102 093015' State='20' Qoriginal='5' "
                                      "Qnext='1' Qcurrent='5' Qmatched='2' ConfirmTime='x' ROID='R1' Cond='IOC'>"
                                      "<Detail><Subrow Action='9' CreateTime='20240102 093016456' ConfirmTime='20240102 093017' />"
                                      "<Subrow Action='15' /></Detail></Row></Data>"));
    TSResultData data;
    std::string doc;
    ASSERT_EQ(f.Query(2, c.command, {}, doc, &data), 1) << doc;
    EXPECT_EQ(doc.find("<Records>"), std::string::npos);  // nothing but the cache
    ASSERT_EQ(data.rows.size(), 7u);
    const char* symbols[] = {"11", "17", "1A", "1a", "30"};
    for (int i = 0; i < 5; ++i) {
      ASSERT_NE(dynamic_cast<CResultHolding*>(data.rows[i].get()), nullptr);
      EXPECT_EQ(data.rows[i]->Text(7), symbols[i]);
      EXPECT_EQ(data.rows[i]->Text(4), "2");
    }
    const CResultCache& h = *data.rows[4];
    EXPECT_EQ(h.Text(17), c.text17);
    EXPECT_EQ(h.Text(9), c.command == 22 ? "106" : "101");
    EXPECT_EQ(h.Text(10), c.command == 22 ? "113" : "106");
    EXPECT_EQ(h.Text(22), "66");
    EXPECT_EQ(h.Text(29), "77");  // the third group's own Info6
    EXPECT_EQ(h.Text(30), c.command == 22 ? "50" : "51");
    EXPECT_EQ(h.Text(31), c.command == 22 ? "" : "9");
    EXPECT_EQ(h.Text(32), c.command == 22 ? "1000" : "");
    auto* fill = dynamic_cast<CResultMatch*>(data.rows[5].get());
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->Text(4), "1");
    EXPECT_EQ(fill->Text(13), "37.50");
    EXPECT_EQ(fill->Text(16), "093015");
    auto* order = dynamic_cast<CResultOrder*>(data.rows[6].get());
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->Text(4), "0");
    EXPECT_EQ(order->Text(8), "2");
    EXPECT_EQ(order->Text(16), "4");
    EXPECT_EQ(order->Text(30), "3");
    EXPECT_EQ(order->Text(41), "2");
    EXPECT_EQ(order->Text(44), c.command == 22 ? "093015.000" : "");
    EXPECT_EQ(order->Text(24), c.command == 22 ? "R1" : "");
    EXPECT_EQ(order->Text(39), "");
    ASSERT_EQ(order->Details().size(), 2u);
    EXPECT_EQ(order->Details()[0]->Text(3), "093016");
    EXPECT_EQ(order->Details()[0]->Text(23), "093017");
    EXPECT_EQ(order->Details()[1]->Text(1), "99");
  }
}

TEST_F(StockQueryTest, FillsAndHoldingsFollowTheMarket) {
  std::string doc;
  TSResultData placed;
  ASSERT_EQ(f.Trade(2, 1, {{"A001", "0", "R", "1", "2330", "2", "L", "580", "", "C1"}}, doc, &placed), 1) << doc;
  TSResultData before;
  ASSERT_EQ(f.Query(2, 22, {}, doc, &before), 1) << doc;
  ASSERT_EQ(before.rows.size(), 1u);  // the order alone: no fill, no holding
  f.Sim().MarketTrade("2330", 578, 2000);
  TSResultData fills;
  ASSERT_EQ(f.Query(2, 4, {}, doc, &fills), 1) << doc;
  ASSERT_EQ(fills.rows.size(), 1u);
  EXPECT_EQ(fills.rows[0]->Text(12), "2");
  EXPECT_EQ(fills.rows[0]->Text(11), "578.00");
  TSResultData after;
  ASSERT_EQ(f.Query(2, 50, {}, doc, &after), 1) << doc;
  ASSERT_EQ(after.rows.size(), 3u);
  EXPECT_EQ(after.rows[0]->Text(7), "2330");
  EXPECT_EQ(after.rows[0]->Text(9), "2000");  // shares held
  EXPECT_EQ(after.rows[2]->Text(21), "30");
}

TEST_F(StockQueryTest, OrderQueryRowsAndActions) {
  const struct {
    const char* attrs;
    int field;
    const char* value;  // "<none>" when the field is left out of the row
  } kRows[] = {
      {"BS='b'", 3, ""},
      {"BS='OB'", 3, "5"},
      {"IsPreOrder='y'", 9, "1"},
      {"IsPreOrder='N'", 9, "0"},
      {"State='95' Qoriginal='5' Qnext='1' Qcurrent='3'", 11, "0"},
      {"State='95'", 15, "1"},
      {"State='98' Qoriginal='5' Qnext='1' Qcurrent='3'", 11, "2"},
      {"State='98'", 15, "0"},
      {"State='20' Qoriginal='5' Qnext='1' Qcurrent='3'", 11, "4"},
      {"CanCancel='y' CanModify='N' CanHigh='Y'", 12, "5"},
      {"CreateTime='20240102 093015'", 35, "093015.000"},
      {"CreateTime='20240102 093015'", 14, "093015"},
      {"CreateTime='bad'", 13, "<none>"},
      {"ConfirmTime='bad'", 37, ""},
      {"UpdateTime='20240102 093015999'", 36, "093015.999"},
      {"Cond='IOC'", 34, "2"},
      {"Cond=''", 34, "99"},
  };
  std::string rows;
  for (const auto& r : kRows) rows += std::string("<Row AID='A001' ") + r.attrs + " />";
  f.Sim().SetRawAnswer("eQueryAll.aspx", QueryResult("<Data>" + rows + "</Data>"));
  std::string doc;
  TSResultData data;
  ASSERT_EQ(f.Query(2, 14, {{"6", "a", "b", "c", "0"}}, doc, &data), 1) << doc;
  CSimBroker::Recorded rec = f.Sim().LastRequest("eQueryAll.aspx");
  EXPECT_EQ(rec.Field("p0"), "1");
  EXPECT_EQ(rec.Field("p4"), "");
  std::vector<std::string> records = F::Records(doc);
  ASSERT_EQ(records.size(), std::size(kRows));
  for (size_t i = 0; i < std::size(kRows); ++i) {
    SCOPED_TRACE(kRows[i].attrs);
    EXPECT_EQ(F::Attr(records[i], kRows[i].field), kRows[i].value);
  }
  // The entry of a row whose creation time cannot be split keeps its texts empty, whatever the row before had.
  ASSERT_EQ(data.rows.size(), std::size(kRows));
  EXPECT_EQ(data.rows[11]->Text(18), "20240102");
  EXPECT_EQ(data.rows[12]->Text(18), "");
  EXPECT_EQ(data.rows[12]->Text(44), "");
  // The derived fields follow the table's in a fixed order.
  EXPECT_NE(records[0].find("F33='' F3='' F9='0' F10='' F11='0' F12='0' F15='0' F31='' F32='' F37='' F34='99'"),
            std::string::npos) << records[0];

  ASSERT_EQ(f.Query(2, 3, {{"0", "a", "b", "c", "20"}}, doc), 1);
  rec = f.Sim().LastRequest("eQueryAll.aspx");
  EXPECT_EQ(rec.Field("p0"), "");
  EXPECT_EQ(rec.Field("p4"), "20");

  // Three orders with two actions each.
  std::string orders;
  for (int i = 0; i < 3; ++i) {
    orders += "<Row OID='o" + std::to_string(i) + "'><Detail><Subrow Action='0' MatchTime='093015123' "
              "CreateTime='20240102 093015' ConfirmTime='x' /><Subrow Action='7' MatchTime='9301' ODID='d' /></Detail></Row>";
  }
  f.Sim().SetRawAnswer("eQueryAll.aspx", QueryResult("<Data>" + orders + "</Data>"));
  TSResultData three;
  ASSERT_EQ(f.Query(2, 3, {{"0"}}, doc, &three), 1) << doc;
  std::vector<std::string> blocks = F::RecordBlocks(doc);
  ASSERT_EQ(blocks.size(), 3u);
  for (const std::string& b : blocks) {
    EXPECT_NE(b.find("<Detail F0='0' F1='20240102' F2='093015' F21='093015.000' F3='' F4='' F5='' F6='' F7='' F8='' "
                     "F9='' F10='' F22='' F11='093015' F23='093015.123'  />"), std::string::npos) << b;
    EXPECT_NE(b.find("<Detail F0='99' F3='' F4='' F5='' F6='' F7='' F8='' F9='' F10='' F22='' F11='9301' F23=''  />"),
              std::string::npos) << b;
  }
  ASSERT_EQ(three.rows.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const auto& order = dynamic_cast<const CResultOrder&>(*three.rows[static_cast<size_t>(i)]);
    EXPECT_EQ(order.Text(23), "o" + std::to_string(i));
    ASSERT_EQ(order.Details().size(), 2u);
    EXPECT_EQ(order.Details()[0]->Text(24), "093015.000");
    EXPECT_EQ(order.Details()[0]->Text(26), "093015.123");
    EXPECT_EQ(order.Details()[1]->Text(1), "99");
    EXPECT_EQ(order.Details()[1]->Text(6), "d");
  }
}

TEST_F(StockQueryTest, FillSumsFromTheMarket) {
  std::string doc;
  ASSERT_EQ(f.Trade(2, 1, {{"A001", "0", "R", "2", "2330", "3", "L", "570", "", "C1"}}, doc), 1) << doc;
  ASSERT_EQ(f.Trade(2, 1, {{"A001", "0", "R", "1", "2317", "1", "L", "100", "", "C2"}}, doc), 1) << doc;
  f.Sim().MarketTrade("2330", 575, 2000);
  f.Sim().MarketTrade("2330", 580, 1000);
  ASSERT_EQ(f.Query(2, 53, {}, doc), 1) << doc;
  std::vector<std::string> rows = F::Records(doc);
  ASSERT_EQ(rows.size(), 1u);  // the unfilled order has no sum
  EXPECT_EQ(F::Attr(rows[0], 9), "2330");
  EXPECT_EQ(F::Attr(rows[0], 14), "3");
  EXPECT_EQ(F::Attr(rows[0], 13), "576.67");
  EXPECT_EQ(F::Attr(rows[0], 8), "2");
  EXPECT_EQ(F::Attr(rows[0], 4).size(), 8u);
}
