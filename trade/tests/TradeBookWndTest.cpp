// The trade book on the offscreen platform against the trade-service plug-in: the book's group from the plug-in's
// trade-book text as tabs, the first view made and shown, where its views lie before and after the first load,
// and a logout followed by a show that builds exactly the tabs of the book again; the trade book dialog builds
// its book when shown.

#include "trade/TradeBookWnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>
#include <string>

#include "config/ConfigXmlMgr.h"
#include "config/TradeLayoutMgr.h"
#include "ext/trade/Order.h"
#include "ext/trade/tests/BrokerTestFixture.h"
#include "ext/ui/ViewBase.h"
#include "trade/KvtViewConstants.h"
#include "trade/quicktrade/QuickTradeConstants.h"
#include "trade/quicktrade/TradeBookDlg.h"
#include "trade/views/VierEvoruM.h"
#include "trade/views/ViewTabContainer.h"

namespace trade_book_test {

class TradeBookWndTest : public BrokerTradeTest {
 protected:
  void SetUp() override {
    BrokerTradeTest::SetUp();
    RegisterMultiOrderViews();
    RegisterViewTabContainer();
    LogIn();
    ASSERT_TRUE(host_.Create("Frame", "book", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 500), nullptr, 0));
    ASSERT_TRUE(book_.Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 800, 500), &host_,
                             kTradeBookWndId));
  }
  void TearDown() override {
    book_.DestroyWindow();
    host_.DestroyWindow();
    ConfigXmlMgr().GetTradeLayoutMgr().Clear();
    BrokerTradeTest::TearDown();
  }

  CWnd host_;
  CTradeBookWnd book_;
};

TEST_F(TradeBookWndTest, BeforeTheFirstLoadOnlyTheBucketHasAPlace) {
  EXPECT_EQ(book_.GetContainerKind(), 3);
  EXPECT_FALSE(book_.IsLoaded());
  for (int kind = 0; kind < kLocationKinds; ++kind) {
    SCOPED_TRACE(kind);
    const TradeViewLocation at = book_.GetViewLocation(kind);
    EXPECT_EQ(at.groupId, kind == kLocationOrderBucket ? 0 : -1);
    EXPECT_EQ(at.viewIndex, kind == kLocationOrderBucket ? 0 : -1);
  }
  EXPECT_EQ(book_.GetGroupIndex(), kTradeGroupNone) << "no tab selected";
  EXPECT_EQ(book_.GetTradeBar(), nullptr);
}

TEST_F(TradeBookWndTest, ALoadShowsTheBooksTabsAndALogoutBuildsExactlyThemAgain) {
  book_.LoadTradeBook();
  ASSERT_TRUE(book_.IsLoaded());
  ASSERT_EQ(book_.GetTabCount(), 2);
  EXPECT_EQ(book_.GetTabCaption(0), "證券多筆下單");
  EXPECT_EQ(book_.GetTabCaption(1), "期貨選擇權及港股多筆下單");
  CViewBase* first = book_.GetView(0);
  ASSERT_NE(first, nullptr) << "the first tab's view is made when the book is built";
  EXPECT_NE(dynamic_cast<CVierEvoruM*>(first), nullptr);
  EXPECT_EQ(first->GetKvtViewFace(), &book_);
  EXPECT_EQ(book_.GetView(1), nullptr) << "the second waits for its first show";
  EXPECT_EQ(book_.GetGroupIndex(), 0);
  const TradeViewLocation bucket = book_.GetViewLocation(kLocationOrderBucket);
  EXPECT_EQ(bucket.groupId, CTradeBookWnd::kTradeBookGroupId);
  EXPECT_EQ(bucket.viewIndex, 0);
  EXPECT_TRUE(book_.GetViewLocation(kLocationQueryView).IsNone());

  // A second tab selected: its view is made; the group index follows the tab.
  ASSERT_TRUE(book_.SendToLocatedView(kLocationOrderBucket, 0));
  book_.GetMainTab()->SetCurSel(1);
  book_.SendMessage(WM_TRADEVIEW_ACTIVATE, 0, 0);
  auto* inner = dynamic_cast<CViewTabContainer*>(book_.GetView(1));
  ASSERT_NE(inner, nullptr) << "the second tab holds the tab container";
  EXPECT_EQ(inner->GetTabCount(), 2);
  EXPECT_NE(dynamic_cast<CVierEvoruMFutOpt*>(inner->GetSubView(0)), nullptr);
  EXPECT_NE(dynamic_cast<CVierEvoruMHK*>(inner->GetSubView(1)), nullptr);
  EXPECT_EQ(inner->GetSubView(1)->GetKvtViewFace(), &book_) << "the sub-views ask the book";
  EXPECT_EQ(book_.GetGroupIndex(), 1);

  book_.NotifyTradeLogin(FALSE, kBrokerTsid);
  EXPECT_FALSE(book_.IsLoaded());
  book_.LoadTradeBook();
  EXPECT_TRUE(book_.IsLoaded());
  EXPECT_EQ(book_.GetTabCount(), 2) << "an earlier load's tabs are gone";
  EXPECT_EQ(book_.GetMainTab()->GetCurSel(), 0);
}

