// The market-breadth pane: its ranges' rounding and the caches it shares as plain arithmetic, then real panes on
// a real page (offscreen) over symbols fed into the quote store: samples shared between panes and views, the
// caches' restarts and trims, the binding of each view, the layout at each width, the first view's label colours
// about its reference, a narrow chart that draws its newest samples, the two divisions by nothing that draw an
// empty frame instead, the tips over its lines and bars, and its commands and settings. The page's pane class is
// registered here as start-up registers it (a unit test of the pane).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "market/breadth/AdvPaneWnd.h"
#include "market/breadth/AdvSampleCaches.h"
#include "market/breadth/AdvScales.h"
#include "market/breadth/AdvViews.h"
#include "pages/model/AdvModeData.h"
#include "pages/panes/ModeSettingsSheet.h"
#include "pages/panes/ModeSettingsSheets.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/core/Time.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolTip.h"

using namespace adv;

namespace {

int SecondsAt(int h, int m, int s) { return h * 3600 + m * 60 + s; }

// The mode's text face, whose height places the pane's labels.
constexpr int kTextFontKind = 0;
// A frame tall enough that one unit of the first view's breadth range spans more than a label's height.
constexpr int kTallFrame = 1200;

// ---- the arithmetic -----------------------------------------------------------------------------------------------

TEST(AdvScalesTest, TheLevelCountIsTheLargestOfOneThreeFiveAndElevenThatFits) {
  const struct {
    int height, font, n;
  } cases[] = {{60, 12, 3}, {150, 12, 5}, {154, 12, 11}, {28, 12, 1}, {27, 12, 0}, {42, 12, 3}, {70, 12, 5}, {1000, 12, 11}};
  for (const auto& c : cases) EXPECT_EQ(LevelCount(c.height, c.font), c.n) << c.height;
}

TEST(AdvScalesTest, TheFirstViewsIndexStepsByTwoAndAboveTenThousandByFive) {
  const struct {
    double max, min;
    int reference;
    int unit;
  } cases[] = {{8120, 7880, 8000, 2}, {10380, 10100, 10200, 5}};
  for (const auto& c : cases) {
    AdvRanges r;
    r.indexMax = c.max;
    r.indexMin = c.min;
    ASSERT_EQ(RoundIndexScale(r, 1, 11, kPartMain, c.reference, {}, nullptr), 11);
    const int half = 5;
    const int base = c.reference;
    EXPECT_GE(r.indexMax, c.max);
    EXPECT_LE(r.indexMin, c.min);
    EXPECT_EQ(static_cast<long long>(r.indexMax - base) % (c.unit * half), 0) << c.max;
    EXPECT_EQ((static_cast<long long>(base - r.indexMin) / half) % c.unit, 0) << c.max;
  }
}

TEST(AdvScalesTest, TheFirstViewsBreadthRangeStepsByTenAboutItsBaseAndIsSymmetric) {
  AdvRanges r;
  r.breadthRef = 8000;
  r.breadthMax = 8013.4;
  r.breadthMin = 7996.2;
  ASSERT_EQ(RoundBreadthScale(r, 1, 11, kPartMain), 11);
  EXPECT_EQ(static_cast<long long>(r.breadthMax - 8000) % 10, 0);
  EXPECT_EQ(static_cast<long long>(8000 - r.breadthMin) % 10, 0);
  EXPECT_EQ(r.breadthMax - 8000, 8000 - r.breadthMin);
  EXPECT_GE(r.breadthMax, 8013.4);
  EXPECT_LE(r.breadthMin, 7996.2);
}

TEST(AdvScalesTest, TheMinuteViewsSpanIsWholePercentsAndNothingWithoutAReference) {
  // Every minute within 0.4 % of 3000: a span of 1 %, the range 3000 +/- 30.
  std::vector<MinuteLines> lines = {{3005, 2996}, {3011, 3008}, {2990, 2993}};
  AdvRanges r;
  int span = -1;
  RoundIndexScale(r, kShanghaiView, 5, kPartMain, 3000, lines, &span);
  EXPECT_EQ(span, 1);
  EXPECT_EQ(r.indexMax, 3030);
  EXPECT_EQ(r.indexMin, 2970);
  // A minute 2.5 % away widens it to 3 %.
  lines.push_back({3075, 3074});
  RoundIndexScale(r, kShanghaiView, 5, kPartMain, 3000, lines, &span);
  EXPECT_EQ(span, 3);
  // Without a valid quote there is no reference: no span and a range of no height, never a division by 0.
  RoundIndexScale(r, kShanghaiView, 5, kPartMain, 0, lines, &span);
  EXPECT_EQ(span, 0);
  EXPECT_FALSE(HasHeight(r.indexMin, r.indexMax));
}

TEST(AdvScalesTest, RatiosOfNothingAreMissingInTheIndexAndZeroInASample) {
  EXPECT_EQ(IndexRatio(0, 0), kAdvMissing);
  EXPECT_EQ(IndexRatio(kMissingInt, 5), kAdvMissing);
  EXPECT_EQ(IndexRatio(30, 10), 75);
  EXPECT_EQ(SampleRatio(0, 0), 0);
  EXPECT_EQ(SampleRatio(5, kMissingInt), 0);
  EXPECT_EQ(SampleRatio(10, 30), 25);
}

TEST(AdvSampleCachesTest, DropMovesTheNewestToTheFrontAndTheDateNeverGoesDown) {
  CAdvSampleCaches caches;
  for (int i = 0; i < 5; ++i) caches.At(2, i).time = 100 + i;
  caches.SetCount(2, 5);
  caches.Drop(2, 2);
  ASSERT_EQ(caches.GetCount(2), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(caches.At(2, i).time, 102 + i);
  // Reading past the records grows the cache with zeroed ones.
  EXPECT_EQ(caches.At(2, 20).time, 0);
  EXPECT_TRUE(caches.RaiseLatestDate(20261216));
  EXPECT_FALSE(caches.RaiseLatestDate(20261215));
  EXPECT_EQ(caches.GetLatestDate(), 20261216);
  caches.Reset();
  EXPECT_EQ(caches.GetLatestDate(), 0);
  EXPECT_EQ(caches.GetCount(2), 0);
}

// ---- the pane -----------------------------------------------------------------------------------------------------

constexpr const char* kIndex = "TSE.TW";
constexpr const char* kBreadth = "TSEADV.TW";
constexpr int kReferenceHundredths = 2300000;  // 23000.00
constexpr int kToday = 20261216;

// The quote time of a day (field 3), as the feed gives it.
int QuoteTime(int date) { return static_cast<int>(CTime(date / 10000, date / 100 % 100, date % 100, 10, 0, 0).GetTime()); }

class AdvPaneTest : public PageWindowTestBase {
 protected:
  void SetUp() override {
    PageWindowTestBase::SetUp();
    ASSERT_TRUE(CAdvPaneWnd::Register());
    g_pSysParam->SetDefaultFontFaces("DejaVu Sans", "DejaVu Sans");
    CFontMgr2::SetUserDefaultSize(16);
    CFontMgr2::SetTextFace("DejaVu Sans");
    CFontMgr2::SetDigitFace("DejaVu Sans Mono");
    CAdvSampleCaches::Get().Reset();
    CQuoteStore::Clear();
    for (const char* id : {kIndex, kBreadth}) {
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id, id), CStockAttr(id, 1, 2));
      CQuoteStore::SetTradeTimes(id, {9001330});
      CQuoteStore::SetField(id, kFieldReference, kReferenceHundredths);
      CQuoteStore::SetField(id, kFieldStatus, 48);
      CQuoteStore::SetField(id, kFieldTradeUnit, 1);
      CQuoteStore::SetField(id, kFieldQuoteTime, QuoteTime(kToday));
    }
  }
  void TearDown() override {
    CMenu::SetTrackResponder(nullptr);
    PageWindowTestBase::TearDown();
    RegisterPaneWndClass(PM_ADV, RUNTIME_CLASS(CPlaceholderPaneWnd));
    CQuoteStore::Clear();
    CAdvSampleCaches::Get().Reset();
    CFontMgr2::SetUserDefaultSize(0);
    CFontMgr2::SetTextFace("");
    CFontMgr2::SetDigitFace("");
  }
  // An index tick of kind 1 (value in hundredths) and the same moment's breadth kinds of the index.
  static void IndexTick(int seconds, int hundredths, int volume, int n) {
    QuoteFields t;
    t[kTickFieldTime].number = seconds;
    t[kFieldLast].number = hundredths;
    t[kTickFieldVolume].number = volume;
    t[kFieldTotalVolume].number = volume * n;
    CQuoteStore::AddTick(kIndex, 1, t);
    QuoteFields b;
    b[kTickFieldTime].number = seconds;
    b[72].number = 500 + n;
    b[74].number = 400 - n;
    b[73].number = 1000000 * n;
    b[75].number = 700000 * n;
    CQuoteStore::AddTick(kIndex, 8, b);
  }
  // The breadth symbol's snapshot: its one tick of kinds 11 and 14, replaced.
  static void Snapshot(int seconds, int hundredths, int volume, int rising, int falling) {
    QuoteFields a;
    a[kTickFieldTime].number = seconds;
    a[kFieldLast].number = hundredths;
    a[kTickFieldVolume].number = volume;
    CQuoteStore::ClearTicks(kBreadth, 11);
    CQuoteStore::AddTick(kBreadth, 11, a);
    QuoteFields b;
    b[kTickFieldTime].number = seconds;
    b[72].number = rising;
    b[74].number = falling;
    b[73].number = rising * 1000;
    b[75].number = falling * 1000;
    CQuoteStore::ClearTicks(kBreadth, 14);
    CQuoteStore::AddTick(kBreadth, 14, b);
  }
  // A page of one frame per view, each frame's pane of mode 3 showing that view.
  void OpenPanes(const std::vector<int>& views, int type = 2) {
    std::vector<std::vector<int>> frames(views.size(), std::vector<int>{PM_ADV});
    Open(frames, [&](CMultiPageData&, CPageData& pageData) {
      for (size_t f = 0; f < views.size(); ++f) {
        auto* data = dynamic_cast<CAdvModeData*>(pageData.GetFrame(static_cast<int>(f))->GetPanes()[0]->GetModeData(PM_ADV));
        ASSERT_NE(data, nullptr);
        data->SetAdvID(views[f]);
        data->SetType(type);
      }
    });
    for (size_t f = 0; f < views.size(); ++f) ASSERT_NE(Pane(static_cast<int>(f)), nullptr);
  }
  // Gives the first frame (and so its pane) this size; the page's split keeps its own.
  void ResizeFrame(int width, int height) {
    page->Frame(0)->MoveWindow(CRect(0, 0, width, height));
    page->Frame(0)->SendMessage(WM_COMMAND, ID_PANEFRAME_RELAYOUT, 0);
  }
  CAdvPaneWnd* Pane(int frame = 0) const { return dynamic_cast<CAdvPaneWnd*>(page->Frame(frame)->GetCurPane()); }
  static void Notify(CAdvPaneWnd* pane, const char* id) {
    pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(id));
  }
  // Draws the pane into a bitmap of its size and counts the pixels of a colour inside a rectangle.
  static int CountColour(CAdvPaneWnd* pane, COLORREF colour, const CRect& inside) {
    CRect client;
    pane->GetClientRect(&client);
    CBitmap bitmap;
    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr) || !bitmap.CreateScreenBitmap(client.Width(), client.Height())) return -1;
    CBitmap* old = dc.SelectObject(&bitmap);
    pane->OnDraw(&dc);
    int n = 0;
    for (int y = inside.top; y < inside.bottom; ++y)
      for (int x = inside.left; x < inside.right; ++x) n += dc.GetPixel(x, y) == colour ? 1 : 0;
    dc.SelectObject(old);
    return n;
  }
  COLORREF Colour(int index) const { return main.colors.GetColor(index); }
};

