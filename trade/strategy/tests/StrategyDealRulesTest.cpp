// The rules of strategy legs without a window: a new leg's position effect by the futures price setting, the
// conditions a price type allows, the quantity bounds and multiplier, the contracts a strategy may hold, how
// ticked legs group into kept strategies of a real store, and how open positions merge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "ext/trade/SymbolInfoFutOpt.h"
#include "trade/strategy/StrategyDealRules.h"
#include "trade/strategy/StrategyMgr.h"

namespace strategy_deal_rules_test {

// The value 3 needs four things at once: the 0x4 flag, option bit 0x2 set, bit 0x1 clear and a
// futures leg. Losing one gives 2, as {0x4, 0x3} shows, where bit 0x1 overrides bit 0x2. The rows
// run through NewLegOpenClose and again through InitStrategyLeg, so leg set-up cannot drift from
// the rule.
TEST(StrategyDealRulesTest, ANewFuturesLegTakesTheOtherOpenCloseOnlyWhenTheSettingPresetsIt) {
  struct Row {
    int flags, option;
    bool optionLeg;
    int expected;
  };
  const Row rows[] = {
      {0x4, 0x2, false, 3},  // preset on, mode 0x2 without 0x1
      {0x4, 0x3, false, 2},  // 0x1 keeps 2
      {0x4, 0x1, false, 2},
      {0x0, 0x2, false, 2},  // preset off
      {0x4, 0x0, false, 2},
      {0x4, 0x2, true, 2},   // an option leg always 2
      {0x0, 0x0, true, 2},
  };
  for (const Row& row : rows) {
    CTradePriceSetting setting;
    setting.openCloseFlags = row.flags;
    setting.openCloseOption = row.option;
    EXPECT_EQ(NewLegOpenClose(&setting, row.optionLeg), row.expected) << row.flags << "/" << row.option;
    COrder order;
    // The symbol and class are those of an option even in the rows with a futures leg. The
    // expected deal and trade types follow the optionLeg argument alone, so InitStrategyLeg must
    // not work the kind out from the code.
    InitStrategyLeg(&order, "TXO23000C.TF", "TXO", 'B', row.optionLeg, 0, &setting);
    EXPECT_EQ(order.openClose, row.expected);
    EXPECT_EQ(order.quantity, 1) << "a quantity below 1 becomes 1";
    EXPECT_EQ(order.flag, kOrderFlagStrategyLeg);
    EXPECT_EQ(order.dealType, row.optionLeg ? kDealTypeOption : kDealTypeFutures);
    EXPECT_EQ(order.tradeType, row.optionLeg ? kStrategyTradeKindOption : kStrategyTradeKindFutures);
    EXPECT_EQ(order.condition, kOrderConditionIOC);
  }
  // A null setting is valid input and counts as no preset.
  EXPECT_EQ(NewLegOpenClose(nullptr, false), 2) << "without a setting";
}

// Comparing vectors also fixes the order of the choices, not just which ones are offered.
TEST(StrategyDealRulesTest, MarketPriceDropsRestOfDayAndLimitRestoresIt) {
  EXPECT_EQ(ConditionChoices(kOrderPriceLimit), (std::vector<char>{'R', 'I', 'F'}));
  EXPECT_EQ(ConditionChoices(kOrderPriceMarket), (std::vector<char>{'I', 'F'}));
  struct Row {
    char before;
    int kind;
    char after;
    double price;
  };
  const Row rows[] = {{'R', kOrderPriceMarket, 'I', 0},   {'F', kOrderPriceMarket, 'F', 0},
                      {'I', kOrderPriceMarket, 'I', 0},   {'I', kOrderPriceLimit, 'R', 152.5},
                      {'F', kOrderPriceLimit, 'R', 152.5}};
  for (const Row& row : rows) {
    COrder order;
    order.condition = row.before;
    // The two prices differ so that the result tells its source. A limit leg must end at the
    // current 152.5, and a leftover 140 would mean the price was not touched. A market leg ends at
    // 0.
    order.price = 140;
    order.currentPrice = 152.5;
    ApplyLegPriceKind(&order, row.kind);
    EXPECT_EQ(order.condition, row.after) << row.before << "/" << row.kind;
    EXPECT_EQ(order.priceKind, row.kind);
    EXPECT_DOUBLE_EQ(order.price, row.price);
  }
}

TEST(StrategyDealRulesTest, QuantitiesStayWithinOneToAThousandAndMultiplierOneResets) {
  // Pairs of input and expected quantity, with values on both sides of the bounds: 0 rises to 1,
  // 1000 stays and 1001 falls to 1000.
  const std::vector<std::vector<int>> clamp = {{0, 1}, {-5, 1}, {1, 1}, {999, 999}, {1000, 1000}, {1001, 1000}};
  for (const auto& row : clamp) EXPECT_EQ(ClampLegQuantity(row[0]), row[1]) << row[0];
  // Triples of quantity, multiplier and expected result. Multiplier 1 does not keep the quantity
  // but sets it back to 1, so 400 x 1 gives 1. Other products are capped: 400 x 3 is 1200 and
  // becomes 1000, while 200 x 5 meets the bound exactly.
  const std::vector<std::vector<int>> multiply = {{400, 1, 1}, {7, 1, 1}, {400, 3, 1000}, {2, 3, 6}, {1, 10, 10}, {200, 5, 1000}};
  for (const auto& row : multiply) EXPECT_EQ(MultiplyLegQuantity(row[0], row[1]), row[2]) << row[0] << "x" << row[1];
}

TEST(StrategyDealRulesTest, OnlyTheIndexOptionAndFuturesClassesAreStrategyContracts) {
  struct Row {
    int type;
    const char* code;
    bool supported;
  };
  // The code must belong to the given type: FITX passes as futures but fails as an option, and TXO
  // the other way round. Lower case, surrounding spaces and a trailing N are accepted, and an
  // empty code is refused.
  const Row rows[] = {{kFutOptTypeOption, "TXO", true},   {kFutOptTypeOption, "txon", true},
                      {kFutOptTypeOption, "TEO", false},  {kFutOptTypeOption, "FITX", false},
                      {kFutOptTypeFutures, "FITX", true}, {kFutOptTypeFutures, " FIMTX ", true},
                      {kFutOptTypeFutures, "FITXN", true}, {kFutOptTypeFutures, "FIMTXN", true},
                      {kFutOptTypeFutures, "FITE", false}, {kFutOptTypeFutures, "TXO", false},
                      {1, "TXO", false},                  {kFutOptTypeOption, "", false}};
  for (const Row& row : rows) EXPECT_EQ(IsStrategyClass(row.type, row.code), row.supported) << row.type << row.code;
}

// Builds a leg with just the fields the store recording needs. The order price and the current
// price stay separate, so a market leg can carry price 0 and still have a price to be kept with.
COrder Leg(const std::string& symbol, char side, int quantity, double price, const std::string& group,
           int kind = kOrderPriceLimit, double current = 0) {
  COrder order;
  order.symbolId = symbol;
  order.side = side;
  order.quantity = quantity;
  order.price = price;
  order.priceKind = kind;
  order.currentPrice = current;
  order.strategyGroup = group;
  return order;
}

// The legs c and d both have an empty group, yet they must not be joined: an empty group means a
// strategy of its own, not a shared group. Only the equal text "pack-1" brings a and b together.
TEST(StrategyDealRulesTest, LegsOfOnePackMakeOneStrategyAndLegsOfTheirOwnOneEach) {
  CStrategyMgr store;
  const COrder a = Leg("TXO23100C.TF", 'S', 2, 120, "pack-1");
  const COrder b = Leg("TXO23000C.TF", 'B', 2, 170, "pack-1");
  const COrder c = Leg("FIMTXN*1.TF", 'B', 1, 0, "", kOrderPriceMarket, 23012);
  const COrder d = Leg("TXO22900P.TF", 'S', 1, 95, "");
  // The keys come back one per strategy, in the order in which the strategies first appear among
  // the legs. The checks below rely on this: keys[0] is the pack, keys[1] the market leg and
  // keys[2] the sold put.
  const std::vector<std::string> keys = RecordLegsToStore({&a, &b, &c, &d}, 20270102, &store);
  ASSERT_EQ(keys.size(), 3u) << "the pack's legs make one strategy, the two single legs one each";
  ASSERT_EQ(store.GetCount(), 3);
  const CStrategyRecord* pack = store.FindByKey(keys[0]);
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(pack->GetCreateDate(), 20270102);
  ASSERT_EQ(pack->GetUnitCount(), 2);
  EXPECT_EQ(pack->GetUnit(0)->m_strProdID, "TXO23100C.TF");
  EXPECT_EQ(pack->GetUnit(0)->m_nVol, -2) << "a sold leg is kept negative";
  EXPECT_DOUBLE_EQ(pack->GetUnit(0)->m_dPrice, 120);
  EXPECT_EQ(pack->GetUnit(1)->m_nVol, 2);
  const CStrategyRecord* market = store.FindByKey(keys[1]);
  ASSERT_EQ(market->GetUnitCount(), 1);
  EXPECT_DOUBLE_EQ(market->GetUnit(0)->m_dPrice, 23012) << "a market leg keeps the current price";
  EXPECT_EQ(store.FindByKey(keys[2])->GetUnit(0)->m_nVol, -1);
  EXPECT_TRUE(RecordLegsToStore({&a}, 20270102, nullptr).empty()) << "no store, nothing kept";
}

TEST(StrategyDealRulesTest, PositionsOfOneContractAndSideAddUp) {
  // The fields after the symbols are the two sides and then the quantity. Rows one and four merge
  // to 2 + 3 = 5, and rows five and seven to 1 + 2 = 3. Merged entries stand where their first row
  // stood, so the indexes below follow first appearance.
  const std::vector<StrategyPosition> positions = {
      {5, "TXO23000C.TF", "", 1, 1, 2},
      {5, "TXO23000C.TF", "", 2, 1, 1},  // the other side stays apart
      {6, "FITXN*1.TF", "", 1, 1, 1},
      {5, "TXO23000C.TF", "", 1, 1, 3},
      {3, "TXO23000C.TF", "TXO23100C.TF", 1, 2, 1},
      {3, "TXO23000C.TF", "TXO23100C.TF", 1, 1, 4},  // another second side: another combination
      {3, "TXO23000C.TF", "TXO23100C.TF", 1, 2, 2},
  };
  const std::vector<StrategyPosition> merged = MergePositions(positions);
  ASSERT_EQ(merged.size(), 5u);
  EXPECT_EQ(merged[0].quantity, 5);
  EXPECT_EQ(merged[1].side, 2);
  EXPECT_EQ(merged[1].quantity, 1);
  EXPECT_EQ(merged[2].symbol, "FITXN*1.TF");
  EXPECT_EQ(merged[3].quantity, 3);
  EXPECT_EQ(merged[4].quantity, 4);
}

TEST(StrategyDealRulesTest, ProfitOrLossIsTheMultipliedMoveOfEverySignedLeg) {
  // The quantity carries the side as its sign, followed by the cost, the current price and the
  // multiplier. The last leg has multiplier 1 instead of 50, so a multiplier taken once for the
  // whole strategy would give a wrong sum. The total is 1494.
  const std::vector<TrackedLeg> legs = {{"TXO23100C.TF", -1, 120, 100, 50},
                                        {"TXO23000C.TF", 1, 170, 160, 50},
                                        {"FIMTXN*1.TF", 2, 23000, 23010, 50},
                                        {"UNLISTED.TF", -3, 10, 12, 1}};
  // -1 x 50 x (100 - 120) + 1 x 50 x (160 - 170) + 2 x 50 x 10 - 3 x 1 x 2
  EXPECT_DOUBLE_EQ(StrategyProfitLoss(legs), 1000 - 500 + 1000 - 6);
  EXPECT_DOUBLE_EQ(StrategyProfitLoss({}), 0);
}

TEST(StrategyDealRulesTest, AResultShowsHowCloseItIsToItsTargetAndStopLoss) {
  // The colours are COLORREF values with red in the lowest byte, so 0x0000FF is red and 0xC2C2FE a
  // light red.
  constexpr unsigned long kRed = 0x0000FF, kLightRed = 0xC2C2FE, kGreen = 0x008000, kLightGreen = 0xBBFFBB;
  constexpr unsigned long kWhite = 0xFFFFFF, kDefault = kTrackDefaultColor;
  struct Row {
    double target, stop, result;
    unsigned long text, ground;
    TrackStatus status;
  };
  // A side lights up from 80 percent of its limit: 800 of 1000 is near the target and 799 is not,
  // and -400 is near a stop of 500. The stop is given as a positive number though it bounds a
  // loss. A limit of 0 switches its side off, and two zeros give the separate status kNoLimits.
  // Near and reached share a status and differ only in the ground colour.
  const Row rows[] = {
      {1000, 500, 1000, kWhite, kRed, TrackStatus::kNearTarget},
      {1000, 500, 1200, kWhite, kRed, TrackStatus::kNearTarget},
      {1000, 500, 800, kWhite, kLightRed, TrackStatus::kNearTarget},
      {1000, 500, 799, kDefault, kDefault, TrackStatus::kNone},
      {1000, 500, -400, kWhite, kLightGreen, TrackStatus::kNearStopLoss},
      {1000, 500, -500, kWhite, kGreen, TrackStatus::kNearStopLoss},
      {1000, 500, -900, kWhite, kGreen, TrackStatus::kNearStopLoss},
      {1000, 0, -900, kDefault, kDefault, TrackStatus::kNone},
      {0, 500, 5000, kDefault, kDefault, TrackStatus::kNone},
      {0, 0, 5000, kDefault, kDefault, TrackStatus::kNoLimits},
  };
  for (const Row& row : rows) {
    const TrackColors colors = ProfitLossColors(row.target, row.stop, row.result);
    EXPECT_EQ(colors.text, row.text) << row.target << "/" << row.stop << "/" << row.result;
    EXPECT_EQ(colors.ground, row.ground) << row.target << "/" << row.stop << "/" << row.result;
    EXPECT_EQ(ProfitLossStatus(row.target, row.stop, row.result), row.status) << row.result;
  }
}

TEST(StrategyDealRulesTest, AStrategyIsSentAsKeptOrReversedAndNotAtAllWithAnUnknownSide) {
  std::vector<COrder> legs(2);
  legs[0].side = 'B';
  legs[1].side = 'S';
  std::vector<COrder> out;
  ASSERT_TRUE(StrategyOrdersToSend(legs, false, &out));
  EXPECT_EQ(out[0].side, 'B');
  EXPECT_EQ(out[1].side, 'S');
  // The output still holds the two legs of the first call. The checks at index 0 and 1 pass only
  // if the new legs replace them instead of being added behind.
  ASSERT_TRUE(StrategyOrdersToSend(legs, true, &out));
  EXPECT_EQ(out[0].side, 'S');
  EXPECT_EQ(out[1].side, 'B');
  // The first leg is still valid, so an empty result shows that one bad side stops the whole
  // strategy and no half of it goes out.
  legs[1].side = 'N';
  // Without this the legs of the previous call would still be there and the check for an empty
  // result would say nothing about this call.
  out.clear();
  EXPECT_FALSE(StrategyOrdersToSend(legs, true, &out));
  EXPECT_TRUE(out.empty());
}

}  // namespace strategy_deal_rules_test
