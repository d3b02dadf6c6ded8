// The order bucket window on the offscreen platform against the trade-service plug-in's bucket markets: the
// markets as buttons, three first tabs per group shared by every window of its instance, the tab menu's limits and
// refusals worked through the strip's menu button, tab changes reaching the other windows of the group and only
// them, orders taken (checked, stored in the selected tab, listed in every window showing it, a refused one
// cancelling the batch, another market's orders switching the market first) and the trade bar's toggle.

#include "trade/buckets/KvtBucketWnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/ConfigXmlMgr.h"
#include "config/TradeLayoutMgr.h"
#include "ext/base/RcFile.h"
#include "ext/trade/TradeBar.h"
#include "ext/trade/tests/BrokerTestFixture.h"
#include "ext/ui/ViewConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "trade/KvtContainerFace.h"
#include "trade/KvtViewConstants.h"
#include "trade/buckets/BucketConstants.h"
#include "trade/buckets/BucketOrderMgr.h"
#include "trade/buckets/BucketTabItem.h"
#include "trade/buckets/CaptionDlg.h"
#include "trade/buckets/ChangeTabOrderDlg.h"
#include "trade/views/MultiOrderRec.h"
#include "trade/views/VierEvoruM.h"

namespace bucket_wnd_test {

// Runs bucket windows on one shared CBucketOrderMgr and works them through clicks, menu commands
// and messages. Open puts a window in a host of its own and registers it with the store, through
// which a change made in one window reaches the others. Menu picks a tab command, and the modal
// responder answers the dialogs and message boxes it raises from onDialog and answer, so a test
// sets these before the click. Message texts collect in boxes. The last test needs no window and
// checks the static mappings from deal kinds to markets, tab types and groups.
class KvtBucketWndTest : public BrokerTradeTest {
 protected:
  void SetUp() override {
    BrokerTradeTest::SetUp();
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    RegisterMultiOrderViews();
    KvtContainerServices services;
    // The windows get the fixture's own store through this lambda, which holds a pointer to the
    // fixture; TearDown must therefore clear the services again.
    services.bucketOrderMgr = [this] { return &store; };
    CKvtContainerFace::SetServices(std::move(services));
    SetModalResponder([this](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        boxes.push_back(request.text);
        // A yes/no box gets the value of answer, other boxes get IDOK. The mask compares with the
        // whole MB_YESNO value, 4, so MB_YESNOCANCEL, which is 3, counts as another box.
        return (request.type & MB_YESNO) == MB_YESNO ? answer : IDOK;
      }
      return onDialog ? onDialog(request.dialog) : IDCANCEL;
    });
    LogIn();
  }
  void TearDown() override {
    for (auto& window : windows) {
      // The handle has to be read and taken out of the store while the window still exists; once
      // it is destroyed, a later change in the store could be sent to a dead handle.
      store.RemoveSyncWnd(window->GetSafeHwnd());
      window->DestroyWindow();
    }
    windows.clear();
    for (auto& host : hosts) host->DestroyWindow();
    hosts.clear();
    CMenu::SetTrackResponder(nullptr);
    SetModalResponder(nullptr);
    CKvtContainerFace::SetServices({});
    ConfigXmlMgr().GetTradeViewSetMgr().Clear();
    kvRCFileFini();
    BrokerTradeTest::TearDown();
  }

