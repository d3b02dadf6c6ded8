// The ex-rights and dividend marks: which listed bar an item belongs to at each frequency, the balloon's title
// and body, the marks a daily chart of the simulated market gets from its items (one mark per bar, its items in
// date order, none for tomorrow), icons that have no room, the balloon that follows the pointer over the marks,
// the two-symbol chart's layout over a shared time axis, and the chart window drawing the icons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/tests/WindowPicture.h"
#include "ext/symbols/QuoteStore.h"
#include "platform/core/Time.h"
#include "platform/ui/BalloonHelp.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/DC.h"
#include "ta/chartwnd/DRInfo.h"
#include "ta/chartwnd/tests/ChartWndFixture.h"
#include "ta/kchart/KBarFields.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(DRInfoMgrTest, AnItemBelongsToTheBarOfItsPeriod) {
  struct Row {
    const char* what;
    int frequency, item, bar, next;
    bool last, belongs;
  };
  // 26 December 2026 and 2 January 2027 are Saturdays.
  const Row rows[] = {
      {"weekly: a Saturday belongs to its week's bar", 9, 20261226, 20261225, 20261231, false, true},
      {"weekly: the next Sunday to the next week's", 9, 20261227, 20261225, 20261231, false, false},
      {"weekly: the next Sunday", 9, 20261227, 20261231, 20270108, false, true},
      {"adjusted weekly alike", 12, 20270102, 20261228, 20270104, true, true},
      {"weekly: a date that is no day", 9, 20261232, 20261231, 20261231, true, false},
      {"daily: the bar of the day", 8, 20261224, 20261224, 20261225, false, true},
      {"daily: a Saturday to the Friday before", 8, 20261226, 20261225, 20261228, false, true},
      {"daily: not to the Monday after", 8, 20261226, 20261228, 20261229, false, false},
      {"daily: the next bar's day is the next bar's", 11, 20261228, 20261225, 20261228, false, false},
      {"daily: the last bar's own day", 8, 20261231, 20261231, 20261231, true, true},
      {"daily: after the last bar", 8, 20270102, 20261231, 20261231, true, false},
      {"daily: a holiday across the year's end", 8, 20270101, 20261231, 20270104, false, true},
      {"daily: no date", 8, 0, 20261231, 20270104, false, false},
      {"monthly: the same month", 10, 20260715, 20260731, 20260831, false, true},
      {"adjusted monthly: another month", 13, 20260815, 20260731, 20260831, false, false},
      {"monthly: another year", 10, 20250715, 20260731, 20260831, false, false},
      {"quarterly: the same quarter", 14, 20260401, 20260630, 20260930, false, true},
      {"quarterly: the quarter before", 14, 20260331, 20260630, 20260930, false, false},
      {"half-yearly: the second half", 15, 20260701, 20261231, 20261231, true, true},
      {"half-yearly: the first half", 15, 20260630, 20261231, 20261231, true, false},
      {"yearly: the same year", 16, 20260102, 20261231, 20261231, true, true},
      {"yearly: the year before", 16, 20251231, 20261231, 20261231, true, false},
  };
  for (const Row& row : rows)
    EXPECT_EQ(CDRInfoMgr::ItemBelongsToBar(row.item, row.bar, row.next, row.last, row.frequency), row.belongs)
        << row.what;
}

class DRInfoBalloonTextTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW")); }
};

