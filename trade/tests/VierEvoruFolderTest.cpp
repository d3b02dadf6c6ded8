// The order folder view on the offscreen platform inside a view-set window, against the broker's accounts: a
// folder in the futures group shows the futures buckets in folder mode at its first update and again after a
// login change, one in a group without a bucket market shows none, and the trade-view commands it is sent reach
// its bucket window unchanged.

#include "trade/buckets/VierEvoruFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ConfigXmlMgr.h"
#include "config/TradeLayoutMgr.h"
#include "ext/base/RcFile.h"
#include "ext/trade/tests/BrokerTestFixture.h"
#include "ext/ui/ViewConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowPlacement.h"
#include "trade/KvtContainerFace.h"
#include "trade/KvtViewWnd.h"
#include "trade/buckets/BucketOrderMgr.h"
#include "trade/buckets/BucketTabItem.h"
#include "trade/views/VierEvoruM.h"

namespace order_folder_view_test {

// Set 2 shows the futures group (index 1) with its folder, set 4 a group (index 6) that has no bucket market; set
// 22 is the futures buckets' market the folder shows.
const char* const kFolderSets = R"(<YVConfig>
  <TradeViewSet ID='2' TradeBar='0'>
    <GroupDoc ID='501' ViewCount='1'>
      <View-0 Class='CVierEvoruFolder' Description='委託資料夾'><Orders /></View-0>
    </GroupDoc>
  </TradeViewSet>
  <TradeViewSet ID='4' TradeBar='0'>
    <GroupDoc ID='506' ViewCount='1'>
      <View-0 Class='CVierEvoruFolder' Description='委託資料夾'><Orders /></View-0>
    </GroupDoc>
  </TradeViewSet>
  <TradeViewSet ID='22' TradeBar='1' TradeBarType='3' TradeBarLayout='CTradeBarLayout'>
    <GroupDoc ID='501' type='6' Description='期貨選擇權' ViewCount='1'>
      <View-0 Class='CVierEvoruMFutOpt' Description='期權清單' NoTitle='1' />
    </GroupDoc>
  </TradeViewSet>
</YVConfig>)";

class VierEvoruFolderTest : public BrokerTradeTest {
 protected:
  void SetUp() override {
    BrokerTradeTest::SetUp();
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    RegisterMultiOrderViews();
    RegisterOrderFolderView();
    KvtContainerServices services;
    services.bucketOrderMgr = [this] { return &store; };
    CKvtContainerFace::SetServices(std::move(services));
    SetModalResponder([](const ModalRequest&) { return IDYES; });
    LogIn();
    CTradeViewSetMgr& sets = ConfigXmlMgr().GetTradeViewSetMgr();
    sets.Clear();
    ASSERT_TRUE(sets.Load(kFolderSets));
    ASSERT_TRUE(host.Create("Frame", "folder", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 900, 500), nullptr, 0));
    ASSERT_TRUE(sets_.Create("KvtViewWnd", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 500), &host, 1));
  }
  void TearDown() override {
    sets_.DestroyWindow();
    host.DestroyWindow();
    SetModalResponder(nullptr);
    CKvtContainerFace::SetServices({});
    ConfigXmlMgr().GetTradeViewSetMgr().Clear();
    kvRCFileFini();
    BrokerTradeTest::TearDown();
  }
  CVierEvoruFolder* Folder() { return dynamic_cast<CVierEvoruFolder*>(sets_.GetView(0)); }

  CBucketOrderMgr store;
  CWnd host;
  CKvtViewWnd sets_;
};