// Orders sent into the book's located view: a plain list takes them; the tab container of the second tab puts
// them into the inner tab the first order names, or into the one shown when it names none.
TEST_F(TradeBookWndTest, OrdersSentIntoATabContainerGoToTheInnerTabTheFirstOrderNames) {
  ITSObject* object = Object(kBrokerTsid);
  ASSERT_NE(object, nullptr);
  AddAccount(object, 3, "H001", "hpw");
  object->Release();
  book_.LoadTradeBook();
  ASSERT_TRUE(book_.IsLoaded());
  auto order = [](int dealType, const char* account, const char* symbol, int quantity, double price, int tab) {
    COrder made;
    made.dealType = dealType;
    made.account = account;
    made.symbolId = symbol;
    made.side = kOrderSideBuy;
    made.quantity = quantity;
    made.price = price;
    made.tab = tab;
    return made;
  };
  // The bucket location is the securities list of the first tab.
  COrder stock = order(kDealTypeStock, "A001", "2330.TW", 1000, 580, 1);
  std::vector<COrder*> stocks{&stock};
  ASSERT_TRUE(book_.SendToLocatedView(kLocationOrderBucket, reinterpret_cast<LPARAM>(&stocks)));
  auto* securities = dynamic_cast<CVierEvoruM*>(book_.GetView(0));
  ASSERT_NE(securities, nullptr);
  EXPECT_EQ(securities->GetRowCount(), 1) << "a plain list takes the orders whatever tab they name";

  // The second tab, the container, shown by the user; a kind the book has no place for keeps it selected.
  book_.GetMainTab()->SetCurSel(1);
  book_.SendMessage(WM_TRADEVIEW_ACTIVATE, 0, 0);
  auto* inner = dynamic_cast<CViewTabContainer*>(book_.GetView(1));
  ASSERT_NE(inner, nullptr);
  ASSERT_EQ(inner->GetTabCount(), 2);
  struct Row {
    const char* name;
    COrder order;
    int selected;  // the inner tab shown afterwards
    int futuresRows, hongKongRows;
  } rows[] = {
      {"the Hong Kong tab named", order(kDealTypeHongKong, "H001", "0700.HK", 100, 350, 1), 1, 0, 1},
      {"the futures tab named", order(kDealTypeFutures, "F001", "TXF00.TF", 1, 23000, 0), 0, 1, 1},
      {"no tab named: the one shown", order(kDealTypeFutures, "F001", "MXF00.TF", 2, 23010, -1), 0, 2, 1},
  };
  for (Row& row : rows) {
    std::vector<COrder*> batch{&row.order};
    EXPECT_TRUE(book_.SendToLocatedView(kLocationQueryView, reinterpret_cast<LPARAM>(&batch))) << row.name;
    EXPECT_EQ(inner->GetSelectedTab(), row.selected) << row.name;
    auto* futures = dynamic_cast<CVierEvoruM*>(inner->GetSubView(0));
    auto* hongKong = dynamic_cast<CVierEvoruM*>(inner->GetSubView(1));
    ASSERT_NE(futures, nullptr) << row.name;
    EXPECT_EQ(futures->GetRowCount(), row.futuresRows) << row.name;
    const int hongKongRows = hongKong != nullptr ? hongKong->GetRowCount() : 0;
    EXPECT_EQ(hongKongRows, row.hongKongRows) << row.name;
  }
  EXPECT_EQ(securities->GetRowCount(), 1);
  // An inner tab the container lacks cannot be selected: the one shown takes the orders.
  COrder outside = order(kDealTypeFutures, "F001", "TXF00.TF", 1, 23000, 5);
  std::vector<COrder*> lost{&outside};
  EXPECT_TRUE(book_.SendToLocatedView(kLocationQueryView, reinterpret_cast<LPARAM>(&lost)));
  EXPECT_EQ(inner->GetSelectedTab(), 0);
  EXPECT_EQ(dynamic_cast<CVierEvoruM*>(inner->GetSubView(0))->GetRowCount(), 3);
}

TEST_F(TradeBookWndTest, TheDialogBuildsItsBookWhenShown) {
  CTradeBookDlg dialog;
  ASSERT_TRUE(dialog.Create(IDD_TRADEBOOK, nullptr));
  ASSERT_NE(dialog.GetBookWnd(), nullptr);
  EXPECT_FALSE(dialog.GetBookWnd()->IsLoaded()) << "made hidden: nothing built yet";
  dialog.ShowWindow(SW_SHOW);
  EXPECT_TRUE(dialog.GetBookWnd()->IsLoaded());
  EXPECT_EQ(dialog.GetBookWnd()->GetTabCount(), 2);
  CRect body = dialog.GetBodyRect();
  CRect placed;
  dialog.GetBookWnd()->GetClientRect(&placed);
  EXPECT_EQ(placed.Size(), body.Size());
  dialog.ShowWindow(SW_HIDE);
  dialog.NotifyTradeLogin(FALSE, kBrokerTsid);
  EXPECT_FALSE(dialog.GetBookWnd()->IsLoaded());
  dialog.ShowWindow(SW_SHOW);
  EXPECT_TRUE(dialog.GetBookWnd()->IsLoaded());
  EXPECT_EQ(dialog.GetBookWnd()->GetTabCount(), 2);
  dialog.DestroyWindow();
}

}  // namespace trade_book_test
