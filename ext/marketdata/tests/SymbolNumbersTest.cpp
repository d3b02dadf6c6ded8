// The exchange ids, symbol types and sub-types of each market's symbols: the same numbers in the simulated
// market, in the records the data service hands out and in the quote library's warrant and index tests.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/WarrantCalcEngine.h"
#include "sim/market/SimConstants.h"
#include "sim/market/SimUniverse.h"

namespace {

// Holds one table of expected numbers against each layer that carries them, so that a number
// changed in one place only is noticed. The first test follows sample symbols from the simulated
// market through the attribute records to the library's classification; the second compares the
// named constants with literals. Both go through the same reset as the other data service tests,
// and neither moves the clock.
class SymbolNumbersTest : public ::testing::Test {
 protected:
  void SetUp() override { HQTestReset(3); }
  void TearDown() override { HQTestReset(3); }
};

// Returns an empty string when the list cannot be read or lacks the id, which then fails the
// caller's comparison. A plain if is used for the call because the ASSERT macros work only in
// functions returning void. The copy is bounded by the field's size in case a code fills it
// without a terminator, and deleting a null pointer does nothing.
std::string ExchangeCode(int id) {
  HQExchange* exchanges = nullptr;
  int count = 0;
  std::string code;
  if (HQGetExch(&exchanges, &count, 1))
    for (int e = 0; e < count; ++e)
      if (exchanges[e].id == id) code.assign(exchanges[e].code, strnlen(exchanges[e].code, sizeof exchanges[e].code));
  delete[] exchanges;
  return code;
}

TEST_F(SymbolNumbersTest, EachKindOfSymbolCarriesItsNumbersThroughEveryLayer) {
  struct Row {
    const char* what;
    const char* id;
    const char* exchangeCode;
    int exchange, type, subType;
    bool warrant, index;
  };
  // A sub-type has meaning only together with its type: 2 marks an OTC stock under type 1 but an
  // ordinary stock under Hong Kong's type 16. Likewise type 1 covers stocks, ETFs and warrants,
  // and only sub-types 3 and 4 make it a warrant.
  const Row rows[] = {
      {"Taiwan listed stock", "2330.TW", "TW", 1, 1, 0, false, false},
      {"Taiwan ETF", "0050.TW", "TW", 1, 1, 0, false, false},
      {"Taiwan OTC stock", "6488.TW", "TW", 1, 1, 2, false, false},
      {"Taiwan call warrant", "031201.TW", "TW", 1, 1, 3, true, false},
      {"Taiwan put warrant", "03401P.TW", "TW", 1, 1, 4, true, false},
      {"Taiwan index", "TSE.TW", "TW", 1, 2, 0, false, true},
      {"Taiwan futures", "TXF00.TF", "TF", 3, 6, 0, false, false},
      {"Taiwan option", "TXO23000C.TF", "TF", 3, 9, 0, false, false},
      {"Hong Kong stock", "0700.HK", "HK", 7, 16, 2, false, false},
      {"Hong Kong index", "HSI.HK", "HK", 7, 15, 1, false, true},
      {"Shanghai stock", "600519.SH", "SH", 8, 1, 0, false, false},
      {"Shanghai index", "000001.SH", "SH", 8, 15, 1, false, true},
      {"Shenzhen stock", "000001.SZ", "SZ", 9, 1, 0, false, false},
      {"Shenzhen index", "399001.SZ", "SZ", 9, 15, 1, false, true},
      {"market statistics", "WNEI.TE", "TE", 10, 2, 0, false, true},
  };
  // This market is built by the test itself and is asked directly, without going through the data
  // service.
  const CSimUniverse universe;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The simulated market.
    const SimSymbol* s = universe.Find(row.id);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->exchange, row.exchange);
    EXPECT_EQ(s->type, row.type);
    EXPECT_EQ(s->subType, row.subType);
    // The data service's attribute record, the symbol type also at byte 92 of its symbol record.
    HQBaseAttr* attrs = nullptr;
    int count = 0;
    ASSERT_TRUE(HQGetBaseAttrs(row.id, &attrs, &count, 1));
    ASSERT_EQ(count, 1);
    // The values are copied before the array is freed, since all the checks come after that. The
    // type is taken from two places, the embedded symbol record and the attribute record's own
    // field, and both must agree.
    const int exchange = attrs[0].info.exchange, listedType = attrs[0].info.value;
    const int type = attrs[0].symbolType, subType = attrs[0].subType;
    delete[] attrs;
    EXPECT_EQ(exchange, row.exchange);
    EXPECT_EQ(listedType, row.type);
    EXPECT_EQ(type, row.type);
    EXPECT_EQ(subType, row.subType);
    EXPECT_EQ(ExchangeCode(exchange), row.exchangeCode);
    // The quote library's tests of those numbers.
    EXPECT_EQ(CWarrantCalcEngine::IsWarrantSymbol(type, subType) != FALSE, row.warrant);
    // The type alone decides here: 2 and 15 are indices, while 1, 6, 9 and 16 are not. The market
    // statistics symbol therefore counts as an index through its type 2.
    EXPECT_EQ(CStockAttr::IsIndexType(type) != FALSE, row.index);
  }
}