// Two panes of one view draw the same samples; views 7 and 8 share one cache, showing its value A and its value B.
TEST_F(AdvPaneTest, PanesOfOneViewShareSamplesAndViewsSevenAndEightShareACache) {
  IndexTick(SecondsAt(9, 0, 5), 2301000, 50, 1);
  Snapshot(SecondsAt(9, 0, 5), 2301000, 50, 510, 390);
  OpenPanes({3, 3, 7, 8});
  for (int s = 1; s <= 4; ++s) {
    IndexTick(SecondsAt(9, 0, 5 + 5 * s), 2301000 + 100 * s, 50, 1 + s);
    Snapshot(SecondsAt(9, 0, 5 + 5 * s), 2301000 + 100 * s, 50, 510 + 10 * s, 390 - 10 * s);
    // The breadth symbol's update reaches every pane; each takes its sample.
    for (int f = 0; f < 4; ++f) Notify(Pane(f), kBreadth);
  }
  EXPECT_EQ(Pane(0)->GetBreadthPointCount(), Pane(1)->GetBreadthPointCount());
  EXPECT_GE(Pane(0)->GetBreadthPointCount(), 4);
  EXPECT_EQ(Pane(0)->GetBreadthSeriesA(), Pane(1)->GetBreadthSeriesA());
  EXPECT_EQ(Pane(0)->GetSampleTimes(), Pane(1)->GetSampleTimes());
  // View 3: the rising share of the stocks.
  const int last = Pane(0)->GetBreadthPointCount() - 1;
  EXPECT_DOUBLE_EQ(Pane(0)->GetBreadthSeriesA()[static_cast<size_t>(last)], 550.0 * 100 / (550 + 350));
  // Views 7 and 8: one cache, read as its value A and its value B.
  ASSERT_EQ(Pane(2)->GetBreadthPointCount(), Pane(3)->GetBreadthPointCount());
  const int n = Pane(2)->GetBreadthPointCount() - 1;
  const AdvSample& record = CAdvSampleCaches::Get().At(CacheGroupOf(7), n);
  EXPECT_EQ(Pane(2)->GetBreadthSeriesA()[static_cast<size_t>(n)], record.valueA);
  EXPECT_EQ(Pane(3)->GetBreadthSeriesA()[static_cast<size_t>(n)], record.valueB);
  EXPECT_EQ(record.valueA, 550 * 1000);
  EXPECT_EQ(record.valueB, 350 * 1000);
}

