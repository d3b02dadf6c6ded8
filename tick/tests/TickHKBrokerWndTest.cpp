// The Hong Kong page's broker queue in a tick pane (offscreen): how many rows fit and how the spare height is
// spread, the grid's columns over the rows a scroll covers, the scroll bar and a new queue that returns to the
// first row, the tips of broker rows (none for separators) and a long broker name cut at a character's end.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/CodePage.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "testsupport/PictureFolder.h"
#include "tick/TickConstants.h"
#include "tick/TickHKBrokerWnd.h"
#include "tick/tests/TickHostFixture.h"

namespace hkbroker_test {

using Fit = CTickHKBrokerWnd::RowFit;
constexpr int kGrid = CTickHKBrokerWnd::kModeGrid;
constexpr int kList = CTickHKBrokerWnd::kModeList;

TEST(TickHKBrokerRulesTest, RowsFitTheHeightAndSpareHeightIsSpread) {
  const struct {
    int height, digitLine, textLine;
    int rows, spacing, line;
  } rows[] = {
      // Room for 15 rows of 16 pixels shows 10, each 8 pixels taller.
      {16 + 24 + 15 * 16, 16, 16, 10, 8, 24},
      // Room for exactly 10 or 11 rows.
      {16 + 24 + 10 * 16, 16, 16, 10, 0, 16},
      {16 + 24 + 11 * 16, 16, 16, 10, 1, 17},
      {16 + 24 + 5 * 16 + 8, 16, 16, 5, 0, 16},
      {16 + 24 + 8, 16, 16, 0, 0, 16},
      {10, 16, 16, 0, 0, 16},  // lower than a text line
      {400, 0, 16, 0, 0, 0},   // no digit font
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.height);
    const Fit fit = CTickHKBrokerWnd::FitRows(r.height, r.digitLine, r.textLine);
    EXPECT_EQ(fit.rows, r.rows);
    EXPECT_EQ(fit.spacing, r.spacing);
    EXPECT_EQ(fit.line, r.line);
  }
}

TEST(TickHKBrokerRulesTest, TheGridsColumnsShareTheRowsAScrollCovers) {
  const struct {
    int mode, rows, columns, n, total;
  } rows[] = {
      {kGrid, 4, 3, 30, 12},  // 4 x (30 / 12) + min(6, 4)
      {kGrid, 4, 3, 12, 4},   {kGrid, 4, 3, 13, 5}, {kGrid, 4, 3, 5, 4}, {kGrid, 10, 4, 40, 10},
      {kGrid, 0, 0, 7, 0},    {kList, 4, 2, 30, 30}, {kList, 10, 2, 0, 0},
  };
  for (const auto& r : rows)
    EXPECT_EQ(CTickHKBrokerWnd::TotalRows(r.mode, r.rows, r.columns, r.n), r.total)
        << r.mode << " " << r.rows << "x" << r.columns << " of " << r.n;
  const struct {
    int width, number, columns;
  } widths[] = {{100, 28, 3}, {99, 28, 3}, {98, 28, 2}, {400, 28, 4}, {32, 28, 0}, {33, 28, 1}, {0, 28, 0}};
  for (const auto& w : widths) EXPECT_EQ(CTickHKBrokerWnd::GridColumns(w.width, w.number), w.columns) << w.width;
}

TEST(TickHKBrokerRulesTest, ALongBrokerNameIsCutAtACharactersEnd) {
  std::string name;
  for (int i = 0; i < 150; ++i) name += "國";  // 300 bytes in Big5
  const std::string record = CTickHKBrokerWnd::RecordName(name);
  const std::string tip = CTickHKBrokerWnd::TipName(name);
  EXPECT_EQ(CodePageByteLength(record, CodePage::Big5), 258u) << "129 whole characters in 259 bytes";
  EXPECT_EQ(CodePageByteLength(tip, CodePage::Big5), 78u);
  EXPECT_EQ(name.compare(0, record.size(), record), 0);
  EXPECT_EQ(CTickHKBrokerWnd::TipName(std::string(300, 'A')), std::string(79, 'A'));
  EXPECT_EQ(CTickHKBrokerWnd::TipName("Seven"), "Seven");
}

class TickHKBrokerWndTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    CStockKey::SetInfoArray(kBrokerNameInfoKind, {{"0100", "0199", "Range One"}, {"0007", "0007", "Seven"}});
  }
  void TearDown() override {
    CStockKey::SetInfoArray(kBrokerNameInfoKind, {});
    TickHostTest::TearDown();
  }
  // A queue of one bid level with `bidBrokers` brokers (100, 101, ...) and two ask levels of 7 and of none.
  static void SetQueue(int bidBrokers, int firstBroker = 100) {
    CQuoteStore::ClearTicks(kHostHongKong, kBrokerQueueExplicitSeries);
    std::vector<int> entries = {1, 2, 72450, 100, bidBrokers, 72500, 80, 1, 72550, 60, 0};
    for (int i = 0; i < bidBrokers; ++i) entries.push_back(firstBroker + i);
    entries.push_back(7);
    for (int value : entries) {
      QuoteFields tick;
      tick[48].number = value;
      CQuoteStore::AddTick(kHostHongKong, kBrokerQueueExplicitSeries, tick);
    }
  }
  CTickHKBrokerWnd* Open(int bidBrokers, int width, int height) {
    SetQueue(bidBrokers);
    OpenWith(RUNTIME_CLASS(CTickHKBrokerWnd), kHostHongKong);
    auto* wnd = dynamic_cast<CTickHKBrokerWnd*>(Hosted());
    EXPECT_NE(wnd, nullptr);
    if (wnd == nullptr) return nullptr;
    wnd->MoveWindow(CRect(0, 0, width, height));
    wnd->OnSymbolChanged();
    return wnd;
  }
  void NotifyTick() { Pane()->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(kHostHongKong)); }
  static CPoint Middle(const CRect& rect) { return rect.CenterPoint(); }
};

TEST_F(TickHKBrokerWndTest, ATallWindowShowsTenRowsWithTheSpareHeightSpread) {
  CTickHKBrokerWnd* wnd = Open(5, 360, 600);
  ASSERT_NE(wnd, nullptr);
  EXPECT_EQ(wnd->GetMode(), kList) << "list mode at first";
  EXPECT_EQ(wnd->GetRowCount(), 10);
  EXPECT_GT(wnd->GetRowSpacing(), 0);
  const int line = wnd->GetCell(0, 1, 0).top - wnd->GetCell(0, 0, 0).top;
  EXPECT_EQ(wnd->GetCell(0, 0, 0).Height(), line);
  EXPECT_LE(10 * line, 600 - 24) << "ten rows fit";
  EXPECT_GT(11 * line, 600 - 24 - line) << "and take the spare height";
  // The list: a number column of a third of each side and a name column beside it.
  const CRect number = wnd->GetCell(0, 0, 0);
  const CRect name = wnd->GetCell(0, 0, 1);
  EXPECT_EQ(name.left, number.right);
  EXPECT_NEAR(name.Width(), 2 * number.Width(), 2);
  EXPECT_LT(wnd->GetCell(0, 0, 1).right, wnd->GetCell(1, 0, 0).left) << "the bid side left of the ask side";
  EXPECT_FALSE(wnd->NeedsScrollBar());
  EXPECT_TRUE(RenderToPng(wnd, (PictureFolder() / "broker-queue-list-unit.png").string()));
}