TEST_F(DRInfoBalloonTextTest, TheTitleIsTheItemsCommonKindAndEachItemHasItsDateLine) {
  struct Row {
    std::vector<DRDateInfo> items;
    const char* title;
    const char* body;
  };
  const Row rows[] = {
      {{{"20260715", "無償配股 每千股配 50 股", "1"}}, "除權", "除權日:2026/07/15\n無償配股 每千股配 50 股"},
      {{{"20260715", "現金股利 每股 3.50 元", "2"}}, "除息", "除息日:2026/07/15\n現金股利 每股 3.50 元"},
      {{{"20260715", "a", "1"}, {"20260715", "b", "2"}}, "除權息", "除權日:2026/07/15\na\n除息日:2026/07/15\nb"},
      {{{"20260715", "a", "3"}}, "除權息", "除權息日:2026/07/15\na"},
      {{{"20260715", "a", "2"}, {"20260716", "b", "1"}, {"20260717", "c", "1"}}, "除權息",
       "除息日:2026/07/15\na\n除權日:2026/07/16\nb\n除權日:2026/07/17\nc"},
      {{{"20260715", "other", "9"}}, "", "2026/07/15\nother"},
      {{}, "", ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(CDRInfoMgr::BalloonTitle(row.items), row.title) << row.body;
    EXPECT_EQ(CDRInfoMgr::BalloonBody(row.items), row.body);
  }
}

int TomorrowDate() {
  const CTime tomorrow = CTime::GetCurrentTime() + CTimeSpan(1, 0, 0, 0);
  return tomorrow.GetYear() * 10000 + tomorrow.GetMonth() * 100 + tomorrow.GetDay();
}

// A date n days after a date.
int DayAfter(int date, int days) {
  return std::stoi((CTime::FromDigits(date, 120000) + CTimeSpan(days, 0, 0, 0)).Format("%Y%m%d"));
}

class DRInfoChartTest : public DailyChartFixture {
 protected:
  void SetUp() override {
    // The icons' picture strip, from the source tree as the installed program has it in its folder.
    SetResBitmapFolder(std::string(VK_SOURCE_DIR) + "/res/bitmaps");
    DailyChartFixture::SetUp();
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CRect client;
    chart->GetClientRect(&client);
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height()));
    dc.SelectObject(&bitmap);
    CTAObj* obj = chart->GetTAObj();
    set = obj->GetMainDataSet();
    ASSERT_TRUE(set);
    bars = static_cast<const KBar*>(set->GetDataArray());
    int end = 0;
    ASSERT_TRUE(obj->GetVisibleRange(first, last, end));
    end = std::min(end, set->GetFilledCount());
    for (int i = first; i <= last && i < end; ++i)
      if (HasBarPrices(bars[i])) listed.push_back(i);
    ASSERT_GT(listed.size(), 10u);
    inner = CDRInfoMgr::InnerChartRect(main, chart->GetReserveWidth());
    mgr.SetOwner(chart);
  }
  void TearDown() override {
    mgr.DestroyBalloon();
    DailyChartFixture::TearDown();
    SetResBitmapFolder("");
  }
  // The key's ex-rights items are these rows, as the service would give them.
  void SetItems(const Rows& rows) {
    QuoteDataService service;
    service.dbData = [rows](const std::string& id, int kind, const std::string& filter) {
      if (kind == CDRInfoMgr::kDBKind) CQuoteStore::SetDBItems(id, kind, filter, rows);
    };
    CQuoteStore::SetDataService(service);
    ASSERT_TRUE(key.UpdateDBData(CDRInfoMgr::kDBKind, std::string()));
    ASSERT_EQ(key.GetDBItemCount(CDRInfoMgr::kDBKind), static_cast<int>(rows.size()));
  }
  // The marks over a rectangle for a main chart type (0: the close line, whose marks sit at the close).
  bool Layout(const CRect& rect, int chartType = 0) {
    return mgr.LayoutForKChart(&dc, &key, &modeData, chart->GetTAObj(), &colors, rect.left, rect.top, rect.right,
                               rect.bottom, FALSE, chartType);
  }
  // A listed bar (not the last) whose next listed bar is more than a day later.
  int BarBeforeAGap() const {
    for (size_t j = 0; j + 2 < listed.size(); ++j)
      if (DayAfter(BarDisplayDate(bars[listed[j]]), 1) < BarDisplayDate(bars[listed[j + 1]])) return listed[j];
    return -1;
  }
  int DateOf(int index) const { return BarDisplayDate(bars[index]); }
  CPoint Centre(const CDRInfo& mark) const {
    return CPoint((mark.rect.left + mark.rect.right) / 2, (mark.rect.top + mark.rect.bottom) / 2);
  }

  CDC dc;
  CBitmap bitmap;
  std::shared_ptr<CHistData> set;
  const KBar* bars = nullptr;
  int first = 0, last = 0;
  std::vector<int> listed;
  CRect inner;
  CDRInfoMgr mgr;
};

