// A real main frame's trade workspace (offscreen) with its trade view: the trade tab makes the workspace's
// document, shown in the trade view, on the layout's first group; trade-window command strings select groups
// and tabs; an order for a group the layout lacks changes nothing.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "ext/trade/KvtAppProp.h"
#include "ext/trade/Order.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/TradeBar.h"
#include "ext/trade/TradeBarConstants.h"
#include "ext/trade/TradeBarLayout.h"
#include "ext/trade/TradeDlg.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeProxyConstants.h"
#include "frame/FrameSettings.h"
#include "frame/KVStatusBar.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/MainFrameServices.h"
#include "frame/TradeWorkspaceIds.h"
#include "frame/tests/PageTestSupport.h"
#include "frame/tests/StatusBarClick.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/CommandBarColors.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/ToolBarPaint.h"
#include "platform/ui/testing/Spin.h"
#include "testsupport/PictureFolder.h"
#include "trade/KvtView.h"
#include "trade/TradeFunctions.h"
#include "trade/tests/KeepingTradeView.h"
#include "trade/tests/OneTradeService.h"
#include "trade/tests/TradeFrameServices.h"
#include "trade/views/VierEvoru.h"
#include "trade/views/ViewTabContainer.h"
#include "pages/document/kvDoc.h"

namespace {

constexpr const char* kFrameKey = "Software\\Veska\\Terminal\\TEST\\1";
constexpr const char* kTSID = "VESKA";

const char* const kWorkspaceLayout = R"(<YVConfig><GroupDocs InitDoc='500' ClassBarLayoutHandler='CTradeBarLayout'>
  <TradeBar/>
  <GroupDoc ID='500' type='1' ViewCount='3' QueryView='500,2' OrderView='500,0' Description='證券' Tips='證券交易'>
    <View-0 Class='CKeepingTradeView' Description='下單'/>
    <View-1 Class='CKeepingTradeView' Description='委託'/>
    <View-2 Class='CKeepingTradeView' Description='成交'/>
  </GroupDoc>
  <GroupDoc ID='501' type='2' ViewCount='3' QueryView='501,1'>
    <View-0 Class='CKeepingTradeView' Description='期貨下單'/>
    <View-1 Class='CKeepingTradeView' Description='期貨委託'/>
    <View-2 Class='CKeepingTradeView' Description='期貨成交'/>
  </GroupDoc>
  <GroupDoc ID='502' type='1' ViewCount='1'>
    <View-0 Class='CViewTabContainer' Description='帳務' ViewData='2' InitView='0'>
      <View-0 Class='CKeepingTradeView' Description='庫存'/>
      <View-1 Class='CKeepingTradeView' Description='損益'/>
    </View-0>
  </GroupDoc>
  <GroupDoc ID='503' type='1' ViewCount='1'><View-0 Class='CKeepingTradeView'/></GroupDoc>
  <GroupDoc ID='508' type='1' ViewCount='1'><View-0 Class='CKeepingTradeView'/></GroupDoc>
  <GroupDoc ID='512' type='1' ViewCount='1'><View-0 Class='CKeepingTradeView'/></GroupDoc>
  <GroupDoc ID='511' type='1' ViewCount='1'><View-0 Class='CVierEvoru' Description='下單'/></GroupDoc>
</GroupDocs></YVConfig>)";

class TradeWorkspaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    REGISTER_RUNTIME_CLASS(CKvtView);
    REGISTER_RUNTIME_CLASS(CKeepingTradeView);
    REGISTER_RUNTIME_CLASS(CTradeBarLayout);
    RegisterOrderEntryViews();
    RegisterViewTabContainer();
    ASSERT_TRUE(service_.Start(kTSID, 1 | 2 | 4));
    ASSERT_TRUE(layout_.InitAppDataFromText(1 | 2 | 4, kTSID, kWorkspaceLayout));
    SetMainFrameServices(TradeFrameServices(&layout_));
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
  EXPECT_NE(frame_->GetWindowTitle().find("[下單]"), std::string::npos) << "the title names the tab shown";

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

