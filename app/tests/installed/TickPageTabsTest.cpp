// The tick page 502 on the installed program, its tab strip clicked with real X input: the benchmark board's tab
// shows the board in the pane's variable place and the integrated information window's tab its four small windows
// (a K chart, the asks, the bids and a minute chart), each drawn, and both follow the market (pictures seconds
// apart differ in them); and the price-volume page of the set, picked by its page tab, draws its table by price
// and, on their tabs, its histogram, its table by volume, its price analysis and the related and comparison lists.

#include <algorithm>

#include "app/tests/installed/DemoPageFiles.h"
#include "app/tests/installed/InstalledProgramTest.h"

#include "controls/RoraraTabCtrl.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/ui/DC.h"
#include "tick/TickBAChartConstants.h"
#include "tick/TickConstants.h"
#include "tick/attr/IntegratedInfoWnd.h"
#include "tick/benchmark/BenchMarkWnd.h"
#include "tick/pvh/PVHAnalysisWnd.h"
#include "tick/pvh/TickPVHConstants.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kTickPage = "502";
constexpr int kBAChartKind = tickba::kKind;
// The integrated information window's outline, in the tick panes' frame colour, runs along its top and bottom
// edges across the whole place: a row of the place is the outline's edge when that colour fills at least this
// share of it.
constexpr double kFrameRowShare = 0.9;
// The labels of the tab strip: the characters of one label stand closer than this, two labels (with the slanted
// edge between their tabs) farther apart; a run narrower than a character is a stroke of a tab's edge.
constexpr int kLabelGap = 8;
constexpr int kLabelMinWidth = 8;
// The integrated window's dividers stand up to half a price's width off the middle: the inner quarter of each
// half is left out when a cell is judged, so that each cell is judged on its own window alone.
constexpr int kDividerReachDivisor = 4;
constexpr int kCellInset = 2;
// How long a tab's place is watched for its figures to move, and how many of its pixels then changed.
constexpr auto kQuoteWatch = 30s;
constexpr int kChangedPixels = 20;

// The cells of the integrated window, in its order.
constexpr const char* kCellNames[CIntegratedInfoWnd::kChildren] = {"the daily K chart", "the asks", "the bids",
                                                                     "the minute chart"};
constexpr int kAskCell = 1;
constexpr int kBidCell = 2;

struct TabLabel {
  CRect rect;
  bool selected = false;  // written in the selected tab's text colour
};

struct TickLook {
  CRect body;                    // the tick pane's body
  CRect column;                  // its right half, which holds the board above and the variable place below
  std::vector<TabLabel> labels;  // the variable place's tab strip at the bottom of the column
  int selected = -1;
};

// The tab strip's labels: the runs of columns that hold the text colours in the strip's band at the bottom of
// the column, left to right.
TickLook LookAtTicks(const ScreenPicture& picture, const CRect& client, COLORREF gutter, COLORREF text,
                     COLORREF selectedText) {
  TickLook look;
  const CRect area = FindPageArea(picture, client);
  if (area.IsRectEmpty()) return look;
  const std::vector<CRect> panes = FindPanes(picture, area, gutter);
  if (panes.size() != 1) return look;
  look.body = PaneBody(panes.front());
  look.column = CRect(look.body.CenterPoint().x, look.body.top, look.body.right, look.body.bottom);
  const CRect band(look.column.left, look.column.bottom - kTickTabHeight - 2, look.column.right, look.column.bottom);
  std::vector<TabLabel> runs;
  int gap = kLabelGap;
  for (int x = band.left; x < band.right; ++x) {
    const CRect line(x, band.top, x + 1, band.bottom);
    const int plain = CountColour(picture, line, text);
    const int marked = CountColour(picture, line, selectedText);
    if (plain + marked == 0) {
      ++gap;
      continue;
    }
    if (gap >= kLabelGap) runs.push_back({CRect(x, band.top, x, band.bottom), false});
    gap = 0;
    runs.back().rect.right = x + 1;
    if (marked > 0) runs.back().selected = true;
  }
  for (const TabLabel& run : runs) {
    if (run.rect.Width() < kLabelMinWidth) continue;
    if (run.selected) look.selected = static_cast<int>(look.labels.size());
    look.labels.push_back(run);
  }
  return look;
}

