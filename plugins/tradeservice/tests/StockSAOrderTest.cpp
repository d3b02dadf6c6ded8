/*
 * Exercises commands 54, 55 and 56 of market 2. The first test stops after preparing and reads the
 * decoded parameters and the cache entry; the second mostly feeds canned answers through the
 * fixture and reads both the result document and the cache. The same TSResultData goes to prepare
 * and finish, because command 54 adds an echo of the order while preparing and the answer then
 * completes that entry. Fields are addressed by number throughout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/tradeservice/ResultIOrder.h"
#include "plugins/tradeservice/tests/StockSupport.h"

namespace {
using F = StockFixture;
constexpr int kSAStock = 2;

std::string SAOrderAnswer(const std::string& rows) {
  return "<?xml version='1.0' encoding='big5' ?><Result ServerTime='20240102 093000'><Data>" + rows +
         "</Data></Result>";
}

// An SA order row of 15 fields.
TSTextList SARow(const std::string& kind, const std::string& side, const std::string& qty) {
  return {"s0", kind, "s2", side, "2330", qty, "L", "580", "s8", "CID1", "x10", "x11", "x12", "x13", "x14"};
}
// Takes the row by value, so the cut leaves the caller's list alone. A size above 15 would append
// empty fields instead of cutting.
TSTextList CutSARow(TSTextList row, size_t size) {
  row.resize(size);
  return row;
}

class StockSAOrderTest : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so no test runs against a module that did
  // not start.
  void SetUp() override { ASSERT_TRUE(f.Start()); }
  StockFixture f;
};
}  // namespace

// Four fields are enough to prepare without a cache, while a cached order with 14 of the 15 is
// refused. Kind 0 turns quantity 3 into 3000 in the entry; kinds 1 and 5 keep the number as given.
TEST_F(StockSAOrderTest, SetSendsSideLettersAndEchoesTheOrder) {
  const struct {
    TSTextList row;
    bool cached;
    bool ok;
    const char* p3;
    const char* qty14;
    const char* f40;
  } kCases[] = {
      {SARow("0", "4", "3"), true, true, "MS", "3000", ""},
      {SARow("1", "7", "3"), true, true, "", "3", ""},
      {SARow("5", "1", "2"), true, true, "B", "2", "x10"},
      {CutSARow(SARow("0", "2", "1"), 4), false, true, "S", nullptr, nullptr},
      {CutSARow(SARow("0", "2", "1"), 14), true, false, nullptr, nullptr, nullptr},
      {CutSARow(SARow("0", "2", "1"), 3), false, false, nullptr, nullptr, nullptr},
  };
  for (const auto& c : kCases) {
    // The size check keeps the three-field row from being read past its end.
    SCOPED_TRACE(testing::Message() << c.row.size() << " " << (c.row.size() > 3 ? c.row[3] : ""));
    TSParamSets sets = {c.row};
    TSRequestData request;
    TSResultData data;
    std::string result;
    int outcome = f.Obj()->PrepareRequest(kSAStock, 54, &f.accounts, &f.certificate, &sets, nullptr, &request, &result,
                                          c.cached ? &data : nullptr);
    ASSERT_EQ(outcome, c.ok ? 1 : 0) << DocText(result);
    if (!c.ok) {
      EXPECT_NE(DocText(result).find("<Result Code='8001'>"), std::string::npos);
      EXPECT_TRUE(data.rows.empty());
      continue;
    }
    EXPECT_EQ(request.apiName, "eSAOrderSet");
    // The closing & lets the last parameter be matched like the others, and makes each match
    // exact: an empty p3 must appear as "&p3=&".
    std::string decoded = request.decodedParams + "&";
    EXPECT_NE(decoded.find(std::string("&p3=") + c.p3 + "&"), std::string::npos) << decoded;
    if (c.row.size() > 5) {
      EXPECT_NE(decoded.find("&p5=" + c.row[5] + "&"), std::string::npos) << decoded;
    }
    EXPECT_NE(decoded.find("&u4="), std::string::npos);
    // A null qty14 marks the case prepared without a cache, which has no entry to inspect.
    if (!c.qty14) continue;
    ASSERT_EQ(data.rows.size(), 1u);
    auto* e = dynamic_cast<CResultIOrder*>(data.rows[0].get());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Text(1), "A001");
    // The entry keeps the side digit while the request carries letters: side 4 is sent as MS but
    // stored as 4.
    EXPECT_EQ(e->Text(10), c.row[3]);
    EXPECT_EQ(e->Text(14), c.qty14);
    EXPECT_EQ(e->Text(40), c.f40);
    EXPECT_EQ(e->Text(51), "s0");
    EXPECT_EQ(e->Text(28), "CID1");
    EXPECT_EQ(e->Text(47), "x14");
  }
}

TEST_F(StockSAOrderTest, AnswersCompleteOrAddEntries) {
  std::string doc;
  TSResultData set;
  ASSERT_EQ(f.PrepareAndFinish(kSAStock, 54, {SARow("1", "1", "1")},
                               SAOrderAnswer("<Row SAOID='SA1' TDate='20240102' /><Row SAOID='SA2' />"), doc, &set),
            1) << doc;
  std::vector<std::string> rows = F::Records(doc);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(F::Attr(rows[0], 0), "0");
  // Position matters here as well as content: F2 is written ahead of F0 in the record.
  EXPECT_LT(rows[0].find("F2="), rows[0].find("F0="));
  ASSERT_EQ(set.rows.size(), 1u);  // the second answer row has no echo to complete
  EXPECT_EQ(set.rows[0]->Text(15), "SA1");
  EXPECT_EQ(set.rows[0]->Text(5), "20240102");
  EXPECT_EQ(set.rows[0]->Text(38), "0");

  TSResultData cancel;
  ASSERT_EQ(f.PrepareAndFinish(kSAStock, 55, {{"SA1", "x"}}, SAOrderAnswer("<Row SAOID='SA1' TDate='20240102' Mode='1' />"),
                               doc, &cancel),
            1) << doc;
  // at() throws on an empty list, so a missing record fails the test instead of reading out of
  // bounds.
  EXPECT_EQ(F::Attr(F::Records(doc).at(0), 0), "1");
  ASSERT_EQ(cancel.rows.size(), 1u);
  EXPECT_EQ(cancel.rows[0]->Text(38), "1");

  TSResultData multi;
  // One refused order does not fail the batch: the call still returns 1, and the row with ErrMsg
  // carries 8200 in its own record. The entry's date comes from Date here, where command 54 took
  // it from TDate.
  ASSERT_EQ(f.PrepareAndFinish(kSAStock, 56, {{"A001", "SA1"}, {"A001", "SA2"}},
                               SAOrderAnswer("<Row ErrMsg='gone' SAOID='SA1' /><Row SAOID='SA2' Date='20240102' />"), doc,
                               &multi),
            1) << doc;
  rows = F::Records(doc);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(F::Attr(rows[0], 0), "8200");
  EXPECT_EQ(F::Attr(rows[0], 3), "0");
  EXPECT_EQ(F::Attr(rows[1], 0), "0");
  ASSERT_EQ(multi.rows.size(), 1u);  // only the cancelled order becomes an entry
  EXPECT_EQ(multi.rows[0]->Text(15), "SA2");
  EXPECT_EQ(multi.rows[0]->Text(5), "20240102");

  TSRequestData request;
  std::string result;
  TSParamSets batch = {{"A001", "SA1"}, {"A001", "SA2"}};
  ASSERT_EQ(f.Obj()->PrepareRequest(kSAStock, 56, &f.accounts, &f.certificate, &batch, nullptr, &request, &result,
                                    nullptr), 1);
  EXPECT_EQ(request.apiName, "eSAOrderMultiCancel");
  // p0 holds the number of orders, and each order follows as account|id, so two orders give p0=2,
  // p1 and p2.
  EXPECT_NE((request.decodedParams + "&").find("&p0=2&p1=A001|SA1&p2=A001|SA2&"), std::string::npos)
      << request.decodedParams;
}
