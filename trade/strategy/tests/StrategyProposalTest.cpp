// The strategy wizard's proposal table over a small option chain whose strikes follow the ladder (100 apart up
// to 10000, 200 apart from there): the forms and their legs about the at-the-money strike, the searches when a
// strike is not listed, the views that choose nothing, and the detailed cases' direction classes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ext/marketdata/HQTestSwitch.h"
#include "ext/trade/StrategyPack.h"
#include "ext/trade/SymbolInfoFutOpt.h"
#include "platform/core/Object.h"
#include "platform/ui/ImageList.h"
#include "trade/strategy/RuleTemplates.h"
#include "trade/strategy/StrategyProposal.h"
#include "trade/strategy/tests/StrategyRuleFixture.h"

namespace strategy_proposal_test {

using strategy_rule_test::FixtureMonth;
using strategy_rule_test::StrategyRuleFixture;

// A leg as the tests write it: "B 10400 C".
std::string LegsOf(const CStrategyPack* pack) {
  std::string text;
  if (pack == nullptr) return "no pack";
  for (int i = 0; i < pack->GetCount(); ++i) {
    if (!text.empty()) text += ", ";
    const CSymbolInfoFutOpt* leg = pack->m_arrLegs[static_cast<size_t>(i)];
    text += std::string(1, static_cast<char>(pack->m_arrSides[static_cast<size_t>(i)])) + " " + leg->m_strStrike +
            (leg->m_nCall ? " C" : " P");
  }
  return text;
}

class StrategyProposalTest : public StrategyRuleFixture {
 protected:
  void SetUp() override {
    StrategyRuleFixture::SetUp();
    RegisterStrategyRuleClasses();
  }
  // The near month's chain: every strike of `strikes` with the kinds asked (calls, puts or both).
  static void Chain(const std::vector<int>& callStrikes, const std::vector<int>& putStrikes) {
    auto month = std::make_unique<CStrikeMonth>();
    month->m_strClassCode = "TXO";
    month->m_strTargetID = kStrategyTarget;
    month->m_strUnderlying = "TX";
    month->m_nMultiplier = 50;
    const FixtureMonth near{2027, 1, ""};
    for (int k : callStrikes) AddOption(*month, "TXO", near, 0, k, 1);
    for (int k : putStrikes) AddOption(*month, "TXO", near, 0, k, 0);
    CStockMgr2::arrOption.Add(std::move(month));
  }
  static std::vector<int> Ladder() {
    std::vector<int> strikes;
    for (int k = 9000; k < 10000; k += 100) strikes.push_back(k);
    for (int k = 10000; k <= 11000; k += 200) strikes.push_back(k);
    return strikes;
  }
  static std::vector<int> Without(std::vector<int> strikes, int k) {
    std::erase(strikes, k);
    return strikes;
  }
  // The near futures' book about `mid`, so that the at-the-money strike is the nearest listed strike.
  static void Book(int mid) {
    Quote(kStrategyNearRef, kFieldBookBidPrice, (mid - 1) * 100, std::to_string(mid - 1));
    Quote(kStrategyNearRef, kFieldBookAskPrice, (mid + 1) * 100, std::to_string(mid + 1));
  }
  static std::unique_ptr<CRuleBase> Rule() {
    std::unique_ptr<CRuleBase> rule(dynamic_cast<CRuleBase*>(CRuntimeClass::CreateObject("CRuleBase")));
    rule->SetSymbols(kStrategyTarget, kStrategyNearRef, kStrategyNextRef);
    return rule;
  }
};

TEST_F(StrategyProposalTest, TheViewsChooseTheFormAndItsLegsAboutTheAtTheMoneyStrike) {
  Chain(Ladder(), Ladder());
  Book(9800);
  auto rule = Rule();
  ASSERT_DOUBLE_EQ(rule->GetAtmStrike(kSeriesNear), 9800);
  struct Row {
    int direction, vol, time;
    UINT name, bitmap;
    int picture;
    const char* legs;
  } rows[] = {
      {0, 0, 0, 63572, 64, 0, "B 10400 C"},  // four steps up, each sized by the strike it starts from
      {0, 0, 2, 63572, 64, 0, "B 9800 C"},
      {0, 1, 2, 63572, 64, 0, "B 9600 C"},
      {0, 1, 1, 63580, 64, 2, "B 10000 C, S 10200 C"},
      {1, 1, 0, 63581, 64, 3, "S 9600 P, B 9500 P"},
      {2, 0, 0, 63576, 67, 1, "B 10200 C, B 9500 P"},
      {2, 0, 2, 63577, 67, 0, "B 9800 C, B 9800 P"},
      {2, 1, 1, 63578, 66, 5, "S 9700 P, B 9600 P, S 9900 C, B 10000 C"},
      {2, 1, 2, 63579, 66, 4, "S 9800 P, B 9700 P, S 9800 C, B 9900 C"},
      {3, 0, 1, 63583, 65, 2, "B 9700 P, S 9600 P"},
      {3, 1, 2, 63582, 65, 3, "S 9800 C, B 9900 C"},
      {4, 0, 0, 63573, 65, 0, "B 9400 P"},
      {4, 1, 2, 63573, 65, 0, "B 9900 P"},
  };
  for (const Row& r : rows) {
    const StrategyProposal p = ProposeStrategy(rule.get(), kSeriesNear, r.direction, r.vol, r.time);
    const std::string what = std::to_string(r.direction) + "/" + std::to_string(r.vol) + "/" + std::to_string(r.time);
    EXPECT_EQ(p.name, r.name) << what;
    EXPECT_EQ(p.bitmap, r.bitmap) << what;
    EXPECT_EQ(p.picture, r.picture) << what;
    EXPECT_EQ(LegsOf(p.pack.get()), r.legs) << what;
    ASSERT_TRUE(p.pack) << what;
    EXPECT_EQ(p.pack->m_bSuggested, 1) << what;
  }
  // A view that chooses nothing: no form, no pack, no picture.
  for (int view : {0, 1, 2}) {
    const StrategyProposal p = ProposeStrategy(rule.get(), kSeriesNear, view == 0 ? kNoDirection : 0,
                                               view == 1 ? kVolViewNone : 0, view == 2 ? kTimeClassNone : 0);
    EXPECT_EQ(p.name, IDS_PROPOSAL_NONE) << view;
    EXPECT_EQ(p.bitmap, 0u) << view;
    EXPECT_FALSE(p.pack) << view;
    EXPECT_FALSE(p.HasLegs()) << view;
  }
  EXPECT_EQ(ProposeStrategy(rule.get(), 4, 0, 0, 2).name, IDS_PROPOSAL_NONE) << "no such series";
  // Without an at-the-money strike (no book), an empty pack and no name.
  rule.reset();
  CQuoteStore::Clear();
  auto noBook = Rule();
  const StrategyProposal p = ProposeStrategy(noBook.get(), kSeriesNear, 0, 0, 2);
  EXPECT_EQ(p.name, IDS_PROPOSAL_NONE);
  ASSERT_TRUE(p.pack);
  EXPECT_EQ(p.pack->GetCount(), 0);
}

TEST_F(StrategyProposalTest, SearchesMoveTheFormWhileAStrikeIsNotListedAndStopWhereTheyShould) {
  struct Row {
    const char* what;
    std::vector<int> calls, puts;
    ProposalBuilder builder;
    std::vector<LegTemplate> legs;
    const char* expected;
  } rows[] = {
      {"a far call not listed: one step down", Without(Ladder(), 10400), Ladder(), ProposalBuilder::SingleDown,
       {{true, 1, 4}}, "B 10200 C"},
      {"a put not listed: one step up", Ladder(), Without(Ladder(), 9400), ProposalBuilder::SingleUp,
       {{true, 0, -4}}, "B 9500 P"},
      {"pair down: its last try is (-3, -2)", {9500, 9600}, Ladder(), ProposalBuilder::PairDown,
       {{true, 1, 2}, {false, 1, 3}}, "B 9500 C, S 9600 C"},
      {"pair down: (-4, -3) is never tried", {9400, 9500}, Ladder(), ProposalBuilder::PairDown,
       {{true, 1, 2}, {false, 1, 3}}, ""},
      {"pair down starting at -3: only the first try", Without(Ladder(), 9500), Ladder(), ProposalBuilder::PairDown,
       {{false, 0, -2}, {true, 1, -3}}, ""},
      {"pair up: its last try is (+2, +1)", Ladder(), {9900, 10000}, ProposalBuilder::PairUp,
       {{true, 0, -2}, {false, 0, -3}}, "B 10000 P, S 9900 P"},
      {"pair up: (+3, +2) is never tried", Ladder(), {10000, 10200}, ProposalBuilder::PairUp,
       {{true, 0, -2}, {false, 0, -3}}, ""},
      {"fixed four with one option missing", Without(Ladder(), 10000), Ladder(), ProposalBuilder::FixedFour,
       {{false, 0, -1}, {true, 0, -2}, {false, 1, 1}, {true, 1, 2}}, ""},
      {"fixed pair does not move", Without(Ladder(), 10000), Ladder(), ProposalBuilder::FixedPair,
       {{true, 1, 2}, {true, 0, -2}}, ""},
      {"a builder given the wrong number of legs", Ladder(), Ladder(), ProposalBuilder::FixedFour,
       {{true, 1, 2}, {true, 0, -2}}, ""},
  };
  for (const Row& r : rows) {
    CStockMgr2::arrOption.Clear();
    Chain(r.calls, r.puts);
    Book(9800);
    auto rule = Rule();
    const auto pack = BuildProposalPack(rule.get(), kSeriesNear, r.builder, r.legs);
    ASSERT_TRUE(pack) << r.what;
    EXPECT_EQ(LegsOf(pack.get()), r.expected) << r.what;
    EXPECT_EQ(pack->m_bSuggested, *r.expected ? 1 : 0) << r.what;
  }
  EXPECT_EQ(BuildProposalPack(nullptr, kSeriesNear, ProposalBuilder::SingleUp, {{true, 0, 0}})->GetCount(), 0);
}

TEST_F(StrategyProposalTest, AnOptionIsFoundByItsKindAndItsExactStrike) {
  Chain({9800}, {9700});
  COptSymbolList* list = nullptr;
  ASSERT_TRUE(Rule()->GetStrikeLists(kSeriesNear, &list));
  ASSERT_NE(FindOptionByStrike(list, 1, 9800), nullptr);
  EXPECT_EQ(FindOptionByStrike(list, 1, 9800)->m_strStrike, "9800");
  EXPECT_EQ(FindOptionByStrike(list, 0, 9800), nullptr) << "a put is no hit when a call is wanted";
  EXPECT_EQ(FindOptionByStrike(list, 1, 9800.5), nullptr);
  EXPECT_NE(FindOptionByStrike(list, 0, 9700), nullptr);
  EXPECT_EQ(FindOptionByStrike(nullptr, 1, 9800), nullptr);
}

TEST_F(StrategyProposalTest, ADetailedCaseWithItsNumbersGivesItsDirectionClass) {
  Price(kStrategyTarget, 9500);
  Quote(kStrategyNearRef, kFieldDaysToExpiry, 10, "10");
  auto rule = Rule();
  ASSERT_DOUBLE_EQ(rule->GetUnderlyingPrice(), 9500);
  struct Row {
    int direction, caseId;
    double target;
    int days;
    double low, high;
    int expected;
  } rows[] = {
      {0, 0, 9901, 0, 0, 0, 0},      // above 9900, four steps above P
      {0, 0, 9900, 0, 0, 0, 1},
      {0, 1, 0, 10, 1, 2, 2},        // days equal to D: 2, even with P far above mid
      {0, 1, 0, 9, 9400, 9800, 1},   // P below mid
      {0, 5, 0, 9, 9000, 9800, 2},   // P not below mid
      {0, 2, 0, 0, 0, 0, 1},
      {0, 4, 9400, 0, 0, 0, 1},      // P below the strike two steps above the target (9600)
      {0, 4, 9300, 0, 0, 0, 2},
      {1, 0, 9099, 0, 0, 0, 4},      // below 9100, four steps below P
      {1, 0, 9100, 0, 0, 0, 3},
      {1, 1, 0, 9, 9000, 9800, 3},   // P above mid
      {1, 3, 0, 0, 0, 0, 3},
      {1, 4, 9701, 0, 0, 0, 3},      // P below the strike two steps below the target (9501)
      {1, 4, 9700, 0, 0, 0, 2},
      {2, 0, 0, 0, 0, 0, 2},
      {3, 0, 0, 9, 0, 0, 1},
      {3, 0, 0, 10, 0, 0, 2},
      {3, 1, 0, 9, 0, 0, 3},
      {3, 2, 0, 0, 0, 0, 2},
      {4, 0, 9299, 0, 0, 0, 1},      // below 9300
      {4, 0, 9300, 0, 0, 0, 2},
      {4, 1, 9701, 0, 0, 0, 3},      // above 9700
      {4, 1, 9700, 0, 0, 0, 2},
      {4, 3, 0, 0, 0, 0, 1},
      {4, 4, 0, 0, 0, 0, 3},
      {4, 5, 0, 0, 0, 0, 5},
      {2, 1, 0, 0, 0, 0, 5},
      {5, 0, 0, 0, 0, 0, 5},
      {-1, 4, 0, 0, 0, 0, 5},
  };
  for (const Row& r : rows)
    EXPECT_EQ(ClassifyDetailedView(rule.get(), kSeriesNear, r.direction, r.caseId, r.target, r.days, r.low, r.high),
              r.expected)
        << r.direction << "/" << r.caseId << " " << r.target << " " << r.days;
  // A case that reads D without it, or any case without a rule, has no class; one reading neither still has one.
  EXPECT_EQ(ClassifyDetailedView(rule.get(), kSeriesNext, 3, 0, 0, 9, 0, 0), kNoDirection);
  EXPECT_EQ(ClassifyDetailedView(rule.get(), kSeriesNext, 4, 3, 0, 0, 0, 0), 1);
  EXPECT_EQ(ClassifyDetailedView(nullptr, kSeriesNear, 2, 0, 0, 0, 0, 0), kNoDirection);
}

TEST(StrategyCatalogue, DirectionsCasesAndTheNumbersEachCaseAsksFor) {
  const auto directions = GetDirectionCatalogue();
  ASSERT_EQ(directions.size(), 5u);
  const int pictures[] = {0, 1, 3, 4, 2};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(directions[static_cast<size_t>(i)].id, i);
    EXPECT_EQ(directions[static_cast<size_t>(i)].name, 63585u + static_cast<UINT>(i));
    EXPECT_EQ(directions[static_cast<size_t>(i)].bitmap, kDirectionBitmap);
    EXPECT_EQ(directions[static_cast<size_t>(i)].picture, pictures[i]);
  }
  struct Cases {
    int direction;
    size_t count;
    UINT firstName, bitmap;
  } cases[] = {{0, 6, 63591, 26021}, {1, 6, 63601, 26022}, {2, 1, 63611, 26023}, {3, 3, 63621, 26024},
               {4, 5, 63631, 26025}, {5, 0, 0, 0}};
  for (const Cases& c : cases) {
    const auto list = GetCaseCatalogue(c.direction);
    ASSERT_EQ(list.size(), c.count) << c.direction;
    for (size_t i = 0; i < list.size(); ++i) {
      EXPECT_EQ(list[i].id, static_cast<int>(i));
      EXPECT_EQ(list[i].picture, static_cast<int>(i));
      EXPECT_EQ(list[i].name, c.firstName + i);
      EXPECT_EQ(list[i].bitmap, c.bitmap);
    }
  }
  using V = std::vector<int>;
  struct Params {
    int direction, caseId;
    V kinds;
  } params[] = {{0, 0, {0}}, {0, 1, {1, 2}}, {0, 2, {}}, {0, 3, {}}, {0, 4, {3}}, {0, 5, {1, 2}},
                {1, 0, {0}}, {1, 1, {1, 2}}, {1, 4, {4}}, {1, 5, {1, 2}}, {2, 0, {}}, {3, 0, {1, 2}},
                {3, 1, {1, 2}}, {3, 2, {}}, {4, 0, {3}}, {4, 1, {4}}, {4, 2, {}}, {4, 4, {}},
                {2, 1, {}}, {1, 10, {}}};
  for (const Params& p : params) EXPECT_EQ(GetCaseParameters(p.direction, p.caseId), p.kinds) << p.direction << "/" << p.caseId;
}