TEST_F(TickHKBrokerWndTest, GridColumnsShowTheRowsOfTheirShareAndScroll) {
  CTickHKBrokerWnd* wnd = Open(30, 300, 140);
  ASSERT_NE(wnd, nullptr);
  wnd->SendMessage(WM_COMMAND, CTickHKBrokerWnd::kCmdGridMode, 0);
  ASSERT_EQ(wnd->GetMode(), kGrid);
  const int rows = wnd->GetRowCount();
  const int columns = wnd->GetColumnCount();
  ASSERT_GT(rows, 1);
  ASSERT_GT(columns, 1);
  ASSERT_LT(rows * columns, 30) << "the fixture needs rows that do not fit";
  ASSERT_TRUE(wnd->NeedsScrollBar());
  ASSERT_NE(wnd->GetScrollBar(), nullptr);
  EXPECT_TRUE(wnd->GetScrollBar()->IsWindowVisible());
  // Every column of a side is wide enough for a whole number, on both sides.
  for (int side = 0; side < 2; ++side)
    for (int c = 0; c < columns; ++c) EXPECT_GE(wnd->GetCell(side, 0, c).Width(), wnd->GetNumberWidth() + 5) << c;
  EXPECT_LE(wnd->GetCell(0, 0, columns - 1).right, wnd->GetCell(1, 0, 0).left);
  const int total = CTickHKBrokerWnd::TotalRows(kGrid, rows, columns, 30);
  EXPECT_EQ(wnd->GetTotalRows(), total);
  const std::vector<std::string>& bid = wnd->GetRows().GetRows(0);
  ASSERT_EQ(bid.size(), 30u);
  // Column c starts at row c x T.
  for (int c = 0; c < columns; ++c) {
    const std::vector<std::string> shown = wnd->GetGridColumn(0, c);
    ASSERT_FALSE(shown.empty()) << c;
    EXPECT_EQ(shown.front(), bid[static_cast<size_t>(c * total)]) << c;
  }
  EXPECT_EQ(wnd->GetGridColumn(1, 0), (std::vector<std::string>{"0007", "+1s", ""}));
  // A line down moves every column one row on; a new queue returns to the first row at the next paint.
  wnd->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(wnd->GetFirstRow(), 1);
  EXPECT_EQ(wnd->GetGridColumn(0, 1).front(), bid[static_cast<size_t>(total + 1)]);
  wnd->SendMessage(WM_VSCROLL, SB_THUMBPOSITION, 0);
  wnd->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
  wnd->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
  ASSERT_EQ(wnd->GetFirstRow(), 2);
  SetQueue(30, 150);
  NotifyTick();
  EXPECT_TRUE(RenderToPng(wnd, (PictureFolder() / "broker-queue-grid-unit.png").string()));
  EXPECT_EQ(wnd->GetFirstRow(), 0);
  EXPECT_EQ(wnd->GetScrollBar()->GetScrollPos(), 0);
  EXPECT_EQ(wnd->GetGridColumn(0, 0).front(), "0150");
  // The scroll stops where the last page starts.
  for (int i = 0; i < 40; ++i) wnd->SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
  EXPECT_EQ(wnd->GetFirstRow(), total - rows);
}

TEST_F(TickHKBrokerWndTest, BrokerRowsTipTheirNamesAndSeparatorsNothing) {
  CTickHKBrokerWnd* wnd = Open(3, 360, 200);
  ASSERT_NE(wnd, nullptr);
  wnd->SendMessage(WM_COMMAND, CTickHKBrokerWnd::kCmdGridMode, 0);
  ASSERT_TRUE(RenderToPng(wnd, (PictureFolder() / "broker-queue-tips-unit.png").string()));
  ASSERT_FALSE(wnd->GetTipRecords().empty());
  // Bid rows 0100-0102 in column 0; the ask side 0007, its separator and its empty level.
  EXPECT_EQ(wnd->GetTipTextAt(Middle(wnd->GetCell(0, 0, 0))), "Range One");
  EXPECT_EQ(wnd->GetTipTextAt(Middle(wnd->GetCell(1, 0, 0))), "Seven");
  EXPECT_EQ(wnd->GetTipTextAt(Middle(wnd->GetCell(1, 1, 0))), "") << "a separator shows no tip";
  EXPECT_EQ(wnd->GetTipTextAt(Middle(wnd->GetCell(1, 2, 0))), "") << "nor an empty level";
  int sevens = 0;
  for (const auto& record : wnd->GetTipRecords()) {
    if (record.side == 1 && record.index == 0) {
      EXPECT_EQ(record.broker, 7);
      ++sevens;
    }
  }
  EXPECT_EQ(sevens, 1);
  // List mode makes no tips: the names stand beside the numbers.
  wnd->SendMessage(WM_COMMAND, CTickHKBrokerWnd::kCmdListMode, 0);
  EXPECT_EQ(wnd->GetMode(), kList);
  EXPECT_EQ(wnd->GetColumnCount(), 2);
}

TEST_F(TickHKBrokerWndTest, ATooLongNameInTheTableTipsCut) {
  std::string name;
  for (int i = 0; i < 150; ++i) name += "國";
  CStockKey::SetInfoArray(kBrokerNameInfoKind, {{"0100", "0199", name}});
  CTickHKBrokerWnd* wnd = Open(2, 360, 200);
  ASSERT_NE(wnd, nullptr);
  wnd->SendMessage(WM_COMMAND, CTickHKBrokerWnd::kCmdGridMode, 0);
  ASSERT_TRUE(RenderToPng(wnd, (PictureFolder() / "broker-queue-long-name-unit.png").string()));
  ASSERT_FALSE(wnd->GetTipRecords().empty());
  EXPECT_EQ(CodePageByteLength(wnd->GetTipRecords().front().name, CodePage::Big5), 258u);
  EXPECT_EQ(CodePageByteLength(wnd->GetTipTextAt(Middle(wnd->GetCell(0, 0, 0))), CodePage::Big5), 78u);
}

}  // namespace hkbroker_test