// The variable place above the strip as the integrated window outlines it: from its top edge to its bottom edge,
// empty when the outline is not there. The strip's own rows hold no such line.
CRect FindOutlinedPlace(const ScreenPicture& picture, const TickLook& look, COLORREF frame) {
  int top = -1, bottom = -1;
  for (int y = look.column.top; y < look.column.bottom; ++y) {
    const CRect row(look.column.left, y, look.column.right, y + 1);
    if (CountColour(picture, row, frame) < kFrameRowShare * row.Width()) continue;
    if (top < 0) top = y;
    bottom = y + 1;
  }
  if (top < 0 || bottom - top <= CIntegratedInfoWnd::kBottomBand) return CRect();
  return CRect(look.column.left, top, look.column.right, bottom);
}

// The part of each cell of the integrated window in `place` that no divider's position reaches: the grid stands
// between the outline's edges above the bottom band, parted in the middle across and near the middle down.
std::vector<CRect> CellCores(const CRect& place) {
  const CRect grid(place.left + kCellInset, place.top + kCellInset, place.right - kCellInset,
                   place.bottom - CIntegratedInfoWnd::kBottomBand);
  const int middle = grid.top + grid.Height() / 2;
  const int half = grid.Width() / 2;
  const int reach = half / kDividerReachDivisor;
  const int leftEnd = grid.left + half - reach, rightStart = grid.left + half + reach;
  return {CRect(grid.left, grid.top, leftEnd, middle - kCellInset),
          CRect(rightStart, grid.top, grid.right, middle - kCellInset),
          CRect(grid.left, middle + kCellInset, leftEnd, grid.bottom),
          CRect(rightStart, middle + kCellInset, grid.right, grid.bottom)};
}

// Another window took the place: at least as much of it changed as a drawn pane's ink covers.
bool Replaced(const ScreenPicture& before, const ScreenPicture& after, const CRect& place) {
  return ChangedPixels(before, after, place) >= kDrawnInkShare * place.Width() * place.Height();
}

int TabOfKind(const std::vector<int>& kinds, int kind) {
  const auto at = std::find(kinds.begin(), kinds.end(), kind);
  return at == kinds.end() ? -1 : static_cast<int>(at - kinds.begin());
}

class TickPageTabsTest : public InstalledProgramTest {
 protected:
  TickLook Look(const ScreenPicture& picture) const {
    return LookAtTicks(picture, frame_.client, gutter_, text_, marked_);
  }

  // Clicks the tab's label and waits until the strip shows it selected and `ready` holds: the last picture.
  ScreenPicture ChooseTab(const std::string& name, const TabLabel& label, int tab,
                          const std::function<bool(const ScreenPicture&)>& ready) {
    desktop_.Click(label.rect.CenterPoint());
    return CaptureWhen(
        name, [&](const ScreenPicture& shown) { return Look(shown).selected == tab && ready(shown); }, kPageDrawWait);
  }

  // Opens page 502 and clicks the page tab of one page of its set, once the set's tabs show: false (the picture
  // named for a person to look at) when they do not.
  bool PickSetPage(const std::string& name, size_t pages, size_t pick) {
    OpenPage(kTickPage);
    const auto tabsOf = [&](const ScreenPicture& shown) { return FindPageTabs(shown, FindPageArea(shown, frame_.client)); };
    const ScreenPicture opened =
        CaptureWhen(name, [&](const ScreenPicture& shown) { return tabsOf(shown).size() == pages; }, kPageDrawWait);
    const std::vector<CRect> tabs = tabsOf(opened);
    if (tabs.size() != pages || pick >= pages) {
      ADD_FAILURE() << "the page tabs (" << PicturePath(name) << ")";
      return false;
    }
    desktop_.Click(tabs[pick].CenterPoint());
    return true;
  }