TEST_F(DRInfoChartTest, ADailyChartMarksEachBarOfItsItemsOnceInDateOrder) {
  const int gapBar = BarBeforeAGap();
  ASSERT_GE(gapBar, 0);
  const int lastBar = listed.back();
  const std::string barDay = std::to_string(DateOf(gapBar));
  const std::string freeDay = std::to_string(DayAfter(DateOf(gapBar), 1));
  SetItems({{freeDay, "現金股利 每股 3.50 元", "2"},
            {barDay, "無償配股 每千股配 50 股", "1"},
            {std::to_string(DateOf(lastBar)), "現金股利 每股 1.00 元", "2"},
            {std::to_string(TomorrowDate()), "明日除息", "2"},
            {barDay, "two texts only"}});
  ASSERT_TRUE(Layout(inner));
  const std::vector<CDRInfo>& marks = mgr.GetMarks();
  ASSERT_EQ(marks.size(), 2u);
  // The non-trading day joins its bar's own day, after it.
  ASSERT_EQ(marks[0].items.size(), 2u);
  EXPECT_EQ(marks[0].items[0].date, barDay);
  EXPECT_EQ(marks[0].items[1].date, freeDay);
  EXPECT_EQ(CDRInfoMgr::BalloonTitle(marks[0].items), "除權息");
  ASSERT_EQ(marks[1].items.size(), 1u);
  EXPECT_EQ(marks[1].items[0].date, std::to_string(DateOf(lastBar)));
  const int xs[] = {CTAObj::BarToX(inner, gapBar, first, last), CTAObj::BarToX(inner, lastBar, first, last)};
  for (size_t i = 0; i < marks.size(); ++i) {
    SCOPED_TRACE(i);
    // An icon of the strip, over its bar and inside the chart.
    EXPECT_EQ(marks[i].rect.Width(), 13);
    EXPECT_EQ(marks[i].rect.Height(), 13);
    EXPECT_LE(marks[i].rect.left, xs[i]);
    EXPECT_GT(marks[i].rect.right, xs[i]);
    EXPECT_GE(marks[i].rect.left, inner.left);
    EXPECT_LE(marks[i].rect.right, inner.right);
    EXPECT_GE(marks[i].rect.top, inner.top);
  }
  // Kept in arrival order when asked.
  mgr.SetSorted(false);
  ASSERT_TRUE(Layout(inner));
  ASSERT_EQ(mgr.GetMarks().size(), 2u);
  EXPECT_EQ(mgr.GetMarks()[0].items[0].date, freeDay);
}

TEST_F(DRInfoChartTest, WithoutRoomForTheIconAMarkIsNeitherDrawnNorHit) {
  const int lastBar = listed.back();
  SetItems({{std::to_string(DateOf(lastBar)), "現金股利 每股 1.00 元", "2"}});
  ASSERT_TRUE(Layout(inner));
  ASSERT_EQ(mgr.GetMarks().size(), 1u);
  const CPoint centre = Centre(mgr.GetMarks()[0]);
  // A chart lower than the icon: the mark keeps its anchor, which no point lies in.
  const CRect low(inner.left, inner.top, inner.right, inner.top + 10);
  ASSERT_TRUE(Layout(low));
  ASSERT_EQ(mgr.GetMarks().size(), 1u);
  const CRect anchor = mgr.GetMarks()[0].rect;
  EXPECT_EQ(anchor.right, 0);
  EXPECT_EQ(anchor.bottom, 0);
  EXPECT_TRUE(mgr.OnMouseMove(anchor.left, anchor.top, TRUE, nullptr));
  EXPECT_TRUE(mgr.OnMouseMove(centre.x, centre.y, TRUE, nullptr));
  EXPECT_EQ(mgr.GetBalloon(), nullptr);
  EXPECT_EQ(mgr.GetHovered(), -1);
  // Missing inputs leave the marks as they were.
  EXPECT_FALSE(mgr.LayoutForKChart(&dc, &key, &modeData, nullptr, &colors, inner.left, inner.top, inner.right,
                                   inner.bottom, FALSE, 0));
  EXPECT_FALSE(mgr.LayoutForKChart(&dc, &key, &modeData, chart->GetTAObj(), nullptr, inner.left, inner.top,
                                   inner.right, inner.bottom, FALSE, 0));
  EXPECT_EQ(mgr.GetMarks().size(), 1u);
}

TEST_F(DRInfoChartTest, TheBalloonFollowsThePointerOverTheMarks) {
  const int gapBar = BarBeforeAGap();
  ASSERT_GE(gapBar, 0);
  SetItems({{std::to_string(DateOf(gapBar)), "無償配股 每千股配 50 股", "1"},
            {std::to_string(DateOf(listed.back())), "現金股利 每股 1.00 元", "2"}});
  ASSERT_TRUE(Layout(inner));
  ASSERT_EQ(mgr.GetMarks().size(), 2u);
  const CDRInfo& mark = mgr.GetMarks()[0];
  const CPoint centre = Centre(mark);

  EXPECT_FALSE(mgr.OnMouseMove(centre.x, centre.y, FALSE, nullptr)) << "marks not shown";
  EXPECT_EQ(mgr.GetBalloon(), nullptr);
  ASSERT_TRUE(mgr.OnMouseMove(centre.x, centre.y, TRUE, nullptr));
  CBalloonHelp* balloon = mgr.GetBalloon();
  ASSERT_NE(balloon, nullptr);
  EXPECT_NE(balloon->GetSafeHwnd(), nullptr);
  EXPECT_EQ(mgr.GetHovered(), 0);
  EXPECT_EQ(balloon->GetTitle(), "除權");
  EXPECT_EQ(balloon->GetContent(), CDRInfoMgr::BalloonBody(mark.items));
  EXPECT_EQ(balloon->GetMouseMoveTolerance(), mark.rect.Height());
  // Within the same mark: the same balloon.
  EXPECT_FALSE(mgr.OnMouseMove(mark.rect.left, mark.rect.bottom - 1, TRUE, nullptr));
  EXPECT_EQ(mgr.GetBalloon(), balloon);
  // Another mark: its own balloon.
  const CPoint other = Centre(mgr.GetMarks()[1]);
  ASSERT_TRUE(mgr.OnMouseMove(other.x, other.y, TRUE, nullptr));
  ASSERT_NE(mgr.GetBalloon(), nullptr);
  EXPECT_EQ(mgr.GetHovered(), 1);
  EXPECT_EQ(mgr.GetBalloon()->GetTitle(), "除息");
  // Off every mark: no balloon.
  EXPECT_TRUE(mgr.OnMouseMove(inner.left, inner.top, TRUE, nullptr));
  EXPECT_EQ(mgr.GetBalloon(), nullptr);
  EXPECT_EQ(mgr.GetHovered(), -1);
  // A destroyed balloon keeps its mark hovered, and the same mark opens it again.
  ASSERT_TRUE(mgr.OnMouseMove(centre.x, centre.y, TRUE, nullptr));
  mgr.DestroyBalloon();
  EXPECT_EQ(mgr.GetBalloon(), nullptr);
  EXPECT_EQ(mgr.GetHovered(), 0);
  EXPECT_TRUE(mgr.OnMouseMove(centre.x, centre.y, TRUE, nullptr));
  EXPECT_NE(mgr.GetBalloon(), nullptr);
}

