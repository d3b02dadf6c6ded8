// The benchmark board: its chart's arithmetic (pixels per tick, sessions, the axis, the price scales the settings
// choose) as plain functions, then real boards in a tick pane on a real page (offscreen) over symbols fed into the
// quote store: which benchmark it shows, its pixels per tick at each width, the index table, a price label at the
// limit-up price drawn on the limit-up colour, the title underlined under the mouse and passing the benchmark to the
// linked panes on a double click, and a new tick repainting only its strip unless the range moved.
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SpreadTable.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/Messages.h"
#include "ext/symbols/SymbolConstants.h"
#include "tick/BenchList.h"
#include "tick/benchmark/BenchMarkScale.h"
#include "tick/benchmark/BenchMarkWnd.h"
#include "tick/tests/TickHostFixture.h"

namespace {

// The board's arithmetic, by a short name (a unity batch shares this file's names with its neighbours).
namespace bb = ::benchboard;
// The colour of an unchanged price.
constexpr int kEven = 27;

int Seconds(int hh, int mm) { return hh * 3600 + mm * 60; }

// ---- the arithmetic ---------------------------------------------------------------------------------------------

TEST(BenchMarkScaleTest, AWindowsWidthGivesOneTwoOrFourPixelsATick) {
  const struct {
    int width, pixels;
  } cases[] = {{100, 1}, {101, 2}, {150, 2}, {200, 2}, {201, 4}, {300, 4}};
  for (const auto& c : cases) EXPECT_EQ(bb::PixelsPerTick(c.width), c.pixels) << c.width;
}

TEST(BenchMarkScaleTest, TheLastSessionRunsTenMinutesPastItsCloseWithTheBenchmarksShownElseSeven) {
  const struct {
    int trade0, trade1;
    bool showBenchmark;
    int symbolType;
    bb::Sessions expected;
  } cases[] = {
      {9001330, 0, true, 1, {Seconds(9, 0), 0, Seconds(13, 40), 0}},
      {9001330, 0, false, 1, {Seconds(9, 0), 0, Seconds(13, 37), 0}},
      // An index is extended whatever the setting.
      {9001330, 0, false, 2, {Seconds(9, 0), 0, Seconds(13, 40), 0}},
      // Of two sessions only the second is.
      {9301130, 13001500, true, 1, {Seconds(9, 30), Seconds(13, 0), Seconds(11, 30), Seconds(15, 10)}},
  };
  for (const auto& c : cases) {
    const bb::Sessions s = bb::ReadSessions(c.trade0, c.trade1, bb::ExtendsSessions(c.showBenchmark, c.symbolType));
    EXPECT_EQ(s.start1, c.expected.start1) << c.trade0;
    EXPECT_EQ(s.end1, c.expected.end1) << c.trade0;
    EXPECT_EQ(s.start2, c.expected.start2) << c.trade0;
    EXPECT_EQ(s.end2, c.expected.end2) << c.trade0;
  }
  // On the axis: the open at the left edge, the close's tail at the right, the lunch break at the joint.
  const bb::Sessions two = bb::ReadSessions(9301130, 13001500, true);
  EXPECT_EQ(bb::TimeToX(two, Seconds(9, 30), 0, 201), 0);
  EXPECT_EQ(bb::TimeToX(two, Seconds(15, 10), 0, 201), 200);
  EXPECT_EQ(bb::TimeToX(two, Seconds(12, 0), 0, 201), bb::TimeToX(two, Seconds(11, 30), 0, 201));
  EXPECT_EQ(bb::TimeToX(bb::Sessions{}, Seconds(10, 0), 7, 201), 7) << "sessions not known: the left edge";
}

TEST(BenchMarkScaleTest, OnlyForexOtherThanTheDollarCountsTicksUnlessTheSettingsSay) {
  const struct {
    int chart, type;
    const char* id;
    bool ticks;
  } cases[] = {{0, 17, "TWD.FX", false}, {0, 17, "twd.fx", false}, {0, 17, "JPY.FX", true},
               {0, 1, "2330.TW", false}, {2, 17, "JPY.FX", false}, {3, 1, "2330.TW", true}};
  for (const auto& c : cases) EXPECT_EQ(bb::UsesTickAxis(c.chart, c.type, c.id), c.ticks) << c.chart << " " << c.id;
}

// A Taiwan stock at 600.00, whose tick is 1.00.
bb::PriceInput Stock(const CStockAttr& attr, int limitUp, int limitDown, int yScale) {
  bb::PriceInput in;
  in.reference = 60000;
  in.limitUp = limitUp;
  in.limitDown = limitDown;
  in.symbolType = 1;
  in.yScale = yScale;
  in.attr = &attr;
  return in;
}

TEST(BenchMarkScaleTest, TheSettingsScaleRunsOverTheLimitsTheClassThreeStepsOrTheTicksWithAMargin) {
  CStockAttr attr("2330.TW", 1, 1);
  attr.SetSpreadTable(kSpreadTableTwStock);
  ASSERT_EQ(attr.FindSpread(60000), 100);
  int hi = 0, lo = 0;
  // Scale 1 of a stock with both limits: limit-down to limit-up.
  bb::PriceInput in = Stock(attr, 66000, 54000, 1);
  ASSERT_TRUE(bb::PriceRange(bb::ChooseScale(1, 1, in.limitUp, in.limitDown), in, &hi, &lo));
  EXPECT_EQ(hi, 66000);
  EXPECT_EQ(lo, 54000);
  // Without a limit price: the class-3 step range, symmetric about the reference before its margin (a flat day
  // takes half a percent each side).
  in = Stock(attr, kMissingInt, kMissingInt, 1);
  const bb::ScaleChoice noLimits = bb::ChooseScale(1, 1, in.limitUp, in.limitDown);
  EXPECT_EQ(noLimits.type, 3);
  EXPECT_EQ(noLimits.cls, 3);
  // 600.00 +/- 3.00 (half a percent, whole ticks), then half a percent out to the price grid.
  ASSERT_TRUE(bb::PriceRange(noLimits, in, &hi, &lo));
  EXPECT_EQ(hi, 60700);
  EXPECT_EQ(lo, 59400);
  // Scale 3 (class 4) over a day traded at the reference only: one tick each side, then the margin.
  in = Stock(attr, kMissingInt, kMissingInt, 3);
  in.hasTicks = true;
  in.high = in.low = 60000;
  const bb::ScaleChoice flat = bb::ChooseScale(3, 1, in.limitUp, in.limitDown);
  EXPECT_EQ(flat.cls, 4);
  // 601.00 and 599.00, each half a percent out on the grid.
  ASSERT_TRUE(bb::PriceRange(flat, in, &hi, &lo));
  EXPECT_EQ(hi, 60400);
  EXPECT_EQ(lo, 59600);
  // No reference: no range.
  in.reference = 0;
  EXPECT_FALSE(bb::PriceRange(flat, in, &hi, &lo));
}

TEST(BenchMarkScaleTest, ThePlotSplitsAtTheReferenceWhenItLiesInsideTheRange) {
  EXPECT_EQ(bb::DrawMode(110, 90, 100), 1);
  EXPECT_EQ(bb::DrawMode(120, 90, 100), 2);
  EXPECT_EQ(bb::DrawMode(120, 100, 100), 3);
  EXPECT_EQ(bb::DrawMode(120, 90, 0), 3);
  // Symmetric: the reference on the middle row, the ends on the plot's edges.
  EXPECT_EQ(bb::PriceToY(100, 110, 90, 100, 1, 0, 101), bb::ReferenceY(110, 90, 100, 0, 101));
  EXPECT_EQ(bb::ReferenceY(110, 90, 100, 0, 101), 50);
  EXPECT_EQ(bb::PriceToY(110, 110, 90, 100, 1, 0, 101), 0);
  EXPECT_EQ(bb::PriceToY(90, 110, 90, 100, 1, 0, 101), 100);
}

TEST(BenchMarkScaleTest, ReadoutCellsShareTheWidthWhenAllFitElseTheFirstThatDoesNotIsCut) {
  const struct {
    int width, cell, gap;
    std::vector<bb::Cell> cells;
  } cases[] = {
      // 3 * 50 + 2 * 9 fit in 300: thirds, each but the last ending a gap before the next.
      {300, 50, 9, {{0, 91, false}, {100, 191, false}, {200, 300, false}}},
      // 160: three cells fit only with a one-pixel gap; the gap grows to the spare 10 pixels over two gaps.
      {160, 50, 9, {{0, 50, false}, {55, 105, false}, {110, 160, false}}},
      // 120: two fit, the gap grows to the nine-pixel standard at most; the third is cut at the edge.
      {120, 50, 9, {{0, 50, false}, {59, 109, false}, {118, 120, true}}},
      // 40: not even one fits: it runs to the edge, cut, and the row ends there.
      {40, 50, 9, {{0, 40, true}}},
  };
  for (const auto& c : cases) {
    const std::vector<bb::Cell> cells = bb::FitCells(0, c.width, c.cell, c.gap, 3);
    ASSERT_EQ(cells.size(), c.cells.size()) << c.width;
    for (size_t i = 0; i < cells.size(); ++i) {
      EXPECT_EQ(cells[i].left, c.cells[i].left) << c.width << " " << i;
      EXPECT_EQ(cells[i].right, c.cells[i].right) << c.width << " " << i;
      EXPECT_EQ(cells[i].cut, c.cells[i].cut) << c.width << " " << i;
    }
  }
}

// ---- the board --------------------------------------------------------------------------------------------------

constexpr const char* kIndex = "TSE.TW";
constexpr const char* kOther = "OTC.TW";
constexpr const char* kDollar = "TWD.FX";

class BenchMarkWndTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    const struct {
      const char* id;
      int type;
      int reference;
    } symbols[] = {{kIndex, 2, 2300000}, {kOther, 2, 25000}, {kDollar, 17, 3200}, {"2317.TW", 1, 10000}};
    for (const auto& s : symbols) {
      CStockAttr attr(s.id, 1, s.type);
      if (s.type == 1) attr.SetSpreadTable(kSpreadTableTwStock);
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, s.id, s.id, s.id), attr);
      CQuoteStore::SetTradeTimes(s.id, {9001330});
      CQuoteStore::SetField(s.id, kFieldReference, s.reference);
      for (int i = 0; i < 30; ++i) {
        QuoteFields tick;
        tick[kTickFieldTime].number = Seconds(9, 0) + i * 60;
        tick[kFieldLast].number = s.reference + (i % 5 - 2) * (s.reference / 1000);
        CQuoteStore::AddTick(s.id, 1, tick);
      }
    }
  }
  CBenchMarkWnd* Board(int width = 320, int height = 300) {
    OpenWith(RUNTIME_CLASS(CBenchMarkWnd), kHostListed);
    auto* board = dynamic_cast<CBenchMarkWnd*>(Hosted());
    EXPECT_NE(board, nullptr);
    if (board == nullptr) return nullptr;
    board->MoveWindow(CRect(0, 0, width, height));
    return board;
  }
  // The benchmark list in use, given these items (symbol, shown).
  void SetList(const std::vector<CBenchList::Entry>& items) {
    CTickModeData* data = Pane()->GetTickModeData();
    const std::shared_ptr<CBenchList> list = data->GetBenchmarkList(data->GetBenchmarkIndex());
    ASSERT_NE(list, nullptr);
    list->GetItems() = items;
  }
  static int CountColour(CBenchMarkWnd* board, COLORREF colour, const CRect& inside) {
    CRect client;
    board->GetClientRect(&client);
    CBitmap bitmap;
    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr) || !bitmap.CreateScreenBitmap(client.Width(), client.Height())) return -1;
    CBitmap* old = dc.SelectObject(&bitmap);
    board->DrawBackground(&dc, 1);
    int n = 0;
    for (int y = inside.top; y < inside.bottom; ++y)
      for (int x = inside.left; x < inside.right; ++x) n += dc.GetPixel(x, y) == colour ? 1 : 0;
    dc.SelectObject(old);
    return n;
  }
};

