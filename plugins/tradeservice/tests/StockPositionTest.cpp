#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/tradeservice/ResultHolding.h"
#include "plugins/tradeservice/tests/StockSupport.h"

namespace {
using F = StockFixture;
constexpr int kStock = 2;

std::string PositionResult(const std::string& inner) {
  return "<?xml version='1.0' encoding='big5' ?><Result ServerTime='20240102 093000'>" + inner + "</Result>";
}
std::string PositionData(const std::string& rows) { return PositionResult("<Data>" + rows + "</Data>"); }

class StockPositionTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(f.Start()); }
  StockFixture f;
};
}  // namespace

TEST_F(StockPositionTest, PositionsComeInSymbolOrderWithNettedQuantities) {
  f.Sim().SetRawAnswer("eRtPosition.aspx",
                       PositionData("<Row Type='0' StockID='2330' StockName='TSMC' Qty0Info1='10' Qty0Info6='5' "
                            "Qty0Info4='3' Qty0Info5='2' Qty1Info1='100' Qty1Info4='30' Qty1Info5='10' "
                            "Qty2Info5='20' Qty2Info1='50' Qty2Info4='5' RefPrice='580' sflag='Y' />"
                            "<Row Type='0' StockID='1101' Qty0Info1='x' Qty3Info1='4' Qty3Info2='7' />"
                            "<Row Type='0' StockID='2002' />"));
  std::string doc;
  TSResultData data;
  ASSERT_EQ(f.Query(kStock, 6, {{"A001", "0"}}, doc, &data), 1) << doc;
  EXPECT_EQ(f.Sim().LastRequest("eRtPosition.aspx").Field("p1"), "0");
  std::vector<std::string> rows = F::Records(doc);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(F::Attr(rows[0], 1), "1101");
  EXPECT_EQ(F::Attr(rows[1], 1), "2002");
  EXPECT_EQ(F::Attr(rows[2], 1), "2330");
  const struct {
    int column;
    const char* value;
  } kColumns[] = {{2, "15"}, {3, "16"}, {4, "0"}, {5, "3"}, {6, "0"}, {7, "2"}, {8, "5"}, {9, "100"}, {10, "100"},
                  {12, "30"}, {14, "10"}, {16, "50"}, {17, "45"}, {21, "20"}, {23, "TSMC"}, {24, "580"}, {29, "Y"}};
  for (const auto& c : kColumns) EXPECT_EQ(F::Attr(rows[2], c.column), c.value) << c.column;
  EXPECT_EQ(F::Attr(rows[0], 2), "4");  // a text without a number reads 0
  EXPECT_EQ(F::Attr(rows[0], 4), "7");

  ASSERT_EQ(data.rows.size(), 3u);
  auto* h = dynamic_cast<CResultHolding*>(data.rows[2].get());
  ASSERT_NE(h, nullptr);
  const struct {
    int field;
    const char* value;
  } kFields[] = {{7, "2330"}, {8, "TSMC"}, {9, "15"}, {10, "16"}, {15, "5"}, {16, "100"}, {17, "100"}, {19, "30"},
                 {21, "10"}, {23, "50"}, {24, "45"}, {26, "5"}, {28, "20"}, {30, "580"}, {31, ""}, {36, "Y"}};
  for (const auto& c : kFields) EXPECT_EQ(h->Text(c.field), c.value) << c.field;

  // Mode 0: three columns per row, the same figures in the typed entries.
  TSResultData short0;
  ASSERT_EQ(f.Query(kStock, 18, {{"A001"}}, doc, &short0), 1) << doc;
  rows = F::Records(doc);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(F::Attr(rows[2], 2), "TSMC");
  EXPECT_EQ(F::Attr(rows[2], 3), "<none>");
  ASSERT_EQ(short0.rows.size(), 3u);
  auto* s = dynamic_cast<CResultHolding*>(short0.rows[2].get());
  ASSERT_NE(s, nullptr);
  for (const auto& c : kFields) EXPECT_EQ(s->Text(c.field), c.value) << c.field;
  // Without a cache the rows are written all the same.
  ASSERT_EQ(f.Query(kStock, 6, {{"A001"}}, doc), 1);
  EXPECT_EQ(F::Records(doc).size(), 3u);
}

