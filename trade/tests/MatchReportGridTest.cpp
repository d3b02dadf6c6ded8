// The fills grids in real windows offscreen, fed through real trade-message subscriptions: which columns a
// narrow grid hides, the reference-price mark, paging, the link message and the side colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "controls/MatchReportColors.h"
#include "controls/tests/MatchReportLines.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/StaticKey.h"
#include "ext/trade/TradeTestSwitch.h"
#include "controls/MatchReportSymbols.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Messages.h"
#include "trade/matchreport/MatchReportBarGrid.h"
#include "trade/matchreport/MatchReportViewConstants.h"

namespace {

// Runs the bar grid inside a real parent window and checks what it shows, paints and reports. Make
// builds the parent and the grid at one size, and Feed turns made-up fill lines into records of
// one report topic and hands that topic to the grid. The fixture's counter carries the position
// and the times on from one Feed to the next, so later fills are newer. Two of the checks, the
// reference fill by cases and the side colours, call plain functions and need no window.
constexpr UINT kGridId = 9231;

// The grid's parent: records the link messages.
class LinkParent : public CWnd {
 public:
  std::vector<MatchReportLink> links;
  std::vector<UINT> messages;

 protected:
  // wParam points to the sender's link, so the link is copied here and can be read after the call
  // has returned. The second list keeps lParam, not the number of the message received; the
  // double-click test expects WM_MATCHREPORT_BAR_LINK in it.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_MATCHREPORT_BAR_LINK || message == WM_MATCHREPORT_LINK) {
      links.push_back(*reinterpret_cast<const MatchReportLink*>(wParam));
      messages.push_back(static_cast<UINT>(lParam));
      return 1;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class MatchReportGridTest : public ::testing::Test {
 protected:
  // The resource folder is opened before the fonts and the colour set, which is loaded from a
  // resource. A failed assertion ends the set-up at that point.
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    ASSERT_TRUE(CFontMgr2::Init());
    ASSERT_TRUE(CColorSet::LoadFromResource(IDR_COLORSET));
    ASSERT_TRUE(colors_.LoadScheme(0));
    HQTestReset(3);
    HVTestReset();
    CStaticKey::Register(CStockAttr("2330.TW", 1, 2));
  }
  void TearDown() override {
    // The side-colour test never calls Make, so the handles are checked before the windows are
    // destroyed. The child goes before its parent.
    if (grid_.GetSafeHwnd() != nullptr) grid_.DestroyWindow();
    if (parent_.GetSafeHwnd() != nullptr) parent_.DestroyWindow();
    // The hooks outlive the fixture, so the ones set by the reference-price test would otherwise
    // answer in the tests after it.
    SetMatchReportSymbolHooks({});
    CStaticKey::ClearAll();
    HVTestReset();
    CFontMgr2::ReleaseAll();
    kvRCFileFini();
  }

  void Make(int width, int height) {
    ASSERT_TRUE(parent_.CreateEx(0, "MatchParent", "fills", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(0, 0, width, height), nullptr, 0));
    // Create answers 0 for success, unlike CreateEx above, which answers true.
    ASSERT_EQ(grid_.Create(&parent_, CRect(0, 0, width, height), kGridId), 0);
    grid_.SetColorSet(&colors_);
    grid_.ApplyFonts();
    grid_.ShowWindow(SW_SHOW);
  }

  // count fills at times 09:00:00 and on, the newest first in the grid.
  void Feed(int count, int firstSerial = 1) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
      StockLine line;
      // next_ starts at 1, so the first fill of a test has the time 90001, and a second Feed goes
      // on after the last time used.
      line.time = 90000 + next_ + i;
      // The serials don't follow next_: a test that feeds twice passes its own firstSerial, as the
      // paging test does with 100, to keep them apart.
      line.serial = firstSerial + i;
      line.side = i % 2 == 0 ? 'B' : 'S';
      lines.push_back(line.Text());
    }
    ASSERT_EQ(message_.Feed(next_, lines), 1);
    // Moved on only now, because both the times above and the start passed to message_.Feed use
    // the old value.
    next_ += count;
    grid_.AddMessage(message_.Symbol());
  }

  // Gives the hidden columns in ascending order, whatever order they were hidden in.
  std::vector<int> Hidden() {
    std::vector<int> hidden;
    for (int c = 0; c < kMatchGridColumns; ++c)
      if (!grid_.IsColumnShown(c)) hidden.push_back(c);
    return hidden;
  }

  CColorSet colors_;
  LinkParent parent_;
  CMatchReportBarGrid grid_;
  ReportMessage message_{"RPT1", "1234567"};
  int next_ = 1;
};

