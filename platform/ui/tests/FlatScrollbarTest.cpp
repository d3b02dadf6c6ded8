// The flat scroll bar on real offscreen windows: where its parts lie for a range and page, what each click,
// drag and held button tells the parent, and that each colour style paints its own colours on screen and in
// print; and the thumb width of the system metrics that controls beside scroll bars are sized by.
#include "platform/ui/FlatScrollbar.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <utility>
#include <vector>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WndInternal.h"

namespace {

constexpr UINT kFlatBarId = 8058;

// The parent keeps every WM_VSCROLL (and apart, every WM_HSCROLL): code, position and sender.
class ScrollRecorder : public CWnd {
 public:
  struct Scroll {
    UINT code;
    int pos;
    LPARAM sender;
    bool operator==(const Scroll&) const = default;
  };
  std::vector<Scroll> scrolls;
  std::vector<Scroll> hscrolls;
  // The bar's position and track position as the owner reads them while each message is handled.
  std::vector<std::pair<int, int>> infos;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_VSCROLL || message == WM_HSCROLL) {
      if (auto* bar = dynamic_cast<CFlatScrollbar*>(CWnd::FromHandle(reinterpret_cast<HWND>(lParam)))) {
        SCROLLINFO info;
        if (bar->GetScrollInfo(&info, SIF_POS | SIF_TRACKPOS)) infos.emplace_back(info.nPos, info.nTrackPos);
      }
      (message == WM_VSCROLL ? scrolls : hscrolls).push_back({LOWORD(static_cast<std::uintptr_t>(wParam)),
                         static_cast<short>(HIWORD(static_cast<std::uintptr_t>(wParam))), lParam});
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class FlatScrollbarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent_.Create("BarHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 100, 300), nullptr, 0));
    // 16 x 200: arrows 0-16 and 184-200, a track of 168 pixels.
    ASSERT_TRUE(bar_.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 26, 210), &parent_, kFlatBarId));
    bar_.SetScrollRange(0, 99);
    bar_.SetPageSize(21);
  }
  void TearDown() override { parent_.DestroyWindow(); }
  QWidget* Widget() { return wndlayer::WidgetOf(&bar_); }
  LPARAM Sender() { return reinterpret_cast<LPARAM>(bar_.GetSafeHwnd()); }
  ScrollRecorder parent_;
  CFlatScrollbar bar_;
};

TEST_F(FlatScrollbarTest, TheThumbCoversThePageAndFollowsThePosition) {
  EXPECT_EQ(bar_.GetMaxReachable(), 79);
  EXPECT_EQ(bar_.SetScrollPos(500), 0);
  EXPECT_EQ(bar_.GetScrollPos(), 79) << "clamped to the last reachable position";
  EXPECT_EQ(bar_.SetScrollPos(-3), 79);
  EXPECT_EQ(bar_.GetScrollPos(), 0);

  struct Case {
    int pos;
    CRect thumb;
  };
  // The thumb is 168 * 21 / 100 = 35 pixels; 133 pixels of room over 79 steps.
  for (const Case& c : {Case{0, CRect(0, 16, 16, 51)}, Case{79, CRect(0, 149, 16, 184)},
                        Case{40, CRect(0, 16 + 133 * 40 / 79, 16, 16 + 133 * 40 / 79 + 35)}}) {
    bar_.SetScrollPos(c.pos);
    EXPECT_EQ(bar_.GetPartRect(CFlatScrollbar::Part::kThumb), c.thumb) << c.pos;
    EXPECT_EQ(bar_.GetPartRect(CFlatScrollbar::Part::kPageUp), CRect(0, 16, 16, c.thumb.top)) << c.pos;
    EXPECT_EQ(bar_.GetPartRect(CFlatScrollbar::Part::kPageDown), CRect(0, c.thumb.bottom, 16, 184)) << c.pos;
  }
  bar_.SetScrollPos(40);
  using P = CFlatScrollbar::Part;
  const std::vector<std::pair<CPoint, P>> hits = {
      {CPoint(8, 0), P::kUpArrow},    {CPoint(8, 15), P::kUpArrow},    {CPoint(8, 16), P::kPageUp},
      {CPoint(8, 100), P::kThumb},    {CPoint(8, 183), P::kPageDown},  {CPoint(8, 199), P::kDownArrow},
      {CPoint(16, 100), P::kNone},    {CPoint(8, 200), P::kNone}};
  for (const auto& [point, part] : hits) EXPECT_EQ(bar_.HitTest(point), part) << point.y;

  // A range smaller than the page: the thumb fills the track and never moves.
  bar_.SetScrollRange(0, 5);
  EXPECT_EQ(bar_.GetMaxReachable(), 0);
  EXPECT_EQ(bar_.GetPartRect(P::kThumb), CRect(0, 16, 16, 184));
  // Too short for a thumb: the arrows only.
  bar_.MoveWindow(10, 10, 16, 36, TRUE);
  EXPECT_TRUE(bar_.GetPartRect(P::kThumb).IsRectEmpty());
  EXPECT_EQ(bar_.HitTest(CPoint(8, 20)), P::kDownArrow);
}