  // A bucket window of the instance in its own top-level host, registered with the store, showing the market.
  CKvtBucketWnd* Open(const std::string& inst, int viewSet) {
    // Both vectors hold pointers, so the references and the returned window stay valid when a
    // later Open makes the vectors grow.
    hosts.push_back(std::make_unique<CWnd>());
    CWnd& host = *hosts.back();
    EXPECT_TRUE(host.Create("BucketHost", inst, WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 200, 1000, 700),
                            nullptr, 0));
    windows.push_back(std::make_unique<CKvtBucketWnd>());
    CKvtBucketWnd& window = *windows.back();
    EXPECT_TRUE(window.Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 500), &host,
                              9911));
    store.AddSyncWnd(window.GetSafeHwnd());
    // Inst must be set before LoadViewSet, which shows the tabs of that instance and gets three
    // when the group has none.
    window.Inst = inst;
    EXPECT_TRUE(window.LoadViewSet(viewSet));
    return &window;
  }
  // Picks the command from the tab menu as the user does: a press on the strip's menu button.
  void Menu(CKvtBucketWnd* window, UINT command) {
    // Returns the command itself as the user's choice, or 0 for no choice when the menu shows it
    // greyed, so a test cannot run a command the user could not pick.
    CMenu::SetTrackResponder([command](const CMenu& menu) {
      return (menu.GetMenuState(command, MF_BYCOMMAND) & MF_GRAYED) != 0 ? 0u : command;
    });
    window->GetTabStrip().PerformClick(window->GetTabStrip().GetMenuZone().CenterPoint(), FALSE);
  }
  // The caption dialog answers with the name typed (nullptr: the user cancels).
  void TypeName(const char* name) {
    // The lambda keeps the pointer and not the text, so the string must live until the menu
    // command has run. The asked counter goes up only when a caption dialog is answered with a
    // name, not when it is cancelled.
    onDialog = [name, this](CWnd* dialog) {
      auto* caption = dynamic_cast<CCaptionDlg*>(dialog);
      if (caption == nullptr || name == nullptr) return IDCANCEL;
      ++asked;
      caption->SetDlgItemText(CCaptionDlg::kNameEditId, name);
      caption->SendMessage(WM_COMMAND, IDOK, 0);
      return IDOK;
    };
  }
  static std::vector<std::string> Captions(CKvtBucketWnd* window) {
    std::vector<std::string> captions;
    for (int tab = 0; tab < window->GetTabCount(); ++tab) captions.push_back(window->GetTabStrip().GetItemText(tab));
    return captions;
  }
  // Gives a complete order unless side is kOrderSideNone, the one gap the tests use to make the
  // order check ask. The quantities differ between orders, so a trace can tell them apart.
  static COrder StockOrder(char side, int quantity) {
    COrder order;
    order.dealType = kDealTypeStock;
    order.account = "A001";
    order.symbolId = "2330.TW";
    order.side = side;
    order.quantity = quantity;
    order.price = 580;
    return order;
  }

  // Declared before hosts and windows, so it is destroyed after them; members go in reverse order
  // of declaration.
  CBucketOrderMgr store;
  std::vector<std::unique_ptr<CWnd>> hosts;
  std::vector<std::unique_ptr<CKvtBucketWnd>> windows;
  std::vector<std::string> boxes;
  std::function<int(CWnd*)> onDialog;
  int answer = IDYES;
  int asked = 0;
};

