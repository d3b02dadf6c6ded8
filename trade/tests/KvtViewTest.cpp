// The frame's trade view on the offscreen platform: a group's views as tabs made when first shown, the keys that
// cycle the tabs, group switches (13 refused), the trade-bar kind of each group, orders handed to the next view,
// a view class nobody registered, HTML mode and the shared cache.

#include "trade/KvtView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ConfigXmlMgr.h"
#include "config/TradeLayoutMgr.h"
#include "ext/base/KvtCacheItem.h"
#include "ext/trade/Order.h"
#include "ext/ui/ViewBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Accelerator.h"
#include "platform/ui/testing/Spin.h"
#include "trade/KvtViewConstants.h"
#include "trade/tests/KeepingTradeView.h"

namespace {

// The layout library's records are read from group sections below the root.
const char* const kGroups = R"(<YVConfig>
  <GroupDoc ID='500' ViewCount='3' InitView='1' QueryView='500,2' OrderView='500,0'>
    <View-0 Class='CKeepingTradeView' Description='下單'/>
    <View-1 Class='CKeepingTradeView' Description='委託'/>
    <View-2 Class='CKeepingTradeView' Description='成交'/>
  </GroupDoc>
  <GroupDoc ID='501' ViewCount='3'>
    <View-0 Class='CKeepingTradeView' Description='期貨下單'/>
    <View-1 Class='CNoSuchTradeView' Description='壞的'/>
    <View-2 Class='CKeepingTradeView' Description='期貨委託'/>
  </GroupDoc>
  <GroupDoc ID='508' ViewCount='1' HtmlMode='1'>
    <View-0 Class='CKeepingTradeView' Description='首頁'/>
  </GroupDoc>
</YVConfig>)";

// Each test gets a fresh container inside a visible host window, with groups 500, 501 and 508 in
// the layout. If an assertion in SetUp fails, gtest skips the test body but still runs TearDown,
// so view_ may be null there.
class KvtViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The layout names view classes by text, so the class must be registered before a tab is
    // shown. CNoSuchTradeView is left unregistered for the test of the empty tab.
    REGISTER_RUNTIME_CLASS(CKeepingTradeView);
    CTradeLayoutMgr& layouts = ConfigXmlMgr().GetTradeLayoutMgr();
    layouts.Clear();
    // A group's record has the id 500 plus its index: index 0 is 500, index 8 is 508. Indexes
    // without a record here, such as 6, serve as groups the layout lacks.
    for (int id : {500, 501, 508}) ASSERT_TRUE(layouts.LoadGroupFromString(kGroups, id, 0));
    ASSERT_TRUE(host_.Create("Frame", "trade", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
    view_ = std::make_unique<CKvtView>();
    ASSERT_TRUE(view_->Create(nullptr, CRect(0, 0, 600, 400), &host_, 1));
  }
  void TearDown() override {
    // The view goes first, while its parent window and the layout records it was built from still
    // exist.
    view_.reset();
    ConfigXmlMgr().GetTradeLayoutMgr().Clear();
  }

  // Switches and lets the posted activation run.
  BOOL Show(int group) {
    // The result is that of the switch itself, taken before the messages run; it says nothing
    // about whether a view could be made.
    const BOOL shown = view_->SwitchGroup(group);
    SpinFor(20);
    return shown;
  }
  // Null stands for a tab whose view has not been made as well as for a view of another class.
  CKeepingTradeView* Kept(int tab) { return dynamic_cast<CKeepingTradeView*>(view_->GetView(tab)); }

  CWnd host_;
  std::unique_ptr<CKvtView> view_;
};

