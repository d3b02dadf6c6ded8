// The looks the installed-program tests give their pictures, on pictures drawn here: they find the panes a page's
// gutters cut, tell a pane with content from one that shows only its caption, and tell a chart with a price line
// and bars from an empty chart whose grid, reference line, cursor and watermark text they must not take for them.

#include <gtest/gtest.h>

#include "app/tests/installed/PictureRegions.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGutter = RGB(40, 40, 40);
constexpr COLORREF kCaption = RGB(239, 239, 239);
constexpr COLORREF kPlotBack = RGB(32, 32, 48);
constexpr COLORREF kGrid = RGB(100, 100, 100);
constexpr COLORREF kLine = RGB(255, 160, 0);
constexpr COLORREF kBar = RGB(60, 120, 255);

// A page of four panes on the gutter colour, the first active (a white outline), each with a caption band;
// `drawn` panes carry rows of text-like marks below it.
ScreenPicture FourPanePage(const bool (&drawn)[4], std::vector<CRect>& panes) {
  ScreenPicture picture(640, 420, kCaption);
  const CRect page(20, 20, 620, 400);
  picture.Fill(page, kGutter);
  panes = {CRect(23, 23, 318, 208), CRect(322, 23, 617, 208), CRect(23, 212, 318, 397), CRect(322, 212, 617, 397)};
  for (size_t i = 0; i < panes.size(); ++i) {
    const CRect& pane = panes[i];
    picture.Fill(pane, kBlack);
    picture.Fill(CRect(pane.left, pane.top, pane.right, pane.top + 14), kCaption);
    if (drawn[i])
      for (int y = pane.top + 30; y + 8 < pane.bottom; y += 16)
        for (int x = pane.left + 10; x + 6 < pane.right; x += 12) picture.Fill(CRect(x, y, x + 6, y + 8), kWhite);
  }
  const CRect& active = panes.front();
  for (int x = active.left - 1; x <= active.right; ++x) {
    picture.Set(x, active.top - 1, kWhite);
    picture.Set(x, active.bottom, kWhite);
  }
  for (int y = active.top - 1; y <= active.bottom; ++y) {
    picture.Set(active.left - 1, y, kWhite);
    picture.Set(active.right, y, kWhite);
  }
  return picture;
}

TEST(PictureRegionsTest, ThePanesOfAPageAreFoundAndTheEmptyOnesToldApart) {
  const bool drawn[4] = {true, false, true, false};
  std::vector<CRect> panes;
  const ScreenPicture picture = FourPanePage(drawn, panes);
  const CRect page = FindPageArea(picture, picture.Bounds());
  EXPECT_EQ(Describe(page), Describe(CRect(20, 20, 620, 400)));
  const std::vector<CRect> found = FindPanes(picture, page, kGutter);
  ASSERT_EQ(found.size(), 4u);
  for (size_t i = 0; i < found.size(); ++i) {
    // Each found pane lies over its pane (the active outline may belong to it).
    CRect overlap;
    ASSERT_TRUE(overlap.IntersectRect(found[i], panes[i])) << i;
    EXPECT_GE(overlap.Width(), panes[i].Width() - 2) << i;
    EXPECT_GE(overlap.Height(), panes[i].Height() - 2) << i;
    EXPECT_EQ(InkShare(picture, PaneBody(found[i])) >= kDrawnInkShare, drawn[i]) << "pane " << i;
  }
}

struct ChartCase {
  const char* name;
  bool line;
  bool bars;
};