TEST_F(AdvPaneTest, ASampleOfTheSameSecondReplacesTheLastAndAFullCacheDropsItsOldestQuarter) {
  IndexTick(SecondsAt(9, 0, 0), 2301000, 50, 1);
  Snapshot(SecondsAt(9, 0, 0), 2301000, 50, 510, 390);
  OpenPanes({1});
  CAdvPaneWnd* pane = Pane();
  const int start = pane->GetBreadthPointCount();
  // The same second again replaces its record.
  Snapshot(SecondsAt(9, 0, 0), 2302000, 60, 510, 390);
  Notify(pane, kBreadth);
  EXPECT_EQ(pane->GetBreadthPointCount(), start);
  EXPECT_DOUBLE_EQ(pane->GetBreadthSeriesA()[static_cast<size_t>(start - 1)], 23020.0);
  // Up to the capacity of 80, then the next sample first drops the 20 oldest.
  int second = 1;
  while (pane->GetBreadthPointCount() < kWideCapacity) {
    Snapshot(SecondsAt(9, 0, 0) + second, 2302000 + second, 60, 510, 390);
    Notify(pane, kBreadth);
    ++second;
  }
  const int oldest = pane->GetSampleTimes()[20];
  Snapshot(SecondsAt(9, 0, 0) + second, 2303000, 60, 510, 390);
  Notify(pane, kBreadth);
  EXPECT_EQ(pane->GetBreadthPointCount(), kWideCapacity - 20 + 1);
  EXPECT_EQ(pane->GetSampleTimes()[0], oldest);
  EXPECT_EQ(pane->GetSampleTimes()[static_cast<size_t>(pane->GetBreadthPointCount() - 1)], SecondsAt(9, 0, 0) + second);
}

