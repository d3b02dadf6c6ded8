// A real main frame's trade workspace (offscreen) with its trade view: the trade tab makes the workspace's
// document, shown in the trade view, on the layout's first group; trade-window command strings select groups
// and tabs; an order for a group the layout lacks changes nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ext/trade/KvtAppProp.h"
#include "ext/trade/Order.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/MainFrameServices.h"
#include "frame/TradeWorkspaceIds.h"
#include "frame/tests/PageTestSupport.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/Spin.h"
#include "trade/KvtView.h"
#include "trade/tests/KeepingTradeView.h"
#include "trade/tests/OneTradeService.h"

namespace {

constexpr const char* kFrameKey = "Software\\Veska\\Terminal\\TEST\\1";
constexpr const char* kTSID = "VESKA";

const char* const kLayout = R"(<YVConfig><GroupDocs InitDoc='500'>
  <GroupDoc ID='500' type='1' ViewCount='3' QueryView='500,2' OrderView='500,0'>
    <View-0 Class='CKeepingTradeView' Description='下單'/>
    <View-1 Class='CKeepingTradeView' Description='委託'/>
    <View-2 Class='CKeepingTradeView' Description='成交'/>
  </GroupDoc>
  <GroupDoc ID='501' type='2' ViewCount='3' QueryView='501,1'>
    <View-0 Class='CKeepingTradeView' Description='期貨下單'/>
    <View-1 Class='CKeepingTradeView' Description='期貨委託'/>
    <View-2 Class='CKeepingTradeView' Description='期貨成交'/>
  </GroupDoc>
</GroupDocs></YVConfig>)";

class TradeWorkspaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    REGISTER_RUNTIME_CLASS(CKvtView);
    REGISTER_RUNTIME_CLASS(CKeepingTradeView);
    ASSERT_TRUE(service_.Start(kTSID, 1 | 2));
    ASSERT_TRUE(layout_.InitAppDataFromText(1 | 2, kTSID, kLayout));
    MainFrameServices services;
    services.loadString = [](UINT id) { return StrFormat("<%u>", id); };
    services.appInitDone = [] { return false; };
    services.isServiceConnected = [] { return true; };
    services.symbolSources.submit = [](std::function<void()>) { return TRUE; };
    services.symbolSources.recentSymbols = [] { return std::vector<std::string>(); };
    services.tradeLayoutDocument = [this](const CMainFrame*) { return &layout_; };
    SetMainFrameServices(std::move(services));
    SetModalResponderRequired(true);
    frame_ = ShowTestMainFrame(new CMainFrame(), 1, kFrameKey);
    ASSERT_NE(frame_, nullptr);
  }
  void TearDown() override {
    if (frame_ != nullptr) frame_->DestroyWindow();
    SetModalResponderRequired(false);
    SetMainFrameServices({});
  }
  CKvtView* TradeView() const { return dynamic_cast<CKvtView*>(frame_->GetTradeGroupWindow()); }
  // Where the trade view stands once the posted activations ran: group, selected tab.
  std::pair<int, int> Place() {
    SpinFor(20);
    CKvtView* view = TradeView();
    return view != nullptr ? std::make_pair(view->GetGroupIndex(), view->GetSelectedTab()) : std::make_pair(-1, -1);
  }

  MainFrameTestWorld world_{"trade-workspace-"};
  OneTradeService service_;
  CKvtAppProp layout_{TRUE};
  CMainFrame* frame_ = nullptr;
};

TEST_F(TradeWorkspaceTest, TheTradeTabShowsTheTradeViewOnTheLayoutsFirstGroup) {
  EXPECT_EQ(TradeView(), nullptr) << "made with the workspace's document, when the tab is first chosen";
  frame_->SendMessage(WM_COMMAND, kCmdFirstWorkspace + kTradeWorkspaceKey, 0);
  ASSERT_NE(TradeView(), nullptr);
  EXPECT_EQ(frame_->GetCurWorkspace(), kTradeWorkspaceKey);
  EXPECT_EQ(frame_->GetCurrentTabKind(), kWorkspaceKindTrade);
  EXPECT_EQ(Place(), std::make_pair(0, 0));
  EXPECT_TRUE(TradeView()->IsTradeWorkspace());
  EXPECT_NE(TradeView()->GetActiveViewWnd(), nullptr);

  // Back to a page workspace and again: the same view, still on its group.
  frame_->SendMessage(WM_COMMAND, kCmdFirstWorkspace + 0, 0);
  EXPECT_EQ(frame_->GetCurWorkspace(), 0);
  EXPECT_FALSE(TradeView()->IsTradeWorkspace());
  frame_->SendMessage(WM_COMMAND, kCmdFirstWorkspace + kTradeWorkspaceKey, 0);
  EXPECT_EQ(frame_->GetCurWorkspace(), kTradeWorkspaceKey);
  EXPECT_EQ(Place(), std::make_pair(0, 0));
}

TEST_F(TradeWorkspaceTest, CommandStringsSelectTheGroupAndTabTheyName) {
  struct Row {
    const char* command;
    std::pair<int, int> place;
  };
  const Row rows[] = {
      {"M:VESKA:501,2", {1, 2}},
      {"M:VESKA:500,1", {0, 1}},
      {"Q:VESKA:1", {1, 1}},           // the futures group's query view
      {"Q:VESKA:0:1", {0, 2}},         // no odd-lot group 5: the stock group's query view
      {"F:VESKA:0", {0, 0}},           // the order view
      {"M:NOSUCH:501,2", {0, 0}},      // a service that is none: nothing
      {"M:VESKA:501", {0, 0}},         // no tab: nothing
  };
  for (const Row& row : rows) {
    frame_->ExecTradeCommand(row.command);
    EXPECT_EQ(frame_->GetCurWorkspace(), kTradeWorkspaceKey) << row.command;
    EXPECT_EQ(Place(), row.place) << row.command;
    EXPECT_FALSE(TradeView()->IsBusy()) << row.command;
  }
}

TEST_F(TradeWorkspaceTest, AnOrderGoesToTheViewItNamesAndAnOrderForAMissingGroupChangesNothing) {
  auto send = [&](int group, int tab, const char* number) {
    auto* order = new COrder();
    order->orderNo = number;
    frame_->SendMessage(WM_TRADE_OPEN_ORDER, MAKELONG(static_cast<WORD>(group), static_cast<WORD>(tab)),
                        reinterpret_cast<LPARAM>(order));
  };
  send(1, 2, "F1");
  ASSERT_EQ(Place(), std::make_pair(1, 2));
  auto* view = dynamic_cast<CKeepingTradeView*>(TradeView()->GetView(2));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->orderNumbers, (std::vector<std::string>{"F1"}));

  send(6, 0, "LOST");  // the layout has no group 6: the order is dropped (deleted by the frame)
  EXPECT_EQ(Place(), std::make_pair(1, 2));
  EXPECT_EQ(view->orderNumbers, (std::vector<std::string>{"F1"}));
}

}  // namespace
