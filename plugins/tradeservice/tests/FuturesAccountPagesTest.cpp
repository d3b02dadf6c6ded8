#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "plugins/tradeservice/ResultTfxPositionSum.h"
#include "plugins/tradeservice/tests/StockSupport.h"

namespace {
using F = StockFixture;
constexpr int kFuture = 4;
constexpr int kUnderwriting = 3;

std::string Result(const std::string& inner) {
  return "<?xml version='1.0' encoding='big5' ?><Result ServerTime='20240102 093000'>" + inner + "</Result>";
}
std::string Data(const std::string& rows) { return Result("<Data>" + rows + "</Data>"); }
// The text block of a result document, from "<Info>" to "</Info>".
std::string TextBlock(const std::string& doc) {
  size_t a = doc.find("<Info>");
  size_t b = doc.find("</Info>");
  return a == std::string::npos || b == std::string::npos ? std::string() : doc.substr(a, b + 7 - a);
}

class FuturesAccountPagesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(f.Start("1", 0x3)); }
  StockFixture f;
};
}  // namespace

TEST_F(FuturesAccountPagesTest, RowPagesMapTheirColumns) {
  const struct {
    int market, command;
    const char* page;
    const char* attrs;
    std::vector<std::pair<int, const char*>> expect;
  } kPages[] = {
      {kFuture, 27, "efTrans.aspx", "TDate='1' F1='a' F3='B' F8='h' OrderNo='o'",
       {{0, "1"}, {1, "a"}, {3, "1"}, {8, "h"}, {11, "o"}}},
      {kFuture, 27, "efTrans.aspx", "F3='b'", {{3, ""}}},
      {kFuture, 41, "efQueryMargin.aspx", "CommID='TXF' KeepDeposit='9'", {{0, "TXF"}, {3, "9"}}},
      {kFuture, 25, "efWithdrawAmount.aspx", "AID='A001' Currency='NTD'", {{0, "A001"}, {2, "NTD"}}},
      {kFuture, 29, "efWithdrawBankAccount.aspx", "BankNo='808' Amount='5'", {{0, "808"}, {5, "5"}}},
      {kFuture, 13, "efWithdrawApply.aspx", "Code='0' Msg='ok'", {{0, "0"}, {1, "ok"}}},
      {kFuture, 14, "efWithdrawCancel.aspx", "Code='9' Msg='no'", {{0, "9"}, {1, "no"}}},
      {kFuture, 9, "efQueryWithdraw.aspx",
       "AID='A001' CreateTime='20240102 090000' CanModify='y' State='4' CodeMsg='m'",
       {{0, "A001"}, {2, "20240102"}, {3, "090000"}, {13, "1"}, {17, "0"}, {19, "m"}}},
      {kFuture, 9, "efQueryWithdraw.aspx", "CreateTime='20240102090000' State='3'",
       {{2, ""}, {3, ""}, {13, "0"}, {17, "1"}}},
      {kFuture, 28, "efQueryHisWithdraw.aspx", "State='04' BankName='b' CodeMsg='m'",
       {{14, "b"}, {18, "0"}, {20, "m"}, {2, ""}}},
      {kFuture, 28, "efQueryHisWithdraw.aspx", "State='5'", {{18, "1"}, {13, "0"}}},
      {kFuture, 35, "efPayBankAccount.aspx", "BankNo='808' Amount='7'", {{0, "808"}, {4, "7"}}},
      {kFuture, 24, "efCoverCall.aspx", "StockID='2330' Cost='1'", {{0, "2330"}, {5, "1"}}},
      {kFuture, 49, "efDeposit.aspx", "ClearDate='1' RefPrice='2'", {{0, "1"}, {10, "2"}}},
      {kFuture, 22, "efHisEquity.aspx", "Date='1' F1='a' F11='k'", {{0, "1"}, {2, "a"}, {12, "k"}}},
      {kFuture, 23, "efMarginpress.aspx", "F1='a'", {{2, "a"}}},
      {kFuture, 54, "efAppointClosedPosition.aspx", "OID='F1' CreateTime='20240102 090000123' Code='0'",
       {{0, "F1"}, {2, "20240102"}, {3, "090000"}, {4, "1"}, {5, "0"}}},
      {kFuture, 50, "efReBuildOrder.aspx", "CreateTime='2024/01/02 09:00:00' Code='00' CodeMsg='x'",
       {{2, "<none>"}, {3, "<none>"}, {4, "0"}, {5, "00"}, {6, "x"}}},
      {kUnderwriting, 4, "eListUnderwriting.aspx", "StockID='6666' CancelQty='3'", {{0, "6666"}, {15, "3"}}},
      {kUnderwriting, 1, "eQueryUnderwriting.aspx", "StockID='6666' CancelQty='3' Status='ok'",
       {{0, "6666"}, {5, "ok"}, {23, "3"}}},
  };
  for (const auto& p : kPages) {
    SCOPED_TRACE(testing::Message() << p.market << "/" << p.command << " " << p.attrs);
    f.Sim().SetRawAnswer(p.page, Data(std::string("<Row ") + p.attrs + " />"));
    std::string doc;
    ASSERT_EQ(f.Query(p.market, p.command, {{"A001", "x"}}, doc), 1) << doc;
    EXPECT_EQ(f.Sim().LastRequest(p.page).Field("p1"), "x");
    std::vector<std::string> rows = F::Records(doc);
    ASSERT_EQ(rows.size(), 1u);
    for (const auto& [column, value] : p.expect) EXPECT_EQ(F::Attr(rows[0], column), value) << column;
  }
  // Without rows a row page answers code 0 with nothing; underwriting command 5 makes nothing.
  f.Sim().SetRawAnswer("eListUnderwriting.aspx", Result(""));
  std::string doc;
  EXPECT_EQ(f.Query(kUnderwriting, 4, {}, doc), 1);
  EXPECT_NE(doc.find("<Result Code='0'>"), std::string::npos);
  EXPECT_EQ(f.Query(kUnderwriting, 5, {}, doc), 0);
  EXPECT_NE(doc.find("<Result Code='8003'>"), std::string::npos);
  f.Obj()->SetServiceMask(0x2);  // underwriting goes with the securities bit
  EXPECT_EQ(f.Query(kUnderwriting, 4, {}, doc), 0);
  EXPECT_NE(doc.find("<Result Code='8003'>"), std::string::npos);
}