TEST_F(AdvPaneTest, AGapOfMoreThanThirtySecondsOrALaterDateRestartsTheCacheAtTheNextIndexUpdate) {
  IndexTick(SecondsAt(9, 0, 0), 2301000, 50, 1);
  Snapshot(SecondsAt(9, 0, 0), 2301000, 50, 510, 390);
  OpenPanes({3});
  CAdvPaneWnd* pane = Pane();
  for (int s = 1; s <= 3; ++s) {
    Snapshot(SecondsAt(9, 0, 10 * s), 2301000, 50, 510 + s, 390);
    Notify(pane, kBreadth);
  }
  const int group = CacheGroupOf(3);
  EXPECT_EQ(CAdvSampleCaches::Get().GetCount(group), 4);
  // A snapshot 31 s after the last sample, seen at the index's next update: the cache holds record 0 only,
  // seeded from the index.
  Snapshot(SecondsAt(9, 1, 1), 2301000, 50, 600, 300);
  IndexTick(SecondsAt(9, 1, 1), 2302000, 50, 2);
  Notify(pane, kIndex);
  EXPECT_EQ(CAdvSampleCaches::Get().GetCount(group), 1);
  EXPECT_EQ(CAdvSampleCaches::Get().At(group, 0).time, SecondsAt(9, 1, 1));
  EXPECT_DOUBLE_EQ(CAdvSampleCaches::Get().At(group, 0).valueA, 502.0 * 100 / (502 + 398));
  // A reload only records a later date; the next index update restarts the cache. (Another window holds the
  // symbols meanwhile, so the store keeps their series while the pane binds its keys again.)
  CStockkeyPoolMgr other;
  for (const char* id : {kIndex, kBreadth}) ASSERT_NE(other.AddPoolStockKey(id, 0, 1, 1, 0), nullptr);
  for (int s = 1; s <= 2; ++s) {
    Snapshot(SecondsAt(9, 1, 1) + s, 2301000, 50, 600, 300);
    Notify(pane, kBreadth);
  }
  ASSERT_EQ(CAdvSampleCaches::Get().GetCount(group), 3);
  CQuoteStore::SetField(kBreadth, kFieldQuoteTime, QuoteTime(kToday + 1));
  pane->ActivateData(TRUE);
  EXPECT_EQ(CAdvSampleCaches::Get().GetLatestDate(), kToday + 1);
  EXPECT_GE(CAdvSampleCaches::Get().GetCount(group), 3);
  CAdvSampleCaches::Get().RaiseLatestDate(kToday);  // an older date changes nothing
  EXPECT_EQ(CAdvSampleCaches::Get().GetLatestDate(), kToday + 1);
  CQuoteStore::SetField(kBreadth, kFieldQuoteTime, QuoteTime(kToday + 2));
  IndexTick(SecondsAt(9, 1, 5), 2302500, 50, 3);
  Notify(pane, kIndex);
  EXPECT_EQ(CAdvSampleCaches::Get().GetCount(group), 1);
  EXPECT_EQ(CAdvSampleCaches::Get().GetLatestDate(), kToday + 2);
}

// Once the index's newest tick is of a new minute, the samples from before that minute go at its update; those of
// the minute stay, behind record 0 seeded from the index.
TEST_F(AdvPaneTest, AnIndexTickOfANewMinuteDropsTheSamplesBeforeIt) {
  IndexTick(SecondsAt(9, 0, 40), 2301000, 50, 1);
  Snapshot(SecondsAt(9, 0, 40), 2301000, 50, 510, 390);
  OpenPanes({3});
  CAdvPaneWnd* pane = Pane();
  for (int second : {SecondsAt(9, 0, 50), SecondsAt(9, 1, 0), SecondsAt(9, 1, 5)}) {
    Snapshot(second, 2301000, 50, 510, 390);
    Notify(pane, kBreadth);
  }
  const int group = CacheGroupOf(3);
  ASSERT_EQ(CAdvSampleCaches::Get().GetCount(group), 4);
  IndexTick(SecondsAt(9, 1, 8), 2302000, 50, 2);
  Notify(pane, kIndex);
  ASSERT_EQ(CAdvSampleCaches::Get().GetCount(group), 2);
  EXPECT_EQ(CAdvSampleCaches::Get().At(group, 0).time, SecondsAt(9, 1, 8));
  EXPECT_EQ(CAdvSampleCaches::Get().At(group, 1).time, SecondsAt(9, 1, 5));
  EXPECT_EQ(pane->GetBreadthPointCount(), 2);
}

// The limits view with nothing at the limits (reference 0) starts its breadth range at 0 to 10.
TEST_F(AdvPaneTest, TheLimitsViewWithAReferenceOfNothingStartsAtZeroToTen) {
  QuoteFields limits;
  limits[kTickFieldTime].number = SecondsAt(9, 0, 0);
  limits[165].number = 0;
  limits[166].number = 0;
  CQuoteStore::AddTick(kIndex, 26, limits);
  CQuoteStore::AddTick(kBreadth, 23, limits);
  OpenPanes({9});
  const AdvRanges& r = Pane()->GetRanges();
  EXPECT_EQ(r.breadthRef, 0);
  EXPECT_EQ(r.breadthMin, 0);
  EXPECT_EQ(r.breadthMax, 10);
}