TEST_F(TradeWorkspaceTest, ATabOfSubViewsNamesTheFrameTitleByTheSubViewItShowsUnlessItIsNested) {
  frame_->ExecTradeCommand("M:VESKA:502,0");
  ASSERT_EQ(Place(), std::make_pair(2, 0));
  auto* container = dynamic_cast<CViewTabContainer*>(TradeView()->GetView(0));
  ASSERT_NE(container, nullptr);
  ASSERT_EQ(container->GetTabCount(), 2);
  EXPECT_EQ(TradeView()->GetActiveTabTitle(), "庫存") << "the shown sub-view's caption, not the tab's";
  CkvDoc* document = TradeView()->GetDocument();
  ASSERT_NE(document, nullptr);

  document->SetTitle("舊標題");
  ASSERT_TRUE(container->SelectTab(1));
  EXPECT_EQ(document->GetTitle(), "") << "the page document's title gives way to the sub-view's";
  EXPECT_NE(frame_->GetWindowText().find("[損益]"), std::string::npos) << frame_->GetWindowText();

  // A container inside another tabbed host leaves the document and the frame's title to that host.
  container->SetNested(1);
  document->SetTitle("舊標題");
  const std::string before = frame_->GetWindowText();
  ASSERT_TRUE(container->SelectTab(0));
  EXPECT_EQ(document->GetTitle(), "舊標題");
  EXPECT_EQ(frame_->GetWindowText(), before);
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

  // An order-entry view under the bar the layout's views share has no bar of its own: the order goes into the
  // shared bar's form, the one the user sees.
  auto* order = new COrder();
  order->symbolId = "2330.TW";
  order->quantity = 2;
  frame_->SendMessage(WM_TRADE_OPEN_ORDER, MAKELONG(11, 0), reinterpret_cast<LPARAM>(order));
  ASSERT_EQ(Place(), std::make_pair(11, 0));
  auto* entry = dynamic_cast<CVierEvoru*>(TradeView()->GetView(0));
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(entry->HasTradeBarWindow()) << "one order-entry form in the workspace, not two";
  ASSERT_NE(TradeView()->GetTradeBar(), nullptr);
  CTradeDlg* form = TradeView()->GetTradeBar()->GetActiveTradeDlgInterface();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->GetCurrentOrder()->symbolId, "2330.TW");
}

TEST_F(TradeWorkspaceTest, TheStatusBarsTabsEnterAndLeaveTheTradeWorkspaceAsItsCommandDoes) {
  CKVStatusBar* status = frame_->GetStatusBar();
  ASSERT_NE(status, nullptr);
  struct Step {
    int key;
    bool trade;
  };
  // The first click on the trade tab makes the workspace's document; later ones come back to it.
  const Step steps[] = {{kTradeWorkspaceKey, true}, {0, false}, {kTradeWorkspaceKey, true}, {0, false}};
  for (const Step& step : steps) {
    ClickStatusBarTab(*status, step.key);
    if (HasFatalFailure()) return;
    EXPECT_EQ(frame_->GetCurWorkspace(), step.key);
    ASSERT_NE(TradeView(), nullptr) << step.key;
    EXPECT_EQ(TradeView()->IsTradeWorkspace() != FALSE, step.trade) << step.key;
    EXPECT_EQ(frame_->GetGroupViewBar()->IsWindowVisible() != FALSE, step.trade) << step.key;
    if (step.trade) { EXPECT_EQ(Place(), std::make_pair(0, 0)) << "the layout's first group"; }
  }
}