TEST_F(KvtViewTest, AGroupsTabsAreItsViewsEachMadeWhenFirstShown) {
  ASSERT_TRUE(Show(0));
  EXPECT_EQ(view_->GetGroupIndex(), 0);
  EXPECT_EQ(view_->GetCurrentGroupId(), 500);
  ASSERT_EQ(view_->GetTabCount(), 3);
  EXPECT_EQ(view_->GetTabCaption(2), "成交");
  // Three captions have the indexes 0 to 2; an index past them gives an empty text instead of
  // failing.
  EXPECT_EQ(view_->GetTabCaption(3), "");
  EXPECT_EQ(view_->GetSelectedTab(), 1) << "the group's InitView";
  ASSERT_NE(Kept(1), nullptr);
  EXPECT_EQ(Kept(0), nullptr) << "not shown yet";
  EXPECT_EQ(Kept(1)->GetKvtViewFace(), view_.get());
  EXPECT_EQ(Kept(1)->initialUpdates, 1);
  EXPECT_EQ(view_->GetActiveViewWnd(), Kept(1)->GetSafeHwnd());
  EXPECT_EQ(view_->GetActiveTabTitle(), "委託");
  // QueryView='500,2' is read as group id 500 and view index 2, so the location holds the id and
  // not the group index 0.
  const TradeViewLocation query = view_->GetViewLocation(kLocationQueryView);
  EXPECT_EQ(query.groupId, 500);
  EXPECT_EQ(query.viewIndex, 2);
  // Group 500 has no track view in its record, and asking for location 6 gives the same empty
  // answer.
  EXPECT_TRUE(view_->GetViewLocation(kLocationTrackView).IsNone());
  EXPECT_TRUE(view_->GetViewLocation(6).IsNone());

  // Unlike a group switch, choosing a tab makes its view at once, so no messages have to run
  // before the checks.
  ASSERT_TRUE(view_->SelectTab(0));
  ASSERT_NE(Kept(0), nullptr);
  EXPECT_EQ(view_->GetActiveViewWnd(), Kept(0)->GetSafeHwnd());
  EXPECT_FALSE(view_->SelectTab(3));
}

TEST_F(KvtViewTest, ControlWithTabAndPageKeysCyclesTheTabs) {
  ASSERT_TRUE(Show(0));
  // Ctrl+Tab and Ctrl+Page Down go forward, Ctrl+Shift+Tab and Ctrl+Page Up go back, and both ends
  // wrap: with three tabs, forward from 2 gives 0 and back from 0 gives 2.
  struct Row {
    int from;
    UINT key;
    BYTE modifiers;
    int to;
  };
  const Row rows[] = {
      {2, VK_TAB, FCONTROL, 0},           {0, VK_TAB, FCONTROL, 1},
      {0, VK_TAB, FCONTROL | FSHIFT, 2},  {0, VK_PRIOR, FCONTROL, 2},
      {2, VK_NEXT, FCONTROL, 0},          {1, VK_PRIOR, FCONTROL, 0},
      {1, VK_TAB, 0, 1},  // without Ctrl the key is not the container's
  };
  for (const Row& row : rows) {
    // Setting the starting tab for each row keeps a wrong result in one row from shifting the rows
    // after it.
    ASSERT_TRUE(view_->SelectTab(row.from));
    // The key is sent to the tab control, not to the view inside it, so the container's own key
    // handling is what answers.
    SendKeyToWindow(view_->GetMainTab(), row.key, row.modifiers);
    EXPECT_EQ(view_->GetSelectedTab(), row.to) << row.from << " key " << row.key;
    EXPECT_EQ(view_->GetActiveTabTitle(), view_->GetTabCaption(row.to));
  }
  EXPECT_NE(Kept(2), nullptr) << "a tab reached by key has its view made";
}