TEST_F(AdvPaneTest, EachViewBindsItsSymbolsAndAViewOutsideTheTableLoadsNothing) {
  for (const char* id : {"000001.SH"}) {
    CQuoteStore::AddSymbol(SymbolRecord::Make(2, id, id, id), CStockAttr(id, 2, 15));
    CQuoteStore::SetField(id, kFieldReference, 330000);
  }
  IndexTick(SecondsAt(9, 0, 0), 2301000, 50, 1);
  Snapshot(SecondsAt(9, 0, 0), 2301000, 50, 510, 390);
  OpenPanes({11, 1, 0, 13});
  EXPECT_EQ(Pane(0)->GetBoundSymbols(), (std::vector<std::string>{"000001.SH", "000001.SH"}));
  EXPECT_EQ(Pane(0)->GetFullRecalcCount() + Pane(0)->GetRebuildCount(), 0);
  EXPECT_EQ(Pane(1)->GetBoundSymbols(), (std::vector<std::string>{kIndex, kBreadth}));
  EXPECT_EQ(Pane(1)->GetFullRecalcCount(), 1);
  EXPECT_EQ(Pane(1)->GetRebuildCount(), 0);
  for (int f : {2, 3}) {
    EXPECT_TRUE(Pane(f)->GetIndexSeries(0).empty()) << f;
    EXPECT_EQ(Pane(f)->GetBreadthPointCount(), 0) << f;
    EXPECT_EQ(Pane(f)->GetTitle(FALSE), LoadString(36004)) << f;
  }
  // In the pre-open the view is rebuilt from the index instead.
  CQuoteStore::SetField(kIndex, kFieldStatus, kPreOpenStatus);
  Pane(1)->ActivateData(TRUE);
  EXPECT_EQ(Pane(1)->GetFullRecalcCount(), 1);
  EXPECT_EQ(Pane(1)->GetRebuildCount(), 1);
  EXPECT_EQ(Pane(1)->GetBreadthPointCount(), 0);
  // A symbol the pool refuses leaves that key empty.
  CQuoteStore::Clear();
  CQuoteStore::AddSymbol(SymbolRecord::Make(1, kIndex, kIndex, kIndex), CStockAttr(kIndex, 1, 2));
  Pane(1)->ActivateData(TRUE);
  EXPECT_NE(Pane(1)->GetIndexKey(), nullptr);
  EXPECT_EQ(Pane(1)->GetBreadthKey(), nullptr);
}

TEST_F(AdvPaneTest, TheIndexChartTakesTwoHundredPixelsOrLeavesTheBreadthChartTheRightmostHundred) {
  IndexTick(SecondsAt(9, 0, 0), 2301000, 50, 1);
  Snapshot(SecondsAt(9, 0, 0), 2301000, 50, 510, 390);
  OpenPanes({1});
  for (int width : {640, 360, 300, 200, 120}) {
    SCOPED_TRACE(width);
    ResizeFrame(width, kHeight);
    CRect client;
    Pane()->GetClientRect(&client);
    CountColour(Pane(), 0, client);
    const CRect& index = Pane()->GetIndexRect();
    const CRect& breadth = Pane()->GetBreadthRect();
    const int span = breadth.right - index.left;
    if (span >= 305) {
      EXPECT_EQ(index.Width(), 200);
      EXPECT_EQ(breadth.left, index.left + 204);
    } else if (span >= 125) {
      EXPECT_EQ(breadth.Width(), 100);
      EXPECT_EQ(index.right, breadth.left - 4);
    } else {
      EXPECT_EQ(breadth.left, breadth.right - (breadth.right - 4) / 2);
      EXPECT_EQ(index.right, breadth.left - 4);
    }
  }
}

// Without a valid index quote the minute view has no span, and an index chart whose range has no height has
// nothing to place: both draw their frame and nothing else, where the same charts with data draw their lines.
TEST_F(AdvPaneTest, AZeroSpanOrARangeOfNoHeightDrawsAFrameWithNothingInIt) {
  const char* sh = "000001.SH";
  CQuoteStore::AddSymbol(SymbolRecord::Make(2, sh, sh, sh), CStockAttr(sh, 2, 15));
  CQuoteStore::SetTradeTimes(sh, {9301130, 13001500});
  CQuoteStore::SetField(sh, kFieldTradeUnit, 100);
  for (int m = 0; m < 30; ++m) {
    QuoteFields minute;
    minute[kTickFieldTime].number = SecondsAt(9, 31 + m, 0);
    for (int f : {kMinuteFieldOpen, kMinuteFieldHigh, kMinuteFieldLow, kMinuteFieldClose})
      minute[f].number = 330000 + (m % 7) * 300;
    minute[kMinuteFieldVolume].number = 1000 + m * 10;
    CQuoteStore::AddTick(sh, 50, minute);
  }
  OpenPanes({11});
  CAdvPaneWnd* pane = Pane();
  // No reference (field 6): R = 0.
  pane->ActivateData(TRUE);
  CRect client;
  pane->GetClientRect(&client);
  CountColour(pane, 0, client);
  const CRect inside = pane->GetIndexRect();
  ASSERT_FALSE(inside.IsRectEmpty());
  EXPECT_EQ(pane->GetPercentSpan(), 0);
  const int lineColour = Colour(kColorMinuteLine), secondColour = Colour(kColorSecond);
  const int rise = Colour(kColorRise), fall = Colour(kColorFall);
  EXPECT_EQ(CountColour(pane, lineColour, inside) + CountColour(pane, secondColour, inside), 0);
  EXPECT_EQ(CountColour(pane, rise, inside) + CountColour(pane, fall, inside), 0) << "no strength bars";
  EXPECT_GT(CountColour(pane, Colour(kColorBorder), inside), 0);
  // With its reference the lines and the strength bars both ways are drawn.
  CQuoteStore::SetField(sh, kFieldReference, 330000);
  pane->ActivateData(TRUE);
  CountColour(pane, 0, client);
  EXPECT_GT(pane->GetPercentSpan(), 0);
  const CRect drawn = pane->GetIndexRect();
  EXPECT_GT(CountColour(pane, lineColour, drawn) + CountColour(pane, secondColour, drawn), 0);
  EXPECT_GT(CountColour(pane, rise, drawn), 0);
  EXPECT_GT(CountColour(pane, fall, drawn), 0);
}

