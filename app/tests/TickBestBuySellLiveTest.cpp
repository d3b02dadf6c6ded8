// The demo's tick page (502) from its installation through start-up, on its futures page over TXF00.TF: the tick
// pane offers the five-level bar board among its tabs; it shows the market's live book in one column with bars,
// follows the trades, and its view button turns it into two columns that the pane's settings keep
// (best-bidask-bars-single.png, best-bidask-bars-double.png).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ext/symbols/StockKey.h"
#include "frame/MainFrame.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/TwoStateButton.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"
#include "tick/TickBestBuySellExWnd2.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace tickbestbuyselllive_test {

constexpr std::uint64_t kBarsMarketSeed = 73;
constexpr int kBarsMarketRate = 40;
// The futures page of the tick page set.
constexpr int kFuturesPage = 1;
constexpr const char* kFuturesSymbol = "TXF00.TF";

TEST(TickBestBuySellLiveTest, TheFuturesPageShowsTheLiveBookWithBarsInOneOrTwoColumns) {
  DemoMarketClock market(kBarsMarketSeed, kBarsMarketRate);
  DemoProgram program{"tick-best-bidask-bars"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  // Tall enough for ten levels a side above the trade report docked at the bottom.
  frame->ShowWindow(SW_RESTORE);
  frame->MoveWindow(20, 20, 1100, 900);
  market.Run(5, 2000);
  CPageViewWnd* page = OpenDemoPage(frame, "502");
  ASSERT_NE(page, nullptr);
  page->SendMessage(WM_PAGE_TAB_CHANGED, static_cast<WPARAM>(kFuturesPage), 0);
  auto* pane = dynamic_cast<CTickPaneWnd*>(page->GetPaneFrame(0)->GetCurPane());
  ASSERT_NE(pane, nullptr) << "the futures page opens a tick pane";
  std::string symbol;
  ASSERT_TRUE(pane->GetSymbol(symbol));
  EXPECT_EQ(symbol, kFuturesSymbol);
  ASSERT_NE(pane->FindKindTab(kTickKindBestBuySellBars), -1) << "the page offers the bar board";
  ASSERT_TRUE(pane->SelectKind(kTickKindBestBuySellBars));
  auto* board = dynamic_cast<CTickBestBuySellExWnd2*>(pane->GetChild(kTickKindBestBuySellBars));
  ASSERT_NE(board, nullptr) << "start-up registers the bar board for its kind";
  const CStockKey* key = pane->GetStockKey();
  ASSERT_NE(key, nullptr);
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        return board->IsWindowVisible() && key->GetField(kFieldBookBidPrice) > 0 &&
               key->GetField(kFieldBookAskPrice) > 0;
      },
      kDemoWaitMs));
  EXPECT_TRUE(board->GetViewButton()->IsWindowVisible());
  EXPECT_EQ(board->GetView(), kExViewSingle);

  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  // The board follows the book: after each run of trades its best prices are the key's.
  for (int step = 0; step < 3; ++step) {
    market.Run(10, 2000);
    board->PaintBoard(&dc);
    EXPECT_TRUE(board->DrewBars()) << "the live book has volume";
    ASSERT_EQ(board->GetDrawnRows().size(), 2u * kBoardLevels + 2) << "a head, ten levels and the bids' total";
    EXPECT_EQ(board->GetDrawnRows()[kBoardLevels], kFieldBookAskPrice) << "the best ask above the best bid";
    EXPECT_EQ(board->GetDrawnRows()[kBoardLevels + 1], kFieldBookBidPrice);
    std::string best;
    key->GetFieldString(kFieldBookBidPrice, best, 0);
    EXPECT_EQ(board->GetFieldLook(kFieldBookBidPrice, 0).text, best);
    EXPECT_LT(key->GetField(kFieldBookBidPrice), key->GetField(kFieldBookAskPrice));
  }
  board->UpdateWindow();
  EXPECT_TRUE(RenderToPng(pane, (PictureFolder() / "best-bidask-bars-single.png").string()));

  // The button: two columns, kept in the pane's settings.
  CKVTwoStateBtn* button = board->GetViewButton();
  button->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 8));
  button->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(8, 8));
  EXPECT_EQ(board->GetView(), kExViewDouble);
  EXPECT_EQ(pane->GetTickModeData()->GetBestBuySellQdtType(), kExViewDouble);
  market.Run(5, 2000);
  board->PaintBoard(&dc);
  EXPECT_EQ(board->GetDrawnRows().size(), static_cast<size_t>(kBoardLevels + 1));
  board->UpdateWindow();
  EXPECT_TRUE(RenderToPng(pane, (PictureFolder() / "best-bidask-bars-double.png").string()));
}

}  // namespace tickbestbuyselllive_test
