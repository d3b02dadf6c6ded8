// A view-set window on the offscreen platform: the set's views as tabs opening on the initial tab, another
// group's view through its view set, orders sent on to the located view, a set that does not exist, and the
// trade login changes it is told of.

#include "trade/KvtViewWnd.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigXmlMgr.h"
#include "config/TradeLayoutMgr.h"
#include "ext/base/KvtCacheItem.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsRecords.h"
#include "ext/trade/StrategyPack.h"
#include "ext/trade/StrategyPackVector.h"
#include "ext/trade/TradeBar.h"
#include "ext/trade/TradeBarLayout.h"
#include "ext/trade/TradeDlg.h"
#include "ext/ui/ViewConstants.h"
#include "platform/core/Object.h"
#include "trade/KvtViewConstants.h"
#include "trade/tests/KeepingTradeView.h"
#include "trade/tests/OneTradeService.h"

namespace {

// A set's id is not its group's: set 1 holds group 500 and set 2 holds 501. Set 3 comes before set
// 2, so a lookup by position would fail. Set 1's order bucket points into group 501, outside the
// set, while set 2's points to its own second view.
const char* const kViewSets = R"(<YVConfig>
  <TradeViewSet ID='1' TradeBar='1' TradeBarLayout='CTradeBarLayout'>
    <GroupDoc ID='500' ViewCount='3' QueryView='500,1' OrderBucket='501,1'>
      <View-0 Class='CKeepingTradeView' Description='下單'/>
      <View-1 Class='CKeepingTradeView' Description='委託'/>
      <View-2 Class='CKeepingTradeView' Description='成交'/>
    </GroupDoc>
  </TradeViewSet>
  <TradeViewSet ID='3' TradeBar='1' TradeBarType='4' TradeBarLayout='CTradeBarLayout'>
    <GroupDoc ID='511' ViewCount='1'>
      <View-0 Class='CKeepingTradeView' Description='興櫃'/>
    </GroupDoc>
  </TradeViewSet>
  <TradeViewSet ID='2' TradeBar='0'>
    <GroupDoc ID='501' ViewCount='2' HtmlMode='1' OrderBucket='501,1'>
      <View-0 Class='CKeepingTradeView' Description='期貨下單'/>
      <View-1 Class='CKeepingTradeView' Description='期貨委託'/>
    </GroupDoc>
  </TradeViewSet>
</YVConfig>)";

// The window under test is a plain member, created on the host in SetUp. host_ is declared first
// so that it is destroyed last.
class KvtViewWndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    REGISTER_RUNTIME_CLASS(CKeepingTradeView);
    CTradeViewSetMgr& sets = ConfigXmlMgr().GetTradeViewSetMgr();
    sets.Clear();
    ASSERT_TRUE(sets.Load(kViewSets));
    ASSERT_TRUE(host_.Create("Frame", "sets", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
    ASSERT_TRUE(wnd_.Create("KvtViewWnd", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &host_, 1));
  }
  void TearDown() override {
    // The window is destroyed here by hand, while its parent and the set records still exist,
    // instead of being left to the destructor.
    wnd_.DestroyWindow();
    ConfigXmlMgr().GetTradeViewSetMgr().Clear();
  }
  CKeepingTradeView* Kept(int tab) { return dynamic_cast<CKeepingTradeView*>(wnd_.GetView(tab)); }

  CWnd host_;
  CKvtViewWnd wnd_;
};

TEST(KvtViewWndTablesTest, GroupsMapToViewSetsAndDealKindsToGroups) {
  // A result of 0 means that the group has no view set, as for 2, 9 and 13.
  const int sets[][2] = {{0, 1}, {1, 2}, {6, 4}, {11, 7}, {2, 0}, {9, 0}, {13, 0}};
  for (const auto& row : sets) EXPECT_EQ(CKvtViewWnd::ViewSetOfGroup(row[0]), row[1]) << row[0];
  // Chained with the table above, deal kind 2 gives group 1 and so set 2. Kinds without a group,
  // such as 7 and 99, give 13, which in turn has no set.
  const int groups[][2] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {6, 1}, {4, 9}, {5, 11}, {7, 13}, {99, 13}};
  for (const auto& row : groups) EXPECT_EQ(CKvtViewWnd::GroupOfDealKind(row[0]), row[1]) << row[0];
}