TEST_F(KvtViewTest, OnlyGroupsZeroToTwelveThatTheLayoutHasCanBeShown) {
  ASSERT_TRUE(Show(0));
  // Tab 2 is not the group's initial tab 1, so a refused switch that rebuilt or reset the group
  // would show up as a changed selection.
  ASSERT_TRUE(view_->SelectTab(2));
  ASSERT_NE(Kept(2), nullptr);
  CKeepingTradeView* shown = Kept(2);
  // 13, 14 and -1 lie outside the range 0 to 12. 6 lies inside it but has no record 506, so the
  // refusal must also come before the current views are dropped.
  for (int group : {13, 14, -1, 6}) {  // 6: a group the layout lacks
    EXPECT_FALSE(view_->SwitchGroup(group)) << group;
    EXPECT_EQ(view_->GetGroupIndex(), 0) << group;
    EXPECT_EQ(view_->GetSelectedTab(), 2) << "nothing changed by " << group;
    // Comparing the pointers proves that the same view object is still there, not a new one of the
    // same class.
    EXPECT_EQ(Kept(2), shown) << "the views stay";
  }
  EXPECT_TRUE(Show(1));
  EXPECT_EQ(view_->GetGroupIndex(), 1);
  EXPECT_EQ(view_->GetSelectedTab(), 0) << "no InitView: the first tab";
}

TEST(KvtViewTradeKindTest, EachGroupGivesItsTradeBarKindAndGroupsTwoThreeEightHaveNone) {
  // The last deal kind matters to groups 1 and 7: with 99 they give 1, otherwise the kind itself,
  // as 2 for group 1 and 6 for group 7. Group 3 gives 99 even with a last kind of 1, because it
  // has no trade-bar kind at all.
  struct Row {
    int group;
    int lastDealKind;
    int kind;
  };
  const Row rows[] = {
      {0, 99, 0}, {4, 99, 0},  {5, 99, 0},  {6, 99, 0},  {12, 99, 0}, {1, 99, 1}, {7, 99, 1}, {1, 2, 2},
      {7, 6, 6},  {9, 99, 4},  {10, 99, 4}, {11, 99, 5}, {2, 99, 99}, {3, 1, 99}, {8, 99, 99}, {13, 99, 99},
  };
  for (const Row& row : rows)
    EXPECT_EQ(CKvtView::GroupTradeKind(row.group, row.lastDealKind), row.kind) << row.group << "/" << row.lastDealKind;
}

TEST_F(KvtViewTest, AViewClassNobodyRegisteredLeavesItsTabEmptyAndIsTriedAgain) {
  ASSERT_TRUE(Show(1));
  // Selecting succeeds although no view can be made; a caller has to check GetView or
  // GetActiveViewWnd to learn whether the tab is filled.
  ASSERT_TRUE(view_->SelectTab(1));
  EXPECT_EQ(view_->GetView(1), nullptr);
  EXPECT_EQ(view_->GetActiveViewWnd(), nullptr);
  EXPECT_EQ(view_->GetTabCaption(1), "壞的");
  // The layout now names a view that exists: the next activation of the tab makes it.
  const std::string fixed = R"(<YVConfig><GroupDoc ID='501' ViewCount='2'>
    <View-0 Class='CKeepingTradeView' Description='期貨下單'/><View-1 Class='CKeepingTradeView' Description='壞的'/>
  </GroupDoc></YVConfig>)";
  // Loading id 501 a second time replaces its record. The group is not switched again, so the
  // container has to look up the class name when the tab is activated and not keep the one it
  // first read.
  ASSERT_TRUE(ConfigXmlMgr().GetTradeLayoutMgr().LoadGroupFromString(fixed, 501, 0));
  // Tab 1 is already selected, so the test leaves it and comes back to cause a new activation.
  ASSERT_TRUE(view_->SelectTab(0));
  ASSERT_TRUE(view_->SelectTab(1));
  EXPECT_NE(Kept(1), nullptr);
}

