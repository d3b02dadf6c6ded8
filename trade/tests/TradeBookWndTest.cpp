// The trade book on the offscreen platform against the trade-service plug-in: the book's group from the plug-in's
// trade-book text as tabs, the first view made and shown, where its views lie before and after the first load,
// and a logout followed by a show that builds exactly the tabs of the book again; the trade book dialog builds
// its book when shown.

#include "trade/TradeBookWnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>
#include <string>

#include "config/ConfigXmlMgr.h"
#include "config/TradeLayoutMgr.h"
#include "ext/trade/Order.h"
#include "ext/trade/tests/BrokerTestFixture.h"
#include "ext/ui/ViewBase.h"
#include "trade/KvtViewConstants.h"
#include "trade/quicktrade/QuickTradeConstants.h"
#include "trade/quicktrade/TradeBookBar.h"
#include "trade/quicktrade/TradeBookDlg.h"
#include "ext/base/RcFile.h"
#include "ext/ui/KvDockFrame.h"
#include "platform/ui/DialogBar.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/WindowPlacement.h"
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
  // The trade windows' enable message: 1 enables the book, any other value disables it.
  for (const auto& [wParam, enabled] : {std::pair<WPARAM, bool>{0, false}, {1, true}, {2, false}, {1, true}}) {
    EXPECT_EQ(dialog.SendMessage(WM_TRADE_WINDOW_ENABLE, wParam, 0), 1);
    EXPECT_EQ(dialog.GetBookWnd()->IsWindowEnabled() != FALSE, enabled) << wParam;
  }
  dialog.DestroyWindow();
}

// A new trade book dialog stays on top: the window, the caption's pin and the system menu's item 16 show one
// state, and the item flips all three together, back and forth.
TEST_F(TradeBookWndTest, ANewDialogStartsOnTopWithThePinAndTheMenuItemInOneState) {
  CTradeBookDlg dialog;
  ASSERT_TRUE(dialog.Create(IDD_TRADEBOOK, nullptr));
  for (bool onTop : {true, false, true}) {
    SCOPED_TRACE(onTop);
    EXPECT_EQ(dialog.IsTopmost(), onTop);
    EXPECT_EQ(IsWindowTopMost(dialog.GetSafeHwnd()) != FALSE, onTop);
    EXPECT_EQ(dialog.GetPinCell(), onTop ? kCaptionPinCellOn : kCaptionPinCellOff);
    const UINT state = dialog.GetSystemMenu(FALSE)->GetMenuState(kCaptionPinCommand, MF_BYCOMMAND);
    EXPECT_EQ((state & MF_CHECKED) != 0, onTop);
    dialog.SendMessage(WM_SYSCOMMAND, kCaptionPinCommand, 0);
  }
  dialog.DestroyWindow();
}

// The floating bar on a frame: made hidden in its own dock frame, 4/5 by 2/3 of the frame's work area and placed a
// tenth along and a quarter down it; its book follows the floating size, is built when shown, and hears only the
// login changes; the frame forgets the bar when it goes.
TEST_F(TradeBookWndTest, TheBarFloatsHiddenAtItsSizeAndBuildsItsBookWhenShown) {
  CTradeBookBar bar;
  ASSERT_TRUE(bar.CreateFloating(&host_, CTradeBookBar::kTitleId, CTradeBookBar::kBarId));
  EXPECT_EQ(bar.GetDlgCtrlID(), 59433);
  EXPECT_EQ(bar.GetWindowText(), LoadString(44303));
  auto* frame = dynamic_cast<CKvDockFrame*>(bar.GetDockingFrame());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetKvBar(), &bar);
  EXPECT_FALSE(bar.IsFloatingShown());
  EXPECT_FALSE(frame->IsWindowVisible());
  ASSERT_NE(bar.GetBookWnd(), nullptr);
  EXPECT_EQ(bar.GetBookWnd()->GetDlgCtrlID(), kTradeBookWndId);
  EXPECT_FALSE(bar.GetBookWnd()->IsLoaded()) << "made hidden: nothing built yet";

  const std::vector<CRect> areas = EnumDisplayMonitorWorkAreas();
  ASSERT_FALSE(areas.empty());
  CRect hostRect;
  host_.GetWindowRect(&hostRect);
  CRect area = areas.front();
  for (const CRect& each : areas)
    if (each.PtInRect(hostRect.CenterPoint())) area = each;
  EXPECT_EQ(bar.GetFloatingSize(), CSize(area.Width() * 4 / 5, area.Height() * 2 / 3));
  CRect placed;
  frame->GetWindowRect(&placed);
  EXPECT_EQ(placed.TopLeft(), CPoint(area.left + area.Width() / 10, area.top + area.Height() / 4));

  // Floating, the most-recently-used layout first sizes the book to the floating size; docked and stretched
  // along a horizontal side the bar takes the whole side.
  bar.GetBookWnd()->MoveWindow(0, 0, 50, 40);
  EXPECT_EQ(bar.CalcDynamicLayout(0, LM_MRUWIDTH), bar.GetFloatingSize());
  CRect book;
  bar.GetBookWnd()->GetClientRect(&book);
  EXPECT_EQ(book.Size(), bar.GetFloatingSize());
  EXPECT_EQ(bar.CalcDynamicLayout(0, LM_STRETCH | LM_HORZ | LM_HORZDOCK).cx, 32767);
  bar.SetFloatingSize(CSize(420, 260));
  bar.GetBookWnd()->GetClientRect(&book);
  EXPECT_EQ(book.Size(), CSize(420, 260));

  bar.ShowBook(TRUE);
  EXPECT_TRUE(frame->IsWindowVisible());
  EXPECT_TRUE(bar.GetBookWnd()->IsLoaded());
  EXPECT_EQ(bar.GetBookWnd()->GetTabCount(), 2);
  EXPECT_TRUE(bar.OnFrameClose());

  EXPECT_EQ(bar.GetLoginState(), -1);
  const struct {
    BOOL loggedIn;
    int relays;
    bool loaded;
  } steps[] = {{FALSE, 1, false}, {FALSE, 1, false}, {TRUE, 2, false}, {TRUE, 2, false}};
  for (const auto& step : steps) {
    bar.OnTradeLogin(step.loggedIn, kBrokerTsid);
    EXPECT_EQ(bar.GetLoginRelayCount(), step.relays) << step.loggedIn;
    EXPECT_EQ(bar.GetBookWnd()->IsLoaded() != FALSE, step.loaded) << step.loggedIn;
  }
  bar.RefreshBook();
  EXPECT_TRUE(bar.GetBookWnd()->IsLoaded());

  bar.DestroyWindow();
  EXPECT_EQ(bar.GetBookWnd(), nullptr);
  EXPECT_EQ(frame->GetKvBar(), nullptr);
}

}  // namespace trade_book_test