TEST_F(KvtBucketWndTest, AGroupWithoutTabsGetsThreeThatEveryWindowOfItsInstanceShares) {
  CKvtBucketWnd* folder = Open(kOrderFolderInst, CKvtBucketWnd::kStockSet);
  EXPECT_EQ(folder->GetContainerKind(), 2);
  EXPECT_EQ(folder->GetGroupIndex(), 0);
  EXPECT_EQ(Captions(folder), (std::vector<std::string>{"證券清單1", "證券清單2", "證券清單3"}));
  std::vector<CBucketTabItem*> tabs;
  store.GetGroupTabs(kOrderFolderInst, kBucketTypeStock, &tabs);
  ASSERT_EQ(tabs.size(), 3u);
  for (int tab = 0; tab < 3; ++tab) {
    SCOPED_TRACE(tab);
    // Pointers are compared, so the window must hold the store's own tab item; an equal copy would
    // fail.
    EXPECT_EQ(folder->GetTabItem(tab), tabs[static_cast<size_t>(tab)]);
    CVierEvoruM* list = folder->GetTabList(tab);
    ASSERT_NE(list, nullptr) << "each tab shows a multi-order list";
    EXPECT_EQ(list->GetBucketKey(), tabs[static_cast<size_t>(tab)]->Key);
    EXPECT_EQ(list->GetKvtViewFace(), folder);
  }
  // The service trades securities and futures only.
  struct Button {
    UINT id;
    bool shown;
    bool checked;
  };
  for (const Button& b : {Button{CKvtBucketWnd::kStockButtonId, true, true},
                          Button{CKvtBucketWnd::kFutOptButtonId, true, false},
                          Button{CKvtBucketWnd::kEmergingButtonId, false, false},
                          Button{CKvtBucketWnd::kOverseasButtonId, false, false}}) {
    SCOPED_TRACE(b.id);
    CButton* button = folder->GetMarketButton(b.id);
    // A market the service does not trade still has its button, only hidden, so the lookup must
    // succeed for all four ids.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->IsWindowVisible() != FALSE, b.shown);
    EXPECT_EQ(button->GetCheck() == BST_CHECKED, b.checked);
  }
  ASSERT_NE(folder->GetTradeBar(), nullptr) << "the folder's market shows its trade bar";
  EXPECT_EQ(folder->GetTradeBar()->GetTrade(), kDealTypeStock);

  // A second window of the instance shows the same buckets; another instance gets its own.
  CKvtBucketWnd* second = Open(kOrderFolderInst, CKvtBucketWnd::kStockSet);
  EXPECT_EQ(Captions(second), Captions(folder));
  EXPECT_EQ(second->GetTabItem(2), tabs[2]);
  CKvtBucketWnd* other = Open("7", CKvtBucketWnd::kStockSet);
  EXPECT_EQ(other->GetTabCount(), 3);
  EXPECT_NE(other->GetTabItem(0), tabs[0]);
  EXPECT_EQ(folder->GetTabCount(), 3) << "another instance's tabs stay out";

  // The futures button shows that market's buckets; the securities tab shown is kept in the store.
  folder->GetTabStrip().SelectAsUser(1);
  folder->GetMarketButton(CKvtBucketWnd::kFutOptButtonId)->Click();
  EXPECT_EQ(folder->GetViewSetId(), CKvtBucketWnd::kFutOptSet);
  EXPECT_EQ(folder->GetGroupIndex(), 1);
  EXPECT_EQ(Captions(folder), (std::vector<std::string>{"期權清單1", "期權清單2", "期權清單3"}));
  EXPECT_NE(dynamic_cast<CVierEvoruMFutOpt*>(folder->GetTabList(0)), nullptr);
  EXPECT_EQ(folder->GetMarketButton(CKvtBucketWnd::kFutOptButtonId)->GetCheck(), BST_CHECKED);
  EXPECT_EQ(folder->GetMarketButton(CKvtBucketWnd::kStockButtonId)->GetCheck(), BST_UNCHECKED);
  EXPECT_EQ(folder->GetTradeBar()->GetTrade(), kDealTypeFutures);
  EXPECT_EQ(tabs[1]->ActiveTab, 1);
  folder->GetMarketButton(CKvtBucketWnd::kStockButtonId)->Click();
  EXPECT_EQ(folder->GetTabStrip().GetCurSel(), 1) << "the market opens on the tab it was left on";
}

