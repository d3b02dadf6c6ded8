// The chart object's model: what a new object holds, the data-set lookups the indicators read through it, the
// scratch buffer, the bar body and the high/low label placement, the symbol's attributes over the simulated
// market and the balloon closed with the object.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/FontRef.h"
#include "data/SymbolUtil.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/model/ModeData.h"
#include "platform/ui/BalloonHelp.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "ta/TAFactory.h"
#include "ta/kchart/TAObj.h"
#include "ta/kchart/tests/TAObjFixture.h"

namespace {

// Builds an empty-handed set for the lookup tests: type and text are what a lookup compares, and
// type 0 also gets the bar kind where other types get kHistKindTA2.
std::shared_ptr<CHistData> TAObjSet(int type, const std::string& param) {
  return std::make_shared<CHistData>(type, param, type == 0 ? kHistKindBar : kHistKindTA2, 10, 10, 0, 0, 0, nullptr);
}

TEST(TAObj, NewObjectHoldsNoBarsAndTheDocumentedDefaults) {
  CTAObj obj;
  CKChartModeData modeData;
  EXPECT_EQ(obj.GetBarCount(), 0);
  EXPECT_EQ(obj.GetRealtimeBarCount(), 0);
  EXPECT_TRUE(obj.HasVolume());
  for (int area = 0; area < kchart::kAreaCount; ++area) {
    EXPECT_TRUE(obj.GetTitleRect(area).IsRectEmpty()) << area;
    EXPECT_FALSE(obj.IsAreaLastOutputChanged(area, &modeData)) << area;
    EXPECT_EQ(obj.GetAreaMax(area), 0.0);
    EXPECT_EQ(obj.GetAreaMin(area), 0.0);
  }
  EXPECT_EQ(obj.m_rtWindowStart, -1);
  // Kind 0 is a real label format (year and month), so "none chosen yet" has to be -1.
  EXPECT_EQ(obj.m_compactLabelKind, -1);
  // The extremes start crossed, maximum below minimum, so the first volume between -1e9 and 1e9
  // that is compared with them replaces both.
  EXPECT_EQ(obj.m_maxVolume, -1e9);
  EXPECT_EQ(obj.m_minVolume, 1e9);
  EXPECT_EQ(obj.m_rtBars, nullptr);
  EXPECT_EQ(obj.m_rtCapacity, 0);
  EXPECT_TRUE(obj.m_displayBars.empty());
  // Room is reserved while the list stays empty; a vector may allocate more than it was asked for,
  // hence at least 500 and not exactly 500.
  EXPECT_GE(obj.m_displayBars.capacity(), 500U);
  EXPECT_EQ(obj.GetVolumeUnit(), 1);
  EXPECT_EQ(obj.GetHistData(), nullptr);
  EXPECT_FALSE(obj.IsLogScale());
  EXPECT_EQ(obj.GetKChartModeData(), nullptr);
  EXPECT_TRUE(RUNTIME_CLASS(CTAObj)->IsDerivedFrom("CObject"));
}

TEST(TAObj, KChartModeDataIsFoundOnlyInKChartSettings) {
  CTAObj obj;
  CKChartModeData kchart;
  CModeData plain;
  obj.SetModeData(&kchart);
  EXPECT_EQ(obj.GetKChartModeData(), &kchart);
  // The object still holds settings here, but of the plain type: the getter has to tell the types
  // apart and return null, not hand out a wrongly cast pointer.
  obj.SetModeData(&plain);
  EXPECT_EQ(obj.GetKChartModeData(), nullptr);
}

TEST(TAObj, AreaChangeFollowsTheIndicatorsAndTheMainChartSetting) {
  CTAObj obj;
  CKChartModeData modeData;
  obj.m_mainIndicators.push_back(CreateIndicator(3001, 1, 5, 0, 0, 0, std::string(), {1, 1, 1, 1}, &obj));
  obj.m_subIndicators.push_back(CreateIndicator(2001, 1, 5, 10, 0, 0, std::string(), {1, 1, 1, 1}, &obj));
  ASSERT_NE(obj.m_mainIndicators[0], nullptr);
  ASSERT_NE(obj.m_subIndicators[0], nullptr);
  // Area 0 is answered by the main list and area 1 by m_subIndicators[0], so area 2 would need a
  // second entry there. Nothing has been calculated yet, and both areas still report a change.
  EXPECT_TRUE(obj.IsAreaLastOutputChanged(0, &modeData));
  EXPECT_TRUE(obj.IsAreaLastOutputChanged(1, &modeData));
  EXPECT_FALSE(obj.IsAreaLastOutputChanged(2, &modeData));  // no second sub chart
  EXPECT_FALSE(obj.IsAreaLastOutputChanged(0, nullptr));
  // The main indicator stays in its list; the chart type alone now silences area 0.
  modeData.SetMainChartTypeAll(kchart::kChartTypeNone);
  EXPECT_FALSE(obj.IsAreaLastOutputChanged(0, &modeData));
}

TEST(TAObj, ClearIndicatorOutputsEmptiesBothLists) {
  CTAObj obj;
  obj.m_mainIndicators.push_back(CreateIndicator(3001, 1, 2, 0, 0, 0, std::string(), {1, 1, 1, 1}, &obj));
  obj.m_subIndicators.push_back(CreateIndicator(2001, 1, 2, 0, 0, 0, std::string(), {1, 1, 1, 1}, &obj));
  TABarList bars;
  for (int i = 0; i < 4; ++i) bars.emplace_back(20260101 + i, 0, 100 + i, 101 + i, 99 + i, 100 + i, 10.0 + i);
  // Outputs have to exist before the clearing, or the zero counts at the end would show nothing.
  for (const auto& calc : obj.m_mainIndicators) ASSERT_TRUE(calc->PrepareOutputs(bars, 0, 4));
  for (const auto& calc : obj.m_subIndicators) ASSERT_TRUE(calc->PrepareOutputs(bars, 0, 4));
  ASSERT_EQ(obj.m_mainIndicators[0]->GetOutputCount(), 4);
  obj.ClearIndicatorOutputs();
  EXPECT_EQ(obj.m_mainIndicators[0]->GetOutputCount(), 0);
  EXPECT_EQ(obj.m_subIndicators[0]->GetOutputCount(), 0);
}

TEST(TAObj, DataSetsAreFoundByTypeAndTextTheMainOneByTypeAlone) {
  CTAObj obj;
  // The main set stands third, so a lookup that simply took the first entry would not find it.
  obj.m_dataSets = {TAObjSet(12, "A"), TAObjSet(12, "B"), TAObjSet(0, std::string()), TAObjSet(5, std::string())};
  struct Row {
    int type;
    std::string param;
    int index;
  };
  // Type 12 needs its text to match: "B" gives 1, while "C" gives -1 although the type is present.
  // Type 0 matches whatever the text, so "ignored" still finds index 2.
  const std::vector<Row> rows = {{12, "A", 0}, {12, "B", 1}, {0, "ignored", 2}, {5, "", 3}, {12, "C", -1}, {7, "", -1}};
  for (const Row& r : rows) {
    // 99 is none of the expected results, so a miss must really write -1; leaving the index alone
    // would fail the row.
    int index = 99;
    const std::shared_ptr<CHistData> set = obj.FindDataSet(r.type, r.param, &index);
    EXPECT_EQ(index, r.index) << r.type << r.param;
    // Shared pointers compare by address: the lookup has to return the very set in the list, not
    // an equal copy.
    EXPECT_EQ(set, r.index < 0 ? nullptr : obj.m_dataSets[static_cast<size_t>(r.index)]) << r.type << r.param;
  }
  // The indicators reach the bar window through the owner interface.
  EXPECT_EQ(obj.GetHistData(), obj.m_dataSets[2]);
  EXPECT_EQ(obj.GetMainDataSet(), obj.m_dataSets[2]);
}

TEST(TAObj, ScratchBarsGrowToTwiceTheRequestAndAreZeroedEveryTime) {
  CTAObj obj;
  KBar* bars = obj.EnsureScratchBars(10);
  ASSERT_NE(bars, nullptr);
  EXPECT_EQ(obj.m_scratchCapacity, 20);
  // Dirties all 20 records, not just the 10 asked for, so the check after the next hand-out also
  // covers those past its 15.
  for (int i = 0; i < 20; ++i) bars[i].close = bars[i].date = 7;
  KBar* again = obj.EnsureScratchBars(15);
  EXPECT_EQ(again, bars);  // the buffer is kept
  EXPECT_EQ(obj.m_scratchCapacity, 20);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(again[i].close + again[i].date, 0) << i;
  // Requests of 15 and 20 fit the 20 records held; 21 is the first that does not, and twice 21
  // gives 42.
  ASSERT_NE(obj.EnsureScratchBars(21), nullptr);
  EXPECT_EQ(obj.m_scratchCapacity, 42);
}

// The window sizes the buffer at every trade without taking it: that clears nothing and grows it only when short,
// while every hand-out is still zeroed wherever an earlier hand-out was written, before and after a growth.
TEST(TAObj, ScratchBarsSizedForTheWindowAreZeroedWhereverAHandOutWroteThem) {
  constexpr int kWritten = 7;
  struct Step {
    bool handOut;  // EnsureScratchBars, else ReserveScratchBars
    int n;
    int capacity;     // afterwards
    bool sameBuffer;  // as the step before
    int holds;        // the close of every record on return
  };
  // Growth doubles the request: 30 does not fit 20 and gives 60, 59 still fits, 61 gives 122. A
  // reserve that fits leaves the 7s of the last hand-out in place, and a hand-out of a single
  // record must still clear all 60.
  const std::vector<Step> steps = {
      {true, 10, 20, false, 0},         {false, 15, 20, true, kWritten}, {false, 20, 20, true, kWritten},
      {true, 12, 20, true, 0},          {false, 30, 60, false, 0},       {true, 25, 60, true, 0},
      {false, 59, 60, true, kWritten},  {false, 1, 60, true, kWritten},  {true, 1, 60, true, 0},
      {true, 61, 122, false, 0},        {true, 5, 122, true, 0},
  };
  CTAObj obj;
  const KBar* previous = nullptr;
  for (size_t s = 0; s < steps.size(); ++s) {
    const Step& step = steps[s];
    SCOPED_TRACE("step " + std::to_string(s));
    const KBar* bars = nullptr;
    if (step.handOut) {
      bars = obj.EnsureScratchBars(step.n);
    } else {
      // Reserving reports success but hands out no pointer, so the buffer is read from the member.
      ASSERT_TRUE(obj.ReserveScratchBars(step.n));
      bars = obj.m_scratchBars.get();
    }
    ASSERT_NE(bars, nullptr);
    // Asserted because the loops below index up to step.capacity and would run past a smaller
    // buffer.
    ASSERT_EQ(obj.m_scratchCapacity, step.capacity);
    // The first step has no buffer before it to compare with.
    if (s > 0) { EXPECT_EQ(bars == previous, step.sameBuffer); }
    for (int i = 0; i < step.capacity; ++i) ASSERT_EQ(bars[i].close, step.holds) << i;
    // Whoever holds a hand-out writes every record of it, the ones past n as well.
    for (int i = 0; step.handOut && i < step.capacity; ++i) obj.m_scratchBars[static_cast<size_t>(i)].close = kWritten;
    previous = bars;
  }
}

TEST(TAObj, BarInnerRectLeavesOnePixelAndSplitsTheGap) {
  struct Row {
    CRect slot;
    int gap;
    CRect inner;
  };
  const CRect untouched(-1, -1, -1, -1);
  // The left edge moves in by 1 plus half the gap rounded down, the right edge by 1 plus the rest,
  // the bottom by 1, and the top stays. Gap 4 on 10 to 20 gives 10 + 1 + 2 = 13 and 20 - 1 - 2 =
  // 17. A negative gap counts as 0.
  const std::vector<Row> rows = {
      {CRect(10, 0, 20, 50), 0, CRect(11, 0, 19, 49)},
      {CRect(10, 0, 20, 50), 3, CRect(12, 0, 17, 49)},  // gap 3: one pixel left, two right
      {CRect(10, 0, 20, 50), 4, CRect(13, 0, 17, 49)},
      {CRect(10, 0, 20, 50), -2, CRect(11, 0, 19, 49)},
      {CRect(10, 0, 10, 50), 2, untouched},  // empty slot
  };
  for (const Row& r : rows) {
    // Reset for each row, so the empty slot's row shows that the output is left unwritten.
    CRect out = untouched;
    CTAObj::GetBarInnerRect(r.slot, r.gap, out);
    EXPECT_EQ(out, r.inner) << r.slot.left << "," << r.slot.right << " gap " << r.gap;
  }
}

// A measuring DC and three bars; the labels of bar 1 (high 12345, low 12000, and a close of another width).
class TAObjLabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationInstance();
    bitmap.CreateCompatibleBitmap(nullptr, 200, 100);
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    attr.SetDecimalPt(2);
    bars[1].high = 12345;
    bars[1].low = 12000;
    bars[1].close = 100;
    // The place carries no bar number: the labels take their bar from these two indexes, which
    // must lie inside the bars array.
    obj.m_highBarIndex = obj.m_lowBarIndex = 1;
    // The place borrows pointers to the fixture's own members and owns none of them.
    place.dc = &dc;
    place.attr = &attr;
    place.bars = bars;
    place.visibleLeft = 0;
    place.visibleRight = 200;
    place.areaTop = 10;
    place.areaBottom = 90;
    place.chartType = 1;
  }
  // Measures with the same context and price format as the fixture's labels, so expected sizes
  // hold for whatever font is selected.
  CSize Text(int price) const { return dc.GetTextExtent(attr.GetPriceString(price)); }

  // Declared before dc: members are destroyed in reverse order, so the bitmap outlives the context
  // it is selected into.
  CBitmap bitmap;
  CDC dc;
  CStockAttr attr;
  KBar bars[3];
  CTAObj obj;
  PriceLabelPlace place;
};