  COLORREF gutter_ = CLR_INVALID;
  COLORREF text_ = CLR_INVALID;
  COLORREF marked_ = CLR_INVALID;
};

TEST_F(TickPageTabsTest, Page502ShowsTheBenchmarkBoardAndTheIntegratedWindowOnTheirTabsFollowingTheMarket) {
  const std::vector<DemoPageFile> pages = ReadDemoPages(program_.Folder());
  const auto page =
      std::find_if(pages.begin(), pages.end(), [](const DemoPageFile& p) { return p.number == kTickPage; });
  ASSERT_NE(page, pages.end()) << "PageNo.xml maps no page " << kTickPage;
  ASSERT_EQ(page->panes.size(), 1u);
  const DemoPaneFile& pane = page->panes.front();
  const std::vector<int>& kinds = pane.tabs[pane.activeTab].kindTabs;
  const int boardTab = TabOfKind(kinds, CBenchMarkWnd::kKind);
  const int gridTab = TabOfKind(kinds, CIntegratedInfoWnd::kKind);
  ASSERT_GE(boardTab, 0) << "page " << kTickPage << " offers no benchmark board";
  ASSERT_GE(gridTab, 0) << "page " << kTickPage << " offers no integrated window";

  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  gutter_ = program_.SchemeColour(kColorSplitBack);
  text_ = program_.SchemeColour(CRoraraTabCtrl::kColorText);
  marked_ = program_.SchemeColour(CRoraraTabCtrl::kColorSelectedText);
  const COLORREF frame = program_.SchemeColour(kTickTabFrameColor);
  ASSERT_NE(gutter_, CLR_INVALID);
  ASSERT_NE(text_, CLR_INVALID);
  ASSERT_NE(marked_, CLR_INVALID);
  ASSERT_NE(frame, CLR_INVALID);
  OpenPage(kTickPage);
  const ScreenPicture opened = CaptureWhen(
      "tick-502", [&](const ScreenPicture& shown) { return Look(shown).labels.size() == kinds.size(); },
      kPageDrawWait);
  const TickLook look = Look(opened);
  ASSERT_EQ(look.labels.size(), kinds.size()) << "the tab strip's labels against the kinds the page file offers ("
                                              << PicturePath("tick-502") << ")";
  EXPECT_EQ(look.selected, TabOfKind(kinds, pane.tabs[pane.activeTab].kind)) << "the page file's kind selected";

  // The board's tab first, from the trades list the page opens on; then the integrated window's, whose outline
  // shows where the variable place lies.
  const ScreenPicture first =
      ChooseTab("tick-502-board-first", look.labels[boardTab], boardTab, [](const ScreenPicture&) { return true; });
  EXPECT_EQ(Look(first).selected, boardTab)
      << "the benchmark board's tab selected (" << PicturePath("tick-502-board-first") << ")";
  const auto gridDrawn = [&](const ScreenPicture& shown) {
    const CRect place = FindOutlinedPlace(shown, Look(shown), frame);
    if (place.IsRectEmpty()) return false;
    for (const CRect& cell : CellCores(place))
      if (InkShare(shown, cell) < kDrawnInkShare) return false;
    return true;
  };
  const ScreenPicture grid = ChooseTab("tick-502-integrated", look.labels[gridTab], gridTab, gridDrawn);
  ASSERT_EQ(Look(grid).selected, gridTab)
      << "the integrated window's tab selected (" << PicturePath("tick-502-integrated") << ")";
  const CRect place = FindOutlinedPlace(grid, Look(grid), frame);
  ASSERT_FALSE(place.IsRectEmpty()) << "no outline of the integrated window above the tab strip ("
                                    << PicturePath("tick-502-integrated") << ")";
  const std::vector<CRect> cells = CellCores(place);
  for (size_t i = 0; i < cells.size(); ++i)
    EXPECT_GE(InkShare(grid, cells[i]), kDrawnInkShare) << kCellNames[i] << " drawn in " << Describe(cells[i]);
  const auto quotesMoved = [&](const ScreenPicture& shown) {
    return ChangedPixels(grid, shown, cells[kAskCell]) >= kChangedPixels &&
           ChangedPixels(grid, shown, cells[kBidCell]) >= kChangedPixels;
  };
  const ScreenPicture gridLater = CaptureWhen("tick-502-integrated-later", quotesMoved, kQuoteWatch);
  for (const int cell : {kAskCell, kBidCell})
    EXPECT_GE(ChangedPixels(grid, gridLater, cells[cell]), kChangedPixels)
        << kCellNames[cell] << " the same in two pictures up to " << std::chrono::seconds(kQuoteWatch).count()
        << " s apart";

  // Back on the board's tab, it fills the place the integrated window took, drawn over all of it, and its
  // figures move with the market.
  const auto boardDrawn = [&](const ScreenPicture& shown) {
    return InkShare(shown, place) >= kDrawnInkShare && Replaced(grid, shown, place);
  };
  const ScreenPicture board = ChooseTab("tick-502-board", look.labels[boardTab], boardTab, boardDrawn);
  ASSERT_EQ(Look(board).selected, boardTab) << "the benchmark board's tab selected again";
  EXPECT_GE(InkShare(board, place), kDrawnInkShare) << "the benchmark board drawn in " << Describe(place) << " ("
                                                    << PicturePath("tick-502-board") << ")";
  EXPECT_TRUE(Replaced(grid, board, place)) << "the integrated window still shown on the benchmark board's tab";
  const ScreenPicture boardLater = CaptureWhen(
      "tick-502-board-later",
      [&](const ScreenPicture& shown) { return ChangedPixels(board, shown, place) >= kChangedPixels; }, kQuoteWatch);
  EXPECT_GE(ChangedPixels(board, boardLater, place), kChangedPixels)
      << "the benchmark board the same in two pictures up to " << std::chrono::seconds(kQuoteWatch).count()
      << " s apart";
  StopProgram();
}

}  // namespace