TEST_F(KvtBucketWndTest, TheTabMenuKeepsItsLimitsAndRefusesANameTheGroupHas) {
  CKvtBucketWnd* folder = Open(kOrderFolderInst, CKvtBucketWnd::kStockSet);
  // n is the tab count wanted after the round, so the new tab's index is n - 1: the first round
  // starts from three tabs, names the new one 籃4 and finds it at index 3.
  for (int n = 4; n <= kMaxBucketTabs; ++n) {
    const std::string name = StrFormat("籃%d", n);
    TypeName(name.c_str());
    Menu(folder, CKvtBucketWnd::kNewTabCmd);
    ASSERT_EQ(folder->GetTabCount(), n);
    EXPECT_EQ(folder->GetTabStrip().GetCurSel(), n - 1) << "a new tab is shown";
    EXPECT_NE(folder->GetTabList(n - 1), nullptr);
  }
  EXPECT_TRUE(boxes.empty());
  // The loop raised asked once for each new tab, so it is cleared to make the 0 below prove that
  // no caption dialog opened at the limit.
  asked = 0;
  TypeName("eleventh");
  Menu(folder, CKvtBucketWnd::kNewTabCmd);
  EXPECT_EQ(folder->GetTabCount(), kMaxBucketTabs);
  EXPECT_EQ(asked, 0) << "the limit is told before a name is asked for";
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], StrFormat(LoadString(38861).c_str(), kMaxBucketTabs));

  struct Rename {
    const char* typed;
    bool refused;
  };
  folder->GetTabStrip().SelectAsUser(1);
  // The rows try another tab's name, the tab's own present name, and a new name with special
  // characters. The first two are refused and leave 證券清單2 in place; the third changes the tab,
  // which is why it comes last.
  for (const Rename& r : {Rename{"證券清單1", true}, Rename{"證券清單2", true}, Rename{"週一 & 'open'", false}}) {
    SCOPED_TRACE(r.typed);
    boxes.clear();
    TypeName(r.typed);
    Menu(folder, CKvtBucketWnd::kRenameTabCmd);
    EXPECT_EQ(folder->GetTabStrip().GetItemText(1), r.refused ? "證券清單2" : r.typed);
    EXPECT_EQ(folder->GetTabItem(1)->Name, r.refused ? "證券清單2" : r.typed);
    EXPECT_EQ(boxes, r.refused ? std::vector<std::string>{LoadString(38862)} : std::vector<std::string>{});
  }
  // A name already used refuses a new tab too (with room for one).
  answer = IDOK;
  // A delete question is accepted whichever style its box has, since answer is now IDOK too. With
  // onDialog empty, a dialog that opened here would be cancelled.
  onDialog = nullptr;
  boxes.clear();
  Menu(folder, CKvtBucketWnd::kDeleteTabCmd);
  ASSERT_EQ(folder->GetTabCount(), kMaxBucketTabs - 1);
  // The delete took the tab at index 1 and left 籃4, and it made room for one more, so the refusal
  // can come only from the name. The delete question is in boxes as well, hence the look at the
  // last text.
  TypeName("籃4");
  Menu(folder, CKvtBucketWnd::kNewTabCmd);
  EXPECT_EQ(folder->GetTabCount(), kMaxBucketTabs - 1);
  EXPECT_EQ(boxes.back(), LoadString(38862));

  // Deleting asks, and the last tab stays, its order command greyed.
  while (folder->GetTabCount() > 1) {
    const int before = folder->GetTabCount();
    Menu(folder, CKvtBucketWnd::kDeleteTabCmd);
    // The ASSERT ends the test when a delete does not go through, which keeps this loop from
    // running for ever.
    ASSERT_EQ(folder->GetTabCount(), before - 1);
  }
  EXPECT_NE(folder->GetTabMenu().GetMenuState(CKvtBucketWnd::kTabOrderCmd, MF_BYCOMMAND) & MF_GRAYED, 0u);
  boxes.clear();
  Menu(folder, CKvtBucketWnd::kDeleteTabCmd);
  EXPECT_EQ(folder->GetTabCount(), 1);
  // Exactly one box: the last tab is refused at once, without the delete question first.
  EXPECT_EQ(boxes, std::vector<std::string>{LoadString(38863)});
  std::vector<CBucketTabItem*> left;
  store.GetGroupTabs(kOrderFolderInst, kBucketTypeStock, &left);
  EXPECT_EQ(left.size(), 1u) << "the store lost what the menu deleted";
}

TEST_F(KvtBucketWndTest, TabChangesReachTheOtherWindowsOfTheGroupOnly) {
  CKvtBucketWnd* folder = Open(kOrderFolderInst, CKvtBucketWnd::kStockSet);
  CKvtBucketWnd* second = Open(kOrderFolderInst, CKvtBucketWnd::kStockSet);
  CKvtBucketWnd* futures = Open(kOrderFolderInst, CKvtBucketWnd::kFutOptSet);
  CKvtBucketWnd* other = Open("7", CKvtBucketWnd::kStockSet);
  // Reads the windows anew at each call, so it can follow any change. The futures window shares
  // the instance but shows another market; the other window shows the same market for another
  // instance.
  const auto untouched = [&] {
    EXPECT_EQ(futures->GetTabCount(), 3);
    EXPECT_EQ(Captions(other), (std::vector<std::string>{"證券清單1", "證券清單2", "證券清單3"}));
  };
  TypeName("新");
  Menu(folder, CKvtBucketWnd::kNewTabCmd);
  EXPECT_EQ(Captions(second), (std::vector<std::string>{"證券清單1", "證券清單2", "證券清單3", "新"}));
  EXPECT_NE(second->GetTabList(3), nullptr);
  untouched();

  second->GetTabStrip().SelectAsUser(0);
  TypeName("改");
  Menu(second, CKvtBucketWnd::kRenameTabCmd);
  EXPECT_EQ(Captions(folder), (std::vector<std::string>{"改", "證券清單2", "證券清單3", "新"}));

  // The new tab moved to the front in the order dialog.
  onDialog = [](CWnd* window) {
    auto* dialog = dynamic_cast<CChangeTabOrderDlg*>(window);
    if (dialog == nullptr) return IDCANCEL;
    dialog->GetList().SelectAsUser(3);
    // The list reads 改, 證券清單2, 證券清單3, 新. The entry at index 3 is moved up three places to 0, and
    // the others keep their order behind it.
    for (int i = 0; i < 3; ++i) dialog->SendMessage(WM_COMMAND, CChangeTabOrderDlg::kUpId, 0);
    dialog->SendMessage(WM_COMMAND, IDOK, 0);
    return IDOK;
  };
  Menu(folder, CKvtBucketWnd::kTabOrderCmd);
  const std::vector<std::string> reordered{"新", "改", "證券清單2", "證券清單3"};
  EXPECT_EQ(Captions(folder), reordered);
  EXPECT_EQ(Captions(second), reordered);
  EXPECT_EQ(second->GetTabItem(0)->Name, "新") << "each tab keeps its bucket";
  EXPECT_EQ(second->GetTabList(0)->GetBucketKey(), second->GetTabItem(0)->Key) << "and its list";

  second->GetTabStrip().SelectAsUser(1);
  answer = IDOK;
  Menu(second, CKvtBucketWnd::kDeleteTabCmd);
  EXPECT_EQ(Captions(folder), (std::vector<std::string>{"新", "證券清單2", "證券清單3"}));
  untouched();
}