TEST_F(MatchReportGridTest, ANarrowGridHidesQuantityPriceSideNameMarketAndAccountInThatOrder) {
  Make(1200, 200);
  Feed(2);
  ASSERT_TRUE(Hidden().empty()) << "a wide grid shows all nine columns";
  std::vector<int> order;
  // Shrinks the grid in steps of 4 pixels and notes each column the first time it is found hidden.
  for (int width = 1200; width >= 40; width -= 4) {
    grid_.MoveWindow(0, 0, width, 200);
    // Hidden lists columns in ascending order, so two columns that vanished in the same step would
    // be noted as 7, 8 and fail the comparison with 8, 7. The test thus also needs them to go one
    // at a time.
    for (int c : Hidden())
      if (std::find(order.begin(), order.end(), c) == order.end()) order.push_back(c);
  }
  EXPECT_EQ(order, (std::vector<int>{8, 7, 6, 5, 4, 3}));
  for (int c : {0, 1, 2}) EXPECT_TRUE(grid_.IsColumnShown(c)) << c;
}

TEST_F(MatchReportGridTest, APriceOnAReferencePriceOfItsDateIsMarked) {
  // Colour 31 marks a price equal to the first reference and 33 one equal to the second. In the
  // last case the price equals the second reference but the first is missing, and there is no
  // mark.
  const struct {
    int price, ref1, ref2;
    int fill;
  } cases[] = {
      {58000, 58000, 52000, 31}, {52000, 58000, 52000, 33}, {55000, 58000, 52000, 0},
      {0, 0, 0, 0},  // a market order is never marked
      {58000, CMatchReportShowItem::kMissingPrice, 58000, 0},
  };
  for (const auto& c : cases) {
    CMatchReportShowItem item;
    item.Price = c.price;
    item.RefPrice1 = c.ref1;
    item.RefPrice2 = c.ref2;
    EXPECT_EQ(CMatchReportGrid::GetReferenceFill(item), c.fill) << c.price;
  }
  // Drawn: the price cell of a fill at value 170 of its date is filled with colour 31.
  SetMatchReportSymbolHooks({nullptr, [](int value, const std::string&, int* out) -> BOOL {
                               *out = value == 169 ? 20261218 : value == 170 ? 58000 : 50000;
                               return TRUE;
                             },
                             nullptr});
  // The hooks stand before the grid gets its first fill; value 170 answers 58000 and the values
  // other than 169 and 170 answer 50000.
  Make(1000, 200);
  Feed(1);
  CRect cell;
  ASSERT_TRUE(grid_.GetCellRect(0, 7, &cell));
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 1000, 200));
  dc.SelectObject(&bitmap);
  grid_.Paint(dc);
  // One pixel inside the corner shows the cell's ground. The same spot in column 6 must differ, so
  // the fill belongs to the price cell and not to the row.
  EXPECT_EQ(dc.GetPixel(cell.left + 1, cell.top + 1), colors_.GetColor(31));
  CRect other;
  ASSERT_TRUE(grid_.GetCellRect(0, 6, &other));
  EXPECT_NE(dc.GetPixel(other.left + 1, other.top + 1), colors_.GetColor(31));
}