namespace {

// Page 502's price-volume page, picked by its page tab: it opens on the table by price in the variable place, and
// the histogram's tab shows the histogram there instead, each drawn.
TEST_F(TickPageTabsTest, Page502sPriceVolumePageDrawsTheTableAndTheHistogramOnTheirTabs) {
  const std::vector<DemoPageFile> pages = ReadDemoPages(program_.Folder());
  const auto page =
      std::find_if(pages.begin(), pages.end(), [](const DemoPageFile& p) { return p.number == kTickPage; });
  ASSERT_NE(page, pages.end()) << "PageNo.xml maps no page " << kTickPage;
  const auto set = std::find_if(page->pageSet.begin(), page->pageSet.end(), [](const auto& panes) {
    return panes.size() == 1 && panes.front().tabs[panes.front().activeTab].kind == tickpvh::kKindTable;
  });
  ASSERT_NE(set, page->pageSet.end()) << "page " << kTickPage << " has no page that opens on the table by price";
  const size_t pvhPage = static_cast<size_t>(set - page->pageSet.begin());
  const DemoPaneFile& pane = set->front();
  const std::vector<int>& kinds = pane.tabs[pane.activeTab].kindTabs;
  const int tableTab = TabOfKind(kinds, tickpvh::kKindTable);
  const int chartTab = TabOfKind(kinds, tickpvh::kKindChart);
  ASSERT_GE(chartTab, 0) << "the page offers no histogram";

  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  gutter_ = program_.SchemeColour(kColorSplitBack);
  text_ = program_.SchemeColour(CRoraraTabCtrl::kColorText);
  marked_ = program_.SchemeColour(CRoraraTabCtrl::kColorSelectedText);
  ASSERT_TRUE(PickSetPage("tick-502-pages", page->pageSet.size(), pvhPage));
  const ScreenPicture table = CaptureWhen(
      "tick-502-pvh-table",
      [&](const ScreenPicture& shown) {
        const TickLook look = Look(shown);
        return look.labels.size() == kinds.size() && look.selected == tableTab;
      },
      kPageDrawWait);
  const TickLook look = Look(table);
  ASSERT_EQ(look.labels.size(), kinds.size()) << "the price-volume page's tab strip ("
                                              << PicturePath("tick-502-pvh-table") << ")";
  EXPECT_EQ(look.selected, tableTab) << "the page opens on the table by price";
  // The lowest sixth of the column above the tab strip lies in the variable place whatever the frame's size.
  const int stripTop = look.column.bottom - kTickTabHeight - 2;
  const CRect place(look.column.left, stripTop - look.column.Height() / 6, look.column.right, stripTop);
  EXPECT_GE(InkShare(table, place), kDrawnInkShare) << "the table drawn in " << Describe(place);

  const auto chartDrawn = [&](const ScreenPicture& shown) {
    return InkShare(shown, place) >= kDrawnInkShare && Replaced(table, shown, place);
  };
  const ScreenPicture chart = ChooseTab("tick-502-pvh-chart", look.labels[chartTab], chartTab, chartDrawn);
  ASSERT_EQ(Look(chart).selected, chartTab) << "the histogram's tab selected";
  EXPECT_GE(InkShare(chart, place), kDrawnInkShare) << "the histogram drawn in " << Describe(place);
  EXPECT_TRUE(Replaced(table, chart, place)) << "the table still shown on the histogram's tab ("
                                             << PicturePath("tick-502-pvh-chart") << ")";

  // The page's other windows, their tabs chosen in turn, each draw the variable place anew: its lower two fifths
  // above the strip hold the lists' header and first rows as well as the tables' and the analysis' rows.
  const CRect lower(look.column.left, stripTop - look.column.Height() * 2 / 5, look.column.right, stripTop);
  // The lists' rows take their symbols' quotes after the list shows: their place changes then.
  const struct {
    int kind;
    const char* name;
    bool quoted;
  } others[] = {{tickpvh::kKindTableByVolume, "tick-502-pvh-by-volume", false},
                {CPVHAnalysisWnd::kKind, "tick-502-pvh-analysis", false},
                {kTickKindDerivedGrid, "tick-502-related", true},
                {kTickKindCompareGrid, "tick-502-compare", true}};
  ScreenPicture previous = chart;
  for (const auto& other : others) {
    const int tab = TabOfKind(kinds, other.kind);
    ASSERT_GE(tab, 0) << "the page offers kind " << other.kind;
    const auto drawn = [&](const ScreenPicture& shown) {
      return InkShare(shown, lower) >= kDrawnInkShare && ChangedPixels(previous, shown, lower) >= kChangedPixels;
    };
    const ScreenPicture shown = ChooseTab(other.name, look.labels[tab], tab, drawn);
    EXPECT_EQ(Look(shown).selected, tab) << other.name << "'s tab selected";
    EXPECT_GE(InkShare(shown, lower), kDrawnInkShare)
        << other.name << " drawn in " << Describe(lower) << " (" << PicturePath(other.name) << ")";
    EXPECT_GE(ChangedPixels(previous, shown, lower), kChangedPixels) << other.name << " the same as the tab before";
    previous = shown;
    if (!other.quoted) continue;
    const std::string later = std::string(other.name) + "-later";
    previous = CaptureWhen(
        later, [&](const ScreenPicture& now) { return ChangedPixels(shown, now, lower) >= kChangedPixels; },
        kQuoteWatch);
    EXPECT_GE(ChangedPixels(shown, previous, lower), kChangedPixels)
        << other.name << "'s rows the same in two pictures up to " << std::chrono::seconds(kQuoteWatch).count()
        << " s apart (" << PicturePath(later) << ")";
  }
  StopProgram();
}

}  // namespace