TEST_F(KvtBucketWndTest, TakenOrdersAreCheckedStoredInTheSelectedTabAndListedInEveryWindowShowingIt) {
  CKvtBucketWnd* folder = Open(kOrderFolderInst, CKvtBucketWnd::kStockSet);
  CKvtBucketWnd* second = Open(kOrderFolderInst, CKvtBucketWnd::kStockSet);
  folder->GetTabStrip().SelectAsUser(1);
  COrder orders[] = {StockOrder(kOrderSideBuy, 1000), StockOrder(kOrderSideNone, 2000),
                     StockOrder(kOrderSideSell, 3000)};
  // The batch points at the local orders, so the bucket keys the window writes can be read back
  // from them afterwards.
  std::vector<COrder*> batch = {&orders[0], &orders[1], &orders[2]};
  const CBucketTabItem* tab = folder->GetTabItem(1);

  // The second has no side: the user refuses it and the whole batch is dropped.
  answer = IDNO;
  // The first order passes the check before the second is refused, yet its key stays empty and the
  // tab stays at 0: nothing may be stored until the whole batch is accepted.
  EXPECT_EQ(folder->SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdAddOrders, reinterpret_cast<LPARAM>(&batch)), 0);
  ASSERT_EQ(boxes.size(), 1u) << "one question, for the second order";
  EXPECT_NE(boxes[0].find(LoadString(37464)), std::string::npos);
  EXPECT_EQ(tab->GetOrderCount(), 0);
  EXPECT_EQ(folder->GetTabList(1)->GetRowCount(), 0);
  EXPECT_TRUE(orders[0].orderKey.empty());

  answer = IDYES;
  // The same batch is sent again. The first try left nothing behind, so the count must be 3 and
  // not more.
  EXPECT_NE(folder->SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdAddOrders, reinterpret_cast<LPARAM>(&batch)), 0);
  ASSERT_EQ(tab->GetOrderCount(), 3) << "each order kept once";
  for (const COrder& order : orders) {
    SCOPED_TRACE(order.quantity);
    EXPECT_NE(tab->FindOrder(order.orderKey), nullptr) << "the caller's order carries its bucket key";
    EXPECT_EQ(order.flag & kOrderFlagListed, kOrderFlagListed);
  }
  // The message went to the first window alone; the second can have its rows only through the
  // store. Row 2 holding orders[2] shows that the batch keeps its order.
  for (CKvtBucketWnd* window : {folder, second}) {
    CVierEvoruM* list = window->GetTabList(1);
    ASSERT_EQ(list->GetRowCount(), 3);
    EXPECT_EQ(list->GetRow(2)->GetOrder()->orderKey, orders[2].orderKey);
    EXPECT_EQ(window->GetTabList(0)->GetRowCount(), 0) << "the other tabs stay empty";
  }

  // A futures order while the securities are shown: the futures market opens first, its tab gets it.
  COrder future;
  future.dealType = kDealTypeFutures;
  future.symbolId = "TXF00.TF";
  future.side = kOrderSideBuy;
  future.quantity = 1;
  future.price = 17000;
  future.account = "F001";
  // This command takes the address of one COrder, where kTradeViewCmdAddOrders takes the address
  // of a vector of pointers.
  EXPECT_NE(folder->SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdToBucket, reinterpret_cast<LPARAM>(&future)), 0);
  EXPECT_EQ(folder->GetViewSetId(), CKvtBucketWnd::kFutOptSet);
  ASSERT_NE(folder->GetTabItem(0), nullptr);
  EXPECT_NE(folder->GetTabItem(0)->FindOrder(future.orderKey), nullptr);
  EXPECT_EQ(folder->GetTabList(0)->GetRowCount(), 1);
  EXPECT_EQ(second->GetTabList(1)->GetRowCount(), 3) << "the securities window is not disturbed";
  EXPECT_EQ(tab->ActiveTab, 1) << "the securities tab shown was kept before the switch";

  // An order handed over is the window's to free; an empty batch does nothing.
  EXPECT_EQ(folder->SendMessage(WM_TRADE_VIEW_COMMAND, static_cast<WPARAM>(-18),
                                reinterpret_cast<LPARAM>(new COrder(future))),
            1);
  std::vector<COrder*> none;
  EXPECT_EQ(folder->SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdAddOrders, reinterpret_cast<LPARAM>(&none)), 0);
}