TEST_F(KvtViewTest, PendingOrdersGoToTheNextViewShownOnly) {
  ASSERT_TRUE(Show(0));
  std::vector<std::unique_ptr<COrder>> orders;
  for (const char* number : {"A1", "A2"}) {
    orders.push_back(std::make_unique<COrder>());
    orders.back()->orderNo = number;
  }
  // Group 0 opened on tab 1, so that view already exists when the orders arrive. They wait for the
  // next tab shown, and the vector is moved because the container takes the orders over.
  view_->SetPendingOrders(std::move(orders));
  ASSERT_TRUE(view_->SelectTab(2));
  ASSERT_NE(Kept(2), nullptr);
  EXPECT_EQ(Kept(2)->orderNumbers, (std::vector<std::string>{"A1", "A2"}));
  // Tab 1's empty list shows two things: the orders did not go to the view that was current when
  // they were set, and they were not kept after tab 2 took them.
  ASSERT_TRUE(view_->SelectTab(1));
  EXPECT_TRUE(Kept(1)->orderNumbers.empty()) << "handed on once";
}

TEST_F(KvtViewTest, AnHtmlModeGroupShowsItsOneViewWithoutTabs) {
  ASSERT_TRUE(Show(8));
  EXPECT_TRUE(view_->IsHtmlMode());
  // In HTML mode the view is reached through the active window, since GetView looks in the tabs
  // and finds nothing there.
  HWND single = view_->GetActiveViewWnd();
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(view_->GetActiveTabTitle(), "首頁");
  // The tab control is hidden but still exists, so the switch back to group 0 has to show it
  // again.
  EXPECT_FALSE(view_->GetMainTab()->IsWindowVisible());
  EXPECT_EQ(view_->GetView(0), nullptr) << "the single view sits in no tab";
  ASSERT_TRUE(Show(0));
  EXPECT_FALSE(view_->IsHtmlMode());
  EXPECT_TRUE(view_->GetMainTab()->IsWindowVisible());
}

TEST_F(KvtViewTest, ShowingAnotherGroupsViewSwitchesToItsTradingGroup) {
  ASSERT_TRUE(Show(0));
  auto order = std::make_unique<COrder>();
  // The layout has no record 507, so this works because group 7 is first mapped to group 1; the
  // view index 2 then picks the tab there.
  view_->ShorEvoruGroup(7, 2, -1, std::move(order));
  SpinFor(20);
  EXPECT_EQ(view_->GetGroupIndex(), 1) << "group 7 trades in the futures group";
  EXPECT_EQ(view_->GetSelectedTab(), 2);
  // Without a group the current one stays and the view index still selects a tab. A null order is
  // accepted.
  view_->ShorEvoruGroup(kTradeGroupNone, 0, -1, nullptr);
  EXPECT_EQ(view_->GetGroupIndex(), 1);
  EXPECT_EQ(view_->GetSelectedTab(), 0);
}

TEST_F(KvtViewTest, TheCacheKeepsOneItemPerKeyAndEmptiesAtLogout) {
  // Once AddCacheItem returns TRUE the cache owns the item, so the test does not delete it and
  // compares the pointer only while the item is still cached.
  auto* first = new CKvtCacheItem("Accounts", 1, 2);
  EXPECT_TRUE(view_->AddCacheItem(first));
  // Name and both numbers together make the key, so this one is a duplicate. The unique_ptr passes
  // get() and not release(), because a refused item must be freed here.
  auto refused = std::make_unique<CKvtCacheItem>("Accounts", 1, 2);
  EXPECT_FALSE(view_->AddCacheItem(refused.get())) << "the caller keeps a refused item";
  EXPECT_FALSE(view_->AddCacheItem(nullptr));
  EXPECT_EQ(view_->FindCacheItem("Accounts", 1, 2), first);
  // The name is compared with its case: "accounts" does not find "Accounts".
  EXPECT_EQ(view_->FindCacheItem("accounts", 1, 2), nullptr);
  EXPECT_EQ(view_->FindCacheItems("Accounts").size(), 1u);
  // FALSE reports a logout. It empties the cache although the item itself carries nothing that
  // ties it to this login.
  view_->NotifyTradeLogin("VESKA", FALSE, 0);
  EXPECT_EQ(view_->FindCacheItem("Accounts", 1, 2), nullptr);
}

}  // namespace