TEST_F(TAObjLabelTest, LabelsStayInsideTheVisibleRangeAndTheArea) {
  const CSize size = Text(12345);
  // The edge rows have bars 4 pixels wide. A label 2 wide would sit from 1 to 3 around the centre
  // 2, and its left edge would not be the expected 0.
  ASSERT_GT(size.cx, 4);
  struct Row {
    int barLeft, barRight, y;
    int left, bottom;  // expected left edge and lower edge of the high label
  };
  // A tenth of the text height separates a label from its y: the high label ends that far above
  // it, the low label starts that far below.
  const int lift = size.cy / 10;
  // The rectangle is two halves of the text width, each rounded down, so a text 35 wide gets 34
  // pixels and the right-edge row expects 200 - 34 = 166.
  const std::vector<Row> rows = {
      {100, 110, 60, 105 - size.cx / 2, 60 - lift},                // centred on the bar
      {0, 4, 60, 0, 60 - lift},                                     // centre left of the range: left edges meet
      {196, 200, 60, 200 - 2 * (size.cx / 2), 60 - lift},           // right edges meet
      {100, 110, 12, 105 - size.cx / 2, 10 + size.cy},              // above the area: its top is the area's top
      {100, 110, kchart::kNoHighLabelY, 105 - size.cx / 2, 70 - lift},  // no y: the fallback
  };
  for (const Row& r : rows) {
    place.barLeft = r.barLeft;
    place.barRight = r.barRight;
    place.y = r.y;
    // Set in every row, which also shows that an ordinary y wins over the fallback.
    place.fallbackY = 70;
    ASSERT_EQ(obj.PlaceHighLabel(place), 1);
    EXPECT_EQ(obj.m_highLabelRect.left, r.left) << r.barLeft;
    EXPECT_EQ(obj.m_highLabelRect.bottom, r.bottom) << r.barLeft;
    EXPECT_EQ(obj.m_highLabelRect.Height(), size.cy);
  }
}

