/*
 * Canned XML answers, set per page on the simulated server, go through futures queries, and the
 * tests check what comes out on two paths. One path is the XML document, whose records are split
 * by F::Records and read by column number through F::Attr. The other is the optional TSResultData,
 * whose rows are cast to the result class expected for the command and read with Text. The answer
 * has to be set on the page that the command number reads before Query runs. Column numbers and
 * typed field numbers are separate numberings, and the same column can mean different things under
 * different commands.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/tradeservice/ResultTfxIOrder.h"
#include "plugins/tradeservice/ResultTfxMatch.h"
#include "plugins/tradeservice/ResultTfxOldPosition.h"
#include "plugins/tradeservice/ResultTfxOrder.h"
#include "plugins/tradeservice/ResultTfxPosition.h"
#include "plugins/tradeservice/tests/StockSupport.h"

namespace {
using F = StockFixture;
constexpr int kQueryFuture = 4;
constexpr const char* kQueryAll = "efQueryAll.aspx";
constexpr const char* kPosition = "efPosition.aspx";

// The ServerTime given here is the one the first test looks for in the document of a successful
// query, so the two texts must change together.
std::string FuturesQueryResult(const std::string& inner) {
  return "<?xml version='1.0' encoding='big5' ?><Result ServerTime='20240102 093000'>" + inner + "</Result>";
}
// Puts the rows into a Data element without a Type. The combined trade query skips such an
// element, so its test builds its own Data elements on FuturesQueryResult.
std::string FuturesQueryData(const std::string& rows) { return FuturesQueryResult("<Data>" + rows + "</Data>"); }

class FuturesQueryTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes gtest skip the test body, so no query runs against a fixture
  // that did not start.
  void SetUp() override { ASSERT_TRUE(f.Start("1", 0x2)); }
  StockFixture f;
};
}  // namespace

TEST_F(FuturesQueryTest, AnswersWithoutRowsOrWithAnEmptyError) {
  // An answer without Data is a success with no rows, and so is an Error whose Code and Msg are
  // both empty. An Error with content and a text that is not XML both give outcome 0 and result
  // code 8200.
  const struct {
    std::string answer;
    int outcome;
    const char* code;
  } kCases[] = {
      {FuturesQueryResult(""), 1, "0"},
      {FuturesQueryResult("<Error Code='' Msg='' /><Data><Row OID='F1' /></Data>"), 1, "0"},
      {FuturesQueryResult("<Error Code='E77' Msg='系統忙碌' />"), 0, "8200"},
      {"not xml", 0, "8200"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.answer);
    f.Sim().SetRawAnswer(kQueryAll, c.answer);
    std::string doc;
    TSResultData data;
    EXPECT_EQ(f.Query(kQueryFuture, 3, {{"0"}}, doc, &data), c.outcome);
    EXPECT_NE(doc.find(std::string("<Result Code='") + c.code + "'>"), std::string::npos) << doc;
    // The server time is looked for on success alone, as two of the failing answers have none or
    // do not parse.
    if (c.outcome) {
      EXPECT_NE(doc.find("<ServerTime>20240102 093000</ServerTime>"), std::string::npos) << doc;
    }
  }
  // The failing answer is asked for again, this time without typed data, to see that the server's
  // own code and message reach the document next to code 8200.
  f.Sim().SetRawAnswer(kQueryAll, FuturesQueryResult("<Error Code='E77' Msg='系統忙碌' />"));
  std::string doc;
  f.Query(kQueryFuture, 3, {{"0"}}, doc);
  EXPECT_NE(doc.find("E77"), std::string::npos);
  EXPECT_NE(doc.find("系統忙碌"), std::string::npos);
  // A row with no attributes at all still writes every mapped column, empty.
  f.Sim().SetRawAnswer(kQueryAll, FuturesQueryData("<Row />"));
  ASSERT_EQ(f.Query(kQueryFuture, 3, {{"0"}}, doc), 1);
  // The at call throws when there is no record, which gtest reports as a failed test.
  std::string r = F::Records(doc).at(0);
  for (int column : {0, 1, 2, 3, 12, 31, 39}) EXPECT_EQ(F::Attr(r, column), "") << column;
  // These columns have a fallback instead of an empty value: the missing quantities give 0, the
  // missing Cond gives 99 and the missing Session 999. Column 13, the create date, is left out
  // altogether because there was nothing to split.
  EXPECT_EQ(F::Attr(r, 20), "0");
  EXPECT_EQ(F::Attr(r, 15), "99");
  EXPECT_EQ(F::Attr(r, 40), "999");
  EXPECT_EQ(F::Attr(r, 13), "<none>");
}

// Side texts become numbers throughout these tests: B is 1, S is 2, MB is 3, MS is 4, OB is 5 and
// OS is 6. The match is exact in case, so a lower case b gives an empty column, whereas the Y of
// the flags is taken in either case.
TEST_F(FuturesQueryTest, OrderRowsDeriveTheirColumns) {
  // With State 95 column 21 is 1 and column 20 stays 0. Other states, numeric or not, give 0 in
  // column 21 and the difference 5 - 3 = 2 in column 20. Columns 15 and 38 hold the condition as a
  // number, ROD as 0 and FOK as 1. Column 28 adds 1 for CanCancel and 2 for CanModify, so both
  // flags give 3 and a value such as x adds nothing.
  const struct {
    // A time splits when it is eight digits, a blank and six digits; three more digits are
    // accepted and dropped, so 090102123 gives 090102. Two more digits or a missing blank stop the
    // split. CreateTime then writes neither column, but ConfirmTime writes an empty column 34 and
    // puts the whole text into column 35.
    const char* attrs;
    std::vector<std::pair<int, const char*>> expect;  // column, value ("<none>" when not written)
  } kCases[] = {
      {"State='95' Qoriginal='5' Qcurrent='3'", {{21, "1"}, {20, "0"}}},
      {"State='98' Qoriginal='5' Qcurrent='3'", {{21, "0"}, {20, "2"}}},
      {"State='Abc' Qoriginal='5' Qcurrent='3'", {{21, "0"}, {20, "2"}}},
      {"CreateTime='20240102 090102'", {{13, "20240102"}, {14, "090102"}}},
      {"CreateTime='20240102 090102123'", {{13, "20240102"}, {14, "090102"}}},
      {"CreateTime='20240102 09010212'", {{13, "<none>"}, {14, "<none>"}}},
      {"CreateTime='2024010209010212'", {{13, "<none>"}, {14, "<none>"}}},
      {"ConfirmTime='20240102 0901'", {{34, ""}, {35, "20240102 0901"}}},
      {"ConfirmTime='20240102 090155'", {{34, "20240102"}, {35, "090155"}}},
      {"UpdateTime='20240103 100000'", {{26, "20240103"}, {27, "100000"}}},
      {"BS='OS' BS2='b'", {{7, "6"}, {10, ""}}},
      {"Cond='ROD' OrgCond='FOK'", {{15, "0"}, {38, "1"}}},
      {"Cond='' Session='2'", {{15, "99"}, {40, "999"}}},
      {"Session='1'", {{40, "1"}}},
      {"IsPreOrder='y'", {{25, "1"}}},
      {"IsPreOrder='N'", {{25, "0"}}},
      {"CanCancel='Y' CanModify='x'", {{28, "1"}}},
      {"CanCancel='y' CanModify='Y'", {{28, "3"}}},
      {"OrderNo='f9'", {{3, "f9"}, {29, "f9"}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.attrs);
    // Each row carries just the attributes of its case, so a column can get its value from them or
    // from a fallback and from nowhere else.
    f.Sim().SetRawAnswer(kQueryAll, FuturesQueryData(std::string("<Row ") + c.attrs + " />"));
    std::string doc;
    ASSERT_EQ(f.Query(kQueryFuture, 3, {{"0"}}, doc), 1) << doc;
    std::vector<std::string> rows = F::Records(doc);
    ASSERT_EQ(rows.size(), 1u);
    for (const auto& [column, value] : c.expect) EXPECT_EQ(F::Attr(rows[0], column), value) << column;
  }
}

TEST_F(FuturesQueryTest, SubRowsBecomeDetailsAndTypedFills) {
  // F1 has no subrows, F2 has two and a create time with dashes that cannot be split, and F3 has a
  // single subrow with nothing but an Action.
  f.Sim().SetRawAnswer(
      kQueryAll,
      FuturesQueryData("<Row AID='A001' OID='F1' CreateTime='20240102 090102' State='10' Qcurrent='5' Qmatched='1' />"
           "<Row AID='A001' OID='F2' CreateTime='2024-01-02 09:01' State='30' Qcurrent='4' Qmatched='4'>"
           "<Detail><Subrow Action='9' CreateTime='20240102 090500' QtyMatch='3' PriceMatch='100' BS='S' "
           "ConfirmTime='x' MatchTime='090500123' Session='0' Cond='IOC' />"
           "<Subrow Action='05' CreateTime='bad' QtyMatch='1' ConfirmTime='20240102 090600' /></Detail></Row>"
           "<Row AID='A001' OID='F3'><Detail><Subrow Action='7' /></Detail></Row>"));
  std::string doc;
  TSResultData data;
  ASSERT_EQ(f.Query(kQueryFuture, 3, {{"0"}}, doc, &data), 1) << doc;
  ASSERT_EQ(data.rows.size(), 3u);
  std::vector<CResultTfxOrder*> orders;
  for (auto& row : data.rows) {
    orders.push_back(dynamic_cast<CResultTfxOrder*>(row.get()));
    // The null check also proves the type of the row, and it has to be fatal because the pointers
    // are used directly below.
    ASSERT_NE(orders.back(), nullptr);
  }
  EXPECT_EQ(orders[0]->Text(28), "F1");
  EXPECT_EQ(orders[0]->GetKey1(), 20240102);
  EXPECT_EQ(orders[0]->GetKey2(), 90102);  // the leading zero is gone in the key
  // The open quantity is derived: Qcurrent 5 less Qmatched 1 leaves 4.
  EXPECT_EQ(orders[0]->Text(33), "4");
  EXPECT_EQ(orders[0]->Details().size(), 0u);
  // A create time that does not split leaves the typed fields empty and the keys 0.
  EXPECT_EQ(orders[1]->Text(23), "");
  EXPECT_EQ(orders[1]->GetKey1(), 0);
  EXPECT_EQ(orders[1]->GetKey2(), 0);
  ASSERT_EQ(orders[1]->Details().size(), 2u);
  const CResultOrderDetail& fill = *orders[1]->Details()[0];
  EXPECT_EQ(fill.Text(1), "9");
  EXPECT_EQ(fill.Text(2), "20240102");
  EXPECT_EQ(fill.Text(3), "090500");
  // The typed fields use the same numbers as the columns: side S is 2 here, and the condition IOC
  // in field 34 is 2.
  EXPECT_EQ(fill.Text(11), "2");
  EXPECT_EQ(fill.Text(12), "100");
  EXPECT_EQ(fill.Text(13), "3");
  EXPECT_EQ(fill.Text(21), "090500123");
  // The confirm time x does not split, so its date is empty. The second subrow has a good one and
  // fills both fields 29 and 30.
  EXPECT_EQ(fill.Text(29), "");
  EXPECT_EQ(fill.Text(34), "2");
  EXPECT_EQ(fill.Text(36), "0");
  const CResultOrderDetail& change = *orders[1]->Details()[1];
  // The action stays text, so its leading zero survives, unlike the one in the numeric keys.
  EXPECT_EQ(change.Text(1), "05");
  EXPECT_EQ(change.Text(2), "");
  EXPECT_EQ(change.Text(29), "20240102");
  EXPECT_EQ(change.Text(30), "090600");
  ASSERT_EQ(orders[2]->Details().size(), 1u);
  // Action 7 is replaced by 99, while 9 and 05 above pass through unchanged.
  EXPECT_EQ(orders[2]->Details()[0]->Text(1), "99");

  // The XML details: the confirm time that does not split writes both columns empty.
  std::vector<std::string> blocks = F::RecordBlocks(doc);
  ASSERT_EQ(blocks.size(), 3u);
  size_t details = 0;
  // The blank after the name keeps tags that merely begin with Detail out of the count, and
  // searching on from at + 1 avoids finding the same tag again.
  for (size_t at = blocks[1].find("<Detail "); at != std::string::npos; at = blocks[1].find("<Detail ", at + 1)) {
    ++details;
  }
  EXPECT_EQ(details, 2u);
  // This pair can come from the first subrow alone, since the second one has a confirm time that
  // splits. The match time in F18 is kept whole, with its last three digits.
  EXPECT_NE(blocks[1].find("F12='' F13=''"), std::string::npos) << blocks[1];
  EXPECT_NE(blocks[1].find("F18='090500123'"), std::string::npos) << blocks[1];
  // Without a result cache the same answer writes the same rows.
  std::string plain;
  // The canned answer is still in place for this second query, which leaves out the typed data.
  ASSERT_EQ(f.Query(kQueryFuture, 3, {{"0"}}, plain), 1);
  EXPECT_EQ(F::RecordBlocks(plain), blocks);
}

// The rows are sent as TXO1, TXF9, TXO0, MXF1, AAA. In the expected order product types 1 and 2
// follow types 0, 3 and the row without a type, and within both groups the contract codes ascend.
TEST_F(FuturesQueryTest, PositionsSortedByProductGroupAndContract) {
  f.Sim().SetRawAnswer(kPosition,
                       FuturesQueryData("<Row ProductType='1' CommID='TXO1' BS='OS' Qty='1' />"
                            "<Row ProductType='0' CommID='TXF9' BS='os' Qty='2' MPrice='17000' Session='A' />"
                            "<Row ProductType='2' CommID='TXO0' BS='B' Qty='3' />"
                            "<Row ProductType='3' CommID='MXF1' BS='S' BS2='B' CommID2='MXF2' Qty='4' />"
                            "<Row CommID='AAA' Qty='5' MatchNo1='m1' SeprateNo1='s1' MatchNo2='m2' "
                            "SeprateNo2='s2' UnGain='77' RealPrice='99' TradeType='T' MatchDate1='20240101' />"));
  std::string doc;
  TSResultData data;
  ASSERT_EQ(f.Query(kQueryFuture, 7, {{"0"}}, doc, &data), 1) << doc;
  std::vector<std::string> rows = F::Records(doc);
  ASSERT_EQ(rows.size(), 5u);
  const char* kOrder[] = {"AAA", "MXF1", "TXF9", "TXO0", "TXO1"};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(F::Attr(rows[i], 1), kOrder[i]) << i;
  EXPECT_EQ(F::Attr(rows[4], 3), "6");
  // The side os of TXF9 is lower case and gives an empty column, while OS of TXO1 in the line
  // above gives 6.
  EXPECT_EQ(F::Attr(rows[2], 3), "");
  EXPECT_EQ(F::Attr(rows[1], 6), "1");
  // One MPrice fills two columns, 10 and 33.
  EXPECT_EQ(F::Attr(rows[2], 10), "17000");
  EXPECT_EQ(F::Attr(rows[2], 33), "17000");
  ASSERT_EQ(data.rows.size(), 5u);
  // The typed entries have the order of the records, not that of the answer, so index 2 is TXF9 in
  // both.
  auto* p = dynamic_cast<CResultTfxPosition*>(data.rows[2].get());
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Text(6), "TXF9");
  EXPECT_EQ(p->Text(12), "2");
  EXPECT_EQ(p->Text(57), "A");  // the session as received
  EXPECT_EQ(p->Text(1), "");

  // Mode 0: only the product and the legs as columns, the figures in the typed entry.
  TSResultData short0;
  // Command 26 reads the same page and so the same canned rows, but its columns are laid out
  // differently: column 3 is now the contract of the second leg, where command 7 has the side.
  ASSERT_EQ(f.Query(kQueryFuture, 26, {{"0"}}, doc, &short0), 1) << doc;
  rows = F::Records(doc);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(F::Attr(rows[0], 1), "AAA");
  EXPECT_EQ(F::Attr(rows[0], 5), "<none>");
  EXPECT_EQ(F::Attr(rows[1], 3), "MXF2");
  p = dynamic_cast<CResultTfxPosition*>(short0.rows[0].get());
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Text(12), "5");
  EXPECT_EQ(p->Text(14), "77");
  EXPECT_EQ(p->Text(17), "20240101");
  EXPECT_EQ(p->Text(27), "T");
  // Field 38 comes from RealPrice here. In the combined trade query further down, a row with
  // nothing but an MPrice fills it as well.
  EXPECT_EQ(p->Text(38), "99");
  // The row carries MatchNo1, SeprateNo1, MatchNo2 and SeprateNo2, yet these four fields are
  // expected to stay empty.
  for (int n = 47; n <= 50; ++n) EXPECT_EQ(p->Text(n), "") << n;
  auto* spread = dynamic_cast<CResultTfxPosition*>(short0.rows[1].get());
  ASSERT_NE(spread, nullptr);
  // Both legs get their own side: S of the first is 2 and B of the second is 1.
  EXPECT_EQ(spread->Text(8), "2");
  EXPECT_EQ(spread->Text(11), "1");
}

TEST_F(FuturesQueryTest, FillsOfTheDayAndTheirHistory) {
  // Besides a full row there are one with an unknown side and session, one with little more than a
  // time, and one with no attributes, which must still give a record.
  const std::string rows =
      "<Row TDate='20240102' MatchTime='090000' BS='S' BS2='OB' Session='1' WDate='20240102' OID='F1' AID='A001' "
      "CommID='TXFA4' PriceMatch='17000' QtyMatch='1' OMID='M1' Fee='50' />"
      "<Row TDate='20240101' MatchTime='120000' BS='b' Session='x' />"
      "<Row TDate='20240102' MatchTime='133000' BS='B' />"
      "<Row />";
  f.Sim().SetRawAnswer("efMatch.aspx", FuturesQueryData(rows));
  // The same rows are set on both pages, so the expectations hold for a command whichever of the
  // two it reads.
  f.Sim().SetRawAnswer("efHisMatch.aspx", FuturesQueryData(rows));
  for (int command : {4, 31}) {
    SCOPED_TRACE(command);
    std::string doc;
    TSResultData data;
    ASSERT_EQ(f.Query(kQueryFuture, command, {{"0"}}, doc, &data), 1) << doc;
    std::vector<std::string> r = F::Records(doc);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(F::Attr(r[0], 4), "2");
    EXPECT_EQ(F::Attr(r[0], 12), "5");
    EXPECT_EQ(F::Attr(r[0], 25), "1");
    EXPECT_EQ(F::Attr(r[0], 26), "20240102");
    EXPECT_EQ(F::Attr(r[1], 4), "");
    // A session of x falls back to 999 in the document, the same value that a missing session
    // gives.
    EXPECT_EQ(F::Attr(r[1], 25), "999");
    EXPECT_EQ(F::Attr(r[1], 0), "20240101");  // the answer's order
    for (const std::string& row : r) EXPECT_EQ(F::Attr(row, 5), "");
    ASSERT_EQ(data.rows.size(), 4u);
    auto* m = dynamic_cast<CResultTfxMatch*>(data.rows[0].get());
    ASSERT_NE(m, nullptr);
    const struct {
      int field;
      const char* value;
    } kFields[] = {{1, "A001"}, {5, "20240102"}, {7, "TXFA4"}, {9, "2"},  {10, ""},        {11, "17000"},
                   {12, "1"},   {17, "5"},       {21, "090000"}, {22, "50"}, {25, "F1"}, {26, "M1"},
                   {29, "1"},   {30, "20240102"}, {2, ""}};
    for (const auto& c : kFields) EXPECT_EQ(m->Text(c.field), c.value) << c.field;
    EXPECT_EQ(m->GetKey1(), 20240102);
    // The second key is the match time as a number, so 090000 turns into 90000.
    EXPECT_EQ(m->GetKey2(), 90000);
  }
  // The history comes newest first, a row without date and time last.
  std::string doc;
  TSResultData none;
  ASSERT_EQ(f.Query(kQueryFuture, 6, {{"0"}}, doc, &none), 1) << doc;
  // Command 6 adds no typed entries even though it is given a place for them.
  EXPECT_TRUE(none.rows.empty());
  std::vector<std::string> r = F::Records(doc);
  ASSERT_EQ(r.size(), 4u);
  // The date counts before the time: 133000 and 090000 of 20240102 come first, and 120000 of
  // 20240101 follows although it is later in the day than 090000. The columns differ from the loop
  // above too, with the second side in column 9 instead of 12.
  EXPECT_EQ(F::Attr(r[0], 13), "133000");
  EXPECT_EQ(F::Attr(r[1], 13), "090000");
  EXPECT_EQ(F::Attr(r[1], 4), "2");
  EXPECT_EQ(F::Attr(r[1], 9), "5");
  EXPECT_EQ(F::Attr(r[2], 0), "20240101");
  EXPECT_EQ(F::Attr(r[3], 0), "");
}

TEST_F(FuturesQueryTest, MarginPressKeepsItsFigures) {
  f.Sim().SetRawAnswer("efMarginpress.aspx",
                       FuturesQueryData("<Row AID='A001' TDate='20240102' F1='a' F7='g' Amount='100' Currency='NTD' />"));
  std::string doc;
  ASSERT_EQ(f.Query(kQueryFuture, 23, {{"A001"}}, doc), 1) << doc;
  std::string r = F::Records(doc).at(0);
  // The figures keep their order one column further on than their own number: F1 is in column 2
  // and F7 in column 8.
  EXPECT_EQ(F::Attr(r, 2), "a");
  EXPECT_EQ(F::Attr(r, 8), "g");
  EXPECT_EQ(F::Attr(r, 9), "100");
  EXPECT_EQ(F::Attr(r, 10), "NTD");
}

// The Type of a Data element decides what its rows become: 0 gives orders, 1 fills, 2 positions
// and 3 the old position class. A Type of 7 or none at all is skipped without failing the query.
// The two elements of Type 1 test that a repeated list is read as well.
TEST_F(FuturesQueryTest, CombinedTradeQueryHandsEveryListOverAsTypedEntries) {
  f.Sim().SetRawAnswer(
      "efQueryTrade.aspx",
      FuturesQueryResult("<Data Type='3'><Row CommID='S1' BS='S' CommName='short' CommLongName='long' SortKey='k' /></Data>"
             "<Data Type='0'><Row AID='A001' OID='F1' CanCancel='y' CanModify='N' State='99' Qoriginal='5' "
             "Qcurrent='3' Qmatched='1' CreateTime='20240102 090102123' ConfirmTime='20240102090102' Cond='IOC' "
             "IsPreOrder='Y' Session='0'><Detail><Subrow Action='7' /><Subrow Action='31' QtyMatch='2' "
             "CreateTime='20240102 090200' BS='MB' Session='3' /></Detail></Row>"
             "<Row OID='F2' CanCancel='Y' CanModify='y' CreateTime='20240102X090102' /></Data>"
             "<Data Type='1'><Row OMID='M1' BS='OS' Cond='ROD' Session='1' WDate='20240102' MatchTime='090000' />"
             "</Data>"
             "<Data Type='2'><Row ProductType='1' CommID='TXO' BS='B' MPrice='9' Session='x' />"
             "<Row ProductType='0' CommID='TXF' TDate='20240102' /></Data>"
             "<Data Type='1'><Row OMID='M2' /></Data>"
             "<Data Type='7'><Row OMID='ignored' /></Data>"
             "<Data><Row OMID='ignored too' /></Data>"));
  std::string doc;
  TSResultData data;
  ASSERT_EQ(f.Query(kQueryFuture, 30, {{"0"}}, doc, &data), 1) << doc;
  EXPECT_TRUE(F::Records(doc).empty());
  // Seven entries are one summary, two orders, one fill, two positions and the fill of the
  // repeated list.
  ASSERT_EQ(data.rows.size(), 7u);
  std::vector<std::string> kinds;
  for (const auto& row : data.rows) kinds.push_back(row->Text(4));
  // Field 4 tells the list an entry came from. The lists stay in the order of the answer, so the
  // second Type 1 element is not joined to the first but ends up last.
  EXPECT_EQ(kinds, (std::vector<std::string>{"3", "0", "0", "1", "2", "2", "1"}));

  auto* summary = dynamic_cast<CResultTfxOldPosition*>(data.rows[0].get());
  ASSERT_NE(summary, nullptr);
  EXPECT_EQ(summary->Text(6), "S1");
  EXPECT_EQ(summary->Text(7), "2");
  // The long name comes before the short one, so CommLongName is field 8 and CommName field 9.
  EXPECT_EQ(summary->Text(8), "long");
  EXPECT_EQ(summary->Text(9), "short");
  EXPECT_EQ(summary->Text(30), "k");

  auto* order = dynamic_cast<CResultTfxOrder*>(data.rows[1].get());
  ASSERT_NE(order, nullptr);
  // Field 33 is again Qcurrent less Qmatched, 3 - 1 = 2. Field 22 holds the flags, 1 for cancel
  // alone. The create time loses its last three digits, and the confirm time has no blank to split
  // at, which leaves fields 42 and 43 empty.
  const struct {
    int field;
    const char* value;
  } kOrder[] = {{1, "A001"}, {2, ""},  {14, "2"}, {18, "1"}, {21, "2"},  {22, "1"}, {23, "20240102"}, {24, "090102"},
                {25, "0"},   {26, "99"}, {28, "F1"}, {33, "2"}, {42, ""}, {43, ""},  {48, "0"}};
  for (const auto& c : kOrder) EXPECT_EQ(order->Text(c.field), c.value) << c.field;
  ASSERT_EQ(order->Details().size(), 2u);
  EXPECT_EQ(order->Details()[0]->Text(1), "99");
  EXPECT_EQ(order->Details()[1]->Text(1), "31");
  EXPECT_EQ(order->Details()[1]->Text(13), "2");
  EXPECT_EQ(order->Details()[1]->Text(11), "3");
  EXPECT_EQ(order->Details()[1]->Text(3), "090200");
  // Session 3 is not among the accepted values and becomes 999, whereas the order's own session 0
  // is one of them.
  EXPECT_EQ(order->Details()[1]->Text(36), "999");
  auto* second = dynamic_cast<CResultTfxOrder*>(data.rows[2].get());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Text(22), "3");
  // An X in place of the blank is enough to stop the split.
  EXPECT_EQ(second->Text(23), "");
  EXPECT_EQ(second->Details().size(), 0u);

  auto* fill = dynamic_cast<CResultTfxMatch*>(data.rows[3].get());
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(fill->Text(26), "M1");
  EXPECT_EQ(fill->Text(9), "6");
  // A fill keeps the condition as the text received, where an order turns it into a number.
  EXPECT_EQ(fill->Text(14), "ROD");
  EXPECT_EQ(fill->Text(29), "1");
  // This fill has a WDate and no TDate, so the date key is taken from WDate.
  EXPECT_EQ(fill->GetKey1(), 20240102);
  EXPECT_EQ(dynamic_cast<CResultTfxMatch*>(data.rows[6].get())->Text(26), "M2");

  // Futures before options.
  auto* first = dynamic_cast<CResultTfxPosition*>(data.rows[4].get());
  auto* option = dynamic_cast<CResultTfxPosition*>(data.rows[5].get());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(option, nullptr);
  EXPECT_EQ(first->Text(6), "TXF");
  EXPECT_EQ(first->Text(17), "20240102");
  EXPECT_EQ(option->Text(6), "TXO");
  EXPECT_EQ(option->Text(8), "1");
  // The single MPrice of 9 supplies both field 15 and field 38.
  EXPECT_EQ(option->Text(15), "9");
  EXPECT_EQ(option->Text(38), "9");
  EXPECT_EQ(option->Text(57), "x");

  // Without a cache the answer succeeds with nothing to hand over.
  ASSERT_EQ(f.Query(kQueryFuture, 30, {{"0"}}, doc), 1) << doc;
  EXPECT_NE(doc.find("<Result Code='0'>"), std::string::npos);
  EXPECT_TRUE(F::Records(doc).empty());
}

// I1 is sent before the newer I2, and I3 has no create time and therefore comes last. The subrows
// are the orders placed for an entry.
TEST_F(FuturesQueryTest, IOrdersComeNewestFirstWithThePlacedOrders) {
  f.Sim().SetRawAnswer(
      "efIQuery.aspx",
      FuturesQueryData("<Row IOID='I1' CreateTime='20240101 120000' State='20' ReachType='10' CanCancel='Y' CanSuspend='y' "
           "FromDate='20240101' Qcurrent='5' Qmatched='2' TTime='0930' Exch='TAIFEX' />"
           "<Row IOID='I2' CreateTime='20240102 080000' State='40' ReachType='1'>"
           "<Detail><Subrow AID='A001' OrderNo='f1' LastStatus='L1' /><Subrow OrderNo='f2' /></Detail></Row>"
           "<Row IOID='I3' />"));
  std::string doc;
  TSResultData data;
  ASSERT_EQ(f.Query(kQueryFuture, 33, {{"0"}}, doc, &data), 1) << doc;
  std::vector<std::string> rows = F::Records(doc);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(F::Attr(rows[0], 2), "I2");
  EXPECT_EQ(F::Attr(rows[1], 2), "I1");
  EXPECT_EQ(F::Attr(rows[2], 2), "I3");
  EXPECT_EQ(F::Attr(rows[0], 21), "1");
  EXPECT_EQ(F::Attr(rows[1], 21), "0");
  EXPECT_EQ(F::Attr(rows[0], 34), "0");
  EXPECT_EQ(F::Attr(rows[1], 34), "1");
  EXPECT_EQ(F::Attr(rows[1], 28), "5");
  EXPECT_EQ(F::Attr(rows[1], 29), "20240101");
  EXPECT_EQ(F::Attr(rows[1], 41), "20");
  ASSERT_EQ(data.rows.size(), 3u);
  // The typed entries are sorted like the records, so index 0 is I2 and index 1 is I1.
  auto* newest = dynamic_cast<CResultTfxIOrder*>(data.rows[0].get());
  auto* older = dynamic_cast<CResultTfxIOrder*>(data.rows[1].get());
  ASSERT_NE(newest, nullptr);
  ASSERT_NE(older, nullptr);
  EXPECT_EQ(newest->Text(21), "I2");
  EXPECT_EQ(newest->GetKey1(), 20240102);
  EXPECT_EQ(newest->GetKey2(), 80000);
  ASSERT_EQ(newest->Details().size(), 2u);
  EXPECT_EQ(newest->Details()[0]->Text(4), "A001");
  // The details follow the order of the subrows, with f1 before f2.
  EXPECT_EQ(newest->Details()[0]->Text(6), "f1");
  EXPECT_EQ(newest->Details()[0]->Text(31), "L1");
  EXPECT_EQ(older->Details().size(), 0u);
  // Field 34 is the open quantity, 5 - 2 = 3, while field 33 keeps the full 5.
  const struct {
    int field;
    const char* value;
  } kFields[] = {{6, "20240101"}, {24, "5"}, {27, "0"}, {28, "20"}, {33, "5"}, {34, "3"}, {44, "0930"},
                 {45, "1"},       {50, "TAIFEX"}, {52, "20"}};
  for (const auto& c : kFields) EXPECT_EQ(older->Text(c.field), c.value) << c.field;
}

TEST_F(FuturesQueryTest, OrderHistoryNewestFirst) {
  // The rows are sent as old, none, new, so neither the order received nor its reverse passes as
  // newest first with the undated row last.
  const std::string rows =
      "<Row OID='old' CreateTime='20240101 100000' State='98' Qoriginal='5' Qcurrent='3' BS='MS' Cond='F' "
      "ConfirmTime='20240101 100001' OrgCond='I' />"
      "<Row OID='none' State='95' Qoriginal='5' Qcurrent='3' />"
      "<Row OID='new' CreateTime='20240102 100000' ConfirmTime='bad'><Detail><Subrow Action='4' "
      "CreateTime='20240102 100100' ConfirmTime='bad' Cond='R' Qcancel='1' /></Detail></Row>";
  f.Sim().SetRawAnswer("efQueryHisOrder.aspx", FuturesQueryData(rows));
  // The three commands share one page and their first columns. Command 5 stops there, while 36 and
  // 37 add the confirm time, the original condition and the details.
  for (int command : {5, 36, 37}) {
    SCOPED_TRACE(command);
    std::string doc;
    ASSERT_EQ(f.Query(kQueryFuture, command, {{"20240101", "20240102"}}, doc), 1) << doc;
    std::vector<std::string> r = F::Records(doc);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(F::Attr(r[0], 24), "new");
    EXPECT_EQ(F::Attr(r[1], 24), "old");
    EXPECT_EQ(F::Attr(r[2], 24), "none");
    EXPECT_EQ(F::Attr(r[1], 4), "4");
    EXPECT_EQ(F::Attr(r[1], 9), "1");
    // The rule for State 95 applies here under other column numbers: state 98 yields 5 - 3 = 2 and
    // a 0 in column 19, and state 95 yields 0 and 1.
    EXPECT_EQ(F::Attr(r[1], 15), "2");
    EXPECT_EQ(F::Attr(r[1], 19), "0");
    EXPECT_EQ(F::Attr(r[1], 17), "20240101");
    EXPECT_EQ(F::Attr(r[2], 15), "0");
    EXPECT_EQ(F::Attr(r[2], 19), "1");
    EXPECT_EQ(F::Attr(r[2], 17), "");  // written empty when it does not split
    EXPECT_EQ(F::Attr(r[2], 18), "");
    std::vector<std::string> blocks = F::RecordBlocks(doc);
    ASSERT_EQ(blocks.size(), 3u);
    if (command == 5) {
      EXPECT_EQ(F::Attr(r[1], 29), "<none>");
      EXPECT_EQ(blocks[0].find("<Detail"), std::string::npos);
      // The remaining checks concern columns and details that command 5 does not write.
      continue;
    }
    EXPECT_EQ(F::Attr(r[1], 29), "20240101");
    EXPECT_EQ(F::Attr(r[1], 30), "100001");
    EXPECT_EQ(F::Attr(r[1], 33), "2");
    EXPECT_EQ(F::Attr(r[0], 29), "");
    // These searches compare literal text, so the order of the attributes counts, with F3 written
    // ahead of F0.
    EXPECT_NE(blocks[0].find("<Detail F3='1'"), std::string::npos) << blocks[0];
    EXPECT_NE(blocks[0].find("F0='4' F1='20240102' F2='100100' F12='' F13='' F17='0'"), std::string::npos)
        << blocks[0];
  }
}
