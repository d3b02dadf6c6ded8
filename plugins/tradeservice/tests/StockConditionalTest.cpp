/*
 * Exercises the stock service's conditional-order requests on two levels. One test hands single
 * records to PrepareRequest and looks at the outcome, the parameters built and the row put in the
 * cache. The others go through Trade and Query against the simulated service and compare the
 * result document with the cached rows. Ids given out by the simulation link the steps of a trade,
 * while canned answers supply rows whose states and gaps the test chooses. The fixture is started
 * anew for each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/tradeservice/ResultIOrder.h"
#include "plugins/tradeservice/tests/StockSupport.h"

namespace {
using F = StockFixture;

// The data goes between the tags as it is, so callers pass well-formed elements with their values
// already escaped.
std::string ConditionalResult(const std::string& data) {
  return "<?xml version='1.0' encoding='big5' ?><Result ServerTime='20240102 093000'>" + data + "</Result>";
}

// A conditional-order record: kind, side code, symbol, quantity, price, compare price, reach type; 19 fields.
TSTextList SetRecord(const std::string& kind, const std::string& qty, const std::string& reach = "10") {
  // Counting from 0, kind is field 2, quantity field 6 and reach type field 10. The filler "e11"
  // sits at index 11, which lets a case recognise it again as p11 in the request. A field added or
  // removed in the middle shifts these places.
  return {"r0", "r1", kind, "x3", "1", "2330", qty, "L", "580", "575", reach, "e11", "a", "b", "c", "d", "e", "f", "g"};
}

// The same record without its last field.
TSTextList Shorter(TSTextList record) {
  // The record is a copy, so the caller's list keeps its 19 fields and this one ends with 18. It
  // must not be empty, as pop_back needs an element.
  record.pop_back();
  return record;
}

class StockConditionalTest : public ::testing::Test {
 protected:
  // A failed start is fatal here, so GoogleTest skips the test body instead of running it on a
  // service that is not up.
  void SetUp() override { ASSERT_TRUE(f.Start()); }
  StockFixture f;
};
}  // namespace

// Quantity 4 is cached as 4000 for kind 2 but as 4 for kind 1. The 18-field record is refused with
// a cache and accepted without one, so its last field matters only when a row is to be cached. For
// command 31 the third field 1 becomes F and 0 becomes S, while 7 gives an empty p2 rather than a
// refusal.
TEST_F(StockConditionalTest, RecordsOfTheConditionalTradeRequests) {
  const struct {
    int command;
    TSTextList record;
    bool withCache;
    int outcome;
    const char* param;  // "name=value" expected in the decoded parameters
    int text;           // a cache text to check, 0 for none
    const char* value;
  } kCases[] = {
      {28, SetRecord("2", "4"), true, 1, "&p4=B&", 14, "4000"},
      {28, SetRecord("1", "4"), true, 1, "&p4=B&", 14, "4"},
      {28, SetRecord("5", "4"), true, 1, "&p11=e11&", 33, "e11"},
      {28, Shorter(SetRecord("0", "1")), true, 0, nullptr, 0, nullptr},
      {28, Shorter(SetRecord("0", "1")), false, 1, "&p4=B&", 0, nullptr},
      {31, {"A001", "20240102", "1", "I1"}, true, 1, "&p2=F&", 15, "I1"},
      {31, {"A001", "20240102", "0", "I1"}, false, 1, "&p2=S&", 0, nullptr},
      {31, {"A001", "20240102", "7", "I1"}, false, 1, "&p2=&", 0, nullptr},
      {31, {"A001", "20240102", "1"}, true, 0, nullptr, 0, nullptr},
      {32, {"I1", "1"}, false, 1, "&p1=F&", 0, nullptr},
      {32, {"I1"}, false, 0, nullptr, 0, nullptr},
      {35, {"20240102", "0", "I1"}, true, 1, "&p1=20240102%7CS%7CI1", 5, "20240102"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.command);
    SCOPED_TRACE(c.record.size());
    TSParamSets sets = {c.record};
    TSRequestData request;
    TSResultData data;
    std::string result;
    int outcome = f.Obj()->PrepareRequest(2, c.command, &f.accounts, &f.certificate, &sets, nullptr, &request,
                                          &result, c.withCache ? &data : nullptr);
    ASSERT_EQ(outcome, c.outcome) << DocText(result);
    if (!outcome) {
      EXPECT_NE(DocText(result).find("<Result Code='8001'>"), std::string::npos);
      // A refused record has only its error document to check; the request and the cache row are
      // looked at for accepted ones.
      continue;
    }
    // The added "&" lets a pattern such as "&p2=F&" match a parameter at the very end too, and
    // keeps it from matching a longer value. Command 35 is checked before decoding, where the
    // separator "|" still reads %7C.
    std::string text = (c.command == 35 ? request.params : request.decodedParams) + "&";
    EXPECT_NE(text.find(c.param), std::string::npos) << text;
    EXPECT_NE(request.decodedParams.find("&ca0=SIG-3&"), std::string::npos);
    // Cases that name a text also pass a cache. The size is asserted first because the next lines
    // index row 0.
    if (c.text) {
      ASSERT_EQ(data.rows.size(), 1u);
      ASSERT_NE(dynamic_cast<CResultIOrder*>(data.rows[0].get()), nullptr);
      EXPECT_EQ(data.rows[0]->Text(c.text), c.value);
    }
  }
}

// The steps build on each other: two orders are set, the first is executed, both are queried, then
// both are cancelled. The ids read from the first two cached rows drive everything after, so the
// order of the calls matters.
TEST_F(StockConditionalTest, SetExecuteCancelAndQueryEndToEnd) {
  std::string doc;
  TSResultData first, second;
  ASSERT_EQ(f.Trade(2, 28, {SetRecord("0", "2", "10")}, doc, &first), 1) << doc;
  ASSERT_EQ(f.Trade(2, 28, {SetRecord("0", "3", "1")}, doc, &second), 1) << doc;
  std::string ioid1 = first.rows.at(0)->Text(15);
  std::string ioid2 = second.rows.at(0)->Text(15);
  EXPECT_EQ(first.rows[0]->Text(38), "1");
  EXPECT_EQ(first.rows[0]->Text(14), "2000");
  ASSERT_FALSE(ioid1.empty());

  // Execute the first: it becomes an ordinary order in the book.
  TSResultData exe;
  // The date comes from the cached row of the first order rather than a literal, so the request
  // names the day that row was filed under.
  ASSERT_EQ(f.Trade(2, 31, {{"A001", first.rows[0]->Text(5), "0", ioid1}}, doc, &exe), 1) << doc;
  EXPECT_EQ(exe.rows.at(0)->Text(38), "2");
  ASSERT_EQ(f.Sim().StockOrders().size(), 1u);
  // The book holds the quantity as entered, 2, while the cached conditional row held 2000.
  EXPECT_EQ(f.Sim().StockOrders()[0].qty, 2);

  TSResultData held;
  ASSERT_EQ(f.Query(2, 29, {{""}}, doc, &held), 1) << doc;
  std::vector<std::string> rows = F::Records(doc);
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_EQ(held.rows.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    auto* e = dynamic_cast<CResultIOrder*>(held.rows[i].get());
    ASSERT_NE(e, nullptr);
    // Rows are told apart by id, so the test does not depend on which of the two orders comes
    // first. It does require record i of the document and cached row i to be the same order.
    bool executed = e->Text(15) == ioid1;
    EXPECT_EQ(F::Attr(rows[i], 8), e->Text(15));
    EXPECT_EQ(F::Attr(rows[i], 30), executed ? "1" : "0");  // reach type 10
    EXPECT_EQ(F::Attr(rows[i], 15), "0");  // 30 and 10 are both open states
    EXPECT_EQ(e->Text(24), executed ? "30" : "10");
    EXPECT_EQ(e->Text(20), executed ? "0" : "3");
    // Only the executed order has a sub-row, the ordinary order it turned into.
    EXPECT_EQ(e->Details().size(), executed ? 1u : 0u);
    if (executed) {
      EXPECT_EQ(e->Details()[0]->Text(4 + 7), "2330");  // sub-row StockID (F7)
    }
  }

  // Cancel the second in a list with an item that cannot be cancelled.
  TSResultData cancel;
  // The call returns 1 although one item fails: each item reports its own code, 0 for the open
  // order and 8200 for the executed one.
  ASSERT_EQ(f.Trade(2, 35, {{"20240102", "0", ioid2}, {"20240102", "0", ioid1}}, doc, &cancel), 1) << doc;
  rows = F::Records(doc);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(F::Attr(rows[0], 0), "0");
  EXPECT_EQ(F::Attr(rows[0], 3), "3");
  EXPECT_EQ(F::Attr(rows[1], 0), "8200");
  EXPECT_EQ(cancel.rows.at(1)->Text(2), "9003");
  EXPECT_EQ(cancel.rows[1]->Text(15), ioid1);  // its id and date as sent
  EXPECT_EQ(cancel.rows[1]->Text(38), "");
  // A single cancel of one already cancelled: the service refuses it.
  EXPECT_EQ(f.Trade(2, 32, {{ioid2, "0"}}, doc), 0);
  EXPECT_NE(doc.find("<ErrCode>E_IOID</ErrCode>"), std::string::npos);

  // A row without attributes still counts as a success. ErrMsg marks its own row with 8200 and
  // leaves the query's outcome at 1.
  f.Sim().SetRawAnswer("eIavg.aspx", ConditionalResult("<Data><Row /><Row ErrMsg='x' /></Data>"));
  ASSERT_EQ(f.Query(2, 27, {}, doc), 1);
  rows = F::Records(doc);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(F::Attr(rows[0], 0), "0");
  EXPECT_EQ(F::Attr(rows[1], 0), "8200");
}

TEST_F(StockConditionalTest, ConditionalAndSAQueryRows) {
  // The rows arrive as a, b, c and are expected as c, a, b: latest creation time first, and the
  // row without a time last.
  f.Sim().SetRawAnswer("eIQuery.aspx",
                       ConditionalResult("<Data><Row IOID='a' CreateTime='20240102 090000' State='15' ReachType='10' "
                              "Qcurrent='5' Qmatched='2' CanSuspend='Y' />"
                              "<Row IOID='b' CreateTime='' State='40' ReachType='1' />"
                              "<Row IOID='c' CreateTime='20240102 100000' State='30' /></Data>"));
  std::string doc;
  TSResultData data;
  ASSERT_EQ(f.Query(2, 30, {}, doc, &data), 1) << doc;
  std::vector<std::string> rows = F::Records(doc);
  ASSERT_EQ(rows.size(), 3u);
  const struct { const char* id; const char* f15; const char* f30; } kI[] = {{"c", "0", "0"}, {"a", "0", "1"}, {"b", "1", "0"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(F::Attr(rows[i], 8), kI[i].id);
    EXPECT_EQ(F::Attr(rows[i], 15), kI[i].f15);
    EXPECT_EQ(F::Attr(rows[i], 30), kI[i].f30);
  }
  EXPECT_EQ(F::Attr(rows[2], 13), "<none>");
  // Row a has Qcurrent 5 and Qmatched 2, which leaves 3.
  EXPECT_EQ(data.rows.at(1)->Text(32), "3");
  EXPECT_EQ(data.rows[1]->Text(20), "4");
  // The time part "090000" is held as a number, so its leading zero is gone.
  EXPECT_EQ(data.rows[1]->GetKey2(), 90000);
  EXPECT_EQ(data.rows[2]->Text(21), "");

  f.Sim().SetRawAnswer("eSAQuery.aspx",
                       ConditionalResult("<Data><Row SAOID='s1' State='5' Qexec='10' Qmatched='4' BS='S' CanCancel='y' "
                              "CreateTime='20240102 090000' ExecTime='20240102 090500'>"
                              "<Detail><Subrow Action='15' Qexec='3' CreateTime='20240102 090501' />"
                              "<Subrow Action='80' OrderNo='N9' /></Detail></Row>"
                              "<Row SAOID='s2' State='30' CreateTime='20240102 091000' /></Data>"));
  TSResultData sa;
  ASSERT_EQ(f.Query(2, 57, {{"0", "x"}}, doc, &sa), 1) << doc;
  // The record's "0" goes out as "1", so the value is translated on the way.
  EXPECT_EQ(f.Sim().LastRequest("eSAQuery.aspx").Field("p0"), "1");
  std::vector<std::string> blocks = F::RecordBlocks(doc);
  ASSERT_EQ(blocks.size(), 2u) << doc;
  EXPECT_EQ(F::Attr(blocks[0], 2), "s2");
  // Action 15 is written as 99 while 80 further down stays 80. The match is on exact text, down to
  // the two spaces before the closing slash.
  EXPECT_NE(blocks[1].find("<Detail F5='3' F6='' F7='' F8='' F0='99' F1='20240102' F2='090501'  />"),
            std::string::npos) << blocks[1];
  EXPECT_NE(blocks[1].find("F0='80'"), std::string::npos);
  ASSERT_EQ(sa.rows.size(), 2u);
  EXPECT_EQ(sa.rows[0]->Text(23), "1");  // state 30
  const CResultIOrder& s1 = dynamic_cast<const CResultIOrder&>(*sa.rows[1]);
  EXPECT_EQ(s1.Text(23), "0");  // state 5
  // Qexec 10 less Qmatched 4.
  EXPECT_EQ(s1.Text(32), "6");
  EXPECT_EQ(s1.Text(20), "1");
  EXPECT_EQ(s1.Text(52), "20240102");
  EXPECT_EQ(s1.Text(53), "090500");
  ASSERT_EQ(s1.Details().size(), 2u);
  EXPECT_EQ(s1.Details()[0]->Text(1), "99");
  EXPECT_EQ(s1.Details()[0]->Text(5), "090501");
  // The sub-row has no BS of its own; the S is that of the row around it.
  EXPECT_EQ(s1.Details()[0]->Text(26), "S");
  EXPECT_EQ(s1.Details()[0]->Text(30), "3");
  EXPECT_EQ(s1.Details()[1]->Text(1), "80");
  EXPECT_EQ(s1.Details()[1]->Text(15), "N9");
  EXPECT_EQ(s1.Details()[1]->Text(5), "");  // no creation time of its own
}
