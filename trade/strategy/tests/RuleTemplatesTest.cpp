// The strategy templates: each one's suggested pack over the simulated market's chain, and the edge cases of
// the build and enumeration recipes over small chains of the tests' own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/marketdata/HQTestSwitch.h"
#include "ext/trade/StrategyPackVector.h"
#include "platform/core/Object.h"
#include "trade/strategy/RuleTemplates.h"
#include "trade/strategy/tests/StrategyRuleFixture.h"

namespace strategy_rule_test {

// Builds each template's pack and compares its legs, as texts from Legs, with a table of expected
// ones. A test first sets up a chain, from the loaded contract tables or by hand, then the
// target's price, and then makes a rule by name. BuildPack leaves the suggested pack in the rule's
// m_pack. EnumPacks appends candidates to a vector and flags the one equal to that pack, so the
// checks on flags come after a build.
class RuleTemplatesTest : public StrategyRuleFixture {
 protected:
  void SetUp() override {
    StrategyRuleFixture::SetUp();
    RegisterStrategyRuleClasses();
  }
  static std::unique_ptr<CRuleBase> Make(const std::string& name) {
    std::unique_ptr<CRuleBase> rule(dynamic_cast<CRuleBase*>(CRuntimeClass::CreateObject(name)));
    if (rule) rule->SetSymbols(kStrategyTarget, kStrategyNearRef, kStrategyNextRef);
    return rule;
  }
};

// A pack as "symbol:side" texts in leg order.
std::vector<std::string> Legs(const CStrategyPack& pack) {
  // Legs and sides are parallel arrays, and a side is stored as its letter's code, which the cast
  // turns back into B or S.
  std::vector<std::string> out;
  for (int i = 0; i < pack.GetCount(); ++i)
    out.push_back(pack.m_arrLegs[static_cast<size_t>(i)]->m_strSymbolID + ":" +
                  static_cast<char>(pack.m_arrSides[static_cast<size_t>(i)]));
  return out;
}

// Over the simulated market's chain with the target at 23,030: above it the 23,100 strike, at or below it 23,000.
TEST_F(RuleTemplatesTest, EveryTemplatesPackOnTheMarketIsItsRecipe) {
  HQTestReset(3);
  ASSERT_TRUE(CStockMgr2::LoadContractTables());
  Price(kStrategyTarget, 23030);
  // In these names c and p are call and put, 0 and 1 the strikes below and above the target's
  // price, and a leading f the far month, whose symbols carry a 2 after the C or P.
  const std::string c0 = "TXO23000C.TF", c1 = "TXO23100C.TF", p0 = "TXO23000P.TF", p1 = "TXO23100P.TF";
  const std::string fc0 = "TXO23000C2.TF", fc1 = "TXO23100C2.TF", fp0 = "TXO23000P2.TF", fp1 = "TXO23100P2.TF";
  const std::string futures = "FIMTXN*1.TF";
  // Legs stand in the order the build adds them, and the comparison depends on it. A ratio is a
  // leg listed twice, as in CRule05, not a quantity. CRule25 sells the 23000 call and the 23100
  // put, then buys the call one strike lower, 22900, and the put one strike higher, 23200.
  struct Row {
    const char* rule;
    int gap;
    std::vector<std::string> legs;
  } rows[] = {
      {"CRule00", 0, {c0 + ":B"}},
      {"CRule01", 0, {p0 + ":S"}},
      {"CRule02", 1, {c1 + ":S", c0 + ":B"}},
      {"CRule03", 1, {p0 + ":B", p1 + ":S"}},
      {"CRule04", 0, {c0 + ":B", p0 + ":S"}},
      {"CRule05", 1, {c1 + ":B", c1 + ":B", c0 + ":S"}},
      {"CRule06", 1, {fc0 + ":B", c1 + ":S"}},
      {"CRule07", 1, {fc1 + ":B", c0 + ":S"}},
      {"CRule08", 1, {fc1 + ":B", fc1 + ":B", c0 + ":S"}},
      {"CRule09", 0, {fc1 + ":B", c1 + ":S"}},
      {"CRule010", 0, {futures + ":B", c1 + ":S"}},
      {"CRule10", 0, {p1 + ":B"}},
      {"CRule11", 0, {c1 + ":S"}},
      {"CRule12", 1, {p1 + ":B", p0 + ":S"}},
      {"CRule13", 1, {c1 + ":B", c0 + ":S"}},
      {"CRule14", 0, {c1 + ":S", p1 + ":B"}},
      {"CRule15", 1, {p0 + ":B", p0 + ":B", p1 + ":S"}},
      {"CRule16", 1, {fp1 + ":B", p0 + ":S"}},
      {"CRule17", 1, {fp0 + ":B", p1 + ":S"}},
      {"CRule18", 1, {fp0 + ":B", fp0 + ":B", p1 + ":S"}},
      {"CRule19", 0, {fp0 + ":B", p0 + ":S"}},
      {"CRule110", 0, {futures + ":S", p0 + ":S"}},
      {"CRule20", 0, {c0 + ":S", p0 + ":S"}},
      {"CRule21", 1, {c1 + ":S", p0 + ":S"}},
      {"CRule22", 0, {c0 + ":S", fc0 + ":B"}},
      {"CRule23", 0, {p1 + ":S", fp1 + ":B"}},
      {"CRule24", 1, {c0 + ":S", "TXO22900C.TF:B", p0 + ":S", p1 + ":B"}},
      {"CRule25", 1, {c0 + ":S", "TXO22900C.TF:B", p1 + ":S", "TXO23200P.TF:B"}},
      {"CRule26", 1, {c0 + ":B", c1 + ":S", c1 + ":S"}},
      {"CRule27", 1, {p1 + ":B", p0 + ":S", p0 + ":S"}},
      {"CRule30", 0, {c0 + ":B", p0 + ":B"}},
      {"CRule31", 1, {c1 + ":B", p0 + ":B"}},
      {"CRule32", 1, {fc1 + ":B", c1 + ":S", fp0 + ":B", p0 + ":S"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.rule);
    auto rule = Make(r.rule);
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->UsesStrikeGap(), r.gap);
    EXPECT_EQ(rule->BuildPack(kSeriesNear), 1);
    EXPECT_EQ(Legs(rule->m_pack), r.legs);
    EXPECT_EQ(rule->m_pack.m_bSuggested, 1);
    // The enumeration over the same series lists the suggested pack once, flagged, among its candidates.
    CStrategyPackVector packs;
    // A gap template is asked for 100, the distance between neighbouring strikes in its suggested
    // pack; with another gap that pack would not be among the candidates. The others get 0.
    ASSERT_EQ(rule->EnumPacks(r.gap ? 100 : 0, &packs, kSeriesNear), 1);
    int flagged = 0;
    for (int i = 0; i < packs.GetCount(); ++i) {
      EXPECT_EQ(packs.GetAt(i)->GetCount(), static_cast<int>(r.legs.size()));
      if (packs.GetAt(i)->m_bSuggested) {
        ++flagged;
        EXPECT_EQ(Legs(*packs.GetAt(i)), r.legs);
      }
    }
    // The diagonal bull call spread lists its candidates near leg first, the other way round from its build, so
    // none of them equals its suggested pack.
    EXPECT_EQ(flagged, std::string(r.rule) == "CRule07" ? 0 : 1);
  }
}

TEST_F(RuleTemplatesTest, TheBullCallSpreadEnumeratesByGap) {
  AddClass("TXO", kStrategyTarget, "TX", {{2027, 1, ""}}, 17000, 18000, 100);
  Price(kStrategyTarget, 17530);
  auto rule = Make("CRule02");
  ASSERT_EQ(rule->BuildPack(kSeriesNear), 1);
  EXPECT_EQ(Legs(rule->m_pack), (std::vector<std::string>{"TXO17600C.TF:S", "TXO17500C.TF:B"}));
  // With 11 strikes a gap of 100 makes 10 pairs, from 17000 with 17100 to 17900 with 18000, and a
  // gap of 200 makes 9. A gap of 0 pairs each call with itself. Only the gap of 100 contains the
  // suggested 17500 and 17600.
  struct Row {
    int gap, candidates;
    const char* flagged;  // the bought strike of the flagged candidate, or none
  } rows[] = {{100, 10, "TXO17500C.TF:B"}, {200, 9, nullptr}, {0, 11, nullptr}};
  for (const Row& r : rows) {
    CStrategyPackVector packs;
    ASSERT_EQ(rule->EnumPacks(r.gap, &packs, kSeriesNear), 1);
    ASSERT_EQ(packs.GetCount(), r.candidates) << r.gap;
    std::string flagged;
    for (int i = 0; i < packs.GetCount(); ++i) {
      const std::vector<std::string> legs = Legs(*packs.GetAt(i));
      if (r.gap == 0) {
        // Cutting the last two characters drops the colon and the side, so the bare symbols are
        // compared.
        EXPECT_EQ(legs[0].substr(0, legs[0].size() - 2), legs[1].substr(0, legs[1].size() - 2));
      }
      // Appending rather than assigning makes a second flagged candidate fail the comparison
      // below.
      if (packs.GetAt(i)->m_bSuggested) flagged += legs[1];
    }
    EXPECT_EQ(flagged, r.flagged ? r.flagged : "") << r.gap;
  }
}

TEST_F(RuleTemplatesTest, BuildsFailWhereTheirLegsAreMissing) {
  AddClass("TXO", kStrategyTarget, "TX", {{2027, 1, ""}, {2027, 2, ""}}, 17000, 18000, 100);
  // CRule24 at 17000 sells the 17000 call and would need one at 16900 to buy, so it fails. CRule20
  // at 18000 uses a single strike, so the highest call and put are enough.
  struct Row {
    const char* rule;
    double u;
    int built;
    std::vector<std::string> legs;
  } rows[] = {
      {"CRule00", 0, 0, {}},                                    // fails at once without a price
      {"CRule10", 0, 0, {}},
      {"CRule11", 0, 1, {"TXO17000C.TF:S"}},                    // walks with U 0: the lowest call
      {"CRule01", 16900, 0, {}},                                // no put at or below U
      {"CRule24", 17000, 0, {}},                                // the lowest strike has no call below
      {"CRule25", 17030, 0, {"TXO17000C.TF:S"}},                // one call at or below U only
      {"CRule20", 18000, 1, {"TXO18000C.TF:S", "TXO18000P.TF:S"}},  // the last two options
  };
  for (const Row& r : rows) {
    Price(kStrategyTarget, r.u);
    auto rule = Make(r.rule);
    EXPECT_EQ(rule->BuildPack(kSeriesNear), r.built) << r.rule;
    if (r.rule != std::string("CRule25")) {
      EXPECT_EQ(Legs(rule->m_pack), r.legs) << r.rule;
    }
  }
  // Without a key of the target nothing is built.
  auto rule = Make("CRule11");
  // CRule11 builds even at price 0, as its row shows, so the failure here comes from the unknown
  // target and not from a missing price.
  rule->SetSymbols("TXX00.TF", kStrategyNearRef, kStrategyNextRef);
  EXPECT_EQ(rule->BuildPack(kSeriesNear), 0);
}

TEST_F(RuleTemplatesTest, APartnerMissingInTheOtherMonthIsSkipped) {
  // The class is put together by hand because AddClass would give both months the same strikes.
  // Here the near month lacks 17600 and 17700, which the far month has.
  auto month = std::make_unique<CStrikeMonth>();
  month->m_strClassCode = "TXO";
  month->m_strTargetID = kStrategyTarget;
  month->m_strUnderlying = "TX";
  for (int k : {17000, 17200, 17400, 17800}) AddOption(*month, "TXO", {2027, 1, ""}, 0, k, 1);
  for (int k = 17000; k <= 18000; k += 100) AddOption(*month, "TXO", {2027, 2, ""}, 1, k, 1);
  CStockMgr2::arrOption.Add(std::move(month));
  Price(kStrategyTarget, 17530);
  auto rule = Make("CRule09");
  // The search starts above 17530: the far calls at 17600 and 17700 have no near partner, so the
  // first strike found in both months is 17800.
  ASSERT_EQ(rule->BuildPack(kSeriesNear), 1);
  EXPECT_EQ(Legs(rule->m_pack), (std::vector<std::string>{"TXO17800C2.TF:B", "TXO17800C.TF:S"}));
  CStrategyPackVector packs;
  ASSERT_EQ(rule->EnumPacks(0, &packs, kSeriesNear), 1);
  EXPECT_EQ(packs.GetCount(), 4) << "one candidate per far strike the near month lists";
}

TEST_F(RuleTemplatesTest, TheFuturesTemplatesTakeTheirContractBySeries) {
  AddClass("TXO", kStrategyTarget, "TX", {{2027, 1, ""}, {2027, 2, ""}}, 17000, 18000, 100);
  AddClass("TX1", "TX100.TF", "TX", {{2027, 1, "W1"}}, 17000, 18000, 100);
  AddFutures(kStrategyFuturesClass, {"FIMTXN*1.TF", "FIMTXN*2.TF"}, {});
  Price(kStrategyTarget, 17530);
  auto rule = Make("CRule010");
  ASSERT_EQ(rule->BuildPack(kSeriesNext), 1);
  EXPECT_EQ(Legs(rule->m_pack)[0], "FIMTXN*2.TF:B");
  // The build wants a contract of the series' own and fails without one. The enumeration below
  // falls back to the first contract instead, in line with FindSeriesIndex, and pairs it with the
  // 11 weekly calls.
  EXPECT_EQ(rule->BuildPack(kSeriesWeekly), 0) << "no third contract";
  CStrategyPackVector packs;
  ASSERT_EQ(rule->EnumPacks(0, &packs, kSeriesWeekly), 1);
  ASSERT_EQ(packs.GetCount(), 11);
  EXPECT_EQ(Legs(*packs.GetAt(0)), (std::vector<std::string>{"FIMTXN*1.TF:B", "TX117000C.TF:S"}));
  // Without a futures contract both recipes fail, although the option chain is still there.
  CStockMgr2::arrFutures.Clear();
  EXPECT_EQ(rule->BuildPack(kSeriesNear), 0);
  EXPECT_EQ(rule->EnumPacks(0, &packs, kSeriesNear), 0);
}

TEST_F(RuleTemplatesTest, EveryTemplateIsMadeByItsClassName) {
  const char* names[] = {"CRule00", "CRule01", "CRule02", "CRule03", "CRule04", "CRule05", "CRule06", "CRule07",
                         "CRule08", "CRule09", "CRule010", "CRule10", "CRule11", "CRule12", "CRule13", "CRule14",
                         "CRule15", "CRule16", "CRule17", "CRule18", "CRule19", "CRule110", "CRule20", "CRule21",
                         "CRule22", "CRule23", "CRule24", "CRule25", "CRule26", "CRule27", "CRule30", "CRule31",
                         "CRule32"};
  for (const char* name : names) {
    std::unique_ptr<CObject> made(CRuntimeClass::CreateObject(name));
    ASSERT_NE(made, nullptr) << name;
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CRuleBase))) << name;
    // A template that did not declare its own runtime class would report its base's name here,
    // even though it passes the kind check above.
    EXPECT_STREQ(made->GetRuntimeClass()->m_lpszClassName, name);
  }
}

}  // namespace strategy_rule_test
