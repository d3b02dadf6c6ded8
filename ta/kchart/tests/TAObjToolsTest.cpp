// The drawing-tool services: pixels to tool points and back, the keyboard and mouse moves of a point, and the
// window tests of the tool layer, over a window of known bars.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/ToolData.h"
#include "platform/core/StrFormat.h"
#include "ta/kchart/TAObj.h"
#include "ta/kchart/tests/KBarWindowSupport.h"
#include "ta/kchart/tests/TAObjDrawFixture.h"

namespace {

// 20 slots over an area 402 pixels wide without a gap: the slot rectangle runs from x 1 to 401 (20 pixels a
// slot) and from y 0 to 200; 10 lead bars, 15 shown, 3 dated slots after the last bar: offsets 0 to 17.
constexpr int kFirst = 10;
constexpr int kLastOffset = 17;
const CRect kArea(0, 0, 402, 201);

class TAObjToolsTest : public TAObjDrawTest {
 protected:
  void SetUp() override {
    TAObjDrawTest::SetUp();
    bars = MakeWalkBars(40, 5);
    SetBarWindow(obj, bars, 0, {20, 15, kFirst, 3, 0});
    obj.SetAreaMax(0, 20000);
    obj.SetAreaMin(0, 10000);
  }
  const KBar& Bar(int offset) const { return bars[static_cast<size_t>(kFirst + offset)]; }
  // The window's record at an offset: a bar, or a dated empty slot after the last one.
  const KBar& Record(int offset) const {
    return static_cast<const KBar*>(obj.GetMainDataSet()->GetDataArray())[kFirst + offset];
  }
  // The x of a window index among the 20 visible slots.
  static int BarToXFor(int index) {
    return CTAObj::BarToX(CTAObj::GetBarSlotRect(kArea, 0), index, kFirst, kFirst + 19);
  }
  std::vector<KBar> bars;
};

TEST_F(TAObjToolsTest, PixelsBecomeBarOffsetsAndValues) {
  struct Row {
    int x, y;
    int offset;
    BOOL pastEnd;
    double value;
  };
  const Row rows[] = {
      {1, 0, 0, FALSE, 20000},                      // the slot rectangle's left edge: offset 0
      {0, 200, 0, FALSE, 10000},                    // left of the slots
      {1 + 20 * 5 + 3, 100, 5, FALSE, 15000},       // inside slot 5, halfway down
      {1 + 20 * 17 + 10, 150, 17, FALSE, 12500},    // the last dated slot
      {1 + 20 * 18, 50, kLastOffset, TRUE, 17500},  // right of the last offset: held there, past the end
      {401, -40, kLastOffset, TRUE, 20000},         // right of the slots; above the area: clamped to the top
      {30, 260, 1, FALSE, 10000},                   // below the area: clamped to the bottom
  };
  for (const Row& r : rows) {
    ToolPoint point;
    BOOL pastEnd = -1;
    EXPECT_TRUE(obj.PointToToolPoint(&attr, 0, kArea, 0, FALSE, CPoint(r.x, r.y), point, pastEnd));
    EXPECT_EQ(point.nBarIndex, r.offset) << r.x;
    EXPECT_EQ(pastEnd, r.pastEnd) << r.x;
    EXPECT_DOUBLE_EQ(point.dPrice, r.value) << r.x << "," << r.y;
    const KBar& bar = Record(r.offset);
    EXPECT_EQ(point.nDate, bar.date);
    EXPECT_EQ(point.nClose, bar.close);
    EXPECT_EQ(point.nHigh, bar.high);
    EXPECT_EQ(point.nTimeKey, 0);  // a daily chart's time key
  }
}

TEST_F(TAObjToolsTest, PointsBecomePixels) {
  ToolPoint point;
  point.nBarIndex = 4;
  point.dPrice = 15000;
  CPoint pt(-1, -1);
  ASSERT_TRUE(obj.ToolPointToPoint(0, kArea, 0, pt, point, FALSE));
  EXPECT_EQ(pt, CPoint(1 + 4 * 20 + 10, 100));
  // A pixel and back gives the same point.
  ToolPoint back;
  BOOL pastEnd = FALSE;
  obj.PointToToolPoint(&attr, 0, kArea, 0, FALSE, pt, back, pastEnd);
  EXPECT_EQ(back.nBarIndex, 4);
  EXPECT_DOUBLE_EQ(back.dPrice, 15000);

  // A value above the range leaves y alone; an offset beyond the data is drawn at the last one.
  point.dPrice = 25000;
  point.nBarIndex = 30;
  pt = CPoint(-1, -7);
  ASSERT_TRUE(obj.ToolPointToPoint(0, kArea, 0, pt, point, FALSE));
  EXPECT_EQ(pt, CPoint(1 + kLastOffset * 20 + 10, -7));
  // No sub chart 1: nothing.
  EXPECT_FALSE(obj.ToolPointToPoint(1, kArea, 0, pt, point, FALSE));

  // The clamped form tells whether the offset lies in the data (from -first visible to the last offset).
  struct Row {
    int offset;
    BOOL allowOutside, allowOverride;
    BOOL result;
    CPoint pt;
  };
  const Row rows[] = {
      {-kFirst, FALSE, FALSE, TRUE, CPoint(BarToXFor(0), 100)},
      {-kFirst - 1, FALSE, FALSE, FALSE, CPoint(0, 0)},
      {-kFirst - 1, TRUE, FALSE, FALSE, CPoint(BarToXFor(kFirst), 100)},
      {-kFirst - 1, TRUE, TRUE, FALSE, CPoint(0, 0)},
      {kLastOffset + 1, TRUE, FALSE, FALSE, CPoint(BarToXFor(kFirst + kLastOffset), 100)},
      {kLastOffset, FALSE, FALSE, TRUE, CPoint(BarToXFor(kFirst + kLastOffset), 100)},
  };
  for (const Row& r : rows) {
    ToolPoint p;
    p.nBarIndex = r.offset;
    p.dPrice = 15000;
    CPoint out(5, 5);
    EXPECT_EQ(obj.ToolPointToPointClamped(0, kArea, 0, out, p, r.allowOutside, r.allowOverride, FALSE), r.result)
        << r.offset;
    EXPECT_EQ(out, r.pt) << r.offset << " " << r.allowOutside << r.allowOverride;
  }
}

TEST_F(TAObjToolsTest, KeyboardMovesStopAtTheEndsAndPassIntoTheNextArea) {
  ToolPoint last;
  last.nBarIndex = kLastOffset;
  last.dPrice = 15000;
  ToolPoint out;
  ToolNudge right;
  right.barStep = 1;
  EXPECT_TRUE(obj.NudgeToolPoint(&attr, 0, 2, kArea, last, out, right, FALSE));
  EXPECT_EQ(right.status, 1);
  EXPECT_TRUE(right.atEnd);
  EXPECT_EQ(out, last);

  ToolPoint firstPoint;
  firstPoint.dPrice = 15000;
  ToolNudge left;
  left.barStep = -1;
  EXPECT_TRUE(obj.NudgeToolPoint(&attr, 0, 2, kArea, firstPoint, out, left, FALSE));
  EXPECT_EQ(left.status, 0);
  EXPECT_EQ(out, firstPoint);

  // A bar step on the main chart takes the new bar's close.
  ToolNudge step;
  step.barStep = 2;
  EXPECT_TRUE(obj.NudgeToolPoint(&attr, 0, 2, kArea, firstPoint, out, step, FALSE));
  EXPECT_EQ(step.status, 2);
  EXPECT_EQ(out.nBarIndex, 2);
  EXPECT_DOUBLE_EQ(out.dPrice, Bar(2).close);
  EXPECT_EQ(out.nDate, Bar(2).date);
  EXPECT_FALSE(step.atEnd);

  // Pixel steps down past the bottom stop 2 pixels above it and hand over to the next area.
  ToolNudge down;
  down.pixelStep = 300;
  EXPECT_TRUE(obj.NudgeToolPoint(&attr, 0, 2, kArea, firstPoint, out, down, FALSE));
  EXPECT_TRUE(down.hitBottom);
  EXPECT_EQ(down.nextArea, 1);
  EXPECT_DOUBLE_EQ(out.dPrice, 10050);  // y 199 of the inner rectangle, whose bottom is 200
  // The same move in the last area has no next one; up past the top hands over to the area above.
  ToolNudge down2;
  down2.pixelStep = 300;
  EXPECT_TRUE(obj.NudgeToolPoint(&attr, 0, 1, kArea, firstPoint, out, down2, FALSE));
  EXPECT_TRUE(down2.hitBottom);
  EXPECT_EQ(down2.nextArea, -1);
  ToolNudge up;
  up.pixelStep = -500;
  EXPECT_TRUE(obj.NudgeToolPoint(&attr, 0, 2, kArea, firstPoint, out, up, FALSE));
  EXPECT_TRUE(up.hitTop);
  EXPECT_EQ(up.nextArea, -1);  // the main chart has no area above it
  EXPECT_DOUBLE_EQ(out.dPrice, 20000);
}

TEST_F(TAObjToolsTest, DraggingOnTheMainChartNeverGoesNegativeAndStopsAtTheEdges) {
  ToolPoint anchor;
  anchor.nBarIndex = 5;
  anchor.dPrice = 11000;
  ToolPoint moved;
  // Down by far more than the range: the value would fall below 0.
  CPoint mouse(110, 4000);
  ToolDrag drag;
  EXPECT_TRUE(obj.DragToolPoint(0, 30, kArea, 0, anchor, moved, CPoint(110, 100), mouse, drag, FALSE));
  EXPECT_EQ(moved.dPrice, 0.0);
  EXPECT_EQ(moved.nBarIndex, 5);
  EXPECT_EQ(drag.status, 2);

  // Three slots right moves three bars.
  mouse = CPoint(110 + 60, 100);
  EXPECT_TRUE(obj.DragToolPoint(0, 30, kArea, 0, anchor, moved, CPoint(110, 100), mouse, drag, FALSE));
  EXPECT_EQ(moved.nBarIndex, 8);
  EXPECT_DOUBLE_EQ(moved.dPrice, 11000);

  // Past the caller's limit less the right margin: held there, the mouse pulled back to that slot's centre.
  obj.SetRightMarginBars(2);
  mouse = CPoint(110 + 200, 100);
  EXPECT_FALSE(obj.DragToolPoint(0, 9, kArea, 0, anchor, moved, CPoint(110, 100), mouse, drag, FALSE));
  EXPECT_EQ(moved.nBarIndex, 7);
  EXPECT_EQ(mouse.x, 1 + 7 * 20 + 10);
  // Left of the first visible bar: held at 0.
  mouse = CPoint(110 - 160, 100);
  EXPECT_FALSE(obj.DragToolPoint(0, 30, kArea, 0, anchor, moved, CPoint(110, 100), mouse, drag, FALSE));
  EXPECT_EQ(moved.nBarIndex, 0);
  EXPECT_EQ(mouse.x, 11);
}

TEST_F(TAObjToolsTest, BarsFoundByDate) {
  int status = -1;
  ToolPoint point;
  ASSERT_TRUE(obj.MakeToolPoint(&attr, FALSE, Bar(3).date, 0, 123, point, status));
  EXPECT_EQ(status, 1);
  EXPECT_EQ(point.nBarIndex, 3);
  EXPECT_EQ(point.nOpen, Bar(3).open);
  EXPECT_DOUBLE_EQ(point.dPrice, 123);
  // A lead bar lies before the window: no point; an unknown date: none.
  EXPECT_TRUE(obj.MakeToolPoint(&attr, FALSE, bars[2].date, 0, 1, point, status));
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(obj.MakeToolPoint(&attr, FALSE, 19990101, 0, 1, point, status));
  EXPECT_EQ(status, 0);
  // Before the scale exists only a caller that allows it gets a point.
  obj.SetAreaMax(0, 0);
  obj.SetAreaMin(0, 0);
  obj.MakeToolPoint(&attr, FALSE, Bar(3).date, 0, 1, point, status);
  EXPECT_EQ(status, 0);
  obj.MakeToolPoint(&attr, TRUE, Bar(3).date, 0, 1, point, status);
  EXPECT_EQ(status, 1);

  ToolPoint shown;
  shown.nDate = Bar(14).date;
  EXPECT_TRUE(obj.HasBarAt(&attr, shown));
  shown.nDate = bars[3].date;  // a lead bar
  EXPECT_FALSE(obj.HasBarAt(&attr, shown));

  // The window's last record is its last dated slot, not its last bar.
  BOOL latest = TRUE;
  EXPECT_TRUE(obj.IsLatestBar(&attr, Bar(14).date, 0, latest));
  EXPECT_FALSE(latest);
  EXPECT_TRUE(obj.IsLatestBar(&attr, Record(kLastOffset).date, 0, latest));
  EXPECT_TRUE(latest);

  std::vector<ToolPoint> between;
  ASSERT_TRUE(obj.GetBarPointsBetween(between, &attr, Bar(2).date, 0, Bar(5).date, 0));
  ASSERT_EQ(between.size(), 4U);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(between[static_cast<size_t>(i)].nBarIndex, 2 + i);
    EXPECT_DOUBLE_EQ(between[static_cast<size_t>(i)].dPrice, Bar(2 + i).close);
  }
  EXPECT_FALSE(obj.GetBarPointsBetween(between, &attr, Bar(5).date, 0, Bar(2).date, 0));
  EXPECT_TRUE(between.empty());

