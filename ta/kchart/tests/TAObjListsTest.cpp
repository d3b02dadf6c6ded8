// The chart object's calculator lists: overlays and sub charts from the K-chart settings, the defaults of a
// chart without settings, and the extra bars the calculators ask for.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/TAStockKey.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/TAObj.h"

namespace {

constexpr int kListsTestDaily = 8;

std::vector<int> IdsOf(const std::vector<std::shared_ptr<CTASubBase>>& list) {
  std::vector<int> ids;
  for (const auto& calc : list) ids.push_back(calc->GetIndexID());
  return ids;
}

// Reads as many values as the calculator reports, so comparing the result checks the parameter
// count as well as the values.
std::vector<int> ParamsOf(const CTASubBase& calc) {
  std::vector<int> params;
  for (int i = 0; i < calc.GetParamCount(); ++i) params.push_back(calc.GetParam(i));
  return params;
}

// Runs without a market: the key is never set up and stays a default one, because the lists are
// built from the settings and the key mainly has to be non-null here.
class TAObjListsTest : public testing::Test {
 protected:
  // Settings are kept per frequency, so the frequency in use and the one Main() and Sub() read
  // must be the same code. The object holds a pointer to modeData, so edits made later through
  // those references count at the next BuildIndicators.
  void SetUp() override {
    modeData.SetFreq(kListsTestDaily);
    obj.SetModeData(&modeData);
  }
  CKChartMainParam& Main() { return *modeData.GetMainParam(kListsTestDaily); }
  CKChartSubParam& Sub(int i) { return *modeData.GetSubParam(kListsTestDaily, i); }