TEST_F(StockPositionTest, StatementPagesMapTheirColumns) {
  const struct {
    int command;
    const char* page;
    const char* attrs;
    std::vector<std::pair<int, const char*>> expect;
  } kPages[] = {
      {5, "eTrans.aspx", "TDate='20240102' BS='MS' F7='1' F9='20' F11='300' F1='a' Benefit='9'",
       {{0, "20240102"}, {1, ""}, {4, "4"}, {10, "a"}, {14, "321"}, {34, "9"}}},
      {5, "eTrans.aspx", "BS='b' F7='x'", {{1, ""}, {4, ""}, {14, "0"}}},
      {13, "eTransMoney.aspx", "T='1' SNet='-5'", {{0, "1"}, {7, "-5"}}},
      {36, "eTransMoney.aspx", "TDate='20240102' Net='8'", {{0, "20240102"}, {12, "8"}}},
      {44, "eTransMoney.aspx", "BS='OS' DayTradeAmount='3'", {{5, "6"}, {18, "3"}}},
      {24, "eUnGains.aspx", "BS='S' CRSelfAmt='4'", {{5, "2"}, {31, "4"}}},
      {40, "eRtTrans.aspx", "BS='B' F13='x' F16='y'", {{6, "1"}, {22, "x"}, {31, "y"}}},
      {52, "eRtQuota.aspx", "StockID='2330' Reason='r'", {{0, "2330"}, {15, "r"}}},
  };
  for (const auto& p : kPages) {
    SCOPED_TRACE(testing::Message() << p.command << " " << p.attrs);
    f.Sim().SetRawAnswer(p.page, PositionData(std::string("<Row ") + p.attrs + " />"));
    std::string doc;
    ASSERT_EQ(f.Query(kStock, p.command, {{"A001", "20240101", "20240131"}}, doc), 1) << doc;
    EXPECT_EQ(f.Sim().LastRequest(p.page).Field("p2"), "20240131");
    std::vector<std::string> rows = F::Records(doc);
    ASSERT_EQ(rows.size(), 1u);
    for (const auto& [column, value] : p.expect) EXPECT_EQ(F::Attr(rows[0], column), value) << column;
  }
  // The side code and the sum are written after the mapped columns.
  f.Sim().SetRawAnswer("eTrans.aspx", PositionData("<Row TDate='1' Benefit='2' BS='B' />"));
  std::string doc;
  ASSERT_EQ(f.Query(kStock, 5, {}, doc), 1);
  std::string r = F::Records(doc).at(0);
  EXPECT_LT(r.find("F34="), r.find("F1="));
  EXPECT_LT(r.find("F1="), r.find("F4="));
  EXPECT_LT(r.find("F4="), r.find("F14="));
}

TEST_F(StockPositionTest, InfoPagesNeedTheirDataElement) {
  const struct {
    int command;
    const char* page;
  } kPages[] = {{20, "eQuota.aspx"}, {25, "eGainlist.aspx"}};
  for (const auto& p : kPages) {
    SCOPED_TRACE(p.page);
    f.Sim().SetRawAnswer(p.page, PositionData("<Quota Kind='1'>a &amp; b</Quota>"));
    std::string doc;
    ASSERT_EQ(f.Query(kStock, p.command, {}, doc), 1) << doc;
    EXPECT_NE(doc.find("<Info><Data><Quota Kind=\"1\">a &amp; b</Quota></Data></Info>"), std::string::npos) << doc;
    // The server time and no Data: an error for the pages that hand on Data ...
    f.Sim().SetRawAnswer(p.page, PositionResult(""));
    EXPECT_EQ(f.Query(kStock, p.command, {}, doc), 0);
    EXPECT_NE(doc.find("<Result Code='8200'>"), std::string::npos) << doc;
    EXPECT_NE(doc.find("(E004)"), std::string::npos) << doc;
  }
  // ... and an empty answer for the row pages.
  f.Sim().SetRawAnswer("eRtQuota.aspx", PositionResult(""));
  std::string doc;
  EXPECT_EQ(f.Query(kStock, 52, {}, doc), 1);
  EXPECT_NE(doc.find("<Result Code='0'>"), std::string::npos) << doc;
  EXPECT_TRUE(F::Records(doc).empty());
}