// A page without a caption on black: a few large links over most of its width are drawn, though they leave more
// than the drawn ink share background; a word, a scroll bar down its edge or nothing are not.
TEST(PictureRegionsTest, APageOfAFewLinksIsDrawnAndAWordOrAScrollBarIsNot) {
  const CRect page(0, 0, 800, 600);
  struct Case {
    const char* what;
    std::vector<CRect> marks;
    bool drawn;
  };
  // A thin box round the title, and links as the strokes of their characters.
  std::vector<CRect> links = {CRect(100, 20, 700, 21), CRect(100, 64, 700, 65), CRect(100, 20, 101, 65),
                              CRect(699, 20, 700, 65)};
  for (const CPoint& link : {CPoint(100, 90), CPoint(300, 90), CPoint(500, 90), CPoint(100, 140)})
    for (int x = link.x; x < link.x + 150; x += 10) links.push_back(CRect(x, link.y, x + 2, link.y + 30));
  const Case cases[] = {
      {"a title and two rows of links", links, true},
      {"one word", {CRect(100, 20, 180, 40)}, false},
      {"a scroll bar down the right edge", {CRect(788, 0, 800, 600)}, false},
      {"nothing", {}, false},
  };
  for (const Case& c : cases) {
    ScreenPicture picture(page.Width(), page.Height(), kBlack);
    for (const CRect& mark : c.marks) picture.Fill(mark, kWhite);
    EXPECT_LT(InkShare(picture, page), kDrawnInkShare) << c.what;
    EXPECT_EQ(InkSpread(picture, page) >= kDrawnInkSpread, c.drawn) << c.what << ": " << InkSpread(picture, page);
  }
}

TEST(PictureRegionsTest, AChartShowsAPriceLineAndBarsOnlyWhenItDrawsThem) {
  const ChartCase cases[] = {
      {"an empty chart: grid, reference line, cursor and watermark", false, false},
      {"a price line", true, false},
      {"bars", false, true},
      {"a price line over bars", true, true},
  };
  const CRect pane(0, 0, 520, 320);
  const CRect plot(60, 40, 460, 280);
  for (const ChartCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenPicture picture(pane.Width(), pane.Height(), kBlack);
    picture.Fill(plot, kPlotBack);
    // What an empty chart shows: dotted grid lines down and across, a dotted reference price across, the
    // cursor's mark at the session's start and a word in the middle.
    for (int x = plot.left + 80; x < plot.right; x += 80)
      for (int y = plot.top; y < plot.bottom; y += 3) picture.Set(x, y, kGrid);
    for (int y = plot.top + 60; y < plot.bottom; y += 60)
      for (int x = plot.left; x < plot.right; x += 3) picture.Set(x, y, kGrid);
    for (int x = plot.left; x < plot.right; x += 2) picture.Set(x, plot.top + 100, kWhite);
    picture.Fill(CRect(plot.left, plot.top + 90, plot.left + 10, plot.top + 91), kWhite);
    picture.Fill(CRect(plot.left + 10, plot.top + 80, plot.left + 11, plot.top + 120), kWhite);
    for (int glyph = 0; glyph < 4; ++glyph) {
      const int left = plot.left + 150 + glyph * 30;
      picture.Fill(CRect(left, plot.top + 110, left + 24, plot.top + 112), kWhite);
      picture.Fill(CRect(left + 11, plot.top + 100, left + 13, plot.top + 134), kWhite);
      picture.Fill(CRect(left, plot.top + 132, left + 24, plot.top + 134), kWhite);
    }
    if (c.line) {
      // A price that rises and falls from the session's start, a segment per column.
      int y = plot.top + 90;
      for (int x = plot.left; x < plot.left + 120; ++x) {
        const int next = plot.top + 90 + ((x / 7) % 2 == 0 ? (x % 7) * 3 : (7 - x % 7) * 3);
        for (int v = std::min(y, next); v <= std::max(y, next); ++v) picture.Set(x, v, kLine);
        y = next;
      }
    }
    if (c.bars) {
      for (int x = plot.left + 2; x < plot.left + 100; x += 3)
        picture.Fill(CRect(x, plot.bottom - 8 - (x % 17), x + 2, plot.bottom), kBar);
    }
    const CRect found = FindPlot(picture, pane);
    EXPECT_EQ(Describe(found), Describe(plot));
    EXPECT_EQ(PriceLineLength(picture, found) >= found.Width() / kPriceLineWidthDivisor, c.line)
        << PriceLineLength(picture, found);
    EXPECT_EQ(CountBarColumns(picture, found) >= kBarColumnsDrawn, c.bars) << CountBarColumns(picture, found);
  }
}