TEST_F(DRInfoChartTest, OverATimeAxisOfItsOwnBarsTheCompareLayoutMarksAsTheCandleChartDoes) {
  const int gapBar = BarBeforeAGap();
  ASSERT_GE(gapBar, 0);
  SetItems({{std::to_string(DateOf(gapBar)), "a", "1"},
            {std::to_string(DayAfter(DateOf(gapBar), 1)), "b", "2"},
            {std::to_string(DateOf(listed.back())), "c", "2"}});
  ASSERT_TRUE(Layout(inner));
  const std::vector<CDRInfo> candle = mgr.GetMarks();
  ASSERT_EQ(candle.size(), 2u);
  // Each slot the (date, time) of the chart's own bar there.
  std::vector<std::pair<int, int>> axis;
  for (int i = 0; i <= last; ++i) {
    const bool filled = i < set->GetFilledCount();
    axis.emplace_back(filled ? BarDisplayDate(bars[i]) : 0, filled ? bars[i].time : 0);
  }
  CDRInfoMgr compare;
  compare.RecordBarCount(chart->GetTAObj());
  ASSERT_TRUE(compare.LayoutForCompareChart(&dc, &key, &modeData, chart->GetTAObj(), &colors, axis, main,
                                            chart->GetReserveWidth(), first, last, FALSE));
  ASSERT_EQ(compare.GetMarks().size(), candle.size());
  for (size_t i = 0; i < candle.size(); ++i) {
    EXPECT_EQ(compare.GetMarks()[i].rect, candle[i].rect) << i;
    EXPECT_EQ(compare.GetMarks()[i].items.size(), candle[i].items.size()) << i;
  }
  // A time axis the shown slots do not fit gives no marks.
  EXPECT_TRUE(compare.LayoutForCompareChart(&dc, &key, &modeData, chart->GetTAObj(), &colors, axis, main,
                                            chart->GetReserveWidth(), first, last + 1, FALSE));
  EXPECT_TRUE(compare.GetMarks().empty());
}

TEST_F(DRInfoChartTest, TheChartDrawsTheIconsWhileItsMarksAreShown) {
  SetItems({{std::to_string(DateOf(listed.back())), "現金股利 每股 1.00 元", "2"},
            {std::to_string(DateOf(listed[listed.size() / 2])), "無償配股 每千股配 50 股", "1"}});
  // The candles' marks sit at the bars' highs.
  ASSERT_TRUE(Layout(inner, modeData.GetMainChartType(kTAObjDaily)));
  ASSERT_EQ(mgr.GetMarks().size(), 2u);
  modeData.SetShowDR(0);
  chart->Invalidate();
  WindowPicture without(chart);
  ASSERT_TRUE(without.ok);
  modeData.SetShowDR(1);
  chart->Invalidate();
  WindowPicture with(chart);
  ASSERT_TRUE(with.ok);
  for (const CDRInfo& mark : mgr.GetMarks()) {
    int changed = 0;
    for (int y = mark.rect.top; y < mark.rect.bottom; ++y)
      for (int x = mark.rect.left; x < mark.rect.right; ++x) changed += with.At(x, y) != without.At(x, y) ? 1 : 0;
    EXPECT_GT(changed, 10) << mark.items[0].text;
  }
}

}  // namespace