TEST_F(MatchReportGridTest, PagingDownStopsWithTheLastItemOnTheLastRow) {
  Make(1000, 200);
  const int rows = grid_.GetVisibleRowCount(0);
  ASSERT_GT(rows, 1);
  // One fill fewer than the rows fits without a scroll bar. The next Feed adds 2 * rows + 1, which
  // makes three full pages: with 8 rows, 7 + 17 = 24.
  Feed(rows - 1);
  EXPECT_FALSE(grid_.NeedsScrollBar());
  EXPECT_FALSE(grid_.GetScrollBar()->IsWindowVisible());
  Feed(rows * 2 + 1, 100);
  const int count = grid_.GetItems().GetSize();
  ASSERT_EQ(count, rows * 3);
  EXPECT_TRUE(grid_.GetScrollBar()->IsWindowVisible());
  EXPECT_EQ(grid_.GetTopRow(), 0);
  // Five pages would pass the end: with 8 rows and 24 items the top row stops at 16, not 40. Page
  // up then gives 8.
  for (int i = 0; i < 5; ++i) grid_.SendMessage(WM_KEYDOWN, VK_NEXT, 0);
  EXPECT_EQ(grid_.GetTopRow(), count - rows);
  grid_.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(grid_.GetTopRow(), count - rows) << "the last item is already visible";
  grid_.SendMessage(WM_VSCROLL, SB_PAGEUP, 0);
  EXPECT_EQ(grid_.GetTopRow(), count - 2 * rows);
  // The scroll code sits in the low word and the thumb position in the high word. 9999 lies far
  // past the end and is held to the last full page.
  grid_.SendMessage(WM_VSCROLL, static_cast<WPARAM>(MAKELPARAM(SB_THUMBTRACK, 9999)), 0);
  EXPECT_EQ(grid_.GetTopRow(), count - rows);
}

TEST_F(MatchReportGridTest, ADoubleClickOnALinkTellsTheParentTheAccountAndKind) {
  Make(1000, 200);
  FutureLine spread;
  // The two legs make one futures line give two items, so with the stock fill the grid holds
  // three.
  spread.leg1 = "TXF00";
  spread.leg2 = "TXF01";
  spread.side2 = 'S';
  spread.price2 = "0000130000";
  spread.time = 80000;  // older than the stock fills: the last two rows
  ReportMessage futures("RPT1", "7654321");
  ASSERT_EQ(futures.Feed(1, {spread.Text()}), 1);
  Feed(1);
  grid_.AddMessage(futures.Symbol());
  ASSERT_EQ(grid_.GetItems().GetSize(), 3);
  // Clicks a few pixels inside the row's first cell. A failed assertion in here leaves the lambda,
  // not the test.
  auto clickRow = [&](int row) {
    CRect cell;
    ASSERT_TRUE(grid_.GetCellRect(row, 0, &cell));
    grid_.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(cell.left + 3, cell.top + 2));
  };
  clickRow(0);
  ASSERT_EQ(parent_.links.size(), 1u);
  EXPECT_EQ(parent_.links[0], MatchReportLink("1234567", 1));
  EXPECT_EQ(parent_.messages[0], WM_MATCHREPORT_BAR_LINK);
  // The spread's second leg stands above its first leg, so row 1 has no link and row 2 has the
  // futures account's.
  ASSERT_TRUE(grid_.GetItems().Items()[1].IsSecondLeg);
  clickRow(1);
  EXPECT_EQ(parent_.links.size(), 1u) << "a second leg has no link";
  clickRow(2);
  ASSERT_EQ(parent_.links.size(), 2u);
  EXPECT_EQ(parent_.links[1], MatchReportLink("7654321", 1));
}

TEST_F(MatchReportGridTest, SideColoursFollowTheColourStyle) {
  const struct {
    int style, column, side;
    COLORREF color;
  } cases[] = {
      {0, 1, 1, RGB(255, 0, 0)},      {0, 5, 2, RGB(0, 176, 52)},   {0, 8, 0, RGB(199, 225, 157)},
      {0, 4, 3, RGB(248, 244, 0)},    {0, 7, 3, RGB(248, 244, 0)},  {0, 7, 2, RGB(255, 0, 255)},
      {2, 6, 3, RGB(175, 93, 156)},   {3, 7, 4, RGB(255, 185, 106)}, {4, 7, 1, RGB(98, 98, 98)},
      {5, 7, 3, RGB(255, 1, 255)},    {6, 1, 1, RGB(0, 0, 0)},
  };
  // The colour depends on all three inputs: in style 0, column 7 is yellow for side 3 and magenta
  // for side 2. The failure text names the case by them.
  for (const auto& c : cases)
    EXPECT_EQ(MatchReportSchemeColor(c.style, c.column, c.side), c.color)
        << c.style << " " << c.column << " " << c.side;
}

}  // namespace