TEST_F(FlatScrollbarTest, ClicksTellTheParentTheirStepAndTheEnd) {
  bar_.SetScrollPos(40);
  using S = ScrollRecorder::Scroll;
  struct Case {
    int y;
    UINT code;
  };
  for (const Case& c : {Case{5, SB_LINEUP}, Case{195, SB_LINEDOWN}, Case{20, SB_PAGEUP}, Case{180, SB_PAGEDOWN}}) {
    parent_.scrolls.clear();
    QTest::mouseClick(Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(8, c.y));
    EXPECT_EQ(parent_.scrolls, (std::vector<S>{{c.code, 0, Sender()}, {SB_ENDSCROLL, 0, Sender()}})) << c.y;
    EXPECT_EQ(bar_.GetScrollPos(), 40) << "the parent moves the bar, not the click";
  }
  parent_.scrolls.clear();
  QTest::mouseClick(Widget(), Qt::RightButton, Qt::NoModifier, QPoint(8, 5));
  EXPECT_TRUE(parent_.scrolls.empty());
}

TEST_F(FlatScrollbarTest, DraggingTheThumbTracksAndEndsOnItsPosition) {
  using S = ScrollRecorder::Scroll;
  QWidget* w = Widget();
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(8, 20));  // 4 pixels into the thumb
  QTest::mouseMove(w, QPoint(8, 20), 0);
  EXPECT_TRUE(parent_.scrolls.empty()) << "no move, no track";
  QTest::mouseMove(w, QPoint(8, 20 + 133 / 2));
  ASSERT_EQ(parent_.scrolls.size(), 1u);
  EXPECT_EQ(parent_.scrolls[0].code, SB_THUMBTRACK);
  const int middle = parent_.scrolls[0].pos;
  EXPECT_NEAR(middle, 79 / 2, 1);
  EXPECT_EQ(bar_.GetScrollPos(), middle);
  QTest::mouseMove(w, QPoint(8, 400));  // far past the end: the last position
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(8, 400));
  EXPECT_EQ(parent_.scrolls, (std::vector<S>{{SB_THUMBTRACK, middle, Sender()},
                                              {SB_THUMBTRACK, 79, Sender()},
                                              {SB_THUMBPOSITION, 79, Sender()},
                                              {SB_ENDSCROLL, 0, Sender()}}));
}