TEST_F(FuturesAccountPagesTest, TextBlocksSurviveTheirOwnEndMarker) {
  const struct {
    int market, command;
    const char* page;
  } kPages[] = {{kFuture, 8, "efEquity.aspx"},
                {kFuture, 12, "efmergeTrans.aspx"},
                {kFuture, 42, "efTrans.aspx"},
                {kUnderwriting, 2, "eCancelUnderwriting.aspx"},
                {kUnderwriting, 3, "eOrderUnderwriting.aspx"}};
  for (const auto& p : kPages) {
    SCOPED_TRACE(p.page);
    f.Sim().SetRawAnswer(p.page, Result("<Data>a ]]&gt; b<I x='1'>c</I></Data><Tail>&lt;d&gt;</Tail>"));
    std::string doc;
    int outcome = p.command == 2 || p.command == 3
                      ? f.Trade(p.market, p.command, {{"A001", "6666"}}, doc)
                      : f.Query(p.market, p.command, {{"A001"}}, doc);
    ASSERT_EQ(outcome, 1) << doc;
    std::string block = TextBlock(doc);
    EXPECT_EQ(block, "<Info><Data><![CDATA[a ]]]]><![CDATA[> bc<d>]]></Data></Info>") << doc;
    // The document stays well formed: the block parses back to the text.
    EXPECT_EQ(doc.find("a ]]> b"), std::string::npos);
    f.Sim().SetRawAnswer(p.page, Result("<Data><Row A='1' /></Data>"));
    ASSERT_EQ(p.command == 2 || p.command == 3 ? f.Trade(p.market, p.command, {{"A001"}}, doc)
                                               : f.Query(p.market, p.command, {{"A001"}}, doc),
              1);
    EXPECT_EQ(TextBlock(doc), "<Info><Data><![CDATA[]]></Data></Info>");
  }
  // The same answer through the row page of the transactions gives rows.
  f.Sim().SetRawAnswer("efTrans.aspx", Data("<Row TDate='1' F3='S' />"));
  std::string doc;
  ASSERT_EQ(f.Query(kFuture, 27, {}, doc), 1);
  EXPECT_EQ(F::Attr(F::Records(doc).at(0), 3), "2");
}