TEST_F(BenchMarkWndTest, TheBoardShowsTheListsFirstItemShownOrNotAndTheIndexWithoutAList) {
  CBenchMarkWnd* board = Board();
  ASSERT_NE(board, nullptr);
  const struct {
    std::vector<CBenchList::Entry> items;
    const char* shown;
  } cases[] = {
      {{}, kIndex},
      {{{kOther, true}, {kIndex, true}}, kOther},
      {{{kOther, false}, {kIndex, true}}, kOther},
  };
  for (const auto& c : cases) {
    SetList(c.items);
    board->OnSymbolChanged();
    EXPECT_EQ(board->GetBenchmarkID(), c.shown) << c.items.size();
  }
  // The settings changed (the benchmark dialog's OK): another first item is shown at once.
  SetList({{kIndex, true}});
  board->OnSettingsChanged();
  EXPECT_EQ(board->GetBenchmarkID(), kIndex);
}

TEST_F(BenchMarkWndTest, TheWidthSetsThePixelsATickAndTheDollarRateKeepsTheTimeAxis) {
  CBenchMarkWnd* board = Board();
  ASSERT_NE(board, nullptr);
  for (const auto& [width, pixels] : {std::pair{100, 1}, std::pair{150, 2}, std::pair{300, 4}}) {
    board->MoveWindow(CRect(0, 0, width, 300));
    EXPECT_EQ(board->GetPixelsPerTick(), pixels) << width;
  }
  SetList({{kDollar, true}});
  board->OnSymbolChanged();
  EXPECT_EQ(board->GetBenchmarkID(), kDollar);
  EXPECT_FALSE(board->IsTickAxis());
  EXPECT_EQ(board->GetSessions().end1, Seconds(13, 40)) << "the benchmarks shown: ten minutes past the close";
}