TEST_F(FlatScrollbarTest, AHeldArrowRepeatsUntilReleasedAndATrackStepStopsAtTheThumb) {
  QWidget* w = Widget();
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(8, 195));
  bar_.SendMessage(WM_TIMER, CFlatScrollbar::kRepeatTimer);
  bar_.SendMessage(WM_TIMER, CFlatScrollbar::kRepeatTimer);
  EXPECT_EQ(parent_.scrolls.size(), 3u);
  for (const auto& s : parent_.scrolls) EXPECT_EQ(s.code, SB_LINEDOWN);
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(8, 195));
  bar_.SendMessage(WM_TIMER, CFlatScrollbar::kRepeatTimer);
  EXPECT_EQ(parent_.scrolls.size(), 4u);
  EXPECT_EQ(parent_.scrolls.back().code, SB_ENDSCROLL);

  // Held in the track below the thumb: pages go on only while the thumb has not reached the mouse.
  parent_.scrolls.clear();
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(8, 60));
  ASSERT_EQ(parent_.scrolls.size(), 1u);
  bar_.SetScrollPos(30);  // the parent moved it: the thumb now lies under the mouse
  bar_.SendMessage(WM_TIMER, CFlatScrollbar::kRepeatTimer);
  EXPECT_EQ(parent_.scrolls.size(), 1u);
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(8, 60));
}

TEST_F(FlatScrollbarTest, EachColourStylePaintsItsOwnColours) {
  bar_.SetScrollPos(0);
  std::vector<COLORREF> tracks;
  for (int style : {0, 1, 2}) {
    bar_.SetColorStyle(style);
    EXPECT_EQ(bar_.GetColorStyle(), style);
    const CFlatScrollbar::Colors colors = CFlatScrollbar::StyleColors(style);
    tracks.push_back(colors.track);
    for (int scale : {1, 2}) {
      CBitmap bitmap;
      bitmap.CreateCompatibleBitmap(nullptr, 60, 460);
      CDC dc;
      dc.CreateCompatibleDC(nullptr);
      dc.SelectObject(&bitmap);
      dc.FillSolidRect(CRect(0, 0, 60, 460), RGB(255, 0, 255));
      ASSERT_TRUE(bar_.Printing(&dc, scale, 4, 4));
      auto at = [&](int x, int y) { return dc.GetPixel(4 + x * scale, 4 + y * scale); };
      EXPECT_EQ(at(8, 120), colors.track) << style << " track";
      EXPECT_EQ(at(8, 30), colors.thumb) << style << " thumb";
      EXPECT_EQ(at(8, 8), colors.glyph) << style << " up arrow";
      EXPECT_EQ(at(8, 191), colors.glyph) << style << " down arrow";
      EXPECT_EQ(dc.GetPixel(4 + 16 * scale, 4), RGB(255, 0, 255)) << "nothing past the bar";
    }
  }
  EXPECT_NE(tracks[0], tracks[1]);
  EXPECT_NE(tracks[1], tracks[2]);
  EXPECT_NE(tracks[0], tracks[2]);
  bar_.SetColorStyle(7);
  EXPECT_EQ(bar_.GetColorStyle(), 0);
  CDC* none = nullptr;
  EXPECT_FALSE(bar_.Printing(none, 1, 0, 0));
}

