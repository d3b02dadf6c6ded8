// What every strategy template shares: the strike ladder, the days to expiry and their class, the at-the-money
// strike, the resolution of a contract series into strike lists (with the weekly walk) and the pack recipes.
#include <gtest/gtest.h>

#include "ext/marketdata/HQTestSwitch.h"
#include "ext/trade/StrategyPackVector.h"
#include "platform/core/Object.h"
#include "trade/strategy/RuleBase.h"
#include "trade/strategy/RuleTemplates.h"
#include "trade/strategy/tests/StrategyRuleFixture.h"

namespace strategy_rule_test {

// Sets up small option chains and quotes and checks what a rule derives from them. Make creates a
// rule by its registered class name and gives it the target and the two reference symbols, so
// SetUp has to register the classes first. AddClass fills CStockMgr2::arrOption, Quote and Price
// supply the quotes, and the rule's answers combine the two. The strike ladder and the choice of a
// futures contract need neither, so they are tested as static functions without the fixture.
class RuleBaseTest : public StrategyRuleFixture {
 protected:
  void SetUp() override {
    StrategyRuleFixture::SetUp();
    RegisterStrategyRuleClasses();
  }
  // A rule made by name, as a strategy pane makes it, watching the three symbols.
  static std::unique_ptr<CRuleBase> Make(const char* name) {
    // CreateObject gives null for an unregistered name and the cast passes it on, so symbols are
    // set only on a rule that exists.
    std::unique_ptr<CRuleBase> rule(dynamic_cast<CRuleBase*>(CRuntimeClass::CreateObject(name)));
    if (rule) rule->SetSymbols(kStrategyTarget, kStrategyNearRef, kStrategyNextRef);
    return rule;
  }
};

// Each step is sized anew by the value reached: 50 below 3000, 100 from there and 200 from 10000.
// So 2950 goes to 3000 and then 3100, and 9800 climbs 9900, 10000, 10200, 10400. A boundary value
// uses the upper size in both directions, hence 3000 down to 2900. Zero steps do not round to a
// strike.
TEST(RuleLadder, StepsAreSizedByTheValueTheyStartFrom) {
  struct Row {
    double value;
    int steps;
    double result;
  } rows[] = {{2950, 2, 3100}, {3000, -1, 2900}, {10000, -1, 9800}, {9900, 1, 10000}, {17530, 0, 17530},
              {9800, 4, 10400}, {9800, -2, 9600}, {2900, -3, 2750}};
  for (const Row& r : rows) EXPECT_DOUBLE_EQ(CRuleBase::StepStrike(r.value, r.steps), r.result) << r.value << r.steps;
}

TEST_F(RuleBaseTest, DaysToExpiryGiveTheTimeClass) {
  auto rule = Make("CRuleBase");
  ASSERT_TRUE(rule);
  EXPECT_EQ(rule->GetTimeClass(0), kTimeClassNone) << "no key of the reference";
  // The rows probe both sides of each boundary: 0 to 7 days are class 2, 8 to 12 class 1, 13 and
  // more class 0. A negative or missing count is class 3.
  struct Row {
    int days, timeClass;
  } rows[] = {{7, 2}, {0, 2}, {8, 1}, {12, 1}, {13, 0}, {40, 0}, {-1, 3}, {kMissingDays, 3}};
  for (const Row& r : rows) {
    Quote(kStrategyNearRef, kFieldDaysToExpiry, r.days, std::to_string(r.days));
    // The rule was made before the reference had a quote, so its symbols are set again once one is
    // stored.
    rule->SetSymbols(kStrategyTarget, kStrategyNearRef, kStrategyNextRef);
    EXPECT_EQ(rule->GetTimeClass(kSeriesNear), r.timeClass) << r.days;
    EXPECT_EQ(rule->GetTimeClass(kSeriesWeekly), r.timeClass) << "the weekly series reads the near month";
  }
  EXPECT_EQ(rule->GetTimeClass(kSeriesNext), kTimeClassNone) << "the next month's futures has no quote";
  EXPECT_EQ(rule->GetTimeClass(4), kTimeClassNone);
  EXPECT_EQ(rule->GetMinRemainDays(), 7);
}

TEST_F(RuleBaseTest, TheAtTheMoneyStrikeIsTheNearestToTheMidPrice) {
  AddClass("TXO", kStrategyTarget, "TX", {{2027, 1, ""}}, 17000, 18000, 100);
  // Prices are in hundredths: 1752000 and 1753000 have the middle 17525, nearest to 17500, while
  // 17540 and 17560 give 17550, a tie that goes down. A lone bid or ask counts as the price only
  // at its own limit, so a bid of 17680 at limit-up gives 17700.
  struct Row {
    const char* what;
    int bid, ask, limitUp, limitDown;
    double strike;
  } rows[] = {
      {"bid and ask", 1752000, 1753000, 1900000, 1600000, 17500},
      {"two strikes equally near: the lower", 1754000, 1756000, 1900000, 1600000, 17500},
      {"nearer the upper", 1756000, 1757000, 1900000, 1600000, 17600},
      {"only a bid, at the limit-up price", 1768000, kMissingDays, 1768000, 1600000, 17700},
      {"only a bid, below the limit-up price", 1768000, kMissingDays, 1900000, 1600000, kMissingPrice},
      {"only an ask, at the limit-down price", kMissingDays, 1702000, 1900000, 1702000, 17000},
      {"only an ask above the limit-down price", kMissingDays, 1712000, 1900000, 1600000, kMissingPrice},
  };
  for (const Row& r : rows) {
    CQuoteStore::Clear();
    Quote(kStrategyNearRef, kFieldBookBidPrice, r.bid, r.bid == kMissingDays ? "" : std::to_string(r.bid / 100));
    Quote(kStrategyNearRef, kFieldBookAskPrice, r.ask, r.ask == kMissingDays ? "" : std::to_string(r.ask / 100));
    Quote(kStrategyNearRef, kFieldLimitUp, r.limitUp, std::to_string(r.limitUp / 100));
    Quote(kStrategyNearRef, kFieldLimitDown, r.limitDown, std::to_string(r.limitDown / 100));
    auto rule = Make("CRuleBase");
    EXPECT_DOUBLE_EQ(rule->GetAtmStrike(kSeriesNear), r.strike) << r.what;
  }
}

TEST_F(RuleBaseTest, ASeriesResolvesToItsStrikeLists) {
  CStrikeMonth* txo = AddClass("TXO", kStrategyTarget, "TX", {{2027, 1, ""}, {2027, 2, ""}}, 17000, 17200, 100);
  auto rule = Make("CRuleBase");
  COptSymbolList *first = nullptr, *second = nullptr;
  EXPECT_TRUE(rule->GetStrikeLists(kSeriesNear, &first));
  EXPECT_EQ(first, txo->GetMonthList(0));
  EXPECT_TRUE(rule->GetStrikeLists(kSeriesNext, &first));
  EXPECT_EQ(first, txo->GetMonthList(1));
  // With a second pointer the call also gives the month after the requested one, so starting from
  // the next month needs a third.
  EXPECT_TRUE(rule->GetStrikeLists(kSeriesNear, &first, &second));
  EXPECT_EQ(second, txo->GetMonthList(1));
  EXPECT_FALSE(rule->GetStrikeLists(kSeriesNext, &first, &second)) << "a class of two months has no third";
  EXPECT_FALSE(rule->GetStrikeLists(5, &first));
  EXPECT_FALSE(rule->GetStrikeLists(-1, &first, &second));
  EXPECT_FALSE(rule->GetStrikeLists(kSeriesNear, nullptr));
  EXPECT_FALSE(rule->GetStrikeLists(kSeriesWeekly, &first)) << "no weekly class";
  rule->SetSymbols("NONE00.TF", kStrategyNearRef, kStrategyNextRef);
  EXPECT_FALSE(rule->GetStrikeLists(kSeriesNear, &first));
}

// The weekly walk asks the market data for each weekly class's week code: the simulated market's weekly series
// are weeks 1 and 2, and an id it does not know has no code (6).
TEST_F(RuleBaseTest, TheWeeklyWalkStopsAfterWeekOneUnlessWeekTwoFollows) {
  HQTestReset(3);
  EXPECT_EQ(CRuleBase::GetWeekCode("TX123000C.TF"), 1);
  EXPECT_EQ(CRuleBase::GetWeekCode("TX223000C.TF"), 2);
  EXPECT_EQ(CRuleBase::GetWeekCode("TXO23000C.TF"), kNoWeekCode);
  EXPECT_EQ(CRuleBase::GetWeekCode("NOPE.TF"), kNoWeekCode);
  // The walk takes the weekly classes in array order. After TX1, of week 1, it goes on only if
  // week 2 follows: TX9 has no code, so the first row stays at 0, while TX2 lets the second run on
  // to TX9. In the third row TX2 comes first and does not stop it, so it ends on TX1.
  struct Row {
    std::vector<const char*> codes;  // the class codes whose contracts carry the week codes
    int expected;                    // index of the class the walk returns
  } rows[] = {{{"TX1", "TX9"}, 0}, {{"TX1", "TX2", "TX9"}, 2}, {{"TX2", "TX1"}, 1}};
  for (const Row& r : rows) {
    // Weekly classes left from the previous row would join the walk. TXO is added first because
    // the last check reads the monthly class at index 0.
    CStockMgr2::arrOption.Clear();
    AddClass("TXO", kStrategyTarget, "TX", {{2027, 1, ""}}, 23000, 23100, 100);
    std::vector<CStrikeMonth*> weeklies;
    for (const char* code : r.codes)
      weeklies.push_back(AddClass(code, std::string(code) + "00.TF", "TX", {{2027, 1, "W"}}, 23000, 23100, 100));
    AddClass("TXON", "TXON00.TF", "TX", {{2027, 1, ""}}, 23000, 23100, 100);  // never a weekly class
    auto rule = Make("CRuleBase");
    COptSymbolList* first = nullptr;
    ASSERT_TRUE(rule->GetStrikeLists(kSeriesWeekly, &first));
    EXPECT_EQ(first, weeklies[static_cast<size_t>(r.expected)]->GetMonthList(0)) << r.codes.size();
    std::string target;
    ASSERT_TRUE(CRuleBase::FindWeeklyTargetID(target));
    EXPECT_EQ(target, std::string(r.codes.back()) + "00.TF") << "the last weekly class wins the search";
    COptSymbolList* second = nullptr;
    // Asked for two lists, the weekly series pairs the class the search finds, not the one the
    // walk returns, with the near monthly list. In the first row the single-list call gives TX1
    // and this one TX9.
    ASSERT_TRUE(rule->GetStrikeLists(kSeriesWeekly, &first, &second));
    EXPECT_EQ(first, weeklies.back()->GetMonthList(0));
    EXPECT_EQ(second, CStockMgr2::arrOption.GetAt(0)->GetMonthList(0));
  }
}

TEST_F(RuleBaseTest, BuildingTwiceLeavesOneSetOfLegsAndEnumerationFlagsOnlyTheFirstMatch) {
  CStrikeMonth* txo = AddClass("TXO", kStrategyTarget, "TX", {{2027, 1, ""}}, 17000, 18000, 100);
  Price(kStrategyTarget, 17530);
  auto rule = Make("CRule00");
  ASSERT_TRUE(rule);
  ASSERT_EQ(rule->BuildPack(kSeriesNear), 1);
  // The second build must replace the leg of the first; appending would leave two.
  ASSERT_EQ(rule->BuildPack(kSeriesNear), 1);
  ASSERT_EQ(rule->m_pack.GetCount(), 1);
  EXPECT_EQ(rule->m_pack.m_arrSides.size(), 1u);
  EXPECT_EQ(rule->m_pack.m_arrLegs[0]->m_strStrike, "17500");
  // The suggested call twice in the list: only the first of the two equal candidates is flagged.
  COptSymbolList* list = txo->GetMonthList(0);
  list->Insert(rule->m_pack.m_arrLegs[0]);
  CStrategyPackVector packs;
  // The eleven calls from 17000 to 18000 and the repeated one make 12 candidates, with 17500 first
  // met at index 5.
  ASSERT_EQ(rule->EnumPacks(0, &packs, kSeriesNear), 1);
  ASSERT_EQ(packs.GetCount(), 12);
  int flagged = 0;
  for (int i = 0; i < packs.GetCount(); ++i) {
    flagged += packs.GetAt(i)->m_bSuggested;
    if (packs.GetAt(i)->m_bSuggested) {
      EXPECT_EQ(i, 5) << "the first 17500 call";
    }
  }
  EXPECT_EQ(flagged, 1);
  EXPECT_EQ(rule->EnumPacks(0, &packs, 5), 0);
  EXPECT_EQ(packs.GetCount(), 12) << "an unresolved series appends nothing";
}

TEST_F(RuleBaseTest, SymbolsAreHeldInThePoolWhileTheRuleLives) {
  Price(kStrategyTarget, 17530);
  Price(kStrategyNearRef, 17540);
  Price(kStrategyNextRef, 17560);
  {
    auto rule = Make("CRuleBase");
    EXPECT_EQ(StockMgr()->GetPoolRefCount(kStrategyTarget), 1);
    EXPECT_EQ(rule->RefreshQuotes(), 1);
    EXPECT_DOUBLE_EQ(rule->GetUnderlyingPrice(), 17530);
    rule->SetSymbols(kStrategyTarget, kStrategyNearRef, "");
    EXPECT_EQ(StockMgr()->GetPoolRefCount(kStrategyNextRef), 0);
    EXPECT_EQ(rule->RefreshQuotes(), 0) << "an empty next reference";
  }
  // Both symbols were set twice on the rule, so a count above 0 here would mean that a repeated
  // SetSymbols kept an extra reference.
  EXPECT_EQ(StockMgr()->GetPoolRefCount(kStrategyTarget), 0);
  EXPECT_EQ(StockMgr()->GetPoolRefCount(kStrategyNearRef), 0);
  EXPECT_EQ(CRuntimeClass::CreateObject("CRuleNone"), nullptr) << "a class nobody registered makes nothing";
}

// Only w has a series text, so near is the first of the others, at 0, and next the second, at 2,
// past w. A missing weekly contract, an unknown series and an empty list also give 0, so a caller
// must check that the list has an entry before using the index.
TEST(RuleFuturesSeries, TheSeriesPicksItsContract) {
  CSymbolInfoFutOpt a, b, w, c;
  w.m_strSeries = "W1";
  const std::vector<CSymbolInfoFutOpt*> contracts = {&a, &w, &b, &c};
  EXPECT_EQ(CRuleBase::FindSeriesIndex(kSeriesNear, contracts), 0);
  EXPECT_EQ(CRuleBase::FindSeriesIndex(kSeriesNext, contracts), 2);
  EXPECT_EQ(CRuleBase::FindSeriesIndex(kSeriesWeekly, contracts), 1);
  EXPECT_EQ(CRuleBase::FindSeriesIndex(kSeriesWeekly, {&a, &b}), 0);
  EXPECT_EQ(CRuleBase::FindSeriesIndex(4, contracts), 0);
  EXPECT_EQ(CRuleBase::FindSeriesIndex(kSeriesNear, {}), 0);
}

}  // namespace strategy_rule_test