TEST_F(TradeWorkspaceTest, TheTradeBarFollowsTheGroupAndGroupsTwoThreeAndEightHaveNone) {
  frame_->SendMessage(WM_COMMAND, kCmdFirstWorkspace + kTradeWorkspaceKey, 0);
  ASSERT_NE(TradeView(), nullptr);
  CTradeBar* bar = TradeView()->GetTradeBar();
  ASSERT_NE(bar, nullptr) << "the layout has a TradeBar section";
  ASSERT_NE(bar->GetLayoutHandler(), nullptr) << "laid out by the class the layout names";
  // The workspace takes the bar's orders: an order list shown there lists them, the frame sends the others.
  EXPECT_EQ(bar->GetOwnerHwnd(), TradeView()->GetSafeHwnd());
  struct Row {
    int group;
    bool shown;
    int ownerKind;
    int trade;
  };
  const Row rows[] = {
      {2, false, 0, 0},
      {1, true, kTradeBarOwnerTradeView, kDealTypeFutures},
      {3, false, 0, 0},
      {12, true, kTradeBarOwnerListGroup, kDealTypeStock},
      {8, false, 0, 0},
      {0, true, kTradeBarOwnerTradeView, kDealTypeStock},
  };
  for (const Row& row : rows) {
    ASSERT_TRUE(TradeView()->SwitchGroup(row.group)) << row.group;
    SpinFor(20);
    EXPECT_EQ(bar->IsWindowVisible() != FALSE, row.shown) << row.group;
    EXPECT_EQ(bar->IsWindowEnabled() != FALSE, row.shown) << row.group;
    if (!row.shown) continue;
    EXPECT_EQ(bar->GetOwnerKind(), row.ownerKind) << row.group;
    EXPECT_EQ(bar->GetTrade(), row.trade) << row.group;
    CRect barRect, tabRect;
    bar->GetWindowRect(&barRect);
    TradeView()->GetMainTab()->GetWindowRect(&tabRect);
    EXPECT_EQ(tabRect.top, barRect.bottom) << "the tabs start below the bar";
  }
  // The futures group comes back on the futures market the bar was last on.
  ASSERT_TRUE(TradeView()->SwitchGroup(1));
  ASSERT_TRUE(bar->ChangeTrade(kDealTypeOption, FALSE));
  ASSERT_TRUE(TradeView()->SwitchGroup(0));
  EXPECT_EQ(bar->GetTrade(), kDealTypeStock);
  ASSERT_TRUE(TradeView()->SwitchGroup(1));
  EXPECT_EQ(bar->GetTrade(), kDealTypeOption);
}

TEST_F(TradeWorkspaceTest, TheGroupBarHasAButtonPerGroupDocumentAndShowsWithTheTradeWorkspace) {
  CToolBar* bar = frame_->GetGroupViewBar();
  ASSERT_NE(bar, nullptr) << "made with the trade panes";
  EXPECT_EQ(bar->GetDlgCtrlID(), 1013);
  EXPECT_EQ(bar->GetCommandIds(), (std::vector<UINT>{500, 501, 502, 503, 508, 512, 511})) << "the layout's order";
  EXPECT_EQ(bar->GetButtonText(500), "證券");
  EXPECT_EQ(bar->GetButtonTip(500), "證券交易");
  EXPECT_FALSE(bar->IsWindowVisible()) << "hidden until the trade workspace";

  frame_->SendMessage(WM_COMMAND, kCmdFirstWorkspace + kTradeWorkspaceKey, 0);
  bar = frame_->GetGroupViewBar();
  EXPECT_TRUE(bar->IsWindowVisible());
  // A click on a button shows its group, and the bar checks it.
  ASSERT_TRUE(bar->ClickButton(501));
  EXPECT_EQ(Place().first, 1);
  bar->UpdateCommandUI();
  EXPECT_TRUE(bar->IsButtonChecked(501));
  EXPECT_FALSE(bar->IsButtonChecked(500));
  // The bar's look draws the checked group's button with the checked face; the others show the bar.
  SetCursorPos(4000, 4000);
  SpinFor(30);
  CBitmap picture;
  ASSERT_TRUE(RenderWindowToBitmap(bar, &picture));
  ASSERT_TRUE(picture.SaveToFile((PictureFolder() / "trade-group-bar.png").string()));
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&picture);
  CRect checked, other;
  ASSERT_TRUE(bar->GetItemRect(bar->CommandToIndex(501), &checked));
  ASSERT_TRUE(bar->GetItemRect(bar->CommandToIndex(500), &other));
  EXPECT_EQ(dc.GetPixel(checked.left + 3, checked.bottom - 2), GetCommandBarColor(kBarColorHighlightChecked));
  EXPECT_NE(dc.GetPixel(other.left + 3, other.bottom - 2), GetCommandBarColor(kBarColorHighlightChecked));

  // A rebuilt bar keeps the visibility the old one had, shown or hidden.
  ASSERT_TRUE(frame_->BuildGroupViewBar());
  EXPECT_TRUE(frame_->GetGroupViewBar()->IsWindowVisible());
  EXPECT_EQ(frame_->GetGroupViewBar()->GetButtonCount(), 7);
  frame_->SendMessage(WM_COMMAND, kCmdFirstWorkspace + 0, 0);
  EXPECT_FALSE(frame_->GetGroupViewBar()->IsWindowVisible()) << "left with the trade workspace";
  ASSERT_TRUE(frame_->BuildGroupViewBar());
  EXPECT_FALSE(frame_->GetGroupViewBar()->IsWindowVisible());
}