TEST_F(KvtViewWndTest, ASetOpensOnItsInitialTabAndAMissingSetChangesNothing) {
  // The initial tab is used when a set is loaded, so it has to be set before LoadViewSet.
  wnd_.SetInitialTab(2);
  wnd_.LoadViewSet(1);
  EXPECT_EQ(wnd_.GetViewSetId(), 1);
  // The group index comes from the set's record: id 500 gives index 0.
  EXPECT_EQ(wnd_.GetGroupIndex(), 0);
  EXPECT_EQ(wnd_.GetContainerKind(), 1);
  ASSERT_EQ(wnd_.GetMainTab()->GetItemCount(), 3);
  EXPECT_EQ(wnd_.GetMainTab()->GetCurSel(), 2);
  ASSERT_NE(Kept(2), nullptr);
  EXPECT_EQ(Kept(2)->initialUpdates, 1);
  EXPECT_EQ(Kept(2)->GetKvtViewFace(), &wnd_);
  EXPECT_EQ(wnd_.GetActiveViewWnd(), Kept(2)->GetSafeHwnd());

  // An initial tab outside the set opens on the first tab; a set that does not exist leaves the views.
  wnd_.SetInitialTab(7);
  // Loading the set that is already shown is not skipped: it opens again, and since 7 is outside
  // the tabs 0 to 2 the selection moves from 2 to 0.
  wnd_.LoadViewSet(1);
  EXPECT_EQ(wnd_.GetMainTab()->GetCurSel(), 0);
  // No record has the id 5, so the lookup must fail before the present tabs are taken down.
  wnd_.LoadViewSet(5);
  EXPECT_EQ(wnd_.GetGroupIndex(), 0);
  EXPECT_EQ(wnd_.GetMainTab()->GetItemCount(), 3);
  EXPECT_NE(Kept(0), nullptr);
}

TEST_F(KvtViewWndTest, AnotherGroupsViewOpensThroughItsViewSetAlwaysAsTabs) {
  wnd_.LoadViewSet(1);
  // Group 1 is mapped to set 2, which replaces set 1, and then view 1 is selected. Set 2 has no
  // trade bar, so passing an order must also work when there is no form to take it.
  wnd_.ShorEvoruGroup(1, 1, -1, std::make_unique<COrder>());
  EXPECT_EQ(wnd_.GetViewSetId(), 2);
  EXPECT_EQ(wnd_.GetGroupIndex(), 1);
  EXPECT_EQ(wnd_.GetMainTab()->GetItemCount(), 2) << "an HTML mode group still shows its tabs here";
  EXPECT_EQ(wnd_.GetMainTab()->GetCurSel(), 1);
  EXPECT_NE(Kept(1), nullptr);
  // The same set: only the tab changes.
  wnd_.ShorEvoruGroup(1, 0, -1, nullptr);
  EXPECT_EQ(wnd_.GetMainTab()->GetCurSel(), 0);
  // The requested tab 1 differs from the current tab 0, so a selection made by mistake would be
  // seen. CKvtView differs here: without a group it still selects the tab.
  wnd_.ShorEvoruGroup(kTradeGroupNone, 1, -1, nullptr);
  EXPECT_EQ(wnd_.GetMainTab()->GetCurSel(), 0) << "no group: nothing";
}

TEST_F(KvtViewWndTest, OrdersGoToTheLocatedViewOfTheCurrentGroupOnly) {
  wnd_.LoadViewSet(1);
  // The bucket '501,1' belongs to group 501 while group 500 is shown. The call returns FALSE and
  // does not open the other set.
  EXPECT_FALSE(wnd_.SendToLocatedView(kLocationOrderBucket, 0)) << "set 1's bucket lies in group 1";
  // The query view '500,1' lies in the group on show, so tab 1 is selected without loading a set.
  EXPECT_TRUE(wnd_.ShowQueryView(0));
  EXPECT_EQ(wnd_.GetMainTab()->GetCurSel(), 1) << "its own query view";

  wnd_.LoadViewSet(2);
  // Two effects are checked: the located tab is selected, which makes its view, and that view then
  // receives the add-orders command.
  EXPECT_TRUE(wnd_.SendToLocatedView(kLocationOrderBucket, 0));
  EXPECT_EQ(wnd_.GetMainTab()->GetCurSel(), 1);
  ASSERT_NE(Kept(1), nullptr);
  EXPECT_EQ(Kept(1)->commands, (std::vector<WPARAM>{kTradeViewCmdAddOrders}));
  // The same bucket view gets a command that was sent to the container. SendMessage returns after
  // the handling, so the list can be checked at once.
  wnd_.SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdToBucket, 0);
  EXPECT_EQ(Kept(1)->commands, (std::vector<WPARAM>{kTradeViewCmdAddOrders, kTradeViewCmdToBucket}));
  // Set 2's group record names no match view, so there is nothing to send to.
  EXPECT_FALSE(wnd_.SendToLocatedView(kLocationMatchView, 0)) << "no such location";
}