  // An anchor's relative index gets its bar's date when it lies in the window.
  ToolPoint anchor;
  anchor.nBarIndex = 100 + 6;
  obj.ResolveAnchorDate(&attr, 100, anchor);
  EXPECT_EQ(anchor.nDate, Bar(6).date);
  anchor = ToolPoint();
  anchor.nBarIndex = 100 + kLastOffset;  // beyond the window's last record less one
  obj.ResolveAnchorDate(&attr, 100, anchor);
  EXPECT_EQ(anchor.nDate, 0);

  obj.SetCursorToLast();
  EXPECT_EQ(obj.m_cursorIndex, kFirst + kLastOffset);
}

TEST_F(TAObjToolsTest, APointDescribesItsBar) {
  ToolPoint point;
  int status = 0;
  obj.MakeToolPoint(&attr, TRUE, Bar(3).date, 0, 0, point, status);
  std::string text;
  ASSERT_TRUE(obj.FormatToolPointText(&attr, point, text));
  const int date = Bar(3).date;
  const std::string dateText = StrFormat("%04d/%02d/%02d", date / 10000, date / 100 % 100, date % 100);
  EXPECT_NE(text.find(dateText), std::string::npos) << text;
  EXPECT_NE(text.find("收:" + attr.GetPriceString(Bar(3).close)), std::string::npos) << text;
  EXPECT_NE(text.find("開:" + attr.GetPriceString(Bar(3).open)), std::string::npos) << text;
}

}  // namespace