TEST_F(VierEvoruFolderTest, TheFuturesGroupsFolderShowsTheFuturesBucketsInFolderMode) {
  sets_.LoadViewSet(2);
  CVierEvoruFolder* folder = Folder();
  ASSERT_NE(folder, nullptr);
  CKvtBucketWnd& buckets = folder->GetBucketWnd();
  EXPECT_EQ(buckets.GetDlgCtrlID(), static_cast<int>(CVierEvoruFolder::kBucketWndId));
  EXPECT_TRUE(buckets.IsFolderMode());
  EXPECT_EQ(buckets.GetViewSetId(), CKvtBucketWnd::kFutOptSet);
  ASSERT_EQ(buckets.GetTabCount(), 3);
  EXPECT_EQ(buckets.GetTabStrip().GetItemText(0), "期權清單1");
  EXPECT_NE(dynamic_cast<CVierEvoruMFutOpt*>(buckets.GetTabList(0)), nullptr);
  EXPECT_EQ(buckets.GetTradeBar(), nullptr) << "a folder view shows no trade bar";
  for (UINT id : {CKvtBucketWnd::kStockButtonId, CKvtBucketWnd::kFutOptButtonId})
    EXPECT_FALSE(buckets.GetMarketButton(id)->IsWindowVisible()) << id;
  EXPECT_FALSE(buckets.GetTradeBarToggle()->IsWindowVisible());
  CRect view, body;
  folder->GetClientRect(&view);
  buckets.GetWindowRect(&body);
  ::ScreenToClient(folder->GetSafeHwnd(), &body);
  EXPECT_EQ(body.Width(), view.Width()) << "the buckets fill the view below its title";
  EXPECT_GT(body.top, 0);
  EXPECT_EQ(body.bottom, view.bottom);
  CStatic* title = nullptr;
  for (HWND child : GetChildWindows(folder->GetSafeHwnd())) {
    CWnd* wnd = CWnd::FromHandle(child);
    if (wnd != nullptr && wnd->GetDlgCtrlID() == static_cast<int>(CVierEvoruFolder::kTitleItemId))
      title = dynamic_cast<CStatic*>(wnd);
  }
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetText(), LoadString(37323));

  // A -14 sent to the view reaches its buckets unchanged: the futures orders land in the selected tab.
  COrder near;
  near.dealType = kDealTypeFutures;
  near.account = "F001";
  near.symbolId = "TXF00.TF";
  near.side = kOrderSideBuy;
  near.quantity = 1;
  near.price = 17000;
  COrder far = near;
  far.side = kOrderSideSell;
  std::vector<COrder*> batch = {&near, &far};
  EXPECT_NE(folder->SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdAddOrders, reinterpret_cast<LPARAM>(&batch)), 0);
  const CBucketTabItem* tab = buckets.GetTabItem(buckets.GetTabStrip().GetCurSel());
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->GetOrderCount(), 2);
  EXPECT_EQ(buckets.GetTabList(buckets.GetTabStrip().GetCurSel())->GetRowCount(), 2);

  // A logout and a login: the market is chosen again and the tabs rebuilt from the store, orders and all.
  sets_.NotifyTradeLogin(kBrokerTsid, FALSE, 0);
  sets_.NotifyTradeLogin(kBrokerTsid, TRUE, 0);
  EXPECT_EQ(buckets.GetViewSetId(), CKvtBucketWnd::kFutOptSet);
  ASSERT_EQ(buckets.GetTabCount(), 3) << "the store's tabs, not three more";
  EXPECT_EQ(buckets.GetTabList(buckets.GetTabStrip().GetCurSel())->GetRowCount(), 2);
}

TEST_F(VierEvoruFolderTest, AFolderInAGroupWithoutABucketMarketShowsNone) {
  const int groups[][2] = {{0, 21}, {1, 22}, {9, 24}, {11, 23}, {6, -1}, {13, -1}};
  for (const auto& row : groups) EXPECT_EQ(CVierEvoruFolder::ViewSetOfGroup(row[0]), row[1]) << row[0];
  sets_.LoadViewSet(4);
  ASSERT_NE(Folder(), nullptr);
  EXPECT_EQ(sets_.GetGroupIndex(), 6);
  EXPECT_EQ(Folder()->GetBucketWnd().GetViewSetId(), -1);
  EXPECT_EQ(Folder()->GetBucketWnd().GetTabCount(), 0);
  EXPECT_TRUE(store.GetTabs().empty()) << "no buckets made for it";
}

}  // namespace order_folder_view_test