TEST_F(TAObjLabelTest, LowLabelHangsBelowItsYAndTheChartTypeChoosesThePrice) {
  place.barLeft = 100;
  place.barRight = 110;
  // 85 plus the gap and the text height passes the area's lower edge at 90.
  place.y = 85;
  ASSERT_EQ(obj.PlaceLowLabel(place), 1);
  const CSize low = Text(12000);
  EXPECT_EQ(obj.m_lowLabelRect.bottom, 90);  // pushed up to the area's bottom
  EXPECT_EQ(obj.m_lowLabelRect.Width(), 2 * (low.cx / 2));  // centred: half the width on each side
  place.y = 30;
  place.chartType = 0;  // the close line labels the close
  ASSERT_EQ(obj.PlaceLowLabel(place), 1);
  // If both texts were equally wide, the width check below could not tell the close from the low.
  ASSERT_NE(Text(100).cx / 2, low.cx / 2);
  EXPECT_EQ(obj.m_lowLabelRect.top, 30 + Text(100).cy / 10);
  EXPECT_EQ(obj.m_lowLabelRect.Width(), 2 * (Text(100).cx / 2));
  place.chartType = 3;  // no labels on the other chart types
  EXPECT_EQ(obj.PlaceLowLabel(place), 0);
  EXPECT_EQ(obj.PlaceHighLabel(place), 0);
  // Back to a type that has labels, so the 0 that follows is due to the null bars alone.
  place.chartType = 1;
  place.bars = nullptr;
  EXPECT_EQ(obj.PlaceHighLabel(place), 0);
}