// A status bar's strip: two words of text-like marks, a boxed pane and a third word; the words' letters stand
// closer than the gap, the runs farther apart.
TEST(PictureRegionsTest, TheInkRunsOfABandAreItsWordsAndBoxes) {
  constexpr COLORREF kBar = RGB(240, 240, 240), kText = RGB(20, 20, 20), kBorder = RGB(160, 160, 160);
  ScreenPicture picture(300, 24, kBar);
  auto word = [&](int left, int letters) {
    for (int i = 0; i < letters; ++i) picture.Fill(CRect(left + 9 * i, 8, left + 9 * i + 6, 16), kText);
  };
  word(10, 3);
  word(60, 3);
  picture.Fill(CRect(120, 3, 121, 21), kBorder);
  picture.Fill(CRect(120, 3, 190, 4), kBorder);
  picture.Fill(CRect(189, 3, 190, 21), kBorder);
  picture.Fill(CRect(120, 20, 190, 21), kBorder);
  word(130, 4);
  word(215, 2);
  // A glyph with a stroke down its left side (as 回 has) is no box.
  picture.Fill(CRect(10, 4, 11, 20), kText);
  const struct {
    int gap;
    std::vector<CRect> rects;
    std::vector<bool> boxed;
  } cases[] = {
      {6, {CRect(10, 4, 34, 20), CRect(60, 8, 84, 16), CRect(120, 3, 190, 21), CRect(215, 8, 230, 16)},
       {false, false, true, false}},
      // A gap wider than the words' spacing joins them into one run, and the box with the word past it: a run
      // its outline no longer frames.
      {30, {CRect(10, 4, 84, 20), CRect(120, 3, 230, 21)}, {false, false}},
  };
  for (const auto& c : cases) {
    const std::vector<InkRun> runs = FindInkRuns(picture, picture.Bounds(), c.gap);
    ASSERT_EQ(runs.size(), c.rects.size()) << c.gap;
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(Describe(runs[i].rect), Describe(c.rects[i])) << c.gap << " " << i;
      EXPECT_EQ(runs[i].boxed, c.boxed[i]) << c.gap << " " << i;
    }
  }
  EXPECT_TRUE(FindInkRuns(ScreenPicture(40, 10, kBar), CRect(0, 0, 40, 10), 4).empty()) << "a flat band";
}

// The status bar's workspace tabs: outlined boxes parted by dividers, the shown one on white; a caption's glyph
// in the outline's grey parts no tab.
TEST(PictureRegionsTest, TheStatusBarTabsAreTheBoxesItsDividersPart) {
  constexpr COLORREF kBar = RGB(239, 239, 239), kOutline = RGB(128, 128, 128), kTab = RGB(224, 224, 224);
  const CRect client(0, 0, 400, 60);
  ScreenPicture picture(client.Width(), client.Height(), kBar);
  const std::vector<CRect> tabs = {CRect(3, 42, 50, 56), CRect(51, 42, 80, 56), CRect(81, 42, 152, 56)};
  picture.Fill(CRect(2, 41, 153, 57), kOutline);
  for (size_t i = 0; i < tabs.size(); ++i) picture.Fill(tabs[i], i == 0 ? kWhite : kTab);
  // Glyph strokes in the outline's grey: one down the middle row, one from the top edge most of the way down.
  picture.Fill(CRect(24, 45, 25, 53), kOutline);
  picture.Fill(CRect(110, 42, 111, 55), kOutline);
  const std::vector<CRect> found = FindStatusBarTabs(picture, client);
  ASSERT_EQ(found.size(), tabs.size());
  for (size_t i = 0; i < tabs.size(); ++i) EXPECT_EQ(Describe(found[i]), Describe(tabs[i])) << i;
  EXPECT_TRUE(FindStatusBarTabs(ScreenPicture(client.Width(), client.Height(), kBar), client).empty()) << "no tabs";
}