TEST_F(TradeWorkspaceTest, TheGroupBarTakesItsPictureAndButtonSizesFromTheLayout) {
  frame_->SendMessage(WM_COMMAND, kCmdFirstWorkspace + kTradeWorkspaceKey, 0);
  auto buttonSize = [&](const std::string& attributes) {
    std::string text = kWorkspaceLayout;
    text.replace(text.find("<GroupDocs "), 11, "<GroupDocs " + attributes + " ");
    EXPECT_TRUE(layout_.InitAppDataFromText(1 | 2 | 4, kTSID, text));
    EXPECT_TRUE(frame_->BuildGroupViewBar());
    SpinFor(20);
    CRect item;
    EXPECT_TRUE(frame_->GetGroupViewBar()->GetItemRect(frame_->GetGroupViewBar()->CommandToIndex(500), &item));
    return CSize(item.Width(), item.Height());
  };
  const CSize measured = buttonSize("");
  ASSERT_GT(measured.cx, 20) << "the caption's own room";
  const struct {
    const char* attributes;
    CSize least;  // the button is at least this big
    bool asMeasured;
  } rows[] = {
      {"IconSize='16,16' ButtonSize='120,44'", CSize(120, 44), false},
      {"ButtonSize='10, 10'", CSize(), true},       // smaller than the caption: the caption keeps its room
      {"IconSize='16' ButtonSize='24'", CSize(), true},  // one number is no size
      {"ButtonSize='-5,90'", CSize(), true},
      {"ButtonSize='wide'", CSize(), true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.attributes);
    const CSize size = buttonSize(row.attributes);
    if (row.asMeasured) {
      EXPECT_EQ(size, measured);
    } else {
      EXPECT_GE(size.cx, row.least.cx);
      EXPECT_GE(size.cy, row.least.cy);
    }
  }
}

TEST_F(TradeWorkspaceTest, AMarketMaskHidesTheGroupsOfOtherMarkets) {
  struct Row {
    int mask;
    std::vector<UINT> shown;
    int first;
  };
  // Groups 3 and 8 need no market and stay; 11 needs emerging-market stocks, 12 its own bit.
  const Row rows[] = {
      {HV_SERVICE_SECURITIES | HV_SERVICE_FUTURES, {500, 501, 502, 503, 508}, 0},
      {HV_SERVICE_FUTURES, {501, 502, 503, 508}, 1},
      {HV_SERVICE_OPTIONS | HV_SERVICE_EMERGING, {501, 502, 503, 508, 511}, 1},
      {0, {503, 508}, 3},
      {0x7f, {500, 501, 502, 503, 508, 512, 511}, 0},
  };
  for (const Row& row : rows) {
    ASSERT_TRUE(frame_->ShowGroupButtons(row.mask));
    std::vector<UINT> shown;
    for (UINT id : frame_->GetGroupViewBar()->GetCommandIds())
      if (frame_->GetGroupViewBar()->IsButtonVisible(id)) shown.push_back(id);
    EXPECT_EQ(shown, row.shown) << row.mask;
    EXPECT_EQ(frame_->GetFirstVisibleGroup(), row.first) << row.mask;
  }
}

TEST_F(TradeWorkspaceTest, AGroupTheServiceNoLongerTradesGivesWayToTheFirstOffered) {
  frame_->SendMessage(WM_COMMAND, kCmdFirstWorkspace + kTradeWorkspaceKey, 0);
  ASSERT_EQ(Place().first, 0);
  EXPECT_FALSE(frame_->GetGroupViewBar()->IsButtonVisible(511)) << "the service trades no emerging-market stocks";

  ASSERT_TRUE(HVSetTSServiceType(kTSID, HV_SERVICE_FUTURES | HV_SERVICE_OVERSEAS));
  EXPECT_TRUE(frame_->UpdateGroupViewButtons());
  EXPECT_FALSE(frame_->GetGroupViewBar()->IsButtonVisible(500));
  EXPECT_EQ(Place().first, 1) << "the stock group is left for the futures group";
  EXPECT_EQ(TradeView()->GetLastGroup(), 1);
}