TEST_F(BenchMarkWndTest, AnIndexBenchmarkShowsItsTableAndAStocksLimitUpLabelSitsOnTheLimitUpColour) {
  CBenchMarkWnd* board = Board(360, 360);
  ASSERT_NE(board, nullptr);
  CRect client;
  board->GetClientRect(&client);
  CountColour(board, 0, client);
  EXPECT_EQ(board->GetBenchmarkID(), kIndex);
  EXPECT_TRUE(board->IsTableDrawn());
  EXPECT_GT(board->GetPriceMax(), board->GetPriceMin());
  EXPECT_FALSE(board->GetPriceLabels().empty());
  // A stock under scale 1 runs from limit-down to limit-up; its top label is the limit-up price on colour 31.
  CQuoteStore::SetField("2317.TW", kFieldLimitUp, 11000);
  CQuoteStore::SetField("2317.TW", kFieldLimitDown, 9000);
  Pane()->GetTickModeData()->SetYScale(1);
  SetList({{"2317.TW", true}});
  board->OnSymbolChanged();
  CountColour(board, 0, client);
  EXPECT_EQ(board->GetBenchmarkID(), "2317.TW");
  EXPECT_FALSE(board->IsTableDrawn());
  EXPECT_EQ(board->GetPriceMax(), 11000);
  EXPECT_EQ(board->GetPriceMin(), 9000);
  CRect limitUp;
  for (const auto& label : board->GetPriceLabels())
    if (label.price == 11000) limitUp = label.box;
  ASSERT_FALSE(limitUp.IsRectEmpty()) << "no label at the limit-up price";
  const COLORREF back = main.colors.GetColor(CLR_LIMIT_UP_BACK);
  EXPECT_GT(CountColour(board, back, limitUp), limitUp.Width() * limitUp.Height() / 4);
  // Other labels stand on the background.
  for (const auto& label : board->GetPriceLabels()) {
    if (label.price != 11000) { EXPECT_EQ(CountColour(board, back, label.box), 0) << label.price; }
  }
}