// The first view's level labels take their colour from the chart's reference: above it 28, below it 29, the one of
// the reference's own whole number 27. The scheme's 27 is the text's white, so the test's scheme gives it a colour of
// its own to tell the two apart.
TEST_F(AdvPaneTest, TheFirstViewsLevelLabelsAreColouredAboveBelowAndAtTheReference) {
  std::ifstream file(std::string(VK_SOURCE_DIR) + "/res/colors/" + std::to_string(kColorResource) + ".xml");
  std::string xml((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::string white = "<color ID='27' R='255' G='255' B='255'/>";
  const size_t at = xml.find(white);
  ASSERT_NE(at, std::string::npos);
  xml.replace(at, white.size(), "<color ID='27' R='255' G='200' B='0'/>");
  ASSERT_TRUE(CColorSet::LoadFromXmlText(xml));
  ASSERT_TRUE(main.colors.LoadScheme(0));
  ASSERT_NE(Colour(kColorLevel), Colour(CLR_TEXT));
  // The reference 23010.90: the level of 23010 lies below it, far enough on a tall chart to be labelled.
  IndexTick(SecondsAt(9, 0, 0), 2301090, 50, 1);
  Snapshot(SecondsAt(9, 0, 0), 2301090, 50, 510, 390);
  OpenPanes({1}, 1);
  CAdvPaneWnd* pane = Pane();
  pane->GetAdvModeData()->SetOverlap(TRUE);
  ResizeFrame(kWidth, kTallFrame);
  for (int s = 1; s <= 4; ++s) {
    Snapshot(SecondsAt(9, 0, 0) + s, 2301090, 50 + s, 510, 390);
    Notify(pane, kBreadth);
  }
  CRect client;
  pane->GetClientRect(&client);
  CountColour(pane, 0, client);
  const CRect chart = pane->GetBreadthRect();
  const AdvRanges& r = pane->GetRanges();
  ASSERT_DOUBLE_EQ(r.breadthRef, 23010.9);
  ASSERT_TRUE(HasHeight(r.breadthMin, r.breadthMax));
  const int refY = ValueToY(r.breadthRef, r.breadthMin, r.breadthMax, chart.top, chart.bottom);
  const int atY = ValueToY(23010, r.breadthMin, r.breadthMax, chart.top, chart.bottom);
  const int line = pane->GetAdvModeData()->GetFontRef(kTextFontKind)->GetHeight();
  ASSERT_GT(atY - refY, line) << "the level of 23010 stands clear of the reference's label";
  const CRect above(chart.right + 2, chart.top - line, client.right, refY - line / 2);
  const CRect below(chart.right + 2, refY + line / 2 + 1, client.right, chart.bottom + line);
  const CRect level(chart.right + 2, atY - line / 2, client.right, atY + line / 2 + 1);
  const CRect lower(chart.right + 2, atY + line / 2 + 1, client.right, chart.bottom + line);
  const int up = Colour(CLR_UP), down = Colour(CLR_DOWN), same = Colour(kColorLevel);
  EXPECT_GT(CountColour(pane, up, above), 0);
  EXPECT_EQ(CountColour(pane, down, above) + CountColour(pane, same, above), 0);
  EXPECT_GT(CountColour(pane, same, level), 0);
  EXPECT_EQ(CountColour(pane, up, level) + CountColour(pane, down, level), 0);
  EXPECT_GT(CountColour(pane, down, lower), 0);
  EXPECT_EQ(CountColour(pane, up, below) + CountColour(pane, same, lower), 0);
  ASSERT_TRUE(CColorSet::LoadFromResource(kColorResource));
}

// A breadth chart 50 pixels wide holding 80 samples draws the newest 50 across its width: the 30 oldest (high)
// leave no trace, the 31st (middle) starts the line, the rest (low) run on.
TEST_F(AdvPaneTest, ABreadthChartFiftyPixelsWideOfEightySamplesDrawsTheNewestFifty) {
  const int high = 2310000, middle = 2305000, low = 2300000;
  // No volume: no bars over the line.
  IndexTick(SecondsAt(9, 0, 0), high, 0, 1);
  Snapshot(SecondsAt(9, 0, 0), high, 0, 510, 390);
  OpenPanes({1}, 1);
  CAdvPaneWnd* pane = Pane();
  pane->GetAdvModeData()->SetOverlap(TRUE);
  for (int s = 1; pane->GetBreadthPointCount() < kWideCapacity; ++s) {
    const int i = pane->GetBreadthPointCount();
    Snapshot(SecondsAt(9, 0, 0) + s, i < 30 ? high : i == 30 ? middle : low, 0, 510, 390);
    Notify(pane, kBreadth);
  }
  ASSERT_EQ(pane->GetBreadthPointCount(), kWideCapacity);
  CRect client;
  pane->GetClientRect(&client);
  CountColour(pane, 0, client);
  // The labels' width follows the range: a few steps find the frame width that leaves the chart 50 pixels.
  int frameWidth = kWidth;
  for (int step = 0; step < 4 && pane->GetBreadthRect().Width() != 50; ++step) {
    frameWidth -= pane->GetBreadthRect().Width() - 50;
    ResizeFrame(frameWidth, kHeight);
    pane->GetClientRect(&client);
    CountColour(pane, 0, client);
  }
  const CRect chart = pane->GetBreadthRect();
  ASSERT_EQ(chart.Width(), 50);
  const AdvRanges& r = pane->GetRanges();
  auto row = [&](int hundredths) {
    const int y = ValueToY(hundredths / 100.0, r.breadthMin, r.breadthMax, chart.top, chart.bottom);
    return CRect(chart.left + 1, y - 1, chart.right - 1, y + 2);
  };
  const int first = Colour(kColorFirst);
  EXPECT_EQ(CountColour(pane, first, row(high)), 0) << "an older sample is drawn";
  EXPECT_GT(CountColour(pane, first, row(middle)), 0) << "the 50th newest sample is not drawn";
  // The newest run across the chart to its right end.
  const CRect lowRow = row(low);
  EXPECT_GT(CountColour(pane, first, CRect(lowRow.left, lowRow.top, lowRow.left + 8, lowRow.bottom)), 0);
  EXPECT_GT(CountColour(pane, first, CRect(lowRow.right - 8, lowRow.top, lowRow.right, lowRow.bottom)), 0);
}

TEST_F(AdvPaneTest, ABarAndItsPointGiveTheBarsTipInFourDecimals) {
  IndexTick(SecondsAt(9, 0, 0), 2301000, 50, 1);
  Snapshot(SecondsAt(9, 0, 0), 2301000, 123456, 510, 390);
  OpenPanes({1});
  CAdvPaneWnd* pane = Pane();
  // The line drawn over the bars' area too, where a bar and the line's band meet.
  pane->GetAdvModeData()->SetOverlap(TRUE);
  for (int s = 1; s < 40; ++s) {
    Snapshot(SecondsAt(9, 0, 0) + s, 2301000 + (s % 5 - 2) * 4000, 123456 + s * 1000, 510, 390);
    Notify(pane, kBreadth);
  }
  CRect client;
  pane->GetClientRect(&client);
  CountColour(pane, 0, client);
  // Over a bar's top where the line's band also lies: the bar's tip (300 + its index).
  const CRect chart = pane->GetBreadthRect();
  int found = -1;
  CPoint at;
  for (int y = chart.top; y < chart.bottom && found < 0; ++y)
    for (int x = chart.left; x < chart.right && found < 0; ++x) {
      const int id = pane->HitTest(CPoint(x, y), nullptr);
      if (id >= 300 && id < 400) {
        found = id;
        at = CPoint(x, y);
      }
    }
  ASSERT_GE(found, 300) << "no place over both a bar and the line";
  const int i = found - 300;
  const std::string text = pane->GetTipText(found);
  const double b = pane->GetBreadthSeriesB()[static_cast<size_t>(i)];
  EXPECT_EQ(text.rfind(LoadString(kIdsBarName), 0), 0u) << text;
  EXPECT_NE(text.find(StrFormat(" %.4f", b / 10000 + 0.00000001)), std::string::npos) << text;
  // The tip the pane's control would show there is that text.
  EXPECT_EQ(pane->GetTipText(pane->HitTest(at, nullptr)), text);
}

TEST_F(AdvPaneTest, WhereBothMinuteLinesMeetTheTipHasTwoLinesAndALongTipIsCutAtWholeCharacters) {
  const char* sh = "000001.SH";
  CQuoteStore::AddSymbol(SymbolRecord::Make(2, sh, sh, sh), CStockAttr(sh, 2, 15));
  CQuoteStore::SetTradeTimes(sh, {9301130, 13001500});
  CQuoteStore::SetField(sh, kFieldReference, 330000);
  CQuoteStore::SetField(sh, kFieldTradeUnit, 100);
  for (int m = 0; m < 20; ++m) {
    QuoteFields minute;
    minute[kTickFieldTime].number = SecondsAt(9, 31 + m, 0);
    for (int f : {kMinuteFieldOpen, kMinuteFieldHigh, kMinuteFieldLow, kMinuteFieldClose}) minute[f].number = 331000;
    minute[kMinuteFieldVolume].number = 1000;
    CQuoteStore::AddTick(sh, 50, minute);
  }
  OpenPanes({11});
  CAdvPaneWnd* pane = Pane();
  CRect client;
  pane->GetClientRect(&client);
  CountColour(pane, 0, client);
  const CRect chart = pane->GetIndexRect();
  int found = -1;
  for (int y = chart.top; y < chart.bottom && found < 0; ++y)
    for (int x = chart.left; x < chart.right && found < 0; ++x) {
      const int id = pane->HitTest(CPoint(x, y), nullptr);
      if (id >= 40000 && id < 50000) found = id;
    }
  ASSERT_GE(found, 40000);
  const std::string text = pane->GetTipText(found);
  const size_t split = text.find(" \r\n");
  ASSERT_NE(split, std::string::npos) << text;
  EXPECT_EQ(text.substr(0, split), pane->GetIndexText(found - 40000, 0));
  EXPECT_EQ(text.substr(split + 3), pane->GetIndexText(found - 40000, 2));
  EXPECT_NE(text.find(" 3310.00"), std::string::npos) << text;
  // Without ticks of the second kind the title reads the newest minute.
  // (A minute is stamped by its start or its end as the service's frequencies have it.)
  const int newest = pane->GetMinutes().back().time;
  EXPECT_TRUE(newest == SecondsAt(9, 49, 0) || newest == SecondsAt(9, 50, 0)) << newest;
  EXPECT_EQ(pane->GetTitleLineText(),
            LoadString(44015) + StrFormat(" %.2d:%.2d:00  3310.00", newest / 3600, newest / 60 % 60));
  // The tip control cuts a long text at 79 whole characters.
  CToolTipCtrl tips;
  ASSERT_TRUE(tips.Create(pane));
  std::string hundred;
  for (int i = 0; i < 100; ++i) hundred += "國";
  tips.SetHitTest([](CPoint, CRect*) { return 1; });
  tips.SetNeedTextHandler([&](UINT, CPoint) { return hundred; }, CAdvPaneWnd::kTipChars);
  const std::string shown = tips.GetTipTextAt(CPoint(5, 5));
  EXPECT_EQ(shown.size(), 79u * 3);
  EXPECT_EQ(hundred.rfind(shown, 0), 0u);
}

// The title line: the view's name, the newest sample's time and its values with the view's labels and units;
// "--" and no time while a value is not above 0.
TEST_F(AdvPaneTest, TheTitleLineNamesTheViewAndItsNewestSample) {
  IndexTick(SecondsAt(9, 0, 0), 2301000, 50, 1);
  Snapshot(SecondsAt(9, 0, 5), 2301234, 50, 600, 300);
  OpenPanes({1, 3, 7, 9});
  const struct {
    int frame;
    std::string text;
  } cases[] = {
      {0, LoadString(44005) + " 09:00:05  23012.34"},
      {1, LoadString(44007) + " 09:00:05 " + LoadString(40552) + "  66.67% " + LoadString(40553) + "  66.67%"},
      {2, LoadString(44011) + " 09:00:05  60.00 " + LoadString(39111)},
      // No stocks at their limits in the snapshot: nothing above 0.
      {3, LoadString(44013) + "  --  -- " + LoadString(47361)},
  };
  for (const auto& c : cases) EXPECT_EQ(Pane(c.frame)->GetTitleLineText(), c.text) << c.frame;
}

TEST_F(AdvPaneTest, TheTitleCommandTwiceRestoresTheTitleAndMarksThePageModifiedTwice) {
  OpenPanes({1});
  CAdvPaneWnd* pane = Pane();
  const BOOL shown = pane->GetAdvModeData()->GetShowTitle();
  const size_t before = page->modifiedLevels.size();
  pane->SendMessage(WM_COMMAND, ID_PANE_SHOW_TITLE, 0);
  EXPECT_NE(pane->GetAdvModeData()->GetShowTitle(), shown);
  pane->SendMessage(WM_COMMAND, ID_PANE_SHOW_TITLE, 0);
  EXPECT_EQ(pane->GetAdvModeData()->GetShowTitle(), shown);
  EXPECT_EQ(page->modifiedLevels.size(), before + 2);
  // Without the title, the frame's title still names the view and the mode.
  pane->SendMessage(WM_COMMAND, ID_PANE_SHOW_TITLE, 0);
  EXPECT_EQ(pane->GetTitle(FALSE), LoadString(44005) + " " + LoadString(36004));
}

// The settings: a changed view (3, then 4, then 3 again) shows the view-3 samples other panes took meanwhile;
// Cancel changes nothing.
TEST_F(AdvPaneTest, ASettingsSheetsCopyChangesTheViewOnOkAndTheCachesStay) {
  IndexTick(SecondsAt(9, 0, 0), 2301000, 50, 1);
  Snapshot(SecondsAt(9, 0, 0), 2301000, 50, 510, 390);
  OpenPanes({3, 3});
  const CPaneWnd::SheetFactory previous = SetModeSettingsSheet(PM_ADV, [](CPaneWnd* pane, std::unique_ptr<CModeData> copy) {
    return std::make_unique<CModeSettingsSheet>(pane, std::move(copy));
  });
  auto choose = [&](int view, int answer) {
    SetModalResponder([&](const ModalRequest& request) {
      auto* sheet = dynamic_cast<CModeSettingsSheet*>(request.dialog);
      auto* copy = sheet != nullptr ? dynamic_cast<CAdvModeData*>(sheet->GetModeDataCopy()) : nullptr;
      if (copy == nullptr) return IDCANCEL;
      copy->SetAdvID(view);
      return answer;
    });
    Pane(0)->SendMessage(WM_COMMAND, ID_PANE_SETTINGS, 0);
    SetModalResponder(nullptr);
  };
  choose(4, IDCANCEL);
  EXPECT_EQ(Pane(0)->GetAdvModeData()->GetAdvID(), 3);
  choose(4, IDOK);
  EXPECT_EQ(Pane(0)->GetAdvModeData()->GetAdvID(), 4);
  // Meanwhile the other pane samples view 3.
  for (int s = 1; s <= 3; ++s) {
    Snapshot(SecondsAt(9, 0, 0) + s, 2301000, 50, 520 + s, 380);
    Notify(Pane(1), kBreadth);
  }
  choose(3, IDOK);
  EXPECT_EQ(Pane(0)->GetAdvModeData()->GetAdvID(), 3);
  EXPECT_EQ(Pane(0)->GetBreadthPointCount(), Pane(1)->GetBreadthPointCount());
  EXPECT_EQ(Pane(0)->GetSampleTimes(), Pane(1)->GetSampleTimes());
  EXPECT_EQ(Pane(0)->GetBreadthSeriesA(), Pane(1)->GetBreadthSeriesA());
  SetModeSettingsSheet(PM_ADV, previous);
}

}  // namespace