TEST(StrategyCatalogue, EveryPictureTheWizardAndTheCardsShowIsInItsStrip) {
  SetResBitmapFolder(VK_SOURCE_DIR "/res/bitmaps");
  struct Strip {
    UINT bitmap;
    int pictures, width, height;
  } strips[] = {{64, 11, 204, 153}, {65, 11, 204, 153}, {66, 8, 204, 153}, {67, 3, 204, 153}, {68, 2, 204, 153},
                {26020, 5, 96, 75},  {26021, 6, 32, 32},   {26022, 6, 32, 32}, {26023, 1, 32, 32}, {26024, 3, 32, 32},
                {26025, 5, 32, 32},  {26026, 1, 24, 24},   {26027, 5, 48, 48}};
  for (const Strip& s : strips) {
    const StrategyIcon last = GetStrategyIcon(s.bitmap, s.pictures - 1);
    ASSERT_TRUE(last) << s.bitmap;
    EXPECT_EQ(last.images->GetImageCount(), s.pictures) << s.bitmap;
    EXPECT_EQ(last.images->GetImageSize(), CSize(s.width, s.height)) << s.bitmap;
    EXPECT_FALSE(GetStrategyIcon(s.bitmap, s.pictures)) << s.bitmap;
  }
  EXPECT_FALSE(GetStrategyIcon(63, 0)) << "not a strip of the strategy pictures";
  EXPECT_FALSE(GetStrategyIcon(0, 0));
  SetResBitmapFolder(std::string());
}

}  // namespace strategy_proposal_test