TEST_F(BenchMarkWndTest, ThePriceCarriesItsStatusMarkElseTheArrowOfItsMoveAndTheChangeItsTriangle) {
  CBenchMarkWnd* board = Board(360, 360);
  ASSERT_NE(board, nullptr);
  SetList({{"2317.TW", true}});
  board->OnSymbolChanged();
  ASSERT_EQ(board->GetBenchmarkID(), "2317.TW");
  CRect client;
  board->GetClientRect(&client);
  auto cell = [&](int field) {
    for (const auto& c : board->GetReadoutCells())
      if (c.field == field) return c;
    return CBenchMarkWnd::ReadoutCell{};
  };
  const struct {
    int status, last, previous, change;
    const char* mark;
    int arrow;
    int colour, triangle;
  } cases[] = {
      // A closing status shows "s", and no arrow although the price rose.
      {1, 10100, 10000, 100, "s", 0, CLR_UP, 1},
      {2, 10100, 10000, 100, "!", 0, CLR_UP, 1},
      {5, 9900, 10000, -100, "#", 0, CLR_DOWN, -1},
      // Without a status: the move against field 82.
      {0, 10100, 10000, 100, "", 1, CLR_UP, 1},
      {0, 9900, 10000, -100, "", -1, CLR_DOWN, -1},
      {0, 10000, 10000, 0, "", 2, kEven, 0},
  };
  for (const auto& c : cases) {
    CQuoteStore::SetField("2317.TW", kFieldStatus, c.status);
    CQuoteStore::SetField("2317.TW", kFieldLast, c.last);
    CQuoteStore::SetField("2317.TW", kFieldPreviousPrice, c.previous);
    CQuoteStore::SetField("2317.TW", kFieldChange, c.change);
    board->RedrawNow();
    CountColour(board, 0, client);
    const CBenchMarkWnd::ReadoutCell price = cell(kFieldLast), change = cell(kFieldChange);
    ASSERT_EQ(price.field, kFieldLast) << c.status;
    EXPECT_EQ(price.mark, c.mark) << c.status << " " << c.last;
    EXPECT_EQ(price.arrow, c.arrow) << c.status << " " << c.last;
    EXPECT_EQ(price.colour, main.colors.GetColor(c.colour)) << c.status << " " << c.last;
    EXPECT_EQ(change.colour, main.colors.GetColor(c.colour)) << c.change;
    EXPECT_EQ(change.triangle, c.triangle != 0) << c.change;
    // The triangle is drawn in the change's colour inside its cell.
    if (c.triangle != 0) {
      EXPECT_GT(CountColour(board, change.colour, change.cell), 0) << c.change;
    }
  }
  // The volume of a stock takes the side its last trade hit.
  for (const auto& [side, colour] : {std::pair{1, CLR_DOWN}, std::pair{2, CLR_UP}, std::pair{0, CLR_TEXT}}) {
    CQuoteStore::SetField("2317.TW", kTickFieldSide, side);
    board->RedrawNow();
    CountColour(board, 0, client);
    EXPECT_EQ(cell(kTickFieldVolume).colour, main.colors.GetColor(colour)) << side;
  }
}