TEST_F(FuturesAccountPagesTest, ClosedPositionsCarryTheirOpeningTrades) {
  f.Sim().SetRawAnswer("efClosedPosition.aspx",
                       Data("<Row CommID='TXF' MatchTime='20240102 133000' BS='S' BS2='x'><Detail>"
                            "<Subrow OrgTDate='20240101' OrgBS='B' OrgBS2='OS' OrgTax='1' />"
                            "<Subrow OrgTDate='20231229' OrgBS='b' /></Detail></Row>"
                            "<Row CommID='MXF' MatchTime='bad' />"));
  for (int command : {20, 21}) {
    std::string doc;
    ASSERT_EQ(f.Query(kFuture, command, {}, doc), 1) << doc;
    std::vector<std::string> blocks = F::RecordBlocks(doc);
    ASSERT_EQ(blocks.size(), 2u);
    std::vector<std::string> rows = F::Records(doc);
    EXPECT_EQ(F::Attr(rows[0], 1), "20240102");
    EXPECT_EQ(F::Attr(rows[0], 2), "133000");
    EXPECT_EQ(F::Attr(rows[0], 4), "2");
    EXPECT_EQ(F::Attr(rows[0], 21), "");
    EXPECT_EQ(F::Attr(rows[1], 1), "");
    EXPECT_EQ(F::Attr(rows[1], 2), "");
    std::vector<std::string> details;
    std::regex detail("<Detail ([^>]*) />");
    for (auto it = std::sregex_iterator(blocks[0].begin(), blocks[0].end(), detail); it != std::sregex_iterator();
         ++it) {
      details.push_back((*it)[1].str());
    }
    ASSERT_EQ(details.size(), 2u) << blocks[0];
    EXPECT_EQ(F::Attr(details[0], 0), "20240101");
    EXPECT_EQ(F::Attr(details[0], 11), "1");
    EXPECT_EQ(F::Attr(details[0], 7), "1");
    EXPECT_EQ(F::Attr(details[0], 8), "6");
    EXPECT_EQ(F::Attr(details[1], 0), "20231229");
    EXPECT_EQ(F::Attr(details[1], 7), "");
    EXPECT_EQ(F::Attr(details[1], 8), "");
    EXPECT_EQ(blocks[1].find("<Detail"), std::string::npos);
    EXPECT_NE(blocks[1].find(" />"), std::string::npos);
  }
}

TEST_F(FuturesAccountPagesTest, PositionLayoutsAndSummary) {
  const std::string rows = "<Row ProductType='2' CommID='TXO2' BS='S' BS2='OB' />"
                           "<Row ProductType='3' CommID='MXF' BS='B' QtyPreB='4' MPrice2='9' />"
                           "<Row ProductType='0' CommID='TXF' BS='x' />";
  f.Sim().SetRawAnswer("efPosition.aspx", Data(rows));
  f.Sim().SetRawAnswer("efPositionSum.aspx", Data(rows));
  std::string doc;
  ASSERT_EQ(f.Query(kFuture, 43, {}, doc), 1) << doc;
  std::vector<std::string> r = F::Records(doc);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(F::Attr(r[0], 1), "MXF");
  EXPECT_EQ(F::Attr(r[1], 1), "TXF");
  EXPECT_EQ(F::Attr(r[2], 1), "TXO2");
  EXPECT_EQ(F::Attr(r[2], 3), "2");
  EXPECT_EQ(F::Attr(r[2], 6), "5");
  TSResultData data;
  ASSERT_EQ(f.Query(kFuture, 51, {}, doc, &data), 1) << doc;
  r = F::Records(doc);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(F::Attr(r[2], 15), "5");  // the second side sits between the second leg's name and quantity
  EXPECT_LT(r[2].find("F14="), r[2].find("F15="));
  ASSERT_EQ(data.rows.size(), 3u);
  auto* sum = dynamic_cast<CResultTfxPositionSum*>(data.rows[0].get());
  ASSERT_NE(sum, nullptr);
  EXPECT_EQ(sum->Text(6), "MXF");
  EXPECT_EQ(sum->Text(8), "1");
  EXPECT_EQ(sum->Text(9), "4");
  EXPECT_EQ(sum->Text(27), "9");
  EXPECT_EQ(sum->Text(20), "");
}

TEST_F(FuturesAccountPagesTest, WithdrawalApplicationsSendThePasswordAtLevelZero) {
  ASSERT_EQ(f.Obj()->Init(InitText(f.Sim().BaseUrl(), {{"FuturePwdLevel", "0"}, {"SocketEncrypt", "0"}}).c_str()), 1);
  f.Obj()->SetServiceMask(0x2);
  const struct {
    int command;
    const char* page;
    bool password;
  } kPages[] = {{13, "efWithdrawApply.aspx", true},   {14, "efWithdrawCancel.aspx", true},
                {9, "efQueryWithdraw.aspx", false},   {25, "efWithdrawAmount.aspx", false},
                {29, "efWithdrawBankAccount.aspx", false}};
  for (const auto& p : kPages) {
    SCOPED_TRACE(p.page);
    std::string doc;
    ASSERT_EQ(f.Query(kFuture, p.command, {{"A001", "100"}}, doc), 1) << doc;
    CSimBroker::Recorded rec = f.Sim().LastRequest(p.page);
    EXPECT_EQ(rec.Has("u4"), p.password);
    EXPECT_EQ(rec.Has("ca0"), p.password);
  }
}
