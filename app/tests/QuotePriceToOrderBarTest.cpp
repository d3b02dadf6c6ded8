// A price double-clicked on a tick pane's quote board, in a page of the program's own main frame after the demo's
// start and trade login, shows up in the order-entry bar of the frame's current trade pane.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "ext/trade/TradeBar.h"
#include "ext/trade/TradeDlg.h"
#include "frame/MainFrame.h"
#include "frame/TradePaneManager.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageData.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "testsupport/TradeForm.h"
#include "testsupport/StoredQuote.h"
#include "testsupport/DemoProgram.h"
#include "tick/QuoteBoardWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace {

constexpr const char* kBoardSymbol = "2330.TW";

// A page of one tick pane on the symbol, its quote board in the first place, in `folder`; its address.
std::string WriteBoardPage(const std::filesystem::path& folder) {
  auto page = std::make_unique<CPageData>();
  auto pane = std::make_unique<CPaneData>();
  pane->ResetAll();
  pane->SetModeNo(PM_TICK);
  auto* tick = dynamic_cast<CTickModeData*>(pane->GetModeData(PM_TICK));
  EXPECT_NE(tick, nullptr);
  if (tick == nullptr) return std::string();
  tick->SetInit(1);
  tick->SetSymbolID(kBoardSymbol, TRUE, 0);
  tick->SetLayout(4);
  tick->SetRotatePaneID({kTickKindQuote, 5, 6});
  tick->SetSubchart(5);
  pane->SetRect(CRect(0, 0, 1000, 1000));
  page->InsertFrame(std::move(pane));
  page->GetFrame(0)->SetActive(0);
  page->SetSize(CSize(1000, 1000));
  page->SetName("Board");
  CMultiPageData set;
  set.InsertPage(-1, std::move(page));
  std::string text;
  if (!CkvDoc::WritePageSetText(set, text)) return std::string();
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "Board.kvp";
  std::ofstream(file, std::ios::binary) << text;
  return "page://" + file.string();
}

// The symbol's last price as the market's quote wrote it into the store; empty before the first quote.
std::string StoredLastPrice() { return StoredQuoteText(kBoardSymbol, kFieldLast); }

TEST(QuotePriceToOrderBarTest, ADoubleClickedLastPriceOnTheQuoteBoardFillsTheOrderBarsForm) {
  DemoProgram program{"quote-price-order"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  const std::string address = WriteBoardPage(program.Root() / "pages");
  ASSERT_FALSE(address.empty());
  ASSERT_NE(frame->OpenPageURL(address), nullptr);
  auto* page = dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd());
  ASSERT_NE(page, nullptr);
  auto* pane = dynamic_cast<CTickPaneWnd*>(page->GetPaneFrame(0)->GetCurPane());
  ASSERT_NE(pane, nullptr) << "the page opens the tick pane";
  auto* board = dynamic_cast<CTickQuoteWnd*>(pane->GetChild(kTickKindQuote));
  ASSERT_NE(board, nullptr) << "the pane shows the quote board";
  // The market's quote of the symbol arrives.
  ASSERT_TRUE(PumpMessagesUntil([] { return !StoredLastPrice().empty(); }, kDemoWaitMs));
  // A paint lays the board's value cells out.
  board->MoveWindow(0, 0, 420, 460);
  ASSERT_TRUE(RenderToPng(board, (program.Root() / "board.png").string()));
  CPoint last(-1, -1);
  for (const auto& [rect, item] : board->GetClickAreas())
    if (item == kFieldLast) last = rect.CenterPoint();
  ASSERT_NE(last.x, -1) << "the board shows the last price";

  // The store changes only while messages are handled: this is the price the board holds at the click.
  const std::string lastPrice = StoredLastPrice();
  board->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(last.x, last.y));

  CTradePane* tradePane = CurrentTradePane(frame);
  ASSERT_NE(tradePane, nullptr);
  const COrder* form = CurrentTradeForm(frame);
  ASSERT_NE(form, nullptr) << "the current trade pane has an order-entry form";
  EXPECT_EQ(form->symbolId, kBoardSymbol);
  EXPECT_EQ(form->side, kOrderSideBuy) << "the last price opens a buy";
  EXPECT_DOUBLE_EQ(form->price, std::stod(lastPrice));
  EXPECT_TRUE(frame->GetTradePaneManager()->IsTradePaneShown(tradePane->GetID())) << "the order bar is shown";
}

}  // namespace