TEST(TAObj, ClosingTheBalloonDestroysAWindowStillShownAndForgetsIt) {
  EnsureApplicationInstance();
  CWnd parent;
  ASSERT_TRUE(parent.Create(std::string(), "parent", WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
  HWND shown = nullptr;
  {
    CTAObj obj;
    // The chart object takes ownership of this raw pointer, and leaving the block must destroy
    // both window and balloon.
    obj.m_signalBalloon = new CBalloonHelp;
    ASSERT_TRUE(obj.m_signalBalloon->Create("t", "b", CPoint(10, 10), 0, &parent, 0));
    // The handle is copied out because the balloon itself is gone when the window is checked after
    // the block.
    shown = obj.m_signalBalloon->GetSafeHwnd();
    ASSERT_TRUE(::IsWindow(shown));
  }
  EXPECT_FALSE(::IsWindow(shown));
  // A balloon whose window the system already closed is only deleted.
  CTAObj obj;
  obj.m_signalBalloon = new CBalloonHelp;
  ASSERT_TRUE(obj.m_signalBalloon->Create("t", "b", CPoint(10, 10), 0, &parent, 0));
  obj.m_signalBalloon->DestroyWindow();
  obj.CloseSignalBalloon();
  // The pointer must be null here, since obj is destroyed at the end of the test and would
  // otherwise close a deleted balloon.
  EXPECT_EQ(obj.m_signalBalloon, nullptr);
  parent.DestroyWindow();
}

using TAObjMarketTest = TAObjFixture<>;

TEST_F(TAObjMarketTest, SymbolInfoComesFromTheSymbolsAttributes) {
  Open();
  const CStockAttr& attr = key.GetAttr();
  const CTASymbolInfo& info = obj.GetSymbolInfo();
  EXPECT_EQ(info.symbolType, attr.GetSymbolType());
  EXPECT_EQ(info.subType, attr.GetSubType());
  EXPECT_EQ(info.decimals, attr.GetDecimalPt());
  int digits = -1;
  const int last = key.GetField(kFieldLast);
  // The tick is looked up at the last price, so a price of zero would make the comparison below
  // meaningless.
  ASSERT_GT(last, 0);
  attr.FindSpread(last, &digits);
  // Tick decimals come from the spread at the current price and are separate from the symbol's own
  // decimals checked above.
  EXPECT_EQ(info.tickDecimals, digits);
  EXPECT_GE(info.costMultiplier, 1);
  EXPECT_EQ(obj.GetColor(215), colors.GetColor(215));
}

TEST_F(TAObjMarketTest, SymbolTitleWidthIsTheNameInTheLargerFontWithTheCodeWhenShown) {
  Open();
  const CFontRef font = modeData.GetLargerFontRef(0);
  ASSERT_TRUE(font);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(nullptr, 10, 10);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&bitmap);
  for (const BOOL withCode : {FALSE, TRUE}) {
    modeData.SetShowSymbolID(withCode);
    // Selected again in each round, so the expected width does not depend on the font the
    // measuring call leaves in the context.
    dc.SelectObject(&font->GetFont());
    const int width = dc.GetTextExtent(GetSymbolDisplayName(kTAObjStock, std::string(), withCode, FALSE)).cx;
    ASSERT_GT(width, 0);
    // Starts 1 pixel wide: the call must replace the right edge with 30 plus the text width and
    // keep the other three edges.
    CRect rect(30, 0, 31, 20);
    obj.MeasureSymbolTitle(dc, &modeData, rect);
    EXPECT_EQ(rect, CRect(30, 0, 30 + width, 20)) << withCode;
  }
  CRect untouched(30, 0, 31, 20);
  // Without settings there is no font to measure with, and the rectangle must come back as it went
  // in.
  obj.MeasureSymbolTitle(dc, nullptr, untouched);
  EXPECT_EQ(untouched, CRect(30, 0, 31, 20));
}

}  // namespace