TEST_F(KvtBucketWndTest, TogglingTheTradeBarTwiceRestoresTheHostsRectangle) {
  CKvtBucketWnd* folder = Open(kOrderFolderInst, CKvtBucketWnd::kStockSet);
  CWnd* host = folder->GetParent();
  CRect before;
  host->GetWindowRect(&before);
  ASSERT_NE(folder->GetTradeBar(), nullptr);
  ASSERT_TRUE(folder->GetTradeBarToggle()->IsWindowVisible());
  CRect bar;
  folder->GetTradeBar()->GetWindowRect(&bar);
  // With a bar of height 0 the rectangles below would match without anything having moved.
  ASSERT_GT(bar.Height(), 0);
  folder->GetTradeBarToggle()->Click();
  EXPECT_FALSE(folder->IsTradeBarVisible());
  EXPECT_FALSE(folder->GetTradeBar()->IsWindowVisible());
  CRect hidden;
  host->GetWindowRect(&hidden);
  // The host gives up the bar's height at its top edge: with the top at 200 and a bar 40 high,
  // say, the top moves to 240 while the bottom stays where it was.
  EXPECT_EQ(hidden.top, before.top + bar.Height());
  EXPECT_EQ(hidden.bottom, before.bottom);
  CRect strip;
  // The strip is measured while the bar is hidden and again when it is back; equal tops mean that
  // the host's top edge took up the whole change.
  folder->GetTabStrip().GetWindowRect(&strip);
  folder->GetTradeBarToggle()->Click();
  EXPECT_TRUE(folder->IsTradeBarVisible());
  CRect after;
  host->GetWindowRect(&after);
  EXPECT_EQ(after, before);
  CRect stripAfter;
  folder->GetTabStrip().GetWindowRect(&stripAfter);
  EXPECT_EQ(stripAfter.top, strip.top) << "the buckets keep their place on the screen";
}

TEST(KvtBucketWndTablesTest, DealKindsGoToTheirMarketsAndMarketsToTheirTypesAndGroups) {
  // The second value is the view set. Futures, options, option pairs and futures combos share 22;
  // kDealTypeNone has no market and gives -1.
  const int sets[][2] = {{kDealTypeStock, 21},       {kDealTypeFutures, 22},    {kDealTypeOption, 22},
                         {kDealTypeOptionPair, 22},  {kDealTypeFuturesCombo, 22}, {kDealTypeHongKong, 24},
                         {kDealTypeEmerging, 23},    {kDealTypeNone, -1}};
  for (const auto& row : sets) EXPECT_EQ(CKvtBucketWnd::ViewSetOfDealKind(row[0]), row[1]) << row[0];
  // view set, tab type, group index
  const int markets[][3] = {{21, 0, 0}, {22, 1, 1}, {23, 2, 11}, {24, 3, 9}, {0, 0, 13}, {-1, 0, 13}};
  // The sets 0 and -1 are no market: they fall back to type 0, the same as 21, and to group 13,
  // which none of the four markets uses, so only the group tells them from securities.
  for (const auto& row : markets) {
    EXPECT_EQ(CKvtBucketWnd::TabTypeOfSet(row[0]), row[1]) << row[0];
    EXPECT_EQ(CKvtBucketWnd::GroupOfSet(row[0]), row[2]) << row[0];
  }
}

}  // namespace bucket_wnd_test
