// The trading model's class tables as the market data's option chain fills them, and the look-ups the strategy
// rules make in them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/FutOptSymbolArray.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/StrategyPack.h"
#include "ext/trade/StrategyPackVector.h"

namespace contract_tables_test {

class ContractTablesTest : public ::testing::Test {
 protected:
  // The option classes are loaded first because LoadFuturesClasses takes the filled option table
  // as its argument.
  void SetUp() override {
    HQTestReset(3);
    ASSERT_TRUE(options.LoadOptionClasses());
    ASSERT_TRUE(futures.LoadFuturesClasses(options));
  }
  void TearDown() override { HQTestReset(3); }
  CFutOptSymbolArray options;
  CFutOptSymbolArray futures;
};

// What the market data says of a contract's year and month.
std::pair<int, int> MonthOf(const std::string& id) {
  // The records come back in an array this function frees with delete[]. Unless exactly one record
  // is returned, values stays empty and the result is {0, 0}, since atoi of an empty text is 0.
  HQExtAttr* records = nullptr;
  int count = 0;
  std::map<std::string, std::string> values;
  if (HQGetExtendAttr(id, 3, &records, &count) && count == 1) CStockKey::ParseExtAttr(records[0].text, values);
  delete[] records;
  return {std::atoi(values["V1"].c_str()), std::atoi(values["V2"].c_str())};
}

TEST_F(ContractTablesTest, OptionClassesListTheirMonthsNearestFirstAndStrikesAscending) {
  // perMonth counts contracts, not strikes: 42 is 21 strikes with a call and a put each.
  struct Row {
    const char* target;
    const char* code;
    const char* underlying;
    int multiplier, months, perMonth;
    const char* series;
  } rows[] = {
      {"TXO00.TF", "TXO", "TX", 50, 3, 42, ""},
      {"TX100.TF", "TX1", "TX", 50, 1, 42, "W1"},
      {"TX200.TF", "TX2", "TX", 50, 1, 42, "W2"},
      {"CDO00.TF", "CDO", "CDF", 2000, 2, 42, ""},
  };
  ASSERT_EQ(options.GetCount(), 4);  // the hidden product lists no contracts
  for (const Row& r : rows) {
    const CStrikeMonth* month = options.LookupFromTargetID(r.target);
    ASSERT_NE(month, nullptr) << r.target;
    EXPECT_EQ(month->m_strClassCode, r.code);
    EXPECT_EQ(month->m_strUnderlying, r.underlying) << r.target;
    EXPECT_EQ(month->m_nMultiplier, r.multiplier) << r.target;
    ASSERT_EQ(static_cast<int>(month->MonthLists().size()), r.months) << r.target;
    EXPECT_EQ(month->StrikeLists().size(), month->MonthLists().size());
    for (int m = 0; m < r.months; ++m) {
      const COptSymbolList* list = month->GetMonthList(m);
      ASSERT_EQ(list->GetCount(), r.perMonth);
      EXPECT_EQ(list->GetSeries(), r.series);
      if (m > 0) {
        // Year and month are compared as one number, so December 2024 (202412) sorts before
        // January 2025 (202501).
        EXPECT_LT(month->GetMonthList(m - 1)->GetYear() * 100 + month->GetMonthList(m - 1)->GetMonth(),
                  list->GetYear() * 100 + list->GetMonth());
      }
      // Contracts lie in pairs, the call at an even index and the put of the same strike right
      // after it, so the loop steps by 2.
      for (int i = 0; i < list->GetCount(); i += 2) {
        const CSymbolInfoFutOpt* call = list->GetAt(i);
        const CSymbolInfoFutOpt* put = list->GetAt(i + 1);
        EXPECT_EQ(call->m_strStrike, put->m_strStrike);
        EXPECT_TRUE(call->m_nCall != 0 && put->m_nCall == 0);
        // The list's year and month are checked against what the market data itself says of the
        // contract.
        EXPECT_EQ(MonthOf(call->m_strSymbolID), std::make_pair(list->GetYear(), list->GetMonth()));
        if (i > 0) {
          // The call two places back has the strike before this one. Strikes are compared as
          // numbers, because as text "9900" would sort after "10000".
          EXPECT_LT(CStockMgr2::Str2Dbl(list->GetAt(i - 2)->m_strStrike), CStockMgr2::Str2Dbl(call->m_strStrike));
        }
      }
    }
  }
}

TEST_F(ContractTablesTest, ContractsAreFoundByIdStrikeAndMonth) {
  // The lower-case id must find the class too.
  const CStrikeMonth* txo = options.LookupFromTargetID("txo00.tf");
  ASSERT_NE(txo, nullptr);
  const COptSymbolList* next = txo->GetMonthList(1);
  EXPECT_EQ(txo->GetStrikeListOnMonth(next->GetYear(), next->GetMonth()), next);
  EXPECT_EQ(txo->GetStrikeListOnMonth(next->GetYear() + 5, next->GetMonth()), nullptr);
  // The last argument picks the side: 0 is the put, 1 the call.
  const CSymbolInfoFutOpt* put = next->GetOptSymbolInfo(23000, 0);
  ASSERT_NE(put, nullptr);
  EXPECT_EQ(put->m_strSymbolID, "TXO23000P2.TF");
  // A strike given as text may carry a thousands comma: "23,000" finds the same record as 23000.
  EXPECT_EQ(next->GetOptSymbolInfo(std::string("23,000"), 0), put);
  EXPECT_EQ(next->GetOptSymbolInfo(23000, next->GetYear(), next->GetMonth(), 0), put);
  // month % 12 + 1 is the following month, with 12 wrapping to 1. The list answers null for a
  // month that is not its own, although it has the strike.
  EXPECT_EQ(next->GetOptSymbolInfo(23000, next->GetYear(), next->GetMonth() % 12 + 1, 0), nullptr);
  // A strike is matched exactly; 23050 is not rounded to a neighbour.
  EXPECT_EQ(next->GetOptSymbolInfo(23050, 0), nullptr);
  EXPECT_EQ(options.GetStrikeMonth("TXO23000P2.TF"), txo);
  EXPECT_EQ(options.GetFutOptSymbolInfo("TXO23000P2.TF"), put);
  EXPECT_EQ(options.GetStrikeMonth("TSE.TW"), nullptr);
  EXPECT_EQ(options.LookupFromTargetID("TEO00.TF"), nullptr);
}

TEST_F(ContractTablesTest, FuturesClassesFollowTheOptionMonths) {
  // optionTarget names the option class whose months the futures must share; both index futures
  // share those of TXO00.TF.
  struct Row {
    const char* target;
    const char* underlying;
    int multiplier;
    const char* optionTarget;
    int contracts;
  } rows[] = {
      {"FITX00.TF", "TX", 200, "TXO00.TF", 3},
      {"FIMTX00.TF", "MTX", 50, "TXO00.TF", 3},
      {"CDF00.TF", "CDF", 2000, "CDO00.TF", 2},
  };
  ASSERT_EQ(futures.GetCount(), 3);
  for (const Row& r : rows) {
    const CStrikeMonth* month = futures.LookupFromTargetID(r.target);
    ASSERT_NE(month, nullptr) << r.target;
    EXPECT_EQ(month->m_strUnderlying, r.underlying);
    EXPECT_EQ(month->m_nMultiplier, r.multiplier);
    ASSERT_EQ(static_cast<int>(month->Contracts().size()), r.contracts);
    const CStrikeMonth* optionClass = options.LookupFromTargetID(r.optionTarget);
    // Contract i must fall in month i of the option class, so both lists run in the same order.
    for (int i = 0; i < r.contracts; ++i) {
      const CSymbolInfoFutOpt* contract = month->Contracts()[static_cast<size_t>(i)];
      EXPECT_EQ(contract->m_nSymbolType, kFutOptTypeFutures);
      EXPECT_TRUE(contract->m_strSeries.empty());
      EXPECT_EQ(contract->m_nMonth, optionClass->GetMonthList(i)->GetMonth()) << contract->m_strSymbolID;
      EXPECT_EQ(contract->m_nYear, optionClass->GetMonthList(i)->GetYear());
    }
  }
  EXPECT_EQ(futures.GetFutOptSymbolInfo("FITXN*2.TF")->m_strSymbolID, "FITXN*2.TF");
}

TEST_F(ContractTablesTest, AMarketWithoutAProductTableLeavesTheTablesEmpty) {
  // SetUp has already filled the tables with four and three classes, so a count of 0 shows that a
  // failed load also drops what was there before.
  HQTestSetFail(HQOp::GetDBData, true);
  EXPECT_FALSE(options.LoadOptionClasses());
  EXPECT_EQ(options.GetCount(), 0);
  EXPECT_FALSE(futures.LoadFuturesClasses(options));
  EXPECT_EQ(futures.GetCount(), 0);
}

TEST_F(ContractTablesTest, PacksCompareLegsAndSidesAndTheirVectorFreesThem) {
  const COptSymbolList* near = options.LookupFromTargetID("TXO00.TF")->GetMonthList(0);
  CSymbolInfoFutOpt* a = near->GetOptSymbolInfo(23000, 1);
  CSymbolInfoFutOpt* b = near->GetOptSymbolInfo(23100, 1);
  CStrategyPack one, two;
  one.AddLeg(a, kPackSideBuy);
  one.AddLeg(b, kPackSideSell);
  // The two flags differ on purpose: the assignment copies legs and sides but leaves two's flag at
  // 0, and the packs still compare equal, so equality ignores the flag.
  one.m_bSuggested = 1;
  two.m_bSuggested = 0;
  two = one;
  EXPECT_EQ(two.m_bSuggested, 0);  // the flag stays the copy's own
  EXPECT_TRUE(two == one);
  two.m_arrSides[1] = kPackSideBuy;
  EXPECT_FALSE(two == one);
  // The same legs and sides in the other order make a different pack: legs are compared by
  // position.
  CStrategyPack reversed;
  reversed.AddLeg(b, kPackSideSell);
  reversed.AddLeg(a, kPackSideBuy);
  EXPECT_FALSE(reversed == one);

  CStrategyPackVector packs;
  packs.Add(new CStrategyPack(one));
  packs.Add(new CStrategyPack(reversed));
  ASSERT_EQ(packs.GetCount(), 2);
  EXPECT_TRUE(*packs.GetAt(0) == one);
  EXPECT_EQ(packs.GetAt(2), nullptr);
  // The pointers are taken before RemoveAll, which empties the vector without deleting the packs.
  // From then on the test owns them and has to delete each once.
  CStrategyPack* first = packs.GetAt(0);
  CStrategyPack* kept = packs.GetAt(1);
  packs.RemoveAll();  // a new owner holds them
  EXPECT_EQ(packs.GetCount(), 0);
  delete first;
  delete kept;
  delete new CStrategyPack(one);
}

TEST(StockMgr2Numbers, TextsBecomeNumbersAsTheExchangeWritesThem) {
  // Spaces around the number and thousands commas are dropped, so " 23,000 " gives 23000. A text
  // without a number gives 0, which a caller can't tell from a real zero.
  struct Row {
    const char* text;
    double value;
  } rows[] = {{"17500", 17500}, {" 23,000 ", 23000}, {"0.5", 0.5}, {"-12.25", -12.25}, {"", 0}, {"--", 0}, {"abc", 0}};
  for (const Row& r : rows) EXPECT_DOUBLE_EQ(CStockMgr2::Str2Dbl(r.text), r.value) << r.text;
}

}  // namespace contract_tables_test