TEST_F(TradeWorkspaceTest, TheFirstGroupIsOneTheAccountsMayTrade) {
  struct Row {
    std::vector<int> accountKinds;
    int group;
  };
  // The frame last showed the futures group; the layout opens on the stock group (InitDoc 500).
  const Row rows[] = {
      {{kAccountKindStock}, 0},                       // the last group is not the account's: the layout's
      {{kAccountKindStock, kAccountKindFutures}, 1},  // both the account's: the last one
      {{kAccountKindFutures}, 0},                     // the layout's is not the account's: the first offered
  };
  for (const Row& row : rows) {
    // A new frame each time: only a group window without a group chooses.
    frame_->DestroyWindow();
    frame_ = ShowTestMainFrame(new CMainFrame(), 1, kFrameKey);
    ASSERT_NE(frame_, nullptr);
    ASSERT_TRUE(frame_->GetFrameSettings().SaveTradeViewInit(1));
    ITSObject* service = CDealMgr::GetTSObject(kTSID);
    ASSERT_NE(service, nullptr);
    service->ClearAccount();
    for (int kind : row.accountKinds) {
      AccInfo account{};
      account.kind = kind;
      std::snprintf(account.tradeId, sizeof(account.tradeId), "A%d", kind);
      EXPECT_TRUE(service->AddAccount(&account));
    }
    service->Release();
    frame_->SendMessage(WM_COMMAND, kCmdFirstWorkspace + kTradeWorkspaceKey, 0);
    ASSERT_NE(TradeView(), nullptr);
    EXPECT_EQ(Place().first, row.group) << row.accountKinds.size() << " accounts, first " << row.accountKinds[0];
  }
}

// The requests of the trade library that lead into the trade workspace: a view for a deal kind (-10), an
// order posted for a group (-26), an order to the order entry (-11) and the trade view's selection made again
// with the request handed to the active view (-14).
TEST_F(TradeWorkspaceTest, TradeRequestsOpenTheGroupAndViewOfTheirDealKind) {
  auto request = [&](int code, LPARAM payload) {
    return frame_->SendMessage(WM_TRADE_VIEW_COMMAND, static_cast<WPARAM>(static_cast<INT_PTR>(code)), payload);
  };
  EXPECT_EQ(request(-14, 0), 0) << "no trade view yet: nothing";
  struct Row {
    int dealKind;
    int view;
    std::pair<int, int> place;
  };
  const Row rows[] = {
      {1, 0, {1, 1}},  // futures: the futures group's query view
      {5, 0, {0, 2}},  // emerging stocks: the stock group's query view
      {0, 1, {0, 2}},  // the layout names no match view: the view stays
      {7, 0, {0, 2}},  // a deal kind without a group: nothing
  };
  for (const Row& row : rows) {
    request(-10, reinterpret_cast<LPARAM>(new TradeViewShowRequest{row.dealKind, row.view}));
    EXPECT_EQ(frame_->GetCurWorkspace(), kTradeWorkspaceKey) << row.dealKind;
    EXPECT_EQ(Place(), row.place) << row.dealKind << "," << row.view;
  }

  // -26: the deal kind in the low word picks the group, the high word the tab.
  request(-26, MAKELONG(2, 2));
  EXPECT_EQ(Place(), std::make_pair(1, 2));

  // -11 in the trade workspace: the order view of the order's group takes it.
  ASSERT_TRUE(frame_->CreateTradePanes());
  auto* order = new COrder();
  order->orderNo = "E1";
  order->tsid = kTSID;
  order->dealType = kDealTypeStock;
  request(-11, reinterpret_cast<LPARAM>(order));
  ASSERT_EQ(Place(), std::make_pair(0, 0));
  auto* view = dynamic_cast<CKeepingTradeView*>(TradeView()->GetView(0));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->orderNumbers, (std::vector<std::string>{"E1"}));

  // -14: the selection is made again and the active view hears the request.
  TradeView()->SelectTab(1);
  SpinFor(20);
  EXPECT_EQ(request(-14, 0), 1) << "then on to the trade-pane manager";
  EXPECT_EQ(Place(), std::make_pair(0, 1));
  auto* active = dynamic_cast<CKeepingTradeView*>(TradeView()->GetView(1));
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->commands, std::vector<WPARAM>{static_cast<WPARAM>(-14)});
}

}  // namespace
