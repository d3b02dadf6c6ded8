// The moving-average back markers: which overlays get one, when the period fits the slots, under which bar and
// in which colour.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ta/TAFactory.h"
#include "ta/kchart/MABackInfo.h"
#include "ta/kchart/TAObj.h"
#include "ta/kchart/tests/KBarWindowSupport.h"
#include "ta/kchart/tests/TAObjDrawFixture.h"

namespace {

using TAObjMaMarkersTest = TAObjDrawTest;

void AddOverlay(CTAObj& obj, int id, int period) {
  obj.m_mainIndicators.push_back(CreateIndicator(id, 1, period, 0, 0, 0, std::string(), {1, 1, 1, 1}, &obj));
}

TEST_F(TAObjMaMarkersTest, ATwentyBarAverageIsMarkedOnlyWhenTheSlotsHoldMoreThanTwenty) {
  const std::vector<KBar> bars = MakeWalkBars(60, 8);
  AddOverlay(obj, 3001, 20);
  // Area 421 pixels wide, no gap: slots from x 1 to 420; 21 slots of 19 pixels.
  SetBarWindow(obj, bars, 0, {20, 20, 10, 0, 0});
  ASSERT_TRUE(obj.CalcMABackInfo(0, 0, 421, 200, 0));
  EXPECT_TRUE(obj.m_maBackInfos.empty());

  SetBarWindow(obj, bars, 0, {21, 21, 10, 0, 0});
  ASSERT_TRUE(obj.CalcMABackInfo(0, 0, 421, 200, 0));
  ASSERT_EQ(obj.m_maBackInfos.size(), 1U);
  const MABackInfo& info = *obj.m_maBackInfos[0];
  // The last real bar is index 30; the 20th bar back from it, counting it, is index 11: slot 1 of the window.
  EXPECT_EQ(info.x, 1 + 19 + 19 / 2);
  EXPECT_EQ(info.leftX, info.x);  // a one-pixel body without a gap
  EXPECT_EQ(info.rightX, info.x);
  EXPECT_EQ(info.indicatorId, 3001);
  EXPECT_EQ(info.period, 20);
  EXPECT_EQ(info.colour, Color(215));

  // With a gap the body has a width: the caret spans it.
  ASSERT_TRUE(obj.CalcMABackInfo(0, 0, 421, 200, 4));
  ASSERT_EQ(obj.m_maBackInfos.size(), 1U);
  EXPECT_LT(obj.m_maBackInfos[0]->leftX, obj.m_maBackInfos[0]->rightX);
}

TEST_F(TAObjMaMarkersTest, OverlaysAndTheirColours) {
  struct Row {
    int id;
    int colourIndex;  // -1: no marker
  };
  const Row rows[] = {{3001, 215}, {3004, 218}, {3008, 222}, {3010, 229}, {3011, 240}, {3012, -1}, {3009, -1}};
  const std::vector<KBar> bars = MakeWalkBars(80, 9);
  for (const Row& r : rows) {
    obj.m_mainIndicators.clear();
    AddOverlay(obj, r.id, 10);
    SetBarWindow(obj, bars, 0, {40, 40, 20, 0, 0});
    ASSERT_TRUE(obj.CalcMABackInfo(0, 0, 400, 200, 2));
    if (r.colourIndex < 0) {
      EXPECT_TRUE(obj.m_maBackInfos.empty()) << r.id;
      continue;
    }
    ASSERT_EQ(obj.m_maBackInfos.size(), 1U) << r.id;
    EXPECT_EQ(obj.m_maBackInfos[0]->colour, Color(r.colourIndex)) << r.id;
  }
}

TEST_F(TAObjMaMarkersTest, ScrolledBackTheMarkerMayLieLeftOfTheSlots) {
  // 15 bars shown in 30 slots: the 20th bar back from the last real bar lies five bars before the first slot.
  AddOverlay(obj, 3002, 20);
  SetBarWindow(obj, MakeWalkBars(60, 10), 0, {30, 15, 20, 0, 0});
  ASSERT_TRUE(obj.CalcMABackInfo(0, 0, 301, 200, 0));
  ASSERT_EQ(obj.m_maBackInfos.size(), 1U);
  EXPECT_LT(obj.m_maBackInfos[0]->x, 1);
  EXPECT_EQ(obj.m_maBackInfos[0]->x, CTAObj::BarToX(CRect(1, 0, 300, 199), 20 - 5, 20, 49));
}

TEST_F(TAObjMaMarkersTest, NothingWithoutBars) {
  AddOverlay(obj, 3001, 5);
  EXPECT_FALSE(obj.CalcMABackInfo(0, 0, 400, 200, 0));
  SetBarWindow(obj, {}, 0, {40, 0, 0, 0, 0});
  EXPECT_FALSE(obj.CalcMABackInfo(0, 0, 400, 200, 0));
  SetBarWindow(obj, MakeWalkBars(40, 1), 0, {40, 40, 0, 0, 0});
  ASSERT_TRUE(obj.CalcMABackInfo(0, 0, 400, 200, 0));
  EXPECT_EQ(obj.m_maBackInfos.size(), 1U);
  obj.ClearMABackInfo();
  EXPECT_TRUE(obj.m_maBackInfos.empty());
}

}  // namespace