TEST_F(BenchMarkWndTest, ANarrowBoardCutsTheReadoutRowAtItsEdgeAndAWideOneSharesItsWidth) {
  CBenchMarkWnd* board = Board(360, 300);
  ASSERT_NE(board, nullptr);
  for (const auto& [width, count, cut] : {std::tuple{360, 6u, false}, std::tuple{90, 2u, true}}) {
    board->MoveWindow(CRect(0, 0, width, 300));
    CRect client;
    board->GetClientRect(&client);
    CountColour(board, 0, client);
    const auto& cells = board->GetReadoutCells();
    ASSERT_EQ(cells.size(), count) << width;
    EXPECT_EQ(cells.back().cut, cut) << width;
    EXPECT_EQ(cells.back().cell.right, client.right) << width;
    if (!cut) {
      EXPECT_EQ(cells[1].cell.left, client.Width() / 3) << "thirds";
    }
  }
}

TEST_F(BenchMarkWndTest, APaneSymbolTextSetsTheSettingsSymbolUnlessItIsLocked) {
  CBenchMarkWnd* board = Board();
  ASSERT_NE(board, nullptr);
  CTickModeData* data = Pane()->GetTickModeData();
  data->SetSymbolID("2330.TW", TRUE, TRUE);
  auto symbol = [&] {
    std::string id;
    data->GetSymbolID(id);
    return id;
  };
  const std::string text = "2317.TW";
  EXPECT_EQ(board->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(text.c_str()), 0), 0);
  EXPECT_EQ(symbol(), "2317.TW");
  data->SetLockSymbol(1);
  const std::string other = "2330.TW";
  board->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(other.c_str()), 0);
  EXPECT_EQ(symbol(), "2317.TW") << "locked";
}