TEST_F(KvtViewWndTest, ALogoutEmptiesTheCacheAndALoginLoadsTheSetAgain) {
  // The initial tab 1 and the later selection 2 differ on purpose: they tell a set that was loaded
  // again from one left as it was.
  wnd_.SetInitialTab(1);
  wnd_.LoadViewSet(1);
  ASSERT_TRUE(wnd_.AddCacheItem(new CKvtCacheItem("Accounts", 0, 0)));
  wnd_.GetMainTab()->SetCurSel(2);
  // The login service's whole notification payload, its trade-login record at the start.
  std::vector<BYTE> payload(KVS_NOTIFY_SIZE, 0);
  // Zero initialisation leaves loggedIn at 0, which makes the first notification a logout.
  KVS_TSLOGIN_NOTIFY change{};
  std::strcpy(change.tsid, "VESKA");
  std::memcpy(payload.data(), &change, sizeof change);
  wnd_.SendMessage(WM_KVS_NOTIFY, kKvsNotifyTradeLogin, reinterpret_cast<LPARAM>(payload.data()));
  EXPECT_EQ(wnd_.FindCacheItem("Accounts", 0, 0), nullptr);
  // A logout empties the cache but leaves the set and the chosen tab alone.
  EXPECT_EQ(wnd_.GetMainTab()->GetCurSel(), 2);
  change.loggedIn = 1;
  // The payload holds a copy of the record, so the changed flag has to be copied in again before
  // the second message.
  std::memcpy(payload.data(), &change, sizeof change);
  wnd_.SendMessage(WM_KVS_NOTIFY, kKvsNotifyTradeLogin, reinterpret_cast<LPARAM>(payload.data()));
  EXPECT_EQ(wnd_.GetMainTab()->GetCurSel(), 1) << "reloaded on its initial tab";
  EXPECT_NE(Kept(1), nullptr);
}

TEST_F(KvtViewWndTest, ASetThatAsksForATradeBarHasOneAndAnOrderGoesIntoItsForm) {
  OneTradeService service;
  ASSERT_TRUE(service.Start("VESKA", 1 | 2));
  // The set names its bar layout by class name, so the class must be registered before the set is
  // loaded or no handler could be made.
  REGISTER_RUNTIME_CLASS(CTradeBarLayout);
  wnd_.LoadViewSet(1);
  CTradeBar* bar = wnd_.GetTradeBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_NE(bar->GetLayoutHandler(), nullptr);
  CRect barRect, tabRect;
  bar->GetWindowRect(&barRect);
  wnd_.GetMainTab()->GetWindowRect(&tabRect);
  // Both rectangles are in screen coordinates, which makes the two windows' edges comparable.
  EXPECT_EQ(tabRect.top, barRect.bottom) << "the tabs start below the bar";

  auto order = std::make_unique<COrder>();
  order->symbolId = "2330.TW";
  order->quantity = 3;
  // Group 0 belongs to set 1, which is already loaded, so the bar stays; the order fills its form
  // and view 1 is selected.
  wnd_.ShorEvoruGroup(0, 1, -1, std::move(order));
  ASSERT_NE(bar->GetActiveTradeDlgInterface(), nullptr);
  EXPECT_EQ(bar->GetActiveTradeDlgInterface()->GetCurrentOrder()->symbolId, "2330.TW");
  EXPECT_EQ(wnd_.GetMainTab()->GetCurSel(), 1);

  EXPECT_EQ(bar->GetTrade(), kDealTypeStock) << "set 1 names no market: securities";

  // The emerging stocks' set (bar type 4) trades emerging stocks on the same bar; securities again after it.
  wnd_.LoadViewSet(3);
  // The bar object is kept from set to set, so each load has to set the market. Otherwise the
  // emerging stocks' market would remain after the return to set 1.
  ASSERT_EQ(wnd_.GetTradeBar(), bar);
  EXPECT_EQ(bar->GetTrade(), kDealTypeEmerging);
  wnd_.LoadViewSet(1);
  EXPECT_EQ(bar->GetTrade(), kDealTypeStock);

  // TradeBar='0' leaves the window without a bar, so the pointer in bar is not used beyond this
  // point.
  wnd_.LoadViewSet(2);
  EXPECT_EQ(wnd_.GetTradeBar(), nullptr) << "set 2 asks for none";
}

}  // namespace

// A list of strategy packs for a tab: the tab is selected (its view made) and the container frees the list; one
// that has no tab control yet frees it too and does nothing else.
TEST_F(KvtViewWndTest, StrategyPacksSelectTheirTabAndTheContainerFreesThem) {
  wnd_.LoadViewSet(1);
  ASSERT_EQ(wnd_.GetMainTab()->GetCurSel(), 0);
  // The unique_ptr owns the list up to the send; release() then hands it over through LPARAM, and
  // the test must not touch it again.
  auto packs = std::make_unique<CStrategyPackVector>();
  packs->Add(new CStrategyPack());
  wnd_.SendMessage(WM_TRADEVIEW_STRATEGY_PACKS, 2, reinterpret_cast<LPARAM>(packs.release()));
  EXPECT_EQ(wnd_.GetMainTab()->GetCurSel(), 2);
  EXPECT_NE(Kept(2), nullptr) << "the tab's view was made";
  // This window is never created, so it has no handle to send a message to. The method is called
  // directly, and it has to take the list over even though no tab can be selected.
  CKvtViewWnd unmade;
  auto more = std::make_unique<CStrategyPackVector>();
  more->Add(new CStrategyPack());
  unmade.TakeStrategyPacks(1, more.release());
  EXPECT_EQ(unmade.GetMainTab()->GetSafeHwnd(), nullptr);
}