  CKChartModeData modeData;
  CTAStockKey key;
  CTAObj obj;
};

TEST_F(TAObjListsTest, OverlaysFollowTheMainSettingsInTheirOrder) {
  CKChartMainParam& main = Main();
  // Writes all eight switches, so the result does not hang on which averages are on by default.
  // Average i becomes id 3001 + i: switches 0, 2 and 7 give 3001, 3003 and 3008.
  for (int i = 0; i < 8; ++i) main.SetMA(i, i == 0 || i == 2 || i == 7);
  main.SetMAParam(2, 33);
  main.SetMACalcType(2, 1);
  main.SetMABasisType(2, 4);
  main.SetCtrlCost(TRUE);
  main.SetSAR(TRUE);
  main.SetBBand(TRUE);
  main.SetIKH(TRUE);
  main.SetZigZag(TRUE);
  ASSERT_EQ(obj.BuildIndicators(&key), 1);
  // The list order is fixed and does not follow the order of the setter calls: SAR was switched on
  // before the Bollinger bands, yet 3011 with the band parameters comes before 3012 with the SAR
  // ones.
  EXPECT_EQ(IdsOf(obj.m_mainIndicators), (std::vector<int>{3001, 3003, 3008, 3011, 3012, 3014, 3016, 3017}));
  // The third average sits at position 1 because the switched-off second one leaves no gap. Its
  // values are the period 33, calculation type 1, basis type 4 and a zero.
  EXPECT_EQ(ParamsOf(*obj.m_mainIndicators[1]), (std::vector<int>{33, 1, 4, 0}));
  EXPECT_EQ(ParamsOf(*obj.m_mainIndicators[3]),
            (std::vector<int>{main.GetBBandParam(0), main.GetBBandParam(1), main.GetBBandParam(2),
                              main.GetBBandParam(3)}));
  EXPECT_EQ(ParamsOf(*obj.m_mainIndicators[4]),
            (std::vector<int>{main.GetSARParam(0), main.GetSARParam(1), main.GetSARParam(2), 0}));
  EXPECT_EQ(ParamsOf(*obj.m_mainIndicators[6]),
            (std::vector<int>{main.GetZGParam(), main.GetZGParamType(), main.GetZGCalcBasis(), 0}));
}

TEST_F(TAObjListsTest, WithoutAMainChartOnlyTheShownSubChartsZeroToFourAreBuilt) {
  Main().SetChartType(kchart::kChartTypeNone);
  const std::pair<int, bool> kSubs[] = {{2001, true}, {1004, true}, {1002, false}, {1005, true}, {1001, true},
                                        {1003, true}};
  // Fills six settings although the list takes no more than the first five: index 5 is shown and
  // has an id, so its absence can come only from the limit.
  for (int i = 0; i < 6; ++i) {
    Sub(i).SetID(1, kSubs[i].first);
    Sub(i).SetShown(kSubs[i].second);
  }
  // Changes a parameter of setting 1, which also lands at list position 1 since nothing before it
  // is skipped. Setting 3, after the hidden one, moves up to position 2.
  Sub(1).SetNParam(0, 7);
  ASSERT_EQ(obj.BuildIndicators(&key), 1);
  EXPECT_TRUE(obj.m_mainIndicators.empty());
  EXPECT_EQ(IdsOf(obj.m_subIndicators), (std::vector<int>{2001, 1004, 1005, 1001}))
      << "the hidden third and the sixth settings get no calculator";
  EXPECT_EQ(obj.m_subIndicators[1]->GetParam(0), 7);
  obj.ClearIndicators();
  EXPECT_TRUE(obj.m_subIndicators.empty());
}

TEST_F(TAObjListsTest, AChartWithoutSettingsGetsTheDefaultOverlaysAndOneVolumeChart) {
  // Takes back the settings SetUp attached, which sends BuildIndicators down its default path.
  obj.SetModeData(nullptr);
  ASSERT_EQ(obj.BuildIndicators(&key), 1);
  EXPECT_EQ(IdsOf(obj.m_mainIndicators), (std::vector<int>{3001, 3002, 3003}))
      << "lines 3-5 are switched off, the daily MA periods apply";
  EXPECT_EQ(obj.m_mainIndicators[0]->GetParam(0), 5);
  EXPECT_EQ(obj.m_mainIndicators[2]->GetParam(0), 20);
  ASSERT_EQ(IdsOf(obj.m_subIndicators), (std::vector<int>{2001}));
  // The volume calculator keeps its own one-bar line first, then the four periods it was given.
  EXPECT_EQ(ParamsOf(*obj.m_subIndicators[0]), (std::vector<int>{1, 5, 10, 20, 60}));
}

TEST_F(TAObjListsTest, SubChartsHiddenUnknownOrWithoutKeyAddNothing) {
  CKChartSubParam sub;
  // 1004 is an id that does get a calculator when shown, so here the hidden state alone keeps the
  // list empty. A fresh setting starts hidden.
  sub.SetID(1, 1004);
  EXPECT_EQ(obj.AddSubIndicator(&key, &sub), 1) << "hidden";
  sub.SetShown(TRUE);
  sub.SetID(1, 99999);
  EXPECT_EQ(obj.AddSubIndicator(&key, &sub), 1) << "no calculator for the id";
  EXPECT_TRUE(obj.m_subIndicators.empty());
  // A missing key or setting is an error and returns 0, while a setting that is merely skipped
  // returns 1, so callers can tell the two apart.
  EXPECT_EQ(obj.AddSubIndicator(nullptr, &sub), 0);
  EXPECT_EQ(obj.AddSubIndicator(&key, nullptr), 0);
  EXPECT_EQ(obj.BuildMainIndicators(nullptr, &Main()), 0);
}

TEST_F(TAObjListsTest, ExtraBarsAreTheLargestOfBothListsAndTheBackShiftFitsLeftOfTheMargin) {
  // Before BuildIndicators both lists are empty, so there is nothing to reserve bars or slots for.
  EXPECT_EQ(obj.GetMaxRequiredBars(), 0);
  EXPECT_EQ(obj.GetMaxForwardShift(), 0);
  EXPECT_EQ(obj.GetBackShiftSlots(120, 10), 0);
  for (int i = 0; i < 8; ++i) Main().SetMA(i, i == 0);
  Main().SetIKH(TRUE);  // 9, 26, 52: shifted 26 bars both ways
  Sub(0).SetID(1, 1004);
  Sub(0).SetNParam(1, 80);
  ASSERT_EQ(obj.BuildIndicators(&key), 1);
  EXPECT_EQ(obj.GetMaxForwardShift(), 26);
  EXPECT_GE(obj.GetMaxRequiredBars(), 80) << "the sub chart's longer period counts";
  struct Row {
    int slots;
    int margin;
    int expected;
  };
  // The result is the 26-bar shift, cut to slots - margin - 1 and never below zero. 37 slots with
  // margin 10 leave exactly 26, 36 leave 25, 20 leave 9, and 10 slots with margin 12 would be
  // negative and give 0.
  const Row kRows[] = {{120, 10, 26}, {20, 10, 9}, {10, 12, 0}, {37, 10, 26}, {36, 10, 25}};
  for (const Row& r : kRows) EXPECT_EQ(obj.GetBackShiftSlots(r.slots, r.margin), r.expected) << r.slots;
}

}  // namespace