TEST_F(BenchMarkWndTest, TheTitleUnderlinesUnderTheMouseAndADoubleClickPassesTheBenchmarkOn) {
  CBenchMarkWnd* board = Board();
  ASSERT_NE(board, nullptr);
  CRect client;
  board->GetClientRect(&client);
  CountColour(board, 0, client);
  const CRect title = board->GetTitleRect();
  ASSERT_FALSE(title.IsRectEmpty());
  const COLORREF colour = GetSymbolColor(kIndex, &main.colors);
  const CRect underline(title.left, title.bottom - 1, title.right, title.bottom);
  const int before = CountColour(board, colour, underline);
  board->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(title.left + 2, title.top + 2));
  EXPECT_TRUE(board->IsTitleHovered());
  EXPECT_GT(CountColour(board, colour, underline), before + title.Width() / 2) << "underlined";
  board->SendMessage(WM_MOUSELEAVE, 0, 0);
  EXPECT_FALSE(board->IsTitleHovered());
  EXPECT_EQ(CountColour(board, colour, underline), before);
  // A double click on the title hands the benchmark to the linked panes; elsewhere nothing.
  const size_t synced = page->synced.size();
  board->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(title.left + 2, client.bottom - 2));
  EXPECT_EQ(page->synced.size(), synced);
  board->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(title.left + 2, title.top + 2));
  ASSERT_EQ(page->synced.size(), synced + 1);
  EXPECT_EQ(page->synced.back(), kIndex);
  EXPECT_TRUE(page->doubleClicks.back());
}

TEST_F(BenchMarkWndTest, ANewTickRepaintsItsStripUnlessTheRangeMoves) {
  CBenchMarkWnd* board = Board(360, 360);
  ASSERT_NE(board, nullptr);
  CRect client;
  board->GetClientRect(&client);
  CountColour(board, 0, client);
  std::vector<CRect> invalidated;
  const HWND hwnd = board->GetSafeHwnd();
  CWnd::SetInvalidateObserver([&](HWND window, const CRect& rect) {
    if (window == hwnd) invalidated.push_back(rect);
  });
  const int max = board->GetPriceMax();
  auto trade = [&](int minute, int price) {
    QuoteFields tick;
    tick[kTickFieldTime].number = Seconds(9, 30) + minute * 60;
    tick[kFieldLast].number = price;
    CQuoteStore::AddTick(kIndex, 1, tick);
    invalidated.clear();
    board->OnDataNotify(kHqsTick, kIndex, 0);
  };
  // Inside the range: the read-out and a strip a few pixels wide around the new column.
  trade(0, 2300000);
  EXPECT_EQ(board->GetPriceMax(), max);
  ASSERT_FALSE(invalidated.empty());
  const CRect strip = board->NewTickStrip();
  ASSERT_FALSE(strip.IsRectEmpty());
  EXPECT_LT(strip.Width(), board->GetPlotRect().Width() / 4);
  bool stripSeen = false;
  for (const CRect& rect : invalidated) {
    EXPECT_LT(rect.Width() * rect.Height(), client.Width() * client.Height()) << "not the whole board";
    stripSeen = stripSeen || rect == strip;
  }
  EXPECT_TRUE(stripSeen);
  // Far above the range: the whole board.
  trade(1, 2600000);
  EXPECT_GT(board->GetPriceMax(), max);
  bool whole = false;
  for (const CRect& rect : invalidated) whole = whole || rect == client;
  EXPECT_TRUE(whole);
  CWnd::SetInvalidateObserver(nullptr);
}

}  // namespace
