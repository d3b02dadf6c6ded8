// The demo's trade view page (524) through the program's own start-up and trade login: typed into the symbol
// box it opens module 23 on the securities view set, its multi-order list under the set's trade bar filling the
// page; a space typed in the list stays with the list while a digit starts the symbol entry; and the tab the page
// closed on is what the frame remembers for it. A picture for a person to look at (trade-view-page.png).

#include <gtest/gtest.h>

#include <string>

#include "controls/NUXSymbolComboBox.h"
#include "ext/trade/TradeBar.h"
#include "ext/ui/KvtMainTab.h"
#include "frame/MainFrame.h"
#include "pages/document/kvView.h"
#include "pages/modules/ChildFrame.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/DemoTradeStart.h"
#include "testsupport/PictureFolder.h"
#include "trade/KvtViewWnd.h"
#include "trade/TradeViewWnd.h"
#include "ext/trade/DemoBroker.h"
#include "sim/broker/SimBroker.h"
#include "trade/KvtViewConstants.h"
#include "trade/views/MultiOrderConstants.h"
#include "trade/views/MultiOrderRec.h"
#include "trade/views/VierEvoruM.h"
#include "trade/views/VierEvoruMEmerge.h"

namespace trade_view_page_e2e {

constexpr const char* kTradeViewPage = "524";
constexpr int kSecuritiesViewSet = 21;
constexpr const char* kEmergingViewPage = "525";
constexpr int kEmergingViewSet = 23;

// The trade view window the frame's active view shows after the page number was typed; null for another window.
CTradeViewWnd* OpenNumber(CMainFrame* frame, const std::string& number) {
  CNUXSymbolComboBox* box = frame->GetSymbolBox();
  if (box == nullptr) return nullptr;
  box->SetEditText(number);
  box->PressKey(VK_RETURN);
  CkvView* view = frame->GetActiveView();
  return view != nullptr ? dynamic_cast<CTradeViewWnd*>(view->GetContentWnd()) : nullptr;
}

// A started demo's frame of that width with the page typed into its symbol box: the trade view window showing
// the set, its container and the set's first view (made), the container's trade bar there.
void OpenSetPage(CMainFrame* frame, int width, const char* number, int setId, CTradeViewWnd** page,
                 CKvtViewWnd** sets, CWnd** view) {
  ASSERT_NE(frame, nullptr);
  frame->MoveWindow(20, 20, width, 700);
  *page = OpenNumber(frame, number);
  ASSERT_NE(*page, nullptr) << "page " << number << " is a trade view page";
  *sets = (*page)->GetContainer();
  ASSERT_NE(*sets, nullptr);
  EXPECT_EQ((*sets)->GetViewSetId(), setId);
  ASSERT_TRUE(PumpMessagesUntil([&] { return (*sets)->GetActiveViewWnd() != nullptr; }, kDemoWaitMs));
  *view = CWnd::FromHandle((*sets)->GetActiveViewWnd());
  ASSERT_NE((*sets)->GetTradeBar(), nullptr) << "the set's trade bar";
}

TEST(TradeViewPageEndToEndTest, Page524ShowsTheSecuritiesViewSetAndKeepsItsTabAndTheSpace) {
  DemoProgram program{"trade-view-page"};
  CMainFrame* frame = StartTradeDemo(program);
  CTradeViewWnd* page = nullptr;
  CKvtViewWnd* sets = nullptr;
  CWnd* view = nullptr;
  ASSERT_NO_FATAL_FAILURE(OpenSetPage(frame, 1100, kTradeViewPage, kSecuritiesViewSet, &page, &sets, &view));
  auto* list = dynamic_cast<CVierEvoruM*>(view);
  ASSERT_NE(list, nullptr) << "the securities set's multi-order list";
  EXPECT_EQ(sets->GetTabCaption(0), "證券清單");
  EXPECT_TRUE(sets->GetTradeBar()->IsWindowVisible());
  CRect pageRect, setsRect;
  page->GetWindowRect(&pageRect);
  sets->GetWindowRect(&setsRect);
  EXPECT_EQ(setsRect, pageRect) << "the view set fills the page";
  EXPECT_GT(pageRect.Width(), 800);
  PumpMessagesUntil([] { return false; }, 300);
  EXPECT_TRUE(RenderToPng(frame, (PictureFolder() / "trade-view-page.png").string()));

  // A space typed in the list stays there; a digit opens the symbol entry as on any page.
  CNUXSymbolComboBox* box = frame->GetSymbolBox();
  box->SetEditText("");
  list->PostMessage(WM_CHAR, ' ', 1);
  PumpMessagesUntil([] { return false; }, 300);
  EXPECT_EQ(box->GetEditText(), "") << "the space started no symbol typing";
  list->PostMessage(WM_CHAR, '2', 1);
  ASSERT_TRUE(PumpMessagesUntil([&] { return !box->GetEditText().empty(); }, kDemoWaitMs));
  EXPECT_EQ(box->GetEditText(), "2");

  // The demo page set replaces the page in that child frame; the tab it closed on is kept for set 21 there.
  CkvView* active = frame->GetActiveView();
  CChildFrame* child = active != nullptr ? dynamic_cast<CChildFrame*>(active->GetParent()) : nullptr;
  ASSERT_NE(child, nullptr);
  const int shownTab = sets->GetMainTab()->GetCurSel();
  ASSERT_GE(shownTab, 0);
  box->SetEditText("500");
  box->PressKey(VK_RETURN);
  ASSERT_EQ(dynamic_cast<CTradeViewWnd*>(frame->GetActiveView()->GetContentWnd()), nullptr);
  int kept = -1;
  ASSERT_TRUE(frame->LookupTabMemory(CTradeViewWnd::TabMemoryKey(child->GetFrameId(), kSecuritiesViewSet), &kept));
  EXPECT_EQ(kept, shownTab);
  page = OpenNumber(frame, kTradeViewPage);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetContainer()->GetMainTab()->GetCurSel(), kept);
}

