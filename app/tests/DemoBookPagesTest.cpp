// The demo's bid/ask detail pages (513 and 519) in the program's own main frame, after the demo's start and
// logins, while the simulated market trades: each pane shows its table on its symbol as the page file gives it,
// and page 519's tables follow what the quote store holds: the stock's whole book, the index's match statistics
// and the quoting brokers of an emerging stock and of a strategic-board stock, side by side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "frame/MainFrame.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"
#include "tick/TickBATableWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickMatchStatisticsWnd.h"
#include "tick/TickPaneWnd.h"

namespace demo_book_pages {

constexpr int kBookPageFrames = 4;

// The tick pane of a frame of the page, null when the frame shows another pane.
CTickPaneWnd* FramePane(CPageViewWnd* page, int frame) {
  CPaneFrame* paneFrame = page != nullptr ? page->GetPaneFrame(frame) : nullptr;
  return paneFrame != nullptr ? dynamic_cast<CTickPaneWnd*>(paneFrame->GetCurPane()) : nullptr;
}

std::string PaneSymbol(const CTickPaneWnd* pane) {
  const CStockKey* key = pane != nullptr ? pane->GetStockKey() : nullptr;
  return key != nullptr ? key->GetSymbolID() : std::string();
}

// Counts of a series' entries by side: bids ('0') and the rest, each side at most `most` (0: no bound).
void CountSides(const char* symbol, int series, int most, int& bids, int& asks) {
  bids = asks = 0;
  std::vector<QuoteFields> entries;
  if (!CQuoteStore::GetTicks(symbol, series, entries)) return;
  for (const QuoteFields& entry : entries) {
    const auto side = entry.find(kBATableFieldSide);
    int& count = side != entry.end() && side->second.number == kBATableSideBid ? bids : asks;
    if (most == 0 || count < most) ++count;
  }
}

TEST(DemoBookPagesTest, EachPaneOfTheBidAskPagesShowsItsTableOnItsSymbol) {
  DemoProgram program{"demo-book-pages"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  struct Row {
    const char* page;
    int frame;
    const char* symbol;
    int kind;
  };
  const Row kRows[] = {
      {"513", 0, "2828.HK", kTickKindBATable},  {"513", 1, "TSE.TW", kTickKindBATable},
      {"513", 2, "TXF00.TF", kTickKindBATable}, {"513", 3, "0700.HK", kTickKindBATable},
      {"519", 0, "2330.TW", kTickKindBATable},  {"519", 1, "TSE.TW", kTickKindMatchStatistics},
      {"519", 2, "6547.TW", kTickKindBATable},  {"519", 3, "7599.TW", kTickKindBATable},
  };
  std::string opened;
  CPageViewWnd* page = nullptr;
  for (const Row& row : kRows) {
    SCOPED_TRACE(::testing::Message() << "page " << row.page << " frame " << row.frame);
    if (opened != row.page) {
      page = OpenDemoPage(frame, row.page);
      opened = row.page;
      ASSERT_NE(page, nullptr);
      ASSERT_EQ(page->GetPaneFrameCount(), kBookPageFrames);
    }
    CTickPaneWnd* pane = FramePane(page, row.frame);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(PaneSymbol(pane), row.symbol);
    CTickChildWnd* child = pane->GetChild(row.kind);
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->IsWindowVisible()) << "the pane shows the page's table";
    EXPECT_TRUE(child->IsAvailable());
    if (row.kind == kTickKindMatchStatistics)
      EXPECT_NE(dynamic_cast<CTickMatchStatisticsWnd*>(child), nullptr);
    else
      EXPECT_NE(dynamic_cast<CTickBATableWnd*>(child), nullptr);
  }
}

TEST(DemoBookPagesTest, TheBookAndBrokersPageFollowsTheQuoteStore) {
  DemoProgram program{"demo-book-brokers"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  CPageViewWnd* page = OpenDemoPage(frame, "519");
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->GetPaneFrameCount(), kBookPageFrames);
  auto table = [&](int index) {
    CTickPaneWnd* pane = FramePane(page, index);
    return pane != nullptr ? dynamic_cast<CTickBATableWnd*>(pane->GetChild(kTickKindBATable)) : nullptr;
  };
  CTickBATableWnd* stock = table(0);
  CTickBATableWnd* emerging = table(2);
  CTickBATableWnd* board = table(3);
  CTickPaneWnd* indexPane = FramePane(page, 1);
  ASSERT_NE(indexPane, nullptr);
  auto* stats = dynamic_cast<CTickMatchStatisticsWnd*>(indexPane->GetChild(kTickKindMatchStatistics));
  ASSERT_NE(stock, nullptr);
  ASSERT_NE(stats, nullptr);
  ASSERT_NE(emerging, nullptr);
  ASSERT_NE(board, nullptr);

  // The stock's book: every level of series 3 by its side, as the pane's notifications bring them.
  int bids = 0, asks = 0;
  EXPECT_TRUE(PumpMessagesUntil(
      [&] {
        CountSides("2330.TW", kBATableFreqBook, 0, bids, asks);
        return bids > 0 && asks > 0 && stock->GetBidBook().GetUsedCount() == bids &&
               stock->GetAskBook().GetUsedCount() == asks;
      },
      kDemoWaitMs))
      << "book " << stock->GetBidBook().GetUsedCount() << "/" << stock->GetAskBook().GetUsedCount()
      << ", store " << bids << "/" << asks;

  // The index's whole market: the traded volume of the newest record the pane's key holds, scaled.
  const CStockKey* index = indexPane->GetStockKey();
  ASSERT_NE(index, nullptr);
  std::string shown, wanted;
  EXPECT_TRUE(PumpMessagesUntil(
      [&] {
        std::vector<QuoteFields> records;
        if (!CQuoteStore::GetTicks("TSE.TW", kBATableFreqMarket1, records) || records.empty()) return false;
        if (index->GetTickCurrentIndex(kBATableFreqMarket1) != static_cast<int>(records.size())) return false;
        wanted = CTickBATableWnd::FormatScaledCount(records.back().at(kBATableCodeTradeVolume).number);
        shown = stats->GetStatisticText(2, 1);
        return shown == wanted;
      },
      kDemoWaitMs))
      << "shown " << shown << ", the store's newest " << wanted;

  // The brokers of both stocks, each side as its information ticks list them (a side keeps its first 20).
  for (auto [symbol, brokers] : {std::pair{"6547.TW", emerging}, std::pair{"7599.TW", board}}) {
    SCOPED_TRACE(symbol);
    EXPECT_TRUE(PumpMessagesUntil(
        [&, symbol = symbol, brokers = brokers] {
          CountSides(symbol, kBATableFreqBrokerQuotes, kBATableBrokerRows, bids, asks);
          return bids > 0 && brokers->GetBrokerRowCount(0) == bids && brokers->GetBrokerRowCount(1) == asks;
        },
        kDemoWaitMs))
        << "rows " << brokers->GetBrokerRowCount(0) << "/" << brokers->GetBrokerRowCount(1) << ", store " << bids
        << "/" << asks;
    EXPECT_FALSE(brokers->GetBrokerRow(0, 0)->GetName().empty()) << "the brokers come with their names";
  }

  // A person sees all four: each table drew its rows in the page.
  page->UpdateWindow();
  PumpMessagesUntil([] { return false; }, 300);
  EXPECT_GT(stock->GetBookRowsDrawn(), 0);
  EXPECT_EQ(stats->GetRowsDrawn(), kMatchRows);
  EXPECT_GT(emerging->GetBrokerRowsDrawn(), 0);
  EXPECT_GT(board->GetBrokerRowsDrawn(), 0);
  EXPECT_TRUE(RenderToPng(page, (PictureFolder() / "book-and-brokers-page.png").string()));
}

}  // namespace demo_book_pages