// A strip of tabs as the pages draw them: boxes of a tab colour, framed and parted by black, on a light band.
ScreenPicture TabStrip(bool across, const std::vector<int>& lengths, std::vector<CRect>& tabs) {
  constexpr COLORREF kActiveTab = RGB(60, 100, 200);
  constexpr COLORREF kTab = RGB(96, 96, 112);
  constexpr int kThickness = 16;
  ScreenPicture picture(across ? 400 : 60, across ? 60 : 400, kCaption);
  int at = 12;
  const int edge = 20;
  auto box = [&](int from, int to) {
    return across ? CRect(from, edge, to, edge + kThickness) : CRect(edge, from, edge + kThickness, to);
  };
  int end = at;
  for (int length : lengths) end += 2 + length;
  picture.Fill(across ? CRect(at, edge - 1, end + 1, edge + kThickness + 1)
                      : CRect(edge - 1, at, edge + kThickness + 1, end + 1),
               kBlack);
  tabs.clear();
  for (size_t i = 0; i < lengths.size(); ++i) {
    at += 2;
    const CRect tab = box(at, at + lengths[i]);
    picture.Fill(tab, i == 0 ? kActiveTab : kTab);
    // A word of black text in the tab, away from its edge.
    picture.Fill(across ? CRect(tab.left + 4, tab.top + 5, tab.left + 8, tab.bottom - 3)
                        : CRect(tab.left + 5, tab.top + 4, tab.right - 3, tab.top + 8),
                 kBlack);
    tabs.push_back(tab);
    at += lengths[i];
  }
  return picture;
}

TEST(PictureRegionsTest, TheTabsOfACaptionAndOfAPageSetAreFoundWhereAClickPicksThem) {
  struct Case {
    bool across;
    std::vector<int> lengths;
  };
  const Case cases[] = {{true, {86, 42}}, {true, {74, 34, 60}}, {false, {36, 36, 36, 36, 36}}, {false, {66}}};
  for (const Case& c : cases) {
    std::vector<CRect> drawn;
    const ScreenPicture picture = TabStrip(c.across, c.lengths, drawn);
    // The pane whose caption holds the strip, or the page area right of the strip.
    const std::vector<CRect> found = c.across ? FindCaptionTabs(picture, CRect(10, 19, 390, 59))
                                              : FindPageTabs(picture, CRect(40, 30, 60, 400));
    ASSERT_EQ(found.size(), drawn.size()) << c.across << " " << c.lengths.size();
    for (size_t i = 0; i < found.size(); ++i) {
      EXPECT_TRUE(drawn[i].PtInRect(found[i].CenterPoint())) << c.across << " tab " << i << " at "
                                                             << Describe(found[i]);
      for (size_t j = 0; j < drawn.size(); ++j) {
        if (j == i) continue;
        EXPECT_FALSE(drawn[j].PtInRect(found[i].CenterPoint())) << "tab " << i << " picks " << j;
      }
    }
  }
  // A caption band without tabs, and a strip whose last box no outline closes.
  EXPECT_TRUE(FindCaptionTabs(ScreenPicture(200, 40, kCaption), CRect(0, 0, 200, 40)).empty());
  ScreenPicture open(200, 40, kCaption);
  open.Fill(CRect(5, 5, 120, 7), kBlack);
  open.Fill(CRect(5, 5, 7, 25), kBlack);
  open.Fill(CRect(7, 7, 120, 25), kBar);
  EXPECT_TRUE(FindCaptionTabs(open, CRect(0, 0, 120, 40)).empty());
}

}  // namespace