// Comparing the two sets of constants only with each other would still pass if both were changed
// together, so each is also held against a literal number.
TEST_F(SymbolNumbersTest, TheNamedNumbersOfTheMarketAndTheDataServiceAgree) {
  struct Row {
    const char* what;
    int simulated, reported, number;
  };
  const Row rows[] = {
      {"Taiwan", kSimExchTW, HQ_EXCH_TW, 1},
      {"Taiwan futures and options", kSimExchTF, HQ_EXCH_TF, 3},
      {"Hong Kong", kSimExchHK, HQ_EXCH_HK, 7},
      {"Shanghai", kSimExchSH, HQ_EXCH_SH, 8},
      {"Shenzhen", kSimExchSZ, HQ_EXCH_SZ, 9},
      {"market statistics", kSimExchTE, HQ_EXCH_TE, 10},
      {"stock type", kSimTypeStock, HQ_TYPE_STOCK, 1},
      {"Taiwan index type", kSimTypeIndex, HQ_TYPE_INDEX, 2},
      {"futures type", kSimTypeFutures, HQ_TYPE_FUTURES, 6},
      {"option type", kSimTypeOption, HQ_TYPE_OPTION, 9},
      {"other index type", kSimTypeOtherIndex, HQ_TYPE_OTHER_INDEX, 15},
      {"Hong Kong security type", kSimTypeHKSecurity, HQ_TYPE_HK_SECURITY, 16},
      {"plain sub-type", kSimSubPlain, HQ_SUBTYPE_PLAIN, 0},
      {"OTC sub-type", kSimSubOtc, HQ_SUBTYPE_OTC, 2},
      {"call warrant sub-type", kSimSubCallWarrant, HQ_SUBTYPE_CALL_WARRANT, 3},
      {"put warrant sub-type", kSimSubPutWarrant, HQ_SUBTYPE_PUT_WARRANT, 4},
      {"other index sub-type", kSimSubOtherIndex, HQ_SUBTYPE_OTHER_INDEX, 1},
      {"Hong Kong stock sub-type", kSimSubHKStock, HQ_SUBTYPE_HK_STOCK, 2},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(row.simulated, row.number) << row.what;
    EXPECT_EQ(row.reported, row.number) << row.what;
  }
  // The ids between and after them serve nothing.
  for (int unserved : {2, 4, 5, 6, 11}) {
    // The call must fail and also set the count to 0, which the starting value of -1 makes
    // visible.
    SymbolInfo* records = nullptr;
    int count = -1;
    EXPECT_FALSE(HQGetExchSymbols(unserved, &records, &count)) << unserved;
    EXPECT_EQ(count, 0) << unserved;
    delete[] records;
  }
}

}  // namespace