// Page 525 opens the emerging stocks' set: their list under an emerging trade bar, its account box holding the
// demo user's securities account; an emerging stock handed to it becomes a row named after the stock, and the
// list's send books it at the in-program broker. A picture for a person to look at
// (trade-view-page-emerging.png).
TEST(TradeViewPageEndToEndTest, Page525ShowsTheEmergingListWithTheUsersSecuritiesAccount) {
  DemoProgram program{"trade-view-page-emerging"};
  CMainFrame* frame = StartTradeDemo(program);
  CTradeViewWnd* page = nullptr;
  CKvtViewWnd* sets = nullptr;
  CWnd* view = nullptr;
  ASSERT_NO_FATAL_FAILURE(OpenSetPage(frame, 1300, kEmergingViewPage, kEmergingViewSet, &page, &sets, &view));
  auto* list = dynamic_cast<CVierEvoruMEmerge*>(view);
  ASSERT_NE(list, nullptr) << "the emerging set's multi-order list";
  EXPECT_EQ(sets->GetTabCaption(0), "興櫃清單");
  EXPECT_EQ(sets->GetTradeBar()->GetTrade(), kDealTypeEmerging);
  ASSERT_EQ(list->GetAccountBox()->GetCount(), 1) << "the demo user's one securities account, no all-accounts item";
  EXPECT_EQ(list->GetAccountBox()->GetLBText(0), "王小明") << "the account's display name";
  ASSERT_NE(list->SelectedAccount(), nullptr);
  EXPECT_STREQ(list->SelectedAccount()->tradeId, "9801234");

  // An emerging stock handed to the list (as the order-entry views move their orders to a list) becomes a row;
  // the list's send books it at the in-program broker.
  COrder order;
  order.dealType = kDealTypeEmerging;
  order.symbolId = "6547.TW";
  order.side = kOrderSideBuy;
  order.quantity = 2000;
  order.price = 45.3;
  ASSERT_TRUE(list->SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdToBucket, reinterpret_cast<LPARAM>(&order)));
  ASSERT_EQ(list->GetRowCount(), 1);
  const COrder* row = list->GetRow(0)->GetOrder();
  EXPECT_EQ(row->dealType, kDealTypeEmerging);
  EXPECT_EQ(row->account, "9801234") << "the order takes the user's securities account";
  EXPECT_EQ(row->quantity, 2000);
  EXPECT_NE(list->GetGrid()->GetItemText(0, kMultiColSymbol).find("高端疫苗"), std::string::npos);
  PumpMessagesUntil([] { return false; }, 300);
  EXPECT_TRUE(RenderToPng(frame, (PictureFolder() / "trade-view-page-emerging.png").string()));
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);
  const size_t booked = broker->StockOrders().size();
  list->GetButton(kMultiOrderSendId)->Click();
  const std::vector<CSimStockBook::Order> book = broker->StockOrders();
  ASSERT_EQ(book.size(), booked + 1);
  EXPECT_EQ(book.back().stock, "6547");
  EXPECT_EQ(book.back().qty, 2) << "two units of 1000 shares";
}

}  // namespace trade_view_page_e2e
