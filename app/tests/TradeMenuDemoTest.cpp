// The demo's trade menus: the demo installation starts through the program's own start-up; after the demo trade
// user logs in, the frame's menu bar holds the broker layout's order menu; its items open their groups of the
// trade workspace, and a rebuilt menu numbers its items the same.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/KvcMgr.h"
#include "ext/login/KvsProxy.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/base/RcFile.h"
#include "ext/trade/TradeBar.h"
#include "ext/trade/TradeDlg.h"
#include "frame/KVStatusBar.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/TradePane.h"
#include "frame/TradePaneManager.h"
#include "frame/TradeMenuMaps.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Wait.h"
#include "services/MgrHV2.h"
#include "testsupport/DemoProgram.h"
#include "trade/KvtView.h"
#include "trade/views/VierEvoru.h"

namespace {

// The status bar's texts of the login and of the data connection while both are up.
constexpr UINT kLoggedInText = 37546;
constexpr UINT kDataConnectedText = 43778;

// The demo layout's order menu and its first item (securities orders, group 0, view 0).
constexpr const char* kOrderMenuCaption = "下單";
constexpr const char* kStockOrderCaption = "證券下單";
constexpr UINT kFirstTradeMenuControl = 6911;

// "caption=id" of every item of the menu bar's popup with that caption; empty without the popup.
std::vector<std::string> PopupItems(const CMenu& bar, const std::string& caption) {
  std::vector<std::string> items;
  for (int i = 0; i < bar.GetMenuItemCount(); ++i) {
    const CMenu::Item* item = bar.GetItem(i);
    if (item == nullptr || item->text != caption || !item->popup) continue;
    for (int j = 0; j < item->popup->GetMenuItemCount(); ++j) {
      const CMenu::Item* entry = item->popup->GetItem(j);
      if (entry != nullptr) items.push_back(entry->text + "=" + std::to_string(entry->id));
    }
  }
  return items;
}

TEST(TradeMenuDemoTest, TheBrokerLayoutsMenuIsInTheMenuBarAfterTheTradeLogin) {
  DemoProgram program{"trade-menu-demo"};
  // The start-up ends with its main frame and asks for the login, which runs once the start has returned.
  ASSERT_TRUE(program.Start());
  CMainFrame* first = program.MainFrame(0);
  ASSERT_NE(first, nullptr);
  ASSERT_FALSE(KVSIsLogin());
  EXPECT_TRUE(PopupItems(*first->GetMenuBarMenu(), kOrderMenuCaption).empty()) << "no trade menu before the login";
  ASSERT_TRUE(program.WaitForLogin());
  ASSERT_EQ(KvcMgr().GetMgrHV2()->TradeConnState(0), HVP_STATE_CONNECTED);
  CMainFrame* frame = program.MainFrame(0);
  ASSERT_NE(frame, nullptr);
  const std::vector<std::string> items = PopupItems(*frame->GetMenuBarMenu(), kOrderMenuCaption);
  ASSERT_FALSE(items.empty()) << "the order menu of the broker's layout";
  // The popup itself takes 9780; its items follow.
  EXPECT_EQ(items.front(), std::string(kStockOrderCaption) + "=" + std::to_string(kTradeMenuFirstId + 1));

  // The trade popup's first entry, as a configured trade-menu control shows it: the securities popup, numbered
  // afresh.
  std::unique_ptr<CMenu> popup = frame->CreateTradeMenuPopup(kFirstTradeMenuControl);
  ASSERT_NE(popup, nullptr);
  ASSERT_GE(popup->GetMenuItemCount(), 1);
  EXPECT_EQ(popup->GetItem(0)->text, kStockOrderCaption);
  EXPECT_EQ(popup->GetItem(0)->id, kTradeMenuFirstId);

  // A rebuilt menu bar numbers the items from 9780 again.
  ASSERT_TRUE(frame->RebuildConfigMenus());
  EXPECT_EQ(PopupItems(*frame->GetMenuBarMenu(), kOrderMenuCaption), items);

  // The securities order item opens its group's order-entry view in the trade workspace.
  frame->SendMessage(WM_COMMAND, kTradeMenuFirstId + 1, 0);
  EXPECT_EQ(frame->GetCurWorkspace(), kTradeWorkspaceKey);
  auto* view = dynamic_cast<CKvtView*>(frame->GetTradeGroupWindow());
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return view->GetActiveViewWnd() != nullptr; }, kDemoWaitMs));
  EXPECT_EQ(view->GetGroupIndex(), 0);
  EXPECT_EQ(view->GetSelectedTab(), 0);
  EXPECT_NE(dynamic_cast<CVierEvoru*>(view->GetView(view->GetSelectedTab())), nullptr);
}

// A frame opened from the window menu while the user is logged in and the data flow shows what the first frame
// shows: the status bar says logged in and connected, the menu bar holds the order menu, and its docked order
// pane lists the accounts of the trade login.
TEST(TradeMenuDemoTest, AFrameOpenedAfterTheLoginShowsTheLoginTheDataAndTheOrderMenu) {
  DemoProgram program{"second-frame-demo"};
  CMainFrame* first = program.StartLoggedIn();
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(KvcMgr().GetMgrHV2()->TradeConnState(0), HVP_STATE_CONNECTED);
  const auto pane = [](CMainFrame* frame, UINT id) {
    CKVStatusBar* bar = frame->GetStatusBar();
    return bar != nullptr ? bar->GetPaneText(bar->CommandToIndex(id)) : std::string();
  };
  ASSERT_TRUE(PumpMessagesUntil([&] { return pane(first, kPaneData).find(LoadString(kDataConnectedText)) != std::string::npos; },
                                kDemoWaitMs));
  const std::vector<std::string> firstItems = PopupItems(*first->GetMenuBarMenu(), kOrderMenuCaption);
  ASSERT_FALSE(firstItems.empty());

  first->SendMessage(WM_COMMAND, kCmdNewFrameMode1, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return program.FrameMgr()->GetMainFrameCount() == 2; }, kDemoWaitMs));
  CMainFrame* second = program.MainFrame(1);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second, first);
  // What it shows is there once it shows: nothing else is coming to tell it.
  EXPECT_EQ(pane(second, kPaneLogin), LoadString(kLoggedInText));
  EXPECT_NE(pane(second, kPaneData).find(LoadString(kDataConnectedText)), std::string::npos) << pane(second, kPaneData);
  EXPECT_EQ(PopupItems(*second->GetMenuBarMenu(), kOrderMenuCaption), firstItems) << "the order menu of the broker's layout";
  // The order pane of the new frame deals for the logged-in service: its form lists the accounts.
  CTradePane* tradePane = second->GetTradePaneManager() != nullptr ? second->GetTradePaneManager()->FindPane(-1) : nullptr;
  ASSERT_NE(tradePane, nullptr);
  CTradeBar* bar = tradePane->GetTradeBar();
  CTradeDlg* form = bar != nullptr ? bar->GetActiveTradeDlgInterface() : nullptr;
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->GetDealHelper()->IsDealEnabled());
  EXPECT_FALSE(form->GetDealHelper()->GetAccounts().empty());
}

}  // namespace