// Lying sideways, the same bar lays its parts out from left to right and tells the parent WM_HSCROLL.
TEST_F(FlatScrollbarTest, AHorizontalBarRunsLeftToRightAndScrollsSideways) {
  using P = CFlatScrollbar::Part;
  using S = ScrollRecorder::Scroll;
  bar_.SetHorizontal(TRUE);
  EXPECT_TRUE(bar_.IsHorizontal());
  bar_.MoveWindow(10, 10, 200, 16, TRUE);
  bar_.SetScrollPos(0);
  EXPECT_EQ(bar_.GetPartRect(P::kUpArrow), CRect(0, 0, 16, 16));
  EXPECT_EQ(bar_.GetPartRect(P::kDownArrow), CRect(184, 0, 200, 16));
  EXPECT_EQ(bar_.GetPartRect(P::kThumb), CRect(16, 0, 51, 16));
  EXPECT_EQ(bar_.GetPartRect(P::kPageDown), CRect(51, 0, 184, 16));
  EXPECT_EQ(bar_.HitTest(CPoint(195, 8)), P::kDownArrow);
  EXPECT_EQ(bar_.HitTest(CPoint(8, 195)), P::kNone) << "nothing below a sideways bar";

  struct Case {
    int x;
    UINT code;
  };
  bar_.SetScrollPos(40);
  for (const Case& c : {Case{5, SB_LINELEFT}, Case{195, SB_LINERIGHT}, Case{20, SB_PAGELEFT}, Case{180, SB_PAGERIGHT}}) {
    parent_.hscrolls.clear();
    QTest::mouseClick(Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(c.x, 8));
    EXPECT_EQ(parent_.hscrolls, (std::vector<S>{{c.code, 0, Sender()}, {SB_ENDSCROLL, 0, Sender()}})) << c.x;
  }
  EXPECT_TRUE(parent_.scrolls.empty()) << "a sideways bar never sends WM_VSCROLL";

  // Dragging the thumb follows the mouse's x and ignores its y.
  parent_.hscrolls.clear();
  bar_.SetScrollPos(0);
  QWidget* w = Widget();
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(20, 8));
  QTest::mouseMove(w, QPoint(400, 300));
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
  EXPECT_EQ(parent_.hscrolls, (std::vector<S>{{SB_THUMBTRACK, 79, Sender()},
                                               {SB_THUMBPOSITION, 79, Sender()},
                                               {SB_ENDSCROLL, 0, Sender()}}));

  // Painted sideways: arrows at both ends, the thumb at the right end, the track between.
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(nullptr, 220, 30);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&bitmap);
  dc.FillSolidRect(CRect(0, 0, 220, 30), RGB(255, 0, 255));
  ASSERT_TRUE(bar_.Printing(&dc, 1, 0, 0));
  const CFlatScrollbar::Colors colors = CFlatScrollbar::StyleColors(0);
  EXPECT_EQ(dc.GetPixel(8, 8), colors.glyph);
  EXPECT_EQ(dc.GetPixel(191, 8), colors.glyph);
  EXPECT_EQ(dc.GetPixel(170, 8), colors.thumb);
  EXPECT_EQ(dc.GetPixel(60, 8), colors.track);
  EXPECT_EQ(dc.GetPixel(60, 20), RGB(255, 0, 255)) << "nothing below the bar";
}

}  // namespace

TEST_F(FlatScrollbarTest, ScrollInfoSetsTheMaskedPartsTogether) {
  struct Case {
    UINT mask;
    int min, max;
    UINT page;
    int pos;
    int wantMin, wantMax, wantPage, wantPos;
  };
  // Starting each time from 0..99, page 21, position 40.
  const Case cases[] = {
      {SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS, 0, 999, 100, 910, 0, 999, 100, 900},
      {SIF_RANGE | SIF_POS, 0, 1009, 0, 910, 0, 1009, 21, 910},  // range and position at once: no early clamp
      {SIF_POS, 0, 0, 0, 95, 0, 99, 21, 79},
      {SIF_PAGE, 0, 0, 0, 0, 0, 99, 1, 40},                      // a page of 0 is taken as 1
      {SIF_RANGE, 0, 34, 0, 0, 0, 34, 21, 14},                   // the range shrinks under the position
      {SIF_TRACKPOS, 0, 0, 0, 7, 0, 99, 21, 40},                 // only ever read
  };
  for (const Case& c : cases) {
    bar_.SetScrollRange(0, 99);
    bar_.SetPageSize(21);
    bar_.SetScrollPos(40);
    SCROLLINFO in;
    in.fMask = c.mask;
    in.nMin = c.min;
    in.nMax = c.max;
    in.nPage = c.page;
    in.nPos = c.pos;
    in.nTrackPos = c.pos;
    EXPECT_EQ(bar_.SetScrollInfo(&in), c.wantPos) << c.mask;
    SCROLLINFO out;
    ASSERT_TRUE(bar_.GetScrollInfo(&out));
    EXPECT_EQ(out.fMask, SIF_ALL);
    EXPECT_EQ(std::vector<int>({out.nMin, out.nMax, static_cast<int>(out.nPage), out.nPos, out.nTrackPos}),
              std::vector<int>({c.wantMin, c.wantMax, c.wantPage, c.wantPos, c.wantPos}))
        << c.mask;
  }
  SCROLLINFO only;
  only.nMin = -5;
  ASSERT_TRUE(bar_.GetScrollInfo(&only, SIF_POS));
  EXPECT_EQ(only.nMin, -5) << "parts outside the mask stay untouched";
  EXPECT_FALSE(bar_.GetScrollInfo(&only, SIF_DISABLENOSCROLL));
  EXPECT_FALSE(bar_.GetScrollInfo(nullptr));
}