namespace {

// The bid/ask chart's colours on the screen: the two totals' lines, the difference's bars (up or down) and the plot.
constexpr int kBALineBid = 76;
constexpr int kBALineAsk = 77;
constexpr int kBABarUp = 132;
constexpr int kBABarDown = 133;
constexpr int kBAPlot = 41;
// A line a pixel wide over the place's width leaves at least this many pixels of its colour.
constexpr int kBALinePixels = 10;

// Page 502's index page, picked by its page tab, and the bid/ask chart's tab chosen on it: the day's bid and ask
// totals as lines of their two colours over the plot, with the difference's bars under them.
TEST_F(TickPageTabsTest, Page502sIndexPageDrawsTheBidAskLinesOverBarsOnTheChartsTab) {
  const std::vector<DemoPageFile> pages = ReadDemoPages(program_.Folder());
  const auto page =
      std::find_if(pages.begin(), pages.end(), [](const DemoPageFile& p) { return p.number == kTickPage; });
  ASSERT_NE(page, pages.end()) << "PageNo.xml maps no page " << kTickPage;
  const auto set = std::find_if(page->pageSet.begin(), page->pageSet.end(), [](const auto& panes) {
    return panes.size() == 1 && TabOfKind(panes.front().tabs[panes.front().activeTab].kindTabs, kBAChartKind) >= 0;
  });
  ASSERT_NE(set, page->pageSet.end()) << "page " << kTickPage << " has no page with the bid/ask chart";
  const size_t indexPage = static_cast<size_t>(set - page->pageSet.begin());
  const std::vector<int>& kinds = set->front().tabs[set->front().activeTab].kindTabs;
  const int chartTab = TabOfKind(kinds, kBAChartKind);

  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  gutter_ = program_.SchemeColour(kColorSplitBack);
  text_ = program_.SchemeColour(CRoraraTabCtrl::kColorText);
  marked_ = program_.SchemeColour(CRoraraTabCtrl::kColorSelectedText);
  const COLORREF bid = program_.SchemeColour(kBALineBid), ask = program_.SchemeColour(kBALineAsk);
  const COLORREF up = program_.SchemeColour(kBABarUp), down = program_.SchemeColour(kBABarDown);
  const COLORREF plot = program_.SchemeColour(kBAPlot);
  ASSERT_NE(bid, ask) << "the two lines have colours of their own";
  ASSERT_TRUE(PickSetPage("tick-502-ba-pages", page->pageSet.size(), indexPage));
  const ScreenPicture index = CaptureWhen(
      "tick-502-ba-index", [&](const ScreenPicture& shown) { return Look(shown).labels.size() == kinds.size(); },
      kPageDrawWait);
  const TickLook look = Look(index);
  ASSERT_EQ(look.labels.size(), kinds.size()) << "the index page's tab strip (" << PicturePath("tick-502-ba-index")
                                              << ")";
  // The lowest sixth of the column above the tab strip lies in the variable place whatever the frame's size.
  const int stripTop = look.column.bottom - kTickTabHeight - 2;
  const CRect place(look.column.left, stripTop - look.column.Height() / 6, look.column.right, stripTop);
  const auto chartDrawn = [&](const ScreenPicture& shown) {
    return CountColour(shown, place, bid) >= kBALinePixels && CountColour(shown, place, ask) >= kBALinePixels &&
           CountColour(shown, place, up) + CountColour(shown, place, down) > 0;
  };
  const ScreenPicture chart = ChooseTab("tick-502-ba-chart", look.labels[chartTab], chartTab, chartDrawn);
  ASSERT_EQ(Look(chart).selected, chartTab) << "the bid/ask chart's tab selected";
  EXPECT_GE(CountColour(chart, place, bid), kBALinePixels) << "the bid line in " << Describe(place) << " ("
                                                            << PicturePath("tick-502-ba-chart") << ")";
  EXPECT_GE(CountColour(chart, place, ask), kBALinePixels) << "the ask line in " << Describe(place);
  EXPECT_GT(CountColour(chart, place, up) + CountColour(chart, place, down), 0) << "the difference's bars";
  EXPECT_GE(CountColour(chart, place, plot), place.Width() * place.Height() / 4) << "the plot under them";
  StopProgram();
}

}  // namespace