// A long list grows a row at a time: the bar repaints only when the thumb it draws moves or changes size.
TEST_F(FlatScrollbarTest, ScrollInfoRepaintsOnlyWhenTheThumbChanges) {
  SCROLLINFO info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMin = 0;
  info.nMax = 49999;
  info.nPage = 30;
  info.nPos = 49970;
  bar_.SetScrollInfo(&info, TRUE);
  int marks = 0;
  const HWND hwnd = bar_.GetSafeHwnd();
  CWnd::SetInvalidateObserver([&](HWND h, const CRect&) { marks += h == hwnd ? 1 : 0; });
  const struct {
    int max;
    int pos;
    UINT page;
    bool repaints;
  } steps[] = {
      {50000, 49971, 30, false},  // one more row at the end: the thumb stays where it was drawn
      {50001, 49972, 30, false},
      {50001, 0, 30, true},       // to the top: the thumb moves
      {50001, 0, 25000, true},    // half a page: the thumb grows
  };
  for (const auto& step : steps) {
    marks = 0;
    info.nMax = step.max;
    info.nPos = step.pos;
    info.nPage = step.page;
    const CRect before = bar_.GetPartRect(CFlatScrollbar::Part::kThumb);
    bar_.SetScrollInfo(&info, TRUE);
    EXPECT_EQ(bar_.GetPartRect(CFlatScrollbar::Part::kThumb) != before, step.repaints) << step.max << " " << step.pos;
    EXPECT_EQ(marks > 0, step.repaints) << step.max << " " << step.pos;
  }
  CWnd::SetInvalidateObserver(nullptr);
}

TEST_F(FlatScrollbarTest, ABarThatKeepsItsPositionReportsTheDragAsTrackPosition) {
  QWidget* w = Widget();
  // The default bar moves with the thumb: position and track position agree on every message.
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(8, 20));
  QTest::mouseMove(w, QPoint(8, 400));
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(8, 400));
  ASSERT_GE(parent_.infos.size(), 2u);
  EXPECT_EQ(parent_.infos[0], std::make_pair(79, 79));

  bar_.SetScrollPos(10);
  bar_.SetKeepPosWhileTracking(TRUE);
  parent_.infos.clear();
  const CRect before = bar_.GetPartRect(CFlatScrollbar::Part::kThumb);
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(8, before.top + 2));
  QTest::mouseMove(w, QPoint(8, 400));
  EXPECT_EQ(bar_.GetScrollPos(), 10) << "the owner has not moved it";
  EXPECT_EQ(bar_.GetPartRect(CFlatScrollbar::Part::kThumb).bottom, 184) << "the thumb follows the mouse";
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(8, 400));
  // SB_THUMBTRACK, SB_THUMBPOSITION (the track position still readable), SB_ENDSCROLL (the drag over).
  EXPECT_EQ(parent_.infos, (std::vector<std::pair<int, int>>{{10, 79}, {10, 79}, {10, 10}}));
  EXPECT_EQ(bar_.GetPartRect(CFlatScrollbar::Part::kThumb), before) << "back where the position is";
}

// The system metric of the thumb of a horizontal scroll bar: as wide as the style draws such a bar high; an unknown
// index answers 0 as Windows does.
TEST(SystemMetricsTest, TheHorizontalThumbIsAsWideAsTheStylesBarIsHighAndAnUnknownIndexIsZero) {
  QScrollBar bar(Qt::Horizontal);
  EXPECT_GT(GetSystemMetrics(SM_CXHTHUMB), 0);
  EXPECT_EQ(GetSystemMetrics(SM_CXHTHUMB), bar.sizeHint().height());
  for (int unknown : {-1, 0, 9999}) EXPECT_EQ(GetSystemMetrics(unknown), 0) << unknown;
}
