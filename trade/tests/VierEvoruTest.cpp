// The order-entry view on the offscreen platform, trading with the simulated broker over https: an order typed
// into the view's trade bar is sent by the view and booked; a stopped order never goes; each market takes its
// own confirmation word; orders from elsewhere get their accounts and checks; a pane that keeps one shared
// trade bar gives the view none.

#include "trade/views/VierEvoru.h"
#include "trade/views/VierEvoruM.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/DealHelper.h"
#include "ext/trade/KvtAppProp.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/TradeBarConstants.h"
#include "ext/trade/TradeBarLayout.h"
#include "ext/trade/ProductSearchDlg.h"
#include "ext/trade/TradeDlg.h"
#include "ext/trade/tests/BrokerTestFixture.h"
#include "ext/ui/KvtReportCol.h"
#include "ext/ui/KvtReportCtrl.h"
#include "trade/tests/GridCellPick.h"
#include "ext/ui/ViewConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "testsupport/PictureFolder.h"
#include "frame/TradeWorkspaceIds.h"
#include "trade/buckets/BucketOrderMgr.h"
#include "trade/buckets/BucketSyncEvent.h"
#include "trade/buckets/BucketTabItem.h"
#include "trade/KvtPropExchangeXMLNode.h"
#include "trade/KvtViewConstants.h"
#include "trade/views/MultiOrderConstants.h"
#include "trade/views/MultiOrderEdit.h"
#include "trade/views/MultiOrderRec.h"
#include "trade/views/VierEvoruMEmerge.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/FileDialog.h"
#include "testsupport/GridHostFace.h"
#include "trade/views/MultiOrderWarnDlg.h"
#include "trade/views/OrderFile.h"
#include "testsupport/PaintedPixels.h"
#include "ext/trade/TradeColors.h"
#include "trade/views/ViewZEPHKTradeM.h"
#include "trade/views/ViewZEPTradeM.h"
#include "trade/views/ViewZEPTradeMFutOpt.h"
#include "trade/buckets/KvtBucketWnd.h"
#include "trade/views/ZEPStockTradeRec.h"
#include "trade/KvtContainerFace.h"
#include "trade/accounts/AccountKeyRoute.h"
#include "config/ConfigXmlMgr.h"
#include "ext/marketdata/HQDBData.h"

namespace {

constexpr UINT kStoppedText = 37021;

// A layout whose pane keeps one trade bar for all its views.
const char* const kSharedBarLayout = R"(<YVConfig>
  <GroupDocs InitDoc='500'>
    <TradeBar/>
    <GroupDoc ID='500' type='1' Description='s' ViewCount='1'><View-0 Class='CVierEvoru'/></GroupDoc>
  </GroupDocs>
</YVConfig>)";

class VierEvoruTest : public BrokerTradeTest {
 public:
  void SetUp() override {
    BrokerTradeTest::SetUp();
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    RegisterOrderEntryViews();
    RegisterMultiOrderViews();
    SetModalResponder([this](const ModalRequest& request) {
      boxes.push_back(request);
      return (request.type & MB_YESNO) == MB_YESNO ? answer : IDOK;
    });
    ASSERT_TRUE(host.CreateEx(0, "ViewHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1100, 300),
                              nullptr, 0));
  }
  void TearDown() override {
    views.clear();
    host.DestroyWindow();
    CVierEvoru::SetTradePaneSource(nullptr);
    SetModalResponder(nullptr);
    kvRCFileFini();
    BrokerTradeTest::TearDown();
  }

  // Logged in, with a Hong Kong account besides the securities and futures ones.
  void LogInWithHongKong() {
    LogIn();
    ITSObject* object = Object(kBrokerTsid);
    ASSERT_NE(object, nullptr);
    AddAccount(object, 3, "H001", "hpw");
    object->Release();
  }
  CVierEvoru* MakeView(std::unique_ptr<CVierEvoru> view) {
    EXPECT_TRUE(view->CreateView(&host, CRect(0, 0, 1000, 240), 0xE900));
    views.push_back(std::move(view));
    return views.back().get();
  }
  CVierEvoru* MakeView() { return MakeView(std::make_unique<CVierEvoru>()); }
  int Count(const char* text) const {
    int n = 0;
    for (const ModalRequest& box : boxes) n += box.text == text;
    return n;
  }
  static COrder StockOrder() {
    COrder order;
    order.dealType = kDealTypeStock;
    order.account = "A001";
    order.symbolId = "2330.TW";
    order.side = kOrderSideBuy;
    order.quantity = 1000;
    order.price = 580;
    return order;
  }

  CWnd host;
  std::vector<std::unique_ptr<CVierEvoru>> views;
  std::vector<ModalRequest> boxes;
  int answer = IDYES;
};

}  // namespace

TEST_F(VierEvoruTest, AnOrderTypedIntoTheBarIsSentByTheViewAndBooked) {
  LogIn();
  CVierEvoru* view = MakeView();
  ASSERT_TRUE(view->HasTradeBarWindow());
  CTradeDlg* dlg = view->GetTradeBar()->GetActiveTradeDlgInterface();
  ASSERT_NE(dlg, nullptr);
  view->SendMessage(WM_INITIALUPDATE);
  ASSERT_TRUE(dlg->GetDealHelper()->IsDealEnabled());
  // The bar spans the view's width at the top.
  CRect bar;
  view->GetTradeBar()->GetWindowRect(&bar);
  EXPECT_EQ(bar.Width(), 1000);

  dlg->GetDlgItemAs<CComboBox>(kTradeBarSideId)->SelectAsUser(1);
  dlg->GetDlgItemAs<CEdit>(kTradeBarSymbolId)->TypeText("2330");
  dlg->GetDlgItemAs<CEdit>(kTradeBarPriceId)->TypeText("590");
  dlg->GetDlgItemAs<CEdit>(kTradeBarQuantityId)->TypeText("3000");
  dlg->GetDlgItemAs<CButton>(kTradeBarSendId)->Click();

  const std::vector<CSimStockBook::Order> book = sim.StockOrders();
  ASSERT_EQ(book.size(), 1u);
  EXPECT_EQ(book[0].side, "S");
  EXPECT_EQ(book[0].qty, 3);
  EXPECT_DOUBLE_EQ(book[0].price, 590);
  const COrder& sent = dlg->GetDealHelper()->GetLastSent();
  EXPECT_EQ(sent.orderNo, book[0].orderNo);
  EXPECT_EQ(sent.flag & kOrderFlagAccepted, kOrderFlagAccepted);
  EXPECT_GT(sent.tdate, 20000000);
  EXPECT_NE(dlg->GetAnswerText().find(book[0].orderNo), std::string::npos);
  // Confirmed once (no word skips it by default), then told the answer.
  int questions = 0;
  for (const ModalRequest& box : boxes) questions += (box.type & MB_YESNO) == MB_YESNO;
  EXPECT_EQ(questions, 1);
}

TEST_F(VierEvoruTest, AStoppedOrderIsNeverSentAndSaysSoOnce) {
  LogIn();
  CVierEvoru* view = MakeView();
  COrder order = StockOrder();
  order.flag = kOrderFlagStopped;
  EXPECT_EQ(view->SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdSendOrder, reinterpret_cast<LPARAM>(&order)), 0);
  EXPECT_TRUE(sim.StockOrders().empty());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "此筆委託已設定停止，不會送出。");
  EXPECT_EQ(boxes[0].text, LoadString(kStoppedText));
  EXPECT_TRUE(order.orderNo.empty());
  // Without an order nothing happens at all.
  EXPECT_EQ(view->SendSingleOrder(nullptr, nullptr), 0);
  EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(VierEvoruTest, ABookedOrderOfAGridLeftWithoutRowsStillCountsAsSent) {
  LogIn();
  CVierEvoru* view = MakeView();
  CKvtReportCtrl grid;
  ASSERT_TRUE(grid.Create(WS_BORDER, CRect(0, 60, 400, 200), view, CKvtReportCtrl::kControlId));
  COrder order = StockOrder();
  EXPECT_EQ(view->SendSingleOrder(&order, &grid), 1);
  ASSERT_EQ(sim.StockOrders().size(), 1u);
  EXPECT_EQ(order.orderNo, sim.StockOrders()[0].orderNo);
}

TEST_F(VierEvoruTest, EachMarketTakesItsOwnConfirmationWord) {
  LogIn();
  CVierEvoru* view = MakeView();
  int asked = 0;
  deal->SetConfirmHook([&](const std::vector<COrder*>&, HWND) {
    ++asked;
    return FALSE;  // declined: nothing goes
  });
  struct Case {
    int dealType;
    int words[4];  // securities, futures, options, Hong Kong
    bool asked;
  };
  const Case cases[] = {
      {kDealTypeHongKong, {0, 0, 0, 0x400}, false},
      {kDealTypeHongKong, {0x401, 0x401, 0x401, 0}, true},
      {kDealTypeHongKong, {0, 0, 0, 0x001}, false},
      {kDealTypeStock, {0x400, 0, 0, 0}, false},
      {kDealTypeEmerging, {0x001, 0, 0, 0}, false},
      {kDealTypeStock, {0x002, 0x400, 0x400, 0x400}, true},
      {kDealTypeFutures, {0, 0, 0x400, 0}, true},
      {kDealTypeFuturesCombo, {0, 0x400, 0, 0}, false},
      {kDealTypeOption, {0, 0, 0x400, 0}, false},
      {kDealTypeOptionPair, {0, 0x400, 0, 0}, true},
  };
  for (const Case& c : cases) {
    CTradePriceSetting setting = *deal->GetTradeSetting();
    for (int i = 0; i < 4; ++i) setting.confirm[i] = c.words[i];
    deal->SetTradeSetting(setting);
    COrder order = StockOrder();
    order.dealType = c.dealType;
    order.quantity = 1000;
    const int before = asked;
    view->SendSingleOrder(&order, nullptr);
    EXPECT_EQ(asked - before, c.asked ? 1 : 0) << "deal type " << c.dealType;
  }
}

TEST_F(VierEvoruTest, OrdersFromElsewhereGetTheirMarketsAccount) {
  LogInWithHongKong();
  CVierEvoru* view = MakeView();
  struct Case {
    int dealType;
    const char* given;
    const char* expected;
  };
  const Case cases[] = {
      {kDealTypeStock, "", "A001"},          {kDealTypeEmerging, "", "A001"},
      {kDealTypeFutures, "", "F001"},        {kDealTypeOptionPair, "", "F001"},
      {kDealTypeFuturesCombo, "", "F001"},   {kDealTypeHongKong, "", "H001"},
      {kDealTypeHongKong, "KEEP1", "KEEP1"}, {kDealTypeFutures, "KEEP2", "KEEP2"},
  };
  for (const Case& c : cases) {
    COrder order;
    order.dealType = c.dealType;
    order.account = c.given;
    order.flag = kOrderFlagAccepted | kOrderFlagStopped;
    ASSERT_TRUE(view->PrepareOrderForList(&order)) << c.dealType;
    EXPECT_EQ(order.account, c.expected) << c.dealType;
    EXPECT_EQ(order.flag, kOrderFlagListed);
    EXPECT_GT(order.tdate, 20000000);
  }
  // No account of the kind: the preparation fails and the order keeps its empty account.
  SetState(HVP_STATE_DISCONNECTED);
  ITSObject* object = Object(kBrokerTsid);
  ASSERT_NE(object, nullptr);
  ASSERT_TRUE(object->ClearAccount());
  object->Release();
  COrder order;
  order.dealType = kDealTypeHongKong;
  EXPECT_FALSE(view->PrepareOrderForList(&order));
  EXPECT_TRUE(order.account.empty());
  EXPECT_FALSE(view->FillOrderAccount(nullptr, CVierEvoru::kFillAccountStock));
}

TEST_F(VierEvoruTest, AnOrderFailingItsCheckIsAddedOnlyWhenTheUserSaysYes) {
  LogIn();
  CVierEvoru* view = MakeView();
  // No quote key for either leg of a two-leg futures order: the check fails with "no quote" and asks.
  struct Case {
    int dealType;
    const char* leg1;
    const char* leg2;
    int answer;
    int expected;
  };
  const Case cases[] = {
      {kDealTypeOptionPair, "TXO20000C4.TF", "TXO21000C4.TF", IDNO, 0},
      {kDealTypeOptionPair, "TXO20000C4.TF", "TXO21000C4.TF", IDYES, 1},
      {kDealTypeStock, "NOSUCH.TW", "", IDNO, 0},
      {kDealTypeFuturesCombo, "TXF00.TF", "TXF01.TF", IDYES, 1},
  };
  for (const Case& c : cases) {
    boxes.clear();
    answer = c.answer;
    COrder order;
    order.dealType = c.dealType;
    order.symbolId = c.leg1;
    order.symbolId2 = c.leg2;
    order.side = kOrderSideBuy;
    order.quantity = 1;
    EXPECT_EQ(view->CheckOrderBeforeAdd(&order), c.expected) << c.leg1;
    ASSERT_EQ(boxes.size(), 1u) << c.leg1;
    EXPECT_EQ(boxes[0].type & MB_YESNO, MB_YESNO);
    EXPECT_EQ(boxes[0].text.rfind(COrderUtil::OrderCheckErrorString(kOrderCheckNoQuote, c.dealType == kDealTypeStock ? c.leg1 : "", 0), 0), 0u)
        << boxes[0].text;
    EXPECT_NE(boxes[0].text.find("\n\n仍要將此筆委託加入清單嗎？"), std::string::npos) << boxes[0].text;
    EXPECT_EQ(order.flag, kOrderFlagListed);
  }
  // Another market is not checked here.
  COrder other;
  other.dealType = 7;
  boxes.clear();
  EXPECT_EQ(view->CheckOrderBeforeAdd(&other), 1);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(view->CheckOrderBeforeAdd(nullptr), 0);
}

TEST_F(VierEvoruTest, AHongKongOrderFromElsewhereIsCheckedOnTheHongKongAccount) {
  LogIn();  // securities and futures accounts only
  CVierEvoru* view = MakeView();
  auto hongKongOrder = [](const char* account) {
    COrder order;
    order.dealType = kDealTypeHongKong;
    order.account = account;
    order.symbolId = "0700.HK";
    order.side = kOrderSideBuy;
    order.quantity = 100;
    return order;
  };
  // Without a Hong Kong account the order is dropped silently, even with a securities account at hand.
  COrder order = hongKongOrder("");
  EXPECT_EQ(view->CheckOrderBeforeAdd(&order), 0);
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(order.account.empty());

  ITSObject* object = Object(kBrokerTsid);
  ASSERT_NE(object, nullptr);
  AddAccount(object, 3, "H001", "hpw");
  object->Release();
  const struct {
    const char* given;
    double price;
    int answer;
    int expected;
    const char* account;
    bool asked;
  } cases[] = {
      {"", 350, IDNO, 1, "H001", false},      // the first account of kind 3; a valid order asks nothing
      {"KEEP", 350, IDNO, 1, "KEEP", false},  // an account it carries stays
      {"", 0, IDYES, 1, "H001", true},        // no price: the check fails and the user decides
      {"", 0, IDNO, 0, "H001", true},
  };
  for (const auto& c : cases) {
    boxes.clear();
    answer = c.answer;
    order = hongKongOrder(c.given);
    order.price = c.price;
    EXPECT_EQ(view->CheckOrderBeforeAdd(&order), c.expected) << c.given << " " << c.price;
    EXPECT_EQ(order.account, c.account);
    EXPECT_EQ(order.flag, kOrderFlagListed);
    EXPECT_GT(order.tdate, 20000000);
    ASSERT_EQ(boxes.size(), c.asked ? 1u : 0u) << c.given << " " << c.price;
    if (c.asked) { EXPECT_EQ(boxes[0].type & MB_YESNO, MB_YESNO); }
  }
}

TEST_F(VierEvoruTest, APaneWithASharedBarGivesTheViewNoneAndTheBarOperationsTouchNothing) {
  LogIn();
  CKvtAppProp layout(TRUE);
  ASSERT_TRUE(layout.InitAppDataFromText(1, kBrokerTsid, kSharedBarLayout));
  CVierEvoru::SetTradePaneSource([&](CWnd*) { return CVierEvoru::TradePaneInfo{kBrokerTsid, &layout}; });
  CVierEvoru* view = MakeView();
  EXPECT_FALSE(view->HasTradeBarWindow());
  COrder order = StockOrder();
  EXPECT_EQ(view->TakeOrderToTradeBar(&order), 0);
  view->SetViewData(2);
  EXPECT_EQ(view->GetViewData(), 2u);
  view->EnableDeal(kBrokerTsid, 1);
  EXPECT_EQ(view->GetTradeBar()->GetActiveTradeDlgInterface(), nullptr);
}

TEST_F(VierEvoruTest, TheViewsBarTakesOrdersViewDataAndConnectionChanges) {
  LogIn();
  CVierEvoru* view = MakeView();
  CTradeDlg* dlg = view->GetTradeBar()->GetActiveTradeDlgInterface();
  ASSERT_NE(dlg, nullptr);
  view->SetViewData(static_cast<DWORD>(-1));
  EXPECT_EQ(view->GetViewData(), static_cast<DWORD>(-1));
  EXPECT_EQ(dlg->GetViewData(), 0u);
  view->SetViewData(2);
  EXPECT_EQ(dlg->GetViewData(), 2u);

  COrder order;
  order.dealType = kDealTypeFutures;
  order.symbolId = "TXF00.TF";
  order.side = kOrderSideSell;
  order.quantity = 2;
  order.price = 23010;
  EXPECT_EQ(view->TakeOrderToTradeBar(nullptr), 0);
  EXPECT_EQ(view->TakeOrderToTradeBar(&order), 1);
  EXPECT_EQ(view->GetTradeBar()->GetTrade(), kDealTypeFutures);
  EXPECT_EQ(dlg->GetCurrentOrder()->symbolId, "TXF00.TF");
  EXPECT_EQ(dlg->GetCurrentOrder()->account, "F001");
  EXPECT_EQ(dlg->GetDlgItemText(kTradeBarQuantityId), "2");

  // A connection change with no argument changes nothing; with one, dealing follows the service's state.
  view->EnableDeal(kBrokerTsid, 0);
  ASSERT_FALSE(dlg->GetDealHelper()->IsDealEnabled());
  EXPECT_EQ(view->SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdConnChanged, 0), 0);
  EXPECT_FALSE(dlg->GetDealHelper()->IsDealEnabled());
  view->SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdConnChanged, 1);
  EXPECT_TRUE(dlg->GetDealHelper()->IsDealEnabled());
  SetState(HVP_STATE_DISCONNECTED);
  view->SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdConnChanged, 1);
  EXPECT_FALSE(dlg->GetDealHelper()->IsDealEnabled());
  // Codes the view does not handle answer 0.
  EXPECT_EQ(view->SendMessage(WM_TRADE_VIEW_COMMAND, static_cast<WPARAM>(-3), 1), 0);

  // The futures view starts its bar on futures and options.
  CVierEvoru* futures = MakeView(std::make_unique<CVierEvoruFutOpt>());
  EXPECT_EQ(futures->GetTradeBar()->GetTrade(), kDealTypeFutures);
  EXPECT_TRUE(futures->IsOrderEntryView());
  EXPECT_EQ(futures->GetListFlag(), 0);
}

// ---- the multi-order list ----

namespace {

// A user's click on a row's action: in the broker grids' shared actions cell, on the half that holds it.
void ClickAction(CVierEvoruM* grid, int row, int role) {
  CKvtReportCtrl* cells = grid->GetGrid();
  const int column = grid->ColumnOf(role);
  CRect cell;
  ASSERT_TRUE(cells->GetCellRect(row, column, &cell)) << role;
  const int x = role == kMultiColSend && grid->Layout().ActionsInOneCell() ? cell.right - cell.Width() / 4
                                                                             : cell.left + cell.Width() / 4;
  cells->ClickRowAsUser(row, cells->FindColumn(column), CPoint(x, cell.top + cell.Height() / 2));
}

COrder ListOrder(int dealType, char side, int quantity, double price, int tradeType = kOrderTradeRegular) {
  COrder order;
  order.dealType = dealType;
  order.account = dealType == kDealTypeFutures ? "F001" : "A001";
  order.symbolId = dealType == kDealTypeFutures ? "TXF00.TF" : "2330.TW";
  order.side = side;
  order.quantity = quantity;
  order.price = price;
  order.tradeType = tradeType;
  return order;
}

}  // namespace

TEST(MultiOrderCheckTest, TheFirstFailingCheckNamesTheMessageAndTheTag) {
  struct Row {
    const char* name;
    COrder order;
    int emergingUnit;
    UINT message;
    const char* tag;
  };
  COrder stopped = ListOrder(kDealTypeStock, kOrderSideBuy, 1000, 580);
  stopped.flag = kOrderFlagStopped;
  COrder market = ListOrder(kDealTypeFutures, kOrderSideSell, 1, 0);
  market.priceKind = kOrderPriceMarket;
  // Two-leg options at market, both legs bought and one bought one sold: the bulk send wants a price for the first
  // whatever its price kind (a single row's send only at a limit).
  COrder bothBought = ListOrder(kDealTypeOptionPair, kOrderSideBuy, 1, 0);
  bothBought.side2 = kOrderSideBuy;
  bothBought.priceKind = kOrderPriceMarket;
  COrder boughtSold = bothBought;
  boughtSold.side2 = kOrderSideSell;
  const Row rows[] = {
      {"two-leg options, both legs bought, at market", bothBought, 0, 37452, "CHECK_PRICE"},
      {"two-leg options, one leg each way, at market", boughtSold, 0, 0, ""},
      {"stopped", stopped, 0, 37021, "CHECK_STOP"},
      {"no side", ListOrder(kDealTypeStock, kOrderSideNone, 1000, 580), 0, 37453, "CHECK_BS"},
      {"fixed-price session without a price", ListOrder(kDealTypeStock, kOrderSideBuy, 1000, 0, kOrderTradeFixed), 0, 0, ""},
      {"regular limit without a price", ListOrder(kDealTypeStock, kOrderSideBuy, 1000, 0), 0, 37452, "CHECK_PRICE"},
      {"futures at market", market, 0, 0, ""},
      {"futures limit without a price", ListOrder(kDealTypeFutures, kOrderSideBuy, 1, 0), 0, 37452, "CHECK_PRICE"},
      {"no quantity", ListOrder(kDealTypeStock, kOrderSideBuy, 0, 580), 0, 37460, "CHECK_VOL"},
      {"not whole lots", ListOrder(kDealTypeStock, kOrderSideBuy, 1500, 580), 0, 59590, "CHECK_VOL"},
      {"emerging 1500 of 1000", ListOrder(kDealTypeEmerging, kOrderSideBuy, 1500, 50, kOrderTradeOdd), 1000, 59590, "CHECK_ZERO"},
      {"emerging 500 of 1000", ListOrder(kDealTypeEmerging, kOrderSideBuy, 500, 50, kOrderTradeOdd), 1000, 0, ""},
      {"emerging 2000 of 1000", ListOrder(kDealTypeEmerging, kOrderSideBuy, 2000, 50, kOrderTradeOdd), 1000, 0, ""},
      {"emerging of an unknown unit", ListOrder(kDealTypeEmerging, kOrderSideBuy, 500, 50, kOrderTradeOdd), 0, 59590, "CHECK_ZERO"},
      {"emerging without a price", ListOrder(kDealTypeEmerging, kOrderSideBuy, 500, 0, kOrderTradeOdd), 1000, 37452, "CHECK_PRICE"},
  };
  for (const Row& row : rows) {
    const ListOrderCheck check = CheckListOrderForSend(row.order, nullptr, row.emergingUnit);
    EXPECT_EQ(check.message, row.message) << row.name;
    EXPECT_STREQ(check.tag, row.tag) << row.name;
  }
}

class VierEvoruMTest : public VierEvoruTest {
 public:
  CVierEvoruM* MakeList() {
    auto* list = static_cast<CVierEvoruM*>(MakeView(std::make_unique<CVierEvoruM>()));
    list->SendMessage(WM_INITIALUPDATE);
    return list;
  }
  static LRESULT Command(CWnd* view, WPARAM code, const void* argument) {
    return view->SendMessage(WM_TRADE_VIEW_COMMAND, code, reinterpret_cast<LPARAM>(argument));
  }
  int CountText(UINT id) const { return Count(LoadString(id).c_str()); }
  // A logged-in futures list over the trade stock manager, with the legs' and the spread's quotes stored.
  void MakeQuotedFuturesList(CStockMgr2** stocks, CVierEvoruM** list);
};

TEST_F(VierEvoruMTest, AListTakesFiveHundredOrdersAndABatchThatWouldCrossTheLimitAddsNone) {
  LogIn();
  CVierEvoruM* list = MakeList();
  std::vector<COrder> many(499, ListOrder(kDealTypeStock, kOrderSideBuy, 1000, 580));
  std::vector<COrder*> batch;
  for (COrder& order : many) batch.push_back(&order);
  EXPECT_TRUE(Command(list, kTradeViewCmdAddOrders, &batch));
  EXPECT_EQ(list->GetRowCount(), 499);
  std::vector<COrder*> two = {batch[0], batch[1]};
  EXPECT_FALSE(Command(list, kTradeViewCmdAddOrders, &two));
  EXPECT_EQ(list->GetRowCount(), 499);
  EXPECT_EQ(CountText(38875), 1);
  COrder one = ListOrder(kDealTypeStock, kOrderSideSell, 2000, 590);
  EXPECT_TRUE(Command(list, kTradeViewCmdToBucket, &one));
  EXPECT_EQ(list->GetRowCount(), 500);
  EXPECT_FALSE(Command(list, kTradeViewCmdToBucket, &one));
  EXPECT_EQ(list->GetRowCount(), 500);
  EXPECT_EQ(CountText(38875), 2);
  // A listed row is checked, has the account of the service and shows its quantity in lots.
  CMultiOrderRec* last = list->GetRow(499);
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(last->IsChecked());
  EXPECT_EQ(last->GetOrder()->accountName, one.accountName);
  EXPECT_EQ(list->GetGrid()->GetItemText(499, kMultiColQuantity), "2");
  EXPECT_EQ(list->GetGrid()->GetItemText(499, kMultiColSide), LoadString(kTextSideSell));
}

TEST_F(VierEvoruMTest, ASendStopsAtTheFirstFailingRowWithTheFocusOnItAndSendsNothing) {
  LogIn();
  CVierEvoruM* list = MakeList();
  COrder good = ListOrder(kDealTypeStock, kOrderSideBuy, 1000, 580);
  COrder sideless = ListOrder(kDealTypeStock, kOrderSideNone, 1000, 580);
  ASSERT_TRUE(Command(list, kTradeViewCmdToBucket, &good));
  ASSERT_TRUE(Command(list, kTradeViewCmdToBucket, &sideless));
  EXPECT_EQ(list->SendCheckedOrders(), 0);
  EXPECT_EQ(CountText(37453), 1);
  EXPECT_EQ(list->GetGrid()->GetFocusedRow(), 1);
  EXPECT_TRUE(sim.StockOrders().empty());
  // Nothing checked: the user is told so.
  list->GetButton(kMultiOrderUncheckAllId)->Click();
  EXPECT_EQ(list->SendCheckedOrders(), 0);
  EXPECT_EQ(CountText(37462), 1);
}

TEST_F(VierEvoruMTest, AcceptedOrdersLeaveTheListUnlessItKeepsThem) {
  LogIn();
  for (const bool keep : {false, true}) {
    CVierEvoruM* list = MakeList();
    if (keep) list->GetKeepBox()->Click();
    ASSERT_EQ(list->IsKeepOrders(), keep ? TRUE : FALSE);
    const size_t booked = sim.StockOrders().size();
    COrder first = ListOrder(kDealTypeStock, kOrderSideBuy, 1000, 580);
    COrder second = ListOrder(kDealTypeStock, kOrderSideSell, 2000, 590);
    COrder unchecked = ListOrder(kDealTypeStock, kOrderSideBuy, 3000, 570);
    for (COrder* order : {&first, &second, &unchecked}) ASSERT_TRUE(Command(list, kTradeViewCmdToBucket, order));
    list->GetRow(2)->SetChecked(FALSE);
    list->GetButton(kMultiOrderSendId)->Click();
    ASSERT_EQ(sim.StockOrders().size(), booked + 2) << keep;
    EXPECT_EQ(sim.StockOrders()[booked + 1].qty, 2);
    if (keep) {
      ASSERT_EQ(list->GetRowCount(), 3);
      EXPECT_NE(list->GetRow(0)->GetOrder()->flag & kOrderFlagAccepted, 0);
      EXPECT_EQ(list->GetRow(0)->GetOrder()->orderNo, sim.StockOrders()[booked].orderNo);
    } else {
      ASSERT_EQ(list->GetRowCount(), 1);
      EXPECT_EQ(list->GetRow(0)->GetOrder()->quantity, 3000);
    }
  }
}

TEST_F(VierEvoruMTest, BucketEventsOfTheListsTabChangeItsRowsAndItsHostsOwnAreIgnored) {
  LogIn();
  CVierEvoruM* list = MakeList();
  CBucketOrderMgr store;
  CBucketTabItem* tab = store.AddTab(host.GetSafeHwnd(), "X", kBucketTypeStock, 0, "t");
  list->SetBucketKey(tab->Key);
  COrder order = ListOrder(kDealTypeStock, kOrderSideBuy, 1000, 580);
  order.orderKey = "X_0_1";
  CWnd other;
  ASSERT_TRUE(other.CreateHidden("OtherBucketWindow"));
  BucketSyncEvent event;
  event.Kind = BUCKET_ORDER_ADDED;
  event.SenderWnd = other.GetSafeHwnd();
  event.TabItem = tab;
  event.OrderItem = &order;
  Command(list, kTradeViewCmdBucketSync, &event);
  ASSERT_EQ(list->GetRowCount(), 1);
  event.SenderWnd = host.GetSafeHwnd();  // the list's own host sent it: already shown
  Command(list, kTradeViewCmdBucketSync, &event);
  EXPECT_EQ(list->GetRowCount(), 1);

  order.quantity = 5000;
  event.Kind = BUCKET_ORDER_UPDATED;
  event.SenderWnd = other.GetSafeHwnd();
  Command(list, kTradeViewCmdBucketSync, &event);
  EXPECT_EQ(list->GetRow(0)->GetOrder()->quantity, 5000);
  EXPECT_EQ(list->GetGrid()->GetItemText(0, kMultiColQuantity), "5");
  // An event of another tab leaves the list alone.
  CBucketTabItem* another = store.AddTab(host.GetSafeHwnd(), "X", kBucketTypeStock, 1, "u");
  event.TabItem = another;
  event.Kind = BUCKET_ORDER_REMOVED;
  Command(list, kTradeViewCmdBucketSync, &event);
  EXPECT_EQ(list->GetRowCount(), 1);
  event.TabItem = tab;
  Command(list, kTradeViewCmdBucketSync, &event);
  EXPECT_EQ(list->GetRowCount(), 0);
  other.DestroyWindow();
}

TEST_F(VierEvoruMTest, CheckedRowsAreDeletedOnlyAfterTheUserSaysYes) {
  LogIn();
  CVierEvoruM* list = MakeList();
  for (int i = 1; i <= 3; ++i) {
    COrder order = ListOrder(kDealTypeStock, kOrderSideBuy, 1000 * i, 580);
    ASSERT_TRUE(Command(list, kTradeViewCmdToBucket, &order));
  }
  list->GetRow(1)->SetChecked(FALSE);
  answer = IDNO;
  list->DeleteCheckedOrders();
  EXPECT_EQ(list->GetRowCount(), 3);
  answer = IDYES;
  list->DeleteCheckedOrders();
  ASSERT_EQ(list->GetRowCount(), 1);
  EXPECT_EQ(list->GetRow(0)->GetOrder()->quantity, 2000);
  EXPECT_EQ(CountText(37463), 2);
}

TEST_F(VierEvoruMTest, AnExportedFileImportsIntoAFuturesListOnlyFuturesOrdersOfKnownAccounts) {
  LogIn();
  auto* futures = static_cast<CVierEvoruM*>(MakeView(std::make_unique<CVierEvoruMFutOpt>()));
  CVierEvoruM* stocks = MakeList();
  COrder near = ListOrder(kDealTypeFutures, kOrderSideBuy, 1, 17000);
  COrder far = ListOrder(kDealTypeFutures, kOrderSideSell, 2, 17100);
  COrder stock = ListOrder(kDealTypeStock, kOrderSideBuy, 1000, 580);
  ASSERT_TRUE(Command(futures, kTradeViewCmdToBucket, &near));
  ASSERT_TRUE(Command(futures, kTradeViewCmdToBucket, &far));
  ASSERT_TRUE(Command(stocks, kTradeViewCmdToBucket, &stock));
  const std::string futuresFile = dir / "futures.xml";
  const std::string stockFile = dir / "stocks.xml";
  ASSERT_TRUE(futures->ExportOrders(futuresFile));
  ASSERT_TRUE(stocks->ExportOrders(stockFile));
  std::string exported;
  ASSERT_TRUE(ReadFileContent(futuresFile, &exported));
  EXPECT_EQ(exported.rfind("<?xml version='1.0' encoding='big5' ?>\n<PlmOrdersFile>", 0), 0u) << exported;

  // One file of both lists' orders and a futures order of an account the service does not have.
  std::string stockText;
  ASSERT_TRUE(ReadFileContent(stockFile, &stockText));
  auto ordersOf = [](const std::string& text) {
    const size_t from = text.find("<Order ");
    return text.substr(from, text.find("</Orders>") - from);
  };
  std::string stranger = ordersOf(exported).substr(0, ordersOf(exported).find('\n'));
  stranger.replace(stranger.find("<Order "), 7, "<Order AccountName=\"nobody\" ");
  const std::string mixed = "<?xml version='1.0' encoding='big5' ?>\n<PlmOrdersFile><Orders>" + ordersOf(exported) +
                            ordersOf(stockText) + stranger + "</Orders></PlmOrdersFile>";
  dir.Write("mixed.xml", mixed);

  auto* target = static_cast<CVierEvoruM*>(MakeView(std::make_unique<CVierEvoruMFutOpt>()));
  EXPECT_EQ(target->ImportOrders(dir / "mixed.xml"), 2);
  ASSERT_EQ(target->GetRowCount(), 2);
  EXPECT_EQ(target->GetRow(0)->GetOrder()->quantity, 1);
  EXPECT_EQ(target->GetRow(1)->GetOrder()->side, kOrderSideSell);
  EXPECT_EQ(target->GetRow(1)->GetOrder()->account, "F001");
  EXPECT_EQ(target->GetRow(1)->GetOrder()->tsid, kBrokerTsid);
  // A file of another root, or none, lists nothing; the checked rows went as the import began.
  dir.Write("other.xml", "<Other><Orders>" + ordersOf(exported) + "</Orders></Other>");
  EXPECT_EQ(target->ImportOrders(dir / "other.xml"), -1);
  EXPECT_EQ(target->GetRowCount(), 0);
  EXPECT_EQ(target->ImportOrders(dir / "missing.xml"), -1);
}

TEST_F(VierEvoruMTest, AHongKongListTakesAFiveHundredAndFirstOrder) {
  LogInWithHongKong();
  auto* list = static_cast<CVierEvoruM*>(MakeView(std::make_unique<CVierEvoruMHK>()));
  COrder order = ListOrder(kDealTypeHongKong, kOrderSideBuy, 100, 300);
  order.account = "H001";
  order.symbolId = "0700.HK";
  order.symbolName = "騰訊";
  std::vector<COrder> many(kMultiOrderMaxRows + 1, order);
  std::vector<COrder*> batch;
  for (COrder& each : many) batch.push_back(&each);
  EXPECT_TRUE(Command(list, kTradeViewCmdAddOrders, &batch));
  EXPECT_EQ(list->GetRowCount(), kMultiOrderMaxRows + 1);
  EXPECT_EQ(CountText(38875), 0);
}

TEST_F(VierEvoruMTest, TheListsSettingsKeepItsSwitchAndOrdersForItsNextShowing) {
  LogIn();
  CVierEvoruM* list = MakeList();
  list->GetKeepBox()->Click();
  for (int lots : {1, 2}) {
    COrder order = ListOrder(kDealTypeStock, kOrderSideBuy, 1000 * lots, 580);
    ASSERT_TRUE(Command(list, kTradeViewCmdToBucket, &order));
  }
  CXTPPropExchangeXMLNode group(FALSE, "GroupDoc");
  ASSERT_TRUE(group.LoadFromString("<GroupDoc><View-1 Class='CVierEvoruM'/></GroupDoc>"));
  for (int time = 0; time < 2; ++time) {  // stored twice: the second replaces the first
    CKvtPropExchangeXMLNode view(FALSE, group, "View-1");
    list->DoPropExchange(&view);
  }
  const std::string stored = group.GetXML();
  EXPECT_NE(stored.find("<UserUI KeepOrder=\"1\""), std::string::npos) << stored;
  size_t orders = 0;
  for (size_t at = stored.find("<Order "); at != std::string::npos; at = stored.find("<Order ", at + 1)) ++orders;
  EXPECT_EQ(orders, 2u) << stored;

  CVierEvoruM* again = MakeList();
  group.SetLoading(TRUE);
  CKvtPropExchangeXMLNode view(TRUE, group, "View-1");
  again->DoPropExchange(&view);
  EXPECT_TRUE(again->IsKeepOrders());
  ASSERT_EQ(again->GetRowCount(), 2);
  EXPECT_EQ(again->GetRow(1)->GetOrder()->quantity, 2000);
  EXPECT_EQ(again->GetRow(1)->GetOrder()->tsid, kBrokerTsid);
}

TEST(MultiOrderEditTest, ATradeTypeChangeMovesTheQuantityToTheNewUnitAndClearsWhatTheTypeHasNot) {
  struct Row {
    const char* name;
    int from, to, quantity, orderType, priceKind;
    double price;
    int quantityAfter, orderTypeAfter, priceKindAfter;
    double priceAfter;
  };
  const Row rows[] = {
      {"odd 700 to regular", kOrderTradeOdd, kOrderTradeRegular, 700, 0, kOrderPriceLimit, 580, 499000, 0, kOrderPriceLimit, 580},
      {"odd 300 to the session", kOrderTradeOdd, kOrderTradeFixed, 300, 0, kOrderPriceLimit, 580, 300000, 0, kOrderPriceLimit, 0},
      {"regular to odd", kOrderTradeRegular, kOrderTradeOdd, 2000, 3, kOrderPriceLimit, 580, 2, 0, kOrderPriceLimit, 580},
      {"special price to the session", kOrderTradeRegular, kOrderTradeFixed, 1000, 2, kOrderPriceLimitUp, 0, 1000, 2, kOrderPriceLimit, 0},
      {"special price stays without a price", kOrderTradeFixed, kOrderTradeRegular, 1000, 0, kOrderPriceLimitDown, 0, 1000, 0, kOrderPriceLimitDown, 0},
      {"the same type changes nothing", kOrderTradeOdd, kOrderTradeOdd, 700, 4, kOrderPriceLimit, 580, 700, 4, kOrderPriceLimit, 580},
  };
  for (const Row& row : rows) {
    COrder order = ListOrder(kDealTypeStock, kOrderSideBuy, row.quantity, row.price, row.from);
    order.orderType = row.orderType;
    order.priceKind = row.priceKind;
    ChangeListTradeType(&order, row.to, nullptr);
    EXPECT_EQ(order.tradeType, row.to) << row.name;
    EXPECT_EQ(order.quantity, row.quantityAfter) << row.name;
    EXPECT_EQ(order.orderType, row.orderTypeAfter) << row.name;
    EXPECT_EQ(order.priceKind, row.priceKindAfter) << row.name;
    EXPECT_DOUBLE_EQ(order.price, row.priceAfter) << row.name;
  }
}

TEST_F(VierEvoruMTest, TheTradeTypeCellOffersItsListAndTheSideCellTurnsTheSide) {
  LogIn();
  CVierEvoruM* list = MakeList();
  COrder odd = ListOrder(kDealTypeStock, kOrderSideBuy, 700, 580, kOrderTradeOdd);
  ASSERT_TRUE(Command(list, kTradeViewCmdToBucket, &odd));
  std::vector<std::string> offered;
  CMenu::TrackResponder previous = CMenu::SetTrackResponder([&](const CMenu& menu) -> UINT {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) offered.push_back(menu.GetMenuString(i, MF_BYPOSITION));
    return menu.GetMenuItemID(0);  // the first entry: regular
  });
  CKvtReportCtrl* grid = list->GetGrid();
  grid->ClickRowAsUser(0, grid->FindColumn(kMultiColTradeType));
  CMenu::SetTrackResponder(previous);
  EXPECT_EQ(offered, (std::vector<std::string>{LoadString(kTextTradeRegular), LoadString(kTextTradeRegular + 2),
                                               LoadString(kTextTradeRegular + 1)}));
  EXPECT_EQ(list->GetRow(0)->GetOrder()->quantity, 499000);
  EXPECT_EQ(grid->GetItemText(0, kMultiColQuantity), "499");
  grid->ClickRowAsUser(0, grid->FindColumn(kMultiColSide));
  EXPECT_EQ(list->GetRow(0)->GetOrder()->side, kOrderSideSell);
  EXPECT_EQ(grid->GetItemText(0, kMultiColSide), LoadString(kTextSideSell));
}

TEST(MultiOrderEditTest, ATypedQuantityCountsUnitsOfTheRowsMarketAndOnlyWholeNumbers) {
  struct Row {
    const char* typed;
    int dealType, tradeType;
    int result, quantity;
  };
  const Row rows[] = {
      {"2", kDealTypeStock, kOrderTradeRegular, kOrderValid, 2000},
      {" 3 ", kDealTypeStock, kOrderTradeRegular, kOrderValid, 3000},
      {"2.5", kDealTypeStock, kOrderTradeRegular, kOrderCheckNotWholeVolume, -1},
      {"0", kDealTypeStock, kOrderTradeRegular, kOrderCheckNoQuantity, -1},
      {"", kDealTypeStock, kOrderTradeRegular, kOrderCheckNoQuantity, -1},
      {"-1", kDealTypeStock, kOrderTradeRegular, kOrderCheckNotWholeVolume, -1},
      {"9999999", kDealTypeStock, kOrderTradeRegular, kOrderCheckBadVolume, -1},  // beyond what a quantity holds
      {"700", kDealTypeStock, kOrderTradeOdd, kOrderValid, 700},
      {"300", kDealTypeHongKong, kOrderTradeRegular, kOrderValid, 300},
      {"5", kDealTypeFutures, kOrderTradeRegular, kOrderValid, 5},
      {"1.0", kDealTypeFutures, kOrderTradeRegular, kOrderCheckNotWholeVolume, -1},
  };
  for (const Row& row : rows) {
    COrder order = ListOrder(row.dealType, kOrderSideBuy, 1, 1, row.tradeType);
    order.symbolId = "NOSUCH.TW";  // a symbol the market data does not know trades in units of 1000
    int quantity = -1;
    EXPECT_EQ(ReadListQuantity(order, row.typed, &quantity), row.result) << row.typed;
    EXPECT_EQ(quantity, row.quantity) << row.typed;
  }
  double price = -1;
  EXPECT_TRUE(ReadListPrice(" 581.5", &price));
  EXPECT_DOUBLE_EQ(price, 581.5);
  for (const char* refused : {"", "abc", "5x", "-1", "nan"}) EXPECT_FALSE(ReadListPrice(refused, &price)) << refused;
}

// Odd shares count shares, a regular row units: a Taiwan stock's unit is 1000 shares, an emerging stock's the
// trading unit of its symbol's key (here 500).
TEST(MultiOrderEditTest, ARowTurnedToOddSharesCountsTheUnitsOfItsMarket) {
  CStockKey key;
  key.SetField(kFieldTradeUnit, 500);
  struct Row {
    int dealType, from, to, quantity, after;
  };
  const Row rows[] = {
      {kDealTypeEmerging, kOrderTradeRegular, kOrderTradeOdd, 3000, 6},
      {kDealTypeStock, kOrderTradeRegular, kOrderTradeOdd, 3000, 3},
      {kDealTypeStock, kOrderTradeOdd, kOrderTradeRegular, 700, 499000},
      {kDealTypeStock, kOrderTradeOdd, kOrderTradeRegular, 12, 12000},
  };
  for (const Row& row : rows) {
    COrder order = ListOrder(row.dealType, kOrderSideBuy, row.quantity, 50, row.from);
    ChangeListTradeType(&order, row.to, &key);
    EXPECT_EQ(order.quantity, row.after) << row.dealType << " " << row.quantity;
    EXPECT_EQ(order.tradeType, row.to);
  }
}

TEST(MultiOrderEditTest, AMarketRowCannotRestInTheBookAndALimitRowGoesBackToROD) {
  struct Row {
    bool market;
    int priceKind;
    char condition;
    int priceKindAfter;
    char conditionAfter;
    double priceAfter;
  };
  const Row rows[] = {
      {true, kOrderPriceLimit, kOrderConditionROD, kOrderPriceMarket, kOrderConditionIOC, 0},
      {true, kOrderPriceLimit, kOrderConditionFOK, kOrderPriceMarket, kOrderConditionFOK, 0},
      {false, kOrderPriceMarket, kOrderConditionIOC, kOrderPriceLimit, kOrderConditionROD, 17000},
      {false, kOrderPriceMarket, kOrderConditionFOK, kOrderPriceLimit, kOrderConditionFOK, 17000},
  };
  for (const Row& row : rows) {
    COrder order = ListOrder(kDealTypeFutures, kOrderSideBuy, 1, 17000);
    order.priceKind = row.priceKind;
    order.condition = row.condition;
    SetListMarketPrice(&order, row.market, nullptr);
    EXPECT_EQ(order.priceKind, row.priceKindAfter) << row.market << row.condition;
    EXPECT_EQ(order.condition, row.conditionAfter) << row.market << row.condition;
    EXPECT_DOUBLE_EQ(order.price, row.priceAfter) << "without a key a limit keeps its price";
  }
  COrder session = ListOrder(kDealTypeStock, kOrderSideBuy, 1000, 0, kOrderTradeFixed);
  EXPECT_FALSE(ListPriceEditable(session));
  session.dealType = kDealTypeOptionPair;
  session.tradeType = kOrderTradeRegular;
  EXPECT_FALSE(ListPriceEditable(session));
  EXPECT_TRUE(ListPriceEditable(ListOrder(kDealTypeStock, kOrderSideBuy, 1000, 580)));
}

TEST_F(VierEvoruMTest, TheQuantityAndPriceCellsAreTypedInPlaceAndANumberThatIsNotWholeIsRefused) {
  LogIn();
  CVierEvoruM* list = MakeList();
  COrder order = ListOrder(kDealTypeStock, kOrderSideBuy, 2000, 580);
  ASSERT_TRUE(Command(list, kTradeViewCmdToBucket, &order));
  CKvtReportCtrl* grid = list->GetGrid();
  const std::string lot = std::to_string(ListQuantityUnit(*list->GetRow(0)->GetOrder()));

  grid->ClickRowAsUser(0, grid->FindColumn(kMultiColQuantity));
  ASSERT_NE(list->GetCellEditor(), nullptr);
  EXPECT_EQ(list->GetCellEditor()->GetText(), "2") << "the cell's text, in lots";
  list->GetCellEditor()->SetText("2.5");
  list->SendMessage(WM_INPLACE_EDIT_END, TRUE, 0);
  EXPECT_EQ(list->GetCellEditor(), nullptr);
  EXPECT_EQ(Count(COrderUtil::OrderCheckErrorString(kOrderCheckNotWholeVolume, "", 0).c_str()), 1);
  EXPECT_EQ(list->GetRow(0)->GetOrder()->quantity, 2000);
  EXPECT_EQ(grid->GetItemText(0, kMultiColQuantity), "2") << "the cell shows the row's quantity again";

  grid->ClickRowAsUser(0, grid->FindColumn(kMultiColQuantity));
  ASSERT_NE(list->GetCellEditor(), nullptr);
  list->GetCellEditor()->SetText("3");
  list->SendMessage(WM_INPLACE_EDIT_END, TRUE, 0);
  EXPECT_EQ(list->GetRow(0)->GetOrder()->quantity, 3 * std::stoi(lot));
  EXPECT_EQ(grid->GetItemText(0, kMultiColQuantity), "3");

  // Escape drops what was typed.
  grid->ClickRowAsUser(0, grid->FindColumn(kMultiColPrice));
  ASSERT_NE(list->GetCellEditor(), nullptr);
  list->GetCellEditor()->SetText("600");
  list->EndCellEdit(FALSE);
  EXPECT_DOUBLE_EQ(list->GetRow(0)->GetOrder()->price, 580);
  // A special price gives way to a typed limit price.
  list->GetButton(kMultiOrderSpecialPriceId)->Click();
  ASSERT_EQ(list->GetRow(0)->GetOrder()->priceKind, kOrderPriceLimitUp);
  grid->ClickRowAsUser(0, grid->FindColumn(kMultiColPrice));
  ASSERT_NE(list->GetCellEditor(), nullptr);
  list->GetCellEditor()->SetText("581.5");
  list->EndCellEdit(TRUE);
  EXPECT_DOUBLE_EQ(list->GetRow(0)->GetOrder()->price, 581.5);
  EXPECT_EQ(list->GetRow(0)->GetOrder()->priceKind, kOrderPriceLimit);

  // The fixed-price session has no price of its own to type.
  COrder session = ListOrder(kDealTypeStock, kOrderSideBuy, 1000, 0, kOrderTradeFixed);
  ASSERT_TRUE(Command(list, kTradeViewCmdToBucket, &session));
  grid->ClickRowAsUser(1, grid->FindColumn(kMultiColPrice));
  EXPECT_EQ(list->GetCellEditor(), nullptr);
}

TEST_F(VierEvoruMTest, SpaceTicksTheFocusedRowAndDeleteTakesItOutOfTheListOnly) {
  LogIn();
  CVierEvoruM* list = MakeList();
  for (int lots = 1; lots <= 2; ++lots) {
    COrder order = ListOrder(kDealTypeStock, kOrderSideBuy, 1000 * lots, 580);
    ASSERT_TRUE(Command(list, kTradeViewCmdToBucket, &order));
  }
  CKvtReportCtrl* grid = list->GetGrid();
  grid->SetFocusedRow(1);
  EXPECT_TRUE(grid->PressKeyAsUser(VK_SPACE));
  EXPECT_FALSE(list->GetRow(1)->IsChecked());
  EXPECT_FALSE(list->GetRow(1)->GetOrder()->checked);
  EXPECT_TRUE(list->GetRow(0)->IsChecked());
  EXPECT_FALSE(grid->PressKeyAsUser(VK_DOWN)) << "the rows keep the keys the list does not use";
  grid->SetFocusedRow(0);
  EXPECT_TRUE(grid->PressKeyAsUser(VK_DELETE));
  ASSERT_EQ(list->GetRowCount(), 1);
  EXPECT_EQ(list->GetRow(0)->GetOrder()->quantity, 2000);
  EXPECT_TRUE(boxes.empty()) << "the key asks nothing";
}

TEST_F(VierEvoruMTest, AnOrderStateReportOfAListedOrderTakesTheCheckedRowsOutUnlessTheListKeepsThem) {
  LogIn();
  CVierEvoruM* list = MakeList();
  CBucketOrderMgr store;
  CBucketTabItem* tab = store.AddTab(host.GetSafeHwnd(), "X", kBucketTypeStock, 0, "t");
  list->SetBucketKey(tab->Key);
  CWnd other;
  ASSERT_TRUE(other.CreateHidden("OtherBucketWindow"));
  std::vector<COrder> listed;
  for (int i = 1; i <= 3; ++i) {
    COrder order = ListOrder(kDealTypeStock, kOrderSideBuy, 1000 * i, 580);
    order.orderKey = "X_0_" + std::to_string(i);
    BucketSyncEvent event;
    event.Kind = BUCKET_ORDER_ADDED;
    event.SenderWnd = other.GetSafeHwnd();
    event.TabItem = tab;
    event.OrderItem = &order;
    Command(list, kTradeViewCmdBucketSync, &event);
    listed.push_back(order);
  }
  ASSERT_EQ(list->GetRowCount(), 3);
  list->GetRow(2)->SetChecked(FALSE);
  COrder elsewhere = ListOrder(kDealTypeStock, kOrderSideBuy, 1000, 580);
  elsewhere.orderKey = "Y_0_1";
  COrder warned = listed[0];
  warned.flag |= kOrderFlagWarn;
  struct Row {
    const char* name;
    WPARAM state;
    COrder* order;
    bool keep;
    int rowsAfter;
  };
  const Row rows[] = {
      {"another state", 100, &listed[0], false, 3},
      {"an order of no row", 101, &elsewhere, false, 3},
      {"an order still warned of", 101, &warned, false, 3},
      {"the list keeps its orders", 102, &listed[0], true, 3},
      {"a listed order", 102, &listed[0], false, 1},
  };
  for (const Row& row : rows) {
    if (list->IsKeepOrders() != (row.keep ? TRUE : FALSE)) list->GetKeepBox()->Click();
    std::vector<COrder*> orders{row.order};
    list->SendMessage(WM_ORDER_STATE_NOTIFY, row.state, reinterpret_cast<LPARAM>(&orders));
    EXPECT_EQ(list->GetRowCount(), row.rowsAfter) << row.name;
  }
  EXPECT_EQ(list->GetRow(0)->GetOrder()->orderKey, "X_0_3") << "the row left unchecked stays";
  other.DestroyWindow();
}

TEST_F(VierEvoruMTest, TheFuturesListsSpecialPriceButtonSetsEveryRowAtMarketWithAConditionThatFits) {
  LogIn();
  auto* futures = static_cast<CVierEvoruM*>(MakeView(std::make_unique<CVierEvoruMFutOpt>()));
  futures->SendMessage(WM_INITIALUPDATE);
  COrder rod = ListOrder(kDealTypeFutures, kOrderSideBuy, 1, 17000);
  COrder fok = ListOrder(kDealTypeFutures, kOrderSideSell, 2, 17100);
  fok.condition = kOrderConditionFOK;
  ASSERT_TRUE(Command(futures, kTradeViewCmdToBucket, &rod));
  ASSERT_TRUE(Command(futures, kTradeViewCmdToBucket, &fok));
  CKvtReportCtrl* grid = futures->GetGrid();
  EXPECT_TRUE(grid->GetColumn(kMultiColCondition)->IsVisible()) << "futures rows show their condition";
  futures->GetButton(kMultiOrderSpecialPriceId)->Click();
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(futures->GetRow(row)->GetOrder()->priceKind, kOrderPriceMarket) << row;
    EXPECT_DOUBLE_EQ(futures->GetRow(row)->GetOrder()->price, 0) << row;
  }
  EXPECT_EQ(futures->GetRow(0)->GetOrder()->condition, kOrderConditionIOC);
  EXPECT_EQ(grid->GetItemText(0, kMultiColCondition), "IOC");
  EXPECT_EQ(futures->GetRow(1)->GetOrder()->condition, kOrderConditionFOK);
  // A price typed into the market row (its cell picked as a limit first) makes it a limit order again, resting
  // as ROD.
  CMenu::TrackResponder previous = CMenu::SetTrackResponder([](const CMenu& menu) { return menu.GetMenuItemID(0); });
  grid->ClickRowAsUser(0, grid->FindColumn(kMultiColPrice));
  CMenu::SetTrackResponder(previous);
  ASSERT_NE(futures->GetCellEditor(), nullptr);
  futures->GetCellEditor()->SetText("17010");
  futures->EndCellEdit(TRUE);
  EXPECT_EQ(futures->GetRow(0)->GetOrder()->priceKind, kOrderPriceLimit);
  EXPECT_EQ(futures->GetRow(0)->GetOrder()->condition, kOrderConditionROD);
  EXPECT_EQ(grid->GetItemText(0, kMultiColCondition), "ROD");
}

// A click on a futures row's day-trade cell ticks it and gives the order the preset's other open/close value (3);
// a second click clears it and leaves open/close to the broker again (2).
TEST_F(VierEvoruMTest, TheFuturesDayTradeCellTurnsTheRowsOpenCloseFlag) {
  LogIn();
  auto* futures = static_cast<CVierEvoruM*>(MakeView(std::make_unique<CVierEvoruMFutOpt>()));
  futures->SendMessage(WM_INITIALUPDATE);
  COrder order = ListOrder(kDealTypeFutures, kOrderSideBuy, 1, 17000);
  ASSERT_EQ(order.openClose, kOrderOpenCloseAuto);
  ASSERT_TRUE(Command(futures, kTradeViewCmdToBucket, &order));
  CKvtReportCtrl* grid = futures->GetGrid();
  EXPECT_EQ(grid->GetColumn(kMultiColOpenClose)->GetCaption(), LoadString(37513));
  EXPECT_FALSE(futures->GetRow(0)->IsItemChecked(kMultiColOpenClose));
  for (const int expected : {kOrderOpenClosePresetOther, kOrderOpenCloseAuto}) {
    grid->ClickRowAsUser(0, grid->FindColumn(kMultiColOpenClose));
    EXPECT_EQ(futures->GetRow(0)->GetOrder()->openClose, expected);
    EXPECT_EQ(futures->GetRow(0)->IsItemChecked(kMultiColOpenClose), expected == kOrderOpenClosePresetOther);
  }
}

// A Hong Kong row's order-type cell offers the enhanced limit and the at-auction order; at auction the row has no
// price and its price cell takes none, back at the enhanced limit it takes the row's current price.
TEST_F(VierEvoruMTest, AHongKongRowsOrderTypeIsPickedFromItsOwnListAndAnAuctionOrderHasNoPrice) {
  LogInWithHongKong();
  auto* list = static_cast<CVierEvoruM*>(MakeView(std::make_unique<CVierEvoruMHK>()));
  list->SendMessage(WM_INITIALUPDATE);
  COrder order = ListOrder(kDealTypeHongKong, kOrderSideBuy, 100, 350);
  order.account = "H001";
  order.symbolId = "0700.HK";
  ASSERT_TRUE(Command(list, kTradeViewCmdToBucket, &order));
  ASSERT_EQ(list->GetRowCount(), 1);
  list->GetRow(0)->GetOrder()->currentPrice = 352.4;
  CKvtReportCtrl* grid = list->GetGrid();
  struct Row {
    int pick;  // the menu entry the user picks
    int orderType;
    double price;
    bool priceEditable;
    UINT text;
  };
  for (const Row& row : {Row{1, kHKOrderTypeAuction, 0, false, kTextHKOrderTypeAuction},
                         Row{0, kHKOrderTypeEnhancedLimit, 352.4, true, kTextHKOrderTypeEnhancedLimit}}) {
    std::vector<std::string> offered;
    CMenu::TrackResponder previous = CMenu::SetTrackResponder([&](const CMenu& menu) -> UINT {
      for (int i = 0; i < menu.GetMenuItemCount(); ++i) offered.push_back(menu.GetMenuString(i, MF_BYPOSITION));
      return menu.GetMenuItemID(row.pick);
    });
    grid->ClickRowAsUser(0, grid->FindColumn(kMultiColOrderType));
    CMenu::SetTrackResponder(previous);
    EXPECT_EQ(offered, (std::vector<std::string>{LoadString(kTextHKOrderTypeEnhancedLimit),
                                                 LoadString(kTextHKOrderTypeAuction)}));
    const COrder* listed = list->GetRow(0)->GetOrder();
    EXPECT_EQ(listed->orderType, row.orderType);
    EXPECT_DOUBLE_EQ(listed->price, row.price);
    EXPECT_EQ(grid->GetItemText(0, kMultiColOrderType), LoadString(row.text));
    grid->ClickRowAsUser(0, grid->FindColumn(kMultiColPrice));
    EXPECT_EQ(list->GetCellEditor() != nullptr, row.priceEditable) << row.orderType;
    list->EndCellEdit(FALSE);
  }
}

// A quote of a listed symbol reaches the list through the trade library's stock manager and its rows show the new
// price; a notice of another kind, or of a symbol no window holds a key of, changes nothing.
TEST_F(VierEvoruMTest, AListedSymbolsQuoteReachesItsRowsThroughTheTradeStockManager) {
  CQuoteStore::AddSymbol(SymbolRecord::Make(1, "2330.TW", "2330", "台積電", 1), CStockAttr("2330.TW", 1, 1));
  CStockMgr2* stocks = StartStockMgr2();
  ASSERT_TRUE(stocks->Create(nullptr, 0));
  LogIn();
  CVierEvoruM* list = MakeList();
  COrder order = ListOrder(kDealTypeStock, kOrderSideBuy, 1000, 580);
  ASSERT_TRUE(Command(list, kTradeViewCmdToBucket, &order));
  ASSERT_EQ(list->GetRowCount(), 1);
  ASSERT_EQ(stocks->GetPoolRefCount("2330.TW"), 1) << "the row holds the symbol's key";
  const auto quote = [&](WPARAM type, const char* symbol, int cents) {
    CQuoteStore::SetField("2330.TW", kFieldLast, cents, StrFormat("%.2f", cents / 100.0));
    ::SendMessage(stocks->GetSafeHwnd(), WM_HQ_DATA_NOTIFY, type, reinterpret_cast<LPARAM>(symbol));
  };
  quote(kHqsQuote, "2330.TW", 59100);
  EXPECT_DOUBLE_EQ(list->GetRow(0)->GetOrder()->currentPrice, 591.0);
  EXPECT_NE(list->GetGrid()->GetItemText(0, kMultiColCurrentPrice).find("591"), std::string::npos);
  quote(kHqsTick, "2330.TW", 59200);
  EXPECT_DOUBLE_EQ(list->GetRow(0)->GetOrder()->currentPrice, 592.0);
  quote(kHqsListQuote, "2330.TW", 59300);
  EXPECT_DOUBLE_EQ(list->GetRow(0)->GetOrder()->currentPrice, 592.0) << "not a quote of the symbol";
  quote(kHqsQuote, "2303.TW", 59400);
  EXPECT_DOUBLE_EQ(list->GetRow(0)->GetOrder()->currentPrice, 592.0) << "no window holds that symbol";
  views.clear();
  StopStockMgr2();
  CQuoteStore::Clear();
}

TEST_F(VierEvoruMTest, EachMarketsListShowsTheColumnsOfItsOrders) {
  LogInWithHongKong();
  struct Row {
    const char* name;
    std::unique_ptr<CVierEvoru> (*make)();
    std::vector<int> shown, hidden;
  };
  const Row rows[] = {
      {"stocks", [] { return std::unique_ptr<CVierEvoru>(new CVierEvoruM()); },
       {kMultiColTradeType, kMultiColOrderType, kMultiColPrice},
       {kMultiColCondition, kMultiColMessage, kMultiColHKOption, kMultiColOpenClose, kMultiColProduct,
        kMultiColBroker}},
      {"futures and options", [] { return std::unique_ptr<CVierEvoru>(new CVierEvoruMFutOpt()); },
       {kMultiColCondition, kMultiColPrice, kMultiColOpenClose, kMultiColProduct},
       {kMultiColTradeType, kMultiColOrderType, kMultiColMessage, kMultiColHKOption, kMultiColBroker}},
      {"Hong Kong", [] { return std::unique_ptr<CVierEvoru>(new CVierEvoruMHK()); },
       {kMultiColCondition, kMultiColMessage, kMultiColPrice, kMultiColOrderType},
       {kMultiColTradeType, kMultiColHKOption, kMultiColOpenClose, kMultiColProduct, kMultiColBroker}},
      {"emerging", [] { return std::unique_ptr<CVierEvoru>(new CVierEvoruMEmerge()); },
       {kMultiColTradeType, kMultiColOrderType, kMultiColPrice, kMultiColBroker},
       {kMultiColCondition, kMultiColMessage, kMultiColHKOption, kMultiColOpenClose, kMultiColProduct}},
  };
  for (const Row& row : rows) {
    auto* list = static_cast<CVierEvoruM*>(MakeView(row.make()));
    for (int column : row.shown) EXPECT_TRUE(list->GetGrid()->GetColumn(column)->IsVisible()) << row.name << " " << column;
    for (int column : row.hidden) EXPECT_FALSE(list->GetGrid()->GetColumn(column)->IsVisible()) << row.name << " " << column;
  }
}

TEST_F(VierEvoruMTest, TheOrderTypeCellOffersTheTypesOfItsAccountsCredit) {
  LogIn();
  ITSObject* object = Object(kBrokerTsid);
  ASSERT_NE(object, nullptr);
  sim.AddAccount("A002", "cpw");
  AccInfo credit{};
  credit.kind = 1;
  credit.credit = 1;
  std::strcpy(credit.tradeId, "A002");
  std::strcpy(credit.password, "cpw");
  ASSERT_TRUE(object->AddAccount(&credit));
  object->Release();
  CVierEvoruM* list = MakeList();
  COrder cash = ListOrder(kDealTypeStock, kOrderSideBuy, 1000, 580);
  COrder margin = cash;
  margin.account = "A002";
  COrder odd = ListOrder(kDealTypeStock, kOrderSideBuy, 700, 580, kOrderTradeOdd);
  for (COrder* order : {&cash, &margin, &odd}) ASSERT_TRUE(Command(list, kTradeViewCmdToBucket, order));
  std::vector<std::string> offered;
  UINT pick = 0;
  CMenu::TrackResponder previous = CMenu::SetTrackResponder([&](const CMenu& menu) -> UINT {
    offered.clear();
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) offered.push_back(menu.GetMenuString(i, MF_BYPOSITION));
    return menu.GetMenuItemID(static_cast<int>(pick));
  });
  CKvtReportCtrl* grid = list->GetGrid();
  grid->ClickRowAsUser(0, grid->FindColumn(kMultiColOrderType));
  EXPECT_EQ(offered, (std::vector<std::string>{"現股"})) << "a cash account";
  EXPECT_EQ(list->GetRow(0)->GetOrder()->orderType, kOrderTypeCash);
  pick = 1;
  grid->ClickRowAsUser(1, grid->FindColumn(kMultiColOrderType));
  EXPECT_EQ(offered, (std::vector<std::string>{"現股", "融資", "融券"})) << "a credit account";
  EXPECT_EQ(list->GetRow(1)->GetOrder()->orderType, kOrderTypeMarginBuy);
  EXPECT_EQ(grid->GetItemText(1, kMultiColOrderType), "融資");
  offered.clear();
  grid->ClickRowAsUser(2, grid->FindColumn(kMultiColOrderType));
  EXPECT_TRUE(offered.empty()) << "odd shares trade in cash only";
  CMenu::SetTrackResponder(previous);
}

// ---- two-leg and spread rows ----

namespace {

struct LegQuote {
  const char* id;
  int decimals;
  int bid, ask, last;  // in units of the decimals; kMissingInt: the quote has none
};

// Two near-month calls, the near and next index futures and their spread, as the quote library keeps them.
constexpr LegQuote kLegQuotes[] = {{"TXO23000C.TF", 1, 1250, 1255, 1252},
                                   {"TXO23100C.TF", 1, 800, 805, 803},
                                   {"TXF00.TF", 0, 23015, 23016, 23015},
                                   {"TXF01.TF", 0, 23048, 23050, 23049},
                                   {"TXF00/TXF01.TF", 0, 32, 33, 34}};

void SetQuoteField(CStockKey& key, int field, int value, int decimals) {
  if (value == kMissingInt) return;
  key.SetField(field, value, StrFormat("%.*f", decimals, value / std::pow(10.0, decimals)));
}

COrder TwoLegOrder(int dealType, int tradeType, char side1, char side2) {
  COrder order;
  order.dealType = dealType;
  order.tradeType = tradeType;
  order.account = "F001";
  const bool options = dealType == kDealTypeOptionPair;
  order.symbolId = options ? "TXO23000C.TF" : "TXF00.TF";
  order.symbolId2 = options ? "TXO23100C.TF" : "TXF01.TF";
  order.side = side1;
  order.side2 = side2;
  order.quantity = 1;
  order.price = 7;
  order.decimals = 1;
  return order;
}

}  // namespace

// A limit row takes its price from the quotes its trade type names: a combination of two-leg options counts both
// legs' fitting prices (a buy leg's ask, a sell leg's bid) in the finer leg's units, added when both legs take one
// side and leg 1's taken from leg 2's otherwise; a futures combination takes leg 1's fitting price from leg 2's; a
// spread takes its product's. Without a key it needs the price stays; at market there is none.
TEST(MultiOrderEditTest, ATwoLegRowsLimitPriceComesFromItsLegsAndASpreadsFromItsProduct) {
  std::map<std::string, std::unique_ptr<CStockKey>> keys;
  for (const LegQuote& quote : kLegQuotes) {
    CStockAttr attr(quote.id, 0, kDealSymbolTypeFutures);
    attr.SetDecimalPt(quote.decimals);
    auto key = std::make_unique<CStockKey>(attr);
    SetQuoteField(*key, kFieldBid, quote.bid, quote.decimals);
    SetQuoteField(*key, kFieldAsk, quote.ask, quote.decimals);
    SetQuoteField(*key, kFieldLast, quote.last, quote.decimals);
    keys[quote.id] = std::move(key);
  }
  bool withoutLeg2 = false;
  const ListKeyOf keyOf = [&](const std::string& id) -> CStockKey* {
    if (withoutLeg2 && (id == "TXO23100C.TF" || id == "TXF01.TF")) return nullptr;
    auto it = keys.find(id);
    return it != keys.end() ? it->second.get() : nullptr;
  };
  struct Row {
    const char* name;
    COrder order;
    bool withoutLeg2;
    double price;
  };
  const Row rows[] = {
      {"options, buy and sell legs", TwoLegOrder(kDealTypeOptionPair, kOrderTradeTwoLeg, 'B', 'S'), false, 80 - 125.5},
      {"options, both legs bought", TwoLegOrder(kDealTypeOptionPair, kOrderTradeTwoLeg, 'B', 'B'), false, 125.5 + 80.5},
      {"options, both legs sold", TwoLegOrder(kDealTypeOptionPair, kOrderTradeTwoLeg, 'S', 'S'), false, 125 + 80},
      {"options, sell and buy legs", TwoLegOrder(kDealTypeOptionPair, kOrderTradeTwoLeg, 'S', 'B'), false, 80.5 - 125},
      {"futures combination", TwoLegOrder(kDealTypeFuturesCombo, kOrderTradeTwoLeg, 'B', 'S'), false, 23048 - 23016},
      {"spread bought", TwoLegOrder(kDealTypeFuturesCombo, kOrderTradeSpread, 'B', 'S'), false, 33},
      {"spread sold", TwoLegOrder(kDealTypeFuturesCombo, kOrderTradeSpread, 'S', 'B'), false, 32},
      {"one futures contract", ListOrder(kDealTypeFutures, kOrderSideBuy, 1, 7), false, 23016},
      {"options without leg 2's key", TwoLegOrder(kDealTypeOptionPair, kOrderTradeTwoLeg, 'B', 'S'), true, 7},
      {"combination without leg 2's key", TwoLegOrder(kDealTypeFuturesCombo, kOrderTradeTwoLeg, 'B', 'S'), true, 7},
  };
  for (const Row& row : rows) {
    withoutLeg2 = row.withoutLeg2;
    COrder order = row.order;
    order.priceKind = kOrderPriceMarket;
    SetListMarketPrice(&order, false, keyOf);
    EXPECT_EQ(order.priceKind, kOrderPriceLimit) << row.name;
    EXPECT_NEAR(order.price, row.price, 1e-9) << row.name;
    SetListMarketPrice(&order, true, keyOf);
    EXPECT_EQ(order.priceKind, kOrderPriceMarket) << row.name;
    EXPECT_DOUBLE_EQ(order.price, 0) << row.name;
  }
}

// A two-leg order is listed as a combination (two-leg options) or a spread (a futures combination) unless it
// comes with one of those; the condition of a combination does not follow its price type, a spread's does.
TEST(MultiOrderEditTest, ATwoLegOrderIsListedWithItsTradeTypeAndOnlyASpreadsConditionFollowsTheMarket) {
  struct Row {
    int dealType, tradeType, listed;
    char conditionAtMarket;
  };
  const Row rows[] = {
      {kDealTypeOptionPair, kOrderTradeRegular, kOrderTradeTwoLeg, kOrderConditionROD},
      {kDealTypeFuturesCombo, kOrderTradeRegular, kOrderTradeSpread, kOrderConditionIOC},
      {kDealTypeFuturesCombo, kOrderTradeTwoLeg, kOrderTradeTwoLeg, kOrderConditionROD},
      {kDealTypeOptionPair, kOrderTradeSpread, kOrderTradeSpread, kOrderConditionIOC},
      {kDealTypeFutures, kOrderTradeRegular, kOrderTradeRegular, kOrderConditionIOC},
  };
  for (const Row& row : rows) {
    COrder order = TwoLegOrder(row.dealType, row.tradeType, 'B', 'S');
    order.tradeType = ListTradeTypeOf(order);
    EXPECT_EQ(order.tradeType, row.listed) << row.dealType << "/" << row.tradeType;
    SetListMarketPrice(&order, true, nullptr);
    EXPECT_EQ(order.condition, row.conditionAtMarket) << row.dealType << "/" << row.tradeType;
  }
}

namespace {

// The legs' and the spread's quotes in the quote store the trade library's pool reads.
void StoreLegQuotes() {
  for (const LegQuote& quote : kLegQuotes) {
    CStockAttr attr(quote.id, 0, kDealSymbolTypeFutures);
    attr.SetDecimalPt(quote.decimals);
    CQuoteStore::AddSymbol(SymbolRecord::Make(0, quote.id, quote.id, quote.id, kDealSymbolTypeFutures), attr);
    for (const auto& [field, value] : {std::pair{kFieldBid, quote.bid}, {kFieldAsk, quote.ask}, {kFieldLast, quote.last}})
      CQuoteStore::SetField(quote.id, field, value, StrFormat("%.*f", quote.decimals, value / std::pow(10.0, quote.decimals)));
  }
}

}  // namespace

void VierEvoruMTest::MakeQuotedFuturesList(CStockMgr2** stocks, CVierEvoruM** list) {
  StoreLegQuotes();
  *stocks = StartStockMgr2();
  ASSERT_TRUE((*stocks)->Create(nullptr, 0));
  LogIn();
  *list = static_cast<CVierEvoruM*>(MakeView(std::make_unique<CVierEvoruMFutOpt>()));
  (*list)->SendMessage(WM_INITIALUPDATE);
}

// Two-leg options with both legs bought at market and no price: the bulk send refuses the row for its price and
// sends nothing, the row's own send passes the checks (they want a price only at a limit) and the broker books it.
TEST_F(VierEvoruMTest, ASameSidedOptionPairAtMarketFailsTheBulkSendButNotItsRowsSend) {
  StoreLegQuotes();
  CStockMgr2* stocks = StartStockMgr2();
  ASSERT_TRUE(stocks->Create(nullptr, 0));
  LogIn();
  auto* grid = static_cast<CVierEvoruM*>(MakeView(std::make_unique<CViewZEPTradeMFutOpt>()));
  grid->SendMessage(WM_INITIALUPDATE);
  COrder pair = TwoLegOrder(kDealTypeOptionPair, kOrderTradeRegular, 'B', 'B');
  ASSERT_TRUE(Command(grid, kTradeViewCmdToBucket, &pair));
  ASSERT_EQ(grid->GetRowCount(), 1);
  COrder* row = grid->GetRow(0)->GetOrder();
  row->priceKind = kOrderPriceMarket;
  row->price = 0;
  const size_t booked = sim.FutureOrders().size();
  grid->GetButton(kMultiOrderSendId)->Click();
  EXPECT_EQ(CountText(kMsgListNoPrice), 1);
  EXPECT_EQ(sim.FutureOrders().size(), booked) << "the bulk send sends nothing";
  ASSERT_EQ(grid->GetRowCount(), 1);
  ClickAction(grid, 0, kMultiColSend);
  EXPECT_EQ(CountText(kMsgListNoPrice), 1) << "no price asked for by the row's send";
  EXPECT_EQ(sim.FutureOrders().size(), booked + 1);
}

// The broker's futures grid keeps a two-leg row's sides as the product search chose them (a click on the side does
// nothing, where a list turns both legs), and a combination's condition cell offers IOC and FOK only.
TEST_F(VierEvoruMTest, TheBrokersFuturesGridKeepsATwoLegRowsSidesAndOffersItNoROD) {
  StoreLegQuotes();
  CStockMgr2* stocks = StartStockMgr2();
  ASSERT_TRUE(stocks->Create(nullptr, 0));
  LogIn();
  const struct {
    const char* name;
    std::function<std::unique_ptr<CVierEvoru>()> make;
    char sideAfterClick;
  } kinds[] = {{"list", [] { return std::make_unique<CVierEvoruMFutOpt>(); }, 'S'},
               {"broker grid", [] { return std::make_unique<CViewZEPTradeMFutOpt>(); }, 'B'}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    auto* grid = static_cast<CVierEvoruM*>(MakeView(kind.make()));
    grid->SendMessage(WM_INITIALUPDATE);
    COrder pair = TwoLegOrder(kDealTypeOptionPair, kOrderTradeRegular, 'B', 'S');
    ASSERT_TRUE(Command(grid, kTradeViewCmdToBucket, &pair));
    ASSERT_EQ(grid->GetRowCount(), 1);
    CKvtReportCtrl* cells = grid->GetGrid();
    cells->ClickRowAsUser(0, cells->FindColumn(grid->ColumnOf(kMultiColSide)));
    EXPECT_EQ(grid->GetRow(0)->GetOrder()->side, kind.sideAfterClick);
  }
  auto* grid = static_cast<CVierEvoruM*>(MakeView(std::make_unique<CViewZEPTradeMFutOpt>()));
  grid->SendMessage(WM_INITIALUPDATE);
  COrder pair = TwoLegOrder(kDealTypeOptionPair, kOrderTradeRegular, 'B', 'S');
  ASSERT_TRUE(Command(grid, kTradeViewCmdToBucket, &pair));
  std::vector<std::string> offered;
  CMenu::TrackResponder previous = CMenu::SetTrackResponder([&](const CMenu& menu) -> UINT {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) offered.push_back(menu.GetMenuString(i, MF_BYPOSITION));
    return menu.GetMenuItemID(1);
  });
  CKvtReportCtrl* cells = grid->GetGrid();
  cells->ClickRowAsUser(0, cells->FindColumn(grid->ColumnOf(kMultiColCondition)));
  CMenu::SetTrackResponder(previous);
  EXPECT_EQ(offered, (std::vector<std::string>{LoadString(kTextConditionIOC), LoadString(kTextConditionFOK)}));
  EXPECT_EQ(grid->GetRow(0)->GetOrder()->condition, kOrderConditionFOK);
}

// A spread whose product's quote has no price: the broker's futures grid shows "--" for it, a list leaves the cell
// empty; a price coming back shows in both.
TEST_F(VierEvoruMTest, ABrokerGridShowsDashesForASpreadItsQuoteCannotPrice) {
  StoreLegQuotes();
  CStockMgr2* stocks = StartStockMgr2();
  ASSERT_TRUE(stocks->Create(nullptr, 0));
  LogIn();
  const struct {
    const char* name;
    std::function<std::unique_ptr<CVierEvoru>()> make;
    const char* unpriced;
  } kinds[] = {{"list", [] { return std::make_unique<CVierEvoruMFutOpt>(); }, ""},
               {"broker grid", [] { return std::make_unique<CViewZEPTradeMFutOpt>(); }, "--"}};
  const auto quote = [&](const char* symbol, int value, const char* text) {
    CQuoteStore::SetField(symbol, kFieldLast, value, text);
    ::SendMessage(stocks->GetSafeHwnd(), WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(symbol));
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    quote("TXF00/TXF01.TF", 34, "34");
    auto* list = static_cast<CVierEvoruM*>(MakeView(kind.make()));
    list->SendMessage(WM_INITIALUPDATE);
    COrder spread = TwoLegOrder(kDealTypeFuturesCombo, kOrderTradeRegular, 'B', 'S');
    spread.symbolName = "臺股期貨近月";
    ASSERT_TRUE(Command(list, kTradeViewCmdToBucket, &spread));
    ASSERT_EQ(list->GetRowCount(), 1);
    const int last = list->ColumnOf(kMultiColCurrentPrice);
    EXPECT_EQ(list->GetGrid()->GetItemText(0, last), "34");
    quote("TXF00/TXF01.TF", kMissingInt, "");
    EXPECT_EQ(list->GetGrid()->GetItemText(0, last), kind.unpriced);
    quote("TXF00/TXF01.TF", 35, "35");
    EXPECT_EQ(list->GetGrid()->GetItemText(0, last), "35");
  }
}

// A futures list shows a combination of two-leg options with both legs named and priced from both legs' last
// prices, following a quote of either leg; its price cell offers limit (the legs' fitting prices combined) or
// market instead of a typed price. A spread holds only its product's key and shows its product's price. The keys
// go back to the pool with the rows.
TEST_F(VierEvoruMTest, AFuturesListPricesACombinationFromBothLegsAndASpreadFromItsProduct) {
  CStockMgr2* stocks = nullptr;
  CVierEvoruM* list = nullptr;
  ASSERT_NO_FATAL_FAILURE(MakeQuotedFuturesList(&stocks, &list));
  COrder pair = TwoLegOrder(kDealTypeOptionPair, kOrderTradeRegular, 'B', 'S');
  COrder spread = TwoLegOrder(kDealTypeFuturesCombo, kOrderTradeRegular, 'B', 'S');
  spread.symbolName = "臺股期貨近月";  // the market data has no record of the spread product
  ASSERT_TRUE(Command(list, kTradeViewCmdToBucket, &pair));
  ASSERT_TRUE(Command(list, kTradeViewCmdToBucket, &spread));
  ASSERT_EQ(list->GetRowCount(), 2);
  CKvtReportCtrl* grid = list->GetGrid();
  const COrder* listed = list->GetRow(0)->GetOrder();
  EXPECT_EQ(listed->tradeType, kOrderTradeTwoLeg);
  EXPECT_FALSE(listed->symbolName2.empty()) << "both legs are named";
  EXPECT_EQ(grid->GetItemText(0, kMultiColSymbol), "TXO23000C/TXO23100C");
  EXPECT_EQ(grid->GetItemText(0, kMultiColSide), LoadString(kTextSideBuy) + "/" + LoadString(kTextSideSell));
  EXPECT_EQ(stocks->GetPoolRefCount("TXO23000C.TF"), 1);
  EXPECT_EQ(stocks->GetPoolRefCount("TXO23100C.TF"), 1);
  EXPECT_EQ(grid->GetItemText(0, kMultiColCurrentPrice), "-44.9") << "80.3 less 125.2";
  EXPECT_EQ(list->GetRow(1)->GetOrder()->tradeType, kOrderTradeSpread);
  EXPECT_EQ(stocks->GetPoolRefCount("TXF00/TXF01.TF"), 1);
  EXPECT_EQ(stocks->GetPoolRefCount("TXF00.TF"), 0) << "a spread is quoted as its product";
  EXPECT_EQ(grid->GetItemText(1, kMultiColCurrentPrice), "34");

  const auto quote = [&](const char* symbol, int value, const char* text) {
    CQuoteStore::SetField(symbol, kFieldLast, value, text);
    ::SendMessage(stocks->GetSafeHwnd(), WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(symbol));
  };
  quote("TXO23100C.TF", 813, "81.3");
  EXPECT_EQ(grid->GetItemText(0, kMultiColCurrentPrice), "-43.9") << "leg 2 moved";
  EXPECT_DOUBLE_EQ(listed->legPrice1, 125.2);
  EXPECT_DOUBLE_EQ(listed->legPrice2, 81.3);
  quote("TXO23000C.TF", 1202, "120.2");
  EXPECT_EQ(grid->GetItemText(0, kMultiColCurrentPrice), "-38.9") << "leg 1 moved";
  quote("TXF00/TXF01.TF", 36, "36");
  EXPECT_EQ(grid->GetItemText(1, kMultiColCurrentPrice), "36");
  EXPECT_EQ(grid->GetItemText(0, kMultiColCurrentPrice), "-38.9");

  std::vector<std::string> offered;
  int pick = 1;
  CMenu::TrackResponder previous = CMenu::SetTrackResponder([&](const CMenu& menu) -> UINT {
    offered.clear();
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) offered.push_back(menu.GetMenuString(i, MF_BYPOSITION));
    return menu.GetMenuItemID(pick);
  });
  grid->ClickRowAsUser(0, grid->FindColumn(kMultiColPrice));
  EXPECT_EQ(offered, (std::vector<std::string>{LoadString(kTextLimitPrice), LoadString(kTextMarketPrice)}));
  EXPECT_EQ(list->GetCellEditor(), nullptr) << "a combination's price is not typed";
  EXPECT_EQ(listed->priceKind, kOrderPriceMarket);
  EXPECT_EQ(grid->GetItemText(0, kMultiColPrice), LoadString(kTextMarketPrice));
  pick = 0;
  grid->ClickRowAsUser(0, grid->FindColumn(kMultiColPrice));
  CMenu::SetTrackResponder(previous);
  EXPECT_EQ(listed->priceKind, kOrderPriceLimit);
  EXPECT_NEAR(listed->price, 80 - 125.5, 1e-9) << "leg 2's bid less leg 1's ask";
  // The side cell turns the whole combination: both legs change sides.
  grid->ClickRowAsUser(0, grid->FindColumn(kMultiColSide));
  EXPECT_EQ(listed->side, 'S');
  EXPECT_EQ(listed->side2, 'B');
  EXPECT_EQ(grid->GetItemText(0, kMultiColSide), LoadString(kTextSideSell) + "/" + LoadString(kTextSideBuy));
  grid->ClickRowAsUser(0, grid->FindColumn(kMultiColSide));
  EXPECT_EQ(listed->side, 'B');
  EXPECT_EQ(listed->side2, 'S');
  EXPECT_TRUE(RenderToPng(list, (PictureFolder() / "multi-order-two-leg.png").string()));

  list->RemoveAllRows();
  for (const char* symbol : {"TXO23000C.TF", "TXO23100C.TF", "TXF00/TXF01.TF"})
    EXPECT_EQ(stocks->GetPoolRefCount(symbol), 0) << symbol;
  views.clear();
  StopStockMgr2();
  CQuoteStore::Clear();
}

// A combination sent from the futures list reaches the broker with both legs, their sides and the combined price.
// A single futures row's price cell offers limit or market before a price is typed. Market drops the price and
// the ROD condition; limit from market starts from the fitting price of the row's side (the ask for a buy, the bid
// for a sell) and opens the editor; a limit row that picks limit keeps its price to type over; a dismissed list
// changes nothing.
TEST_F(VierEvoruMTest, AFuturesRowsPriceCellChoosesLimitOrMarketAndALimitIsThenTyped) {
  CStockMgr2* stocks = nullptr;
  CVierEvoruM* list = nullptr;
  ASSERT_NO_FATAL_FAILURE(MakeQuotedFuturesList(&stocks, &list));
  COrder buy = ListOrder(kDealTypeFutures, kOrderSideBuy, 1, 23000);
  COrder sell = ListOrder(kDealTypeFutures, kOrderSideSell, 1, 23100);
  ASSERT_TRUE(Command(list, kTradeViewCmdToBucket, &buy));
  ASSERT_TRUE(Command(list, kTradeViewCmdToBucket, &sell));
  ASSERT_EQ(list->GetRowCount(), 2);
  CKvtReportCtrl* grid = list->GetGrid();
  std::vector<std::string> offered;
  int pick = -1;
  CMenu::TrackResponder previous = CMenu::SetTrackResponder([&](const CMenu& menu) -> UINT {
    offered.clear();
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) offered.push_back(menu.GetMenuString(i, MF_BYPOSITION));
    return pick < 0 ? 0 : menu.GetMenuItemID(pick);
  });
  struct Step {
    int row;
    int pick;  // 0 limit, 1 market, -1 the list dismissed
    int priceKind;
    double price;
    char condition;
    bool typing;
  };
  const Step steps[] = {
      {0, 1, kOrderPriceMarket, 0, kOrderConditionIOC, false},
      {0, 0, kOrderPriceLimit, 23016, kOrderConditionROD, true},
      {1, 0, kOrderPriceLimit, 23100, kOrderConditionROD, true},
      {1, 1, kOrderPriceMarket, 0, kOrderConditionIOC, false},
      {1, -1, kOrderPriceMarket, 0, kOrderConditionIOC, false},
      {1, 0, kOrderPriceLimit, 23015, kOrderConditionROD, true},
  };
  for (const Step& step : steps) {
    pick = step.pick;
    grid->ClickRowAsUser(step.row, grid->FindColumn(kMultiColPrice));
    EXPECT_EQ(offered, (std::vector<std::string>{LoadString(kTextLimitPrice), LoadString(kTextMarketPrice)}));
    const COrder* listed = list->GetRow(step.row)->GetOrder();
    EXPECT_EQ(listed->priceKind, step.priceKind) << step.row << "/" << step.pick;
    EXPECT_DOUBLE_EQ(listed->price, step.price) << step.row << "/" << step.pick;
    EXPECT_EQ(listed->condition, step.condition) << step.row << "/" << step.pick;
    EXPECT_EQ(list->GetCellEditor() != nullptr, step.typing) << step.row << "/" << step.pick;
    if (step.typing) {
      EXPECT_EQ(list->GetCellEditor()->GetText(), grid->GetItemText(step.row, kMultiColPrice));
    }
    if (step.priceKind == kOrderPriceMarket) {
      EXPECT_EQ(grid->GetItemText(step.row, kMultiColPrice), LoadString(kTextMarketPrice));
    }
    if (step.typing && &step != &steps[std::size(steps) - 1]) list->EndCellEdit(FALSE);
  }
  CMenu::SetTrackResponder(previous);
  ASSERT_NE(list->GetCellEditor(), nullptr);
  list->GetCellEditor()->SetText("23020");
  list->EndCellEdit(TRUE);
  EXPECT_DOUBLE_EQ(list->GetRow(1)->GetOrder()->price, 23020);
  EXPECT_EQ(list->GetRow(1)->GetOrder()->priceKind, kOrderPriceLimit);
  EXPECT_DOUBLE_EQ(list->GetRow(0)->GetOrder()->price, 23016) << "the other row kept its price";
}

TEST_F(VierEvoruMTest, ACombinationSentFromTheFuturesListCarriesBothLegsToTheBroker) {
  CStockMgr2* stocks = nullptr;
  CVierEvoruM* list = nullptr;
  ASSERT_NO_FATAL_FAILURE(MakeQuotedFuturesList(&stocks, &list));
  COrder pair = TwoLegOrder(kDealTypeOptionPair, kOrderTradeRegular, 'B', 'S');
  pair.price = -45.5;
  ASSERT_TRUE(Command(list, kTradeViewCmdToBucket, &pair));
  ASSERT_NE(list->SendCheckedOrders(), 0);
  const std::vector<CSimFutureBook::Order> book = sim.FutureOrders();
  ASSERT_EQ(book.size(), 1u);
  EXPECT_EQ(book[0].comm, "TXO23000C");
  EXPECT_EQ(book[0].comm2, "TXO23100C");
  EXPECT_EQ(book[0].side, "B");
  EXPECT_EQ(book[0].side2, "S");
  EXPECT_DOUBLE_EQ(book[0].price, -45.5);
  EXPECT_EQ(list->GetRowCount(), 0) << "the accepted row left the list";
  views.clear();
  StopStockMgr2();
  CQuoteStore::Clear();
}

// A combination written to an order file and read back keeps both legs and their sides.
TEST_F(VierEvoruMTest, ACombinationReadBackFromAnOrderFileKeepsBothLegsSides) {
  LogIn();
  auto* from = static_cast<CVierEvoruM*>(MakeView(std::make_unique<CVierEvoruMFutOpt>()));
  auto* to = static_cast<CVierEvoruM*>(MakeView(std::make_unique<CVierEvoruMFutOpt>()));
  COrder pair = TwoLegOrder(kDealTypeOptionPair, kOrderTradeRegular, 'B', 'S');
  ASSERT_TRUE(Command(from, kTradeViewCmdToBucket, &pair));
  const std::string file = dir / "pair.xml";
  ASSERT_TRUE(from->ExportOrders(file));
  ASSERT_EQ(to->ImportOrders(file), 1);
  const COrder* read = to->GetRow(0)->GetOrder();
  EXPECT_EQ(read->symbolId, "TXO23000C.TF");
  EXPECT_EQ(read->symbolId2, "TXO23100C.TF");
  EXPECT_EQ(read->side, 'B');
  EXPECT_EQ(read->side2, 'S');
  EXPECT_EQ(read->tradeType, kOrderTradeTwoLeg);
}

// ---- the Hong Kong price option ----

namespace {

// The lists of a service whose default settings take the Hong Kong price option (the parameter) or not.
class VierEvoruMHKOptionTest : public VierEvoruMTest, public ::testing::WithParamInterface<bool> {
 public:
  std::string ExtraServerValues() const override {
    return GetParam() ? StrFormat("<Value Name=\"DefaultSetting\">%d=1</Value>", TradeDefaultSetting::kHKPriceOptionValue)
                      : std::string();
  }
};

}  // namespace

// Where the service takes the option, the Hong Kong list shows its column instead of the special-price button, a
// click on a row's cell ticks the option (price type 5) or clears it, not for an order at market, and a typed
// price keeps the row's price type. Elsewhere the column stays hidden, the click does nothing and a typed price
// makes a limit order; a futures list never offers it.
TEST_P(VierEvoruMHKOptionTest, TheHongKongListOffersThePriceOptionOnlyWhereTheServiceTakesIt) {
  const bool offered = GetParam();
  LogInWithHongKong();
  auto* list = static_cast<CVierEvoruM*>(MakeView(std::make_unique<CVierEvoruMHK>()));
  list->SendMessage(WM_INITIALUPDATE);
  CKvtReportCtrl* grid = list->GetGrid();
  EXPECT_EQ(grid->GetColumn(kMultiColHKOption)->IsVisible() != FALSE, offered);
  EXPECT_EQ(list->GetButton(kMultiOrderSpecialPriceId)->IsWindowEnabled() != FALSE, !offered);
  COrder order = ListOrder(kDealTypeHongKong, kOrderSideBuy, 100, 350);
  order.account = "H001";
  order.symbolId = "0700.HK";
  ASSERT_TRUE(Command(list, kTradeViewCmdToBucket, &order));
  const COrder* listed = list->GetRow(0)->GetOrder();
  const int option = offered ? kPriceKindHKOption : kOrderPriceLimit;

  grid->ClickRowAsUser(0, grid->FindColumn(kMultiColHKOption));
  EXPECT_EQ(listed->priceKind, option);
  EXPECT_EQ(list->GetRow(0)->IsItemChecked(kMultiColHKOption) != FALSE, offered);
  grid->ClickRowAsUser(0, grid->FindColumn(kMultiColPrice));
  ASSERT_NE(list->GetCellEditor(), nullptr);
  list->GetCellEditor()->SetText("351");
  list->EndCellEdit(TRUE);
  EXPECT_DOUBLE_EQ(listed->price, 351);
  EXPECT_EQ(listed->priceKind, option) << "a typed price";
  grid->ClickRowAsUser(0, grid->FindColumn(kMultiColHKOption));
  EXPECT_EQ(listed->priceKind, kOrderPriceLimit) << "cleared again";
  EXPECT_FALSE(list->GetRow(0)->IsItemChecked(kMultiColHKOption));
  list->GetRow(0)->GetOrder()->priceKind = kOrderPriceMarket;
  grid->ClickRowAsUser(0, grid->FindColumn(kMultiColHKOption));
  EXPECT_EQ(listed->priceKind, kOrderPriceMarket) << "an order at market has no price to option";
  if (offered) {
    list->GetRow(0)->GetOrder()->priceKind = kPriceKindHKOption;
    list->GetRow(0)->Refresh();
    EXPECT_TRUE(RenderToPng(list, (PictureFolder() / "multi-order-hk-option.png").string()));
  }

  auto* futures = static_cast<CVierEvoruM*>(MakeView(std::make_unique<CVierEvoruMFutOpt>()));
  futures->SendMessage(WM_INITIALUPDATE);
  EXPECT_FALSE(futures->GetGrid()->GetColumn(kMultiColHKOption)->IsVisible());
  EXPECT_TRUE(futures->GetButton(kMultiOrderSpecialPriceId)->IsWindowEnabled());
}

INSTANTIATE_TEST_SUITE_P(TakenOrNot, VierEvoruMHKOptionTest, ::testing::Bool());

// A futures row's condition cell offers ROD, IOC and FOK, without ROD at market, and the row takes the one picked;
// a combination of two-leg options offers none, its condition staying as its legs were ordered.
TEST_F(VierEvoruMTest, AFuturesRowPicksItsConditionAndACombinationKeepsItsOwn) {
  LogIn();
  auto* list = static_cast<CVierEvoruM*>(MakeView(std::make_unique<CVierEvoruMFutOpt>()));
  list->SendMessage(WM_INITIALUPDATE);
  COrder limit = ListOrder(kDealTypeFutures, kOrderSideBuy, 1, 17000);
  COrder market = ListOrder(kDealTypeFutures, kOrderSideSell, 1, 0);
  market.priceKind = kOrderPriceMarket;
  market.condition = kOrderConditionIOC;
  COrder pair = TwoLegOrder(kDealTypeOptionPair, kOrderTradeRegular, 'B', 'S');
  for (COrder* order : {&limit, &market, &pair}) ASSERT_TRUE(Command(list, kTradeViewCmdToBucket, order));
  struct Row {
    int row;
    int pick;
    std::vector<std::string> offered;
    char condition;
  };
  const Row rows[] = {
      {0, 2, {"ROD", "IOC", "FOK"}, kOrderConditionFOK},
      {0, 0, {"ROD", "IOC", "FOK"}, kOrderConditionROD},
      {1, 1, {"IOC", "FOK"}, kOrderConditionFOK},
      {2, 0, {}, kOrderConditionROD},
  };
  CKvtReportCtrl* grid = list->GetGrid();
  for (const Row& row : rows) {
    std::vector<std::string> offered;
    CMenu::TrackResponder previous = CMenu::SetTrackResponder([&](const CMenu& menu) -> UINT {
      for (int i = 0; i < menu.GetMenuItemCount(); ++i) offered.push_back(menu.GetMenuString(i, MF_BYPOSITION));
      return menu.GetMenuItemID(row.pick);
    });
    grid->ClickRowAsUser(row.row, grid->FindColumn(kMultiColCondition));
    CMenu::SetTrackResponder(previous);
    EXPECT_EQ(offered, row.offered) << row.row;
    EXPECT_EQ(list->GetRow(row.row)->GetOrder()->condition, row.condition) << row.row;
  }
  EXPECT_EQ(grid->GetItemText(1, kMultiColCondition), "FOK");
}

// The product search the futures and options lists open for a row: the futures exchange's products of the row's
// deal kind, narrowed by what is typed; the user's answer decides what the row trades.
class ProductSearchTest : public VierEvoruMTest {
 public:
  CVierEvoruM* MakeFuturesList() {
    auto* futures = static_cast<CVierEvoruM*>(MakeView(std::make_unique<CVierEvoruMFutOpt>()));
    futures->SendMessage(WM_INITIALUPDATE);
    return futures;
  }
  // Answers the next product search: types each leg's filter, selects the leg's product by its code and side,
  // and ends with the button; what the dialog offered and its account line are kept.
  struct LegAnswer {
    std::string filter;
    std::string code;
    char side;
  };
  void AnswerSearch(std::vector<LegAnswer> legs, int button, const char* picture = nullptr) {
    SetModalResponder([this, legs, button, picture](const ModalRequest& request) {
      auto* dlg = request.kind == ModalRequest::Kind::Dialog ? dynamic_cast<CProductSearchDlg*>(request.dialog) : nullptr;
      if (dlg == nullptr) {
        boxes.push_back(request);
        return IDOK;
      }
      ++searches;
      account = dlg->GetDlgItemText(IDC_PRODUCT_SEARCH_ACCOUNT);
      offered.clear();
      for (int leg = 0; leg < dlg->GetLegCount() && leg < static_cast<int>(legs.size()); ++leg) {
        dlg->GetDlgItemAs<CEdit>(ProductSearchControl(leg, kProductSearchLegEdit))->TypeText(legs[leg].filter);
        std::vector<std::string> codes;
        for (const SymbolRecord& product : dlg->GetShown(leg)) codes.push_back(product.GetCode());
        offered.push_back(codes);
        for (size_t i = 0; i < codes.size(); ++i)
          if (codes[i] == legs[leg].code) dlg->GetList(leg).SelectAsUser(static_cast<int>(i));
        if (auto* side = dlg->GetDlgItemAs<CComboBox>(ProductSearchControl(leg, kProductSearchLegSide)))
          side->SelectAsUser(legs[leg].side == kOrderSideSell ? 1 : 0);
      }
      if (picture != nullptr) { EXPECT_TRUE(RenderToPng(dlg, (PictureFolder() / picture).string())); }
      dlg->SendMessage(WM_COMMAND, static_cast<WPARAM>(button), 0);
      // A dialog that refused OK still runs: it ends as cancelled.
      stayedOpen = dlg->IsModalRunning() != FALSE;
      if (stayedOpen) dlg->EndDialog(IDCANCEL);
      return stayedOpen ? IDCANCEL : button;
    });
  }

  int searches = 0;
  bool stayedOpen = false;
  std::string account;
  std::vector<std::vector<std::string>> offered;
};

TEST_F(ProductSearchTest, AFuturesRowsProductButtonChangesItsProductAndACancelChangesNothing) {
  LogIn();
  CVierEvoruM* futures = MakeFuturesList();
  COrder order = ListOrder(kDealTypeFutures, kOrderSideSell, 2, 23010);
  ASSERT_TRUE(Command(futures, kTradeViewCmdToBucket, &order));
  CKvtReportCtrl* grid = futures->GetGrid();
  EXPECT_EQ(grid->GetItemText(0, kMultiColProduct), LoadString(38124));

  struct Row {
    const char* name;
    LegAnswer answer;
    int button;
    const char* symbol;  // what the row trades afterwards
    std::vector<std::string> offered;
  } rows[] = {
      {"cancelled", {"MXF", "MXF01", kOrderSideBuy}, IDCANCEL, "TXF00.TF", {"MXF00", "MXF01"}},
      {"a product by its code", {"mxf", "MXF01", kOrderSideBuy}, IDOK, "MXF01.TF", {"MXF00", "MXF01"}},
      {"a product by its name", {"電子", "EXF00", kOrderSideBuy}, IDOK, "EXF00.TF", {"EXF00", "FITE*1"}},
      {"OK without a selection", {"XYZ", "", kOrderSideBuy}, IDOK, "EXF00.TF", {}},
  };
  for (const Row& row : rows) {
    AnswerSearch({row.answer}, row.button, row.button == IDOK && row.offered.size() == 2 ? "product-search.png" : nullptr);
    grid->ClickRowAsUser(0, grid->FindColumn(kMultiColProduct));
    ASSERT_EQ(offered.size(), 1u) << row.name;
    EXPECT_EQ(offered[0], row.offered) << row.name;
    const COrder* now = futures->GetRow(0)->GetOrder();
    EXPECT_EQ(now->symbolId, row.symbol) << row.name;
    EXPECT_EQ(now->side, kOrderSideSell) << row.name << ": a single product's search keeps the row's side";
    EXPECT_EQ(now->quantity, 2) << row.name;
  }
  EXPECT_EQ(searches, 4);
  EXPECT_EQ(account, LoadString(59608) + " F001") << "the row's futures account";
  const COrder* changed = futures->GetRow(0)->GetOrder();
  EXPECT_EQ(changed->symbolName, "電子期近月");
  EXPECT_DOUBLE_EQ(changed->price, 0) << "the old product's price does not carry over";
  EXPECT_EQ(grid->GetItemText(0, kMultiColSymbol), changed->FormatSymbolString());
  EXPECT_EQ(grid->GetItemText(0, kMultiColPrice), "");
}

TEST_F(ProductSearchTest, EachDealKindSearchesItsOwnProductsAndAPairNeedsTwoDifferentLegs) {
  // The quote store knows the option legs, so the rows hold their keys in the trade library's pool.
  for (const char* id : {"TXO23000C.TF", "TXO23100C.TF", "TXO22900C.TF", "TXO23000P.TF"}) {
    CStockAttr attr(id, 0, kDealSymbolTypeOption);
    attr.SetDecimalPt(1);
    CQuoteStore::AddSymbol(SymbolRecord::Make(0, id, id, id, kDealSymbolTypeOption), attr);
  }
  CStockMgr2* stocks = StartStockMgr2();
  ASSERT_TRUE(stocks->Create(nullptr, 0));
  LogIn();
  CVierEvoruM* futures = MakeFuturesList();
  COrder option = ListOrder(kDealTypeFutures, kOrderSideBuy, 1, 120);
  option.dealType = kDealTypeOption;
  option.symbolId = "TXO23000C.TF";
  ASSERT_TRUE(Command(futures, kTradeViewCmdToBucket, &option));
  CKvtReportCtrl* grid = futures->GetGrid();
  AnswerSearch({{"TX", "", kOrderSideBuy}}, IDCANCEL);
  grid->ClickRowAsUser(0, grid->FindColumn(kMultiColProduct));
  ASSERT_EQ(offered.size(), 1u);
  auto offers = [this](const char* code) {
    return std::find(offered[0].begin(), offered[0].end(), code) != offered[0].end();
  };
  EXPECT_TRUE(offers("TXO23000C"));
  EXPECT_FALSE(offers("TXF00")) << "a futures product for an options row";
  AnswerSearch({{"TXO231", "TXO23100P", kOrderSideBuy}}, IDOK);
  grid->ClickRowAsUser(0, grid->FindColumn(kMultiColProduct));
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0], (std::vector<std::string>{"TXO23100C", "TXO23100C2", "TXO23100C3", "TXO23100P", "TXO23100P2",
                                                  "TXO23100P3"}));
  EXPECT_EQ(futures->GetRow(0)->GetOrder()->symbolId, "TXO23100P.TF");

  // An options pair takes two options legs with their sides; the first leg's side is the order's.
  COrder pair = ListOrder(kDealTypeFutures, kOrderSideBuy, 1, 30);
  pair.dealType = kDealTypeOptionPair;
  pair.symbolId = "TXO23000C.TF";
  pair.symbolId2 = "TXO23100C.TF";
  pair.side2 = kOrderSideSell;
  ASSERT_TRUE(Command(futures, kTradeViewCmdToBucket, &pair));
  ASSERT_EQ(futures->GetRowCount(), 2);
  AnswerSearch({{"TXO2290", "TXO22900C", kOrderSideBuy}, {"TXO2290", "TXO22900C", kOrderSideSell}}, IDOK, nullptr);
  grid->ClickRowAsUser(1, grid->FindColumn(kMultiColProduct));
  EXPECT_TRUE(stayedOpen) << "both legs one product";
  EXPECT_EQ(futures->GetRow(1)->GetOrder()->symbolId, "TXO23000C.TF");
  AnswerSearch({{"TXO2290", "TXO22900C", kOrderSideSell}, {"TXO2300", "TXO23000P", kOrderSideBuy}}, IDOK,
               "product-search-pair.png");
  grid->ClickRowAsUser(1, grid->FindColumn(kMultiColProduct));
  EXPECT_FALSE(stayedOpen);
  const COrder* legs = futures->GetRow(1)->GetOrder();
  EXPECT_EQ(legs->symbolId, "TXO22900C.TF");
  EXPECT_EQ(legs->symbolId2, "TXO23000P.TF");
  EXPECT_EQ(legs->side, kOrderSideSell);
  EXPECT_EQ(legs->side2, kOrderSideBuy);
  EXPECT_EQ(legs->symbolName2, "臺指選23000賣權");
  EXPECT_TRUE(futures->GetRow(1)->HoldsPoolKey("TXO23000P.TF")) << "the new legs' quotes reach the row";
  EXPECT_FALSE(futures->GetRow(1)->HoldsPoolKey("TXO23100C.TF")) << "the old leg's key went back";
  // The stock market has no product search.
  EXPECT_EQ(CallSymbolDlgSearch(futures, nullptr, kDealTypeStock, nullptr), 0);
  ProductPick stock{"2330.TW", "", kOrderSideBuy};
  EXPECT_EQ(CallSymbolDlgSearch(futures, nullptr, kDealTypeStock, &stock), 0);
  EXPECT_EQ(searches, 4);
  views.clear();
  StopStockMgr2();
  CQuoteStore::Clear();
}

namespace {

// The emerging stocks' list as a user meets it: the first tab of a bucket window showing the plug-in's emerging
// set (23), its orders kept in a real bucket store, logged in to the simulated broker with the securities
// account A001 and the futures account F001.
// Lists whose rows are the orders of a tab of the bucket store.
class BucketListTest : public VierEvoruMTest {
 public:
  void SetUp() override {
    VierEvoruMTest::SetUp();
    KvtContainerServices services;
    services.bucketOrderMgr = [this] { return &store; };
    CKvtContainerFace::SetServices(std::move(services));
  }
  void TearDown() override {
    CKvtContainerFace::SetServices({});
    VierEvoruMTest::TearDown();
  }
  size_t BucketOrders(CVierEvoruM* list) const {
    const CBucketTabItem* tab = store.FindTab(list->GetBucketKey());
    std::vector<COrder*> orders;
    if (tab != nullptr) tab->GetOrders(&orders);
    return orders.size();
  }
  static std::vector<std::string> BoxTexts(CVierEvoruM* list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list->GetAccountBox()->GetCount(); ++i) texts.push_back(list->GetAccountBox()->GetLBText(i));
    return texts;
  }

  CBucketOrderMgr store;
};

class VierEvoruMEmergeTest : public BucketListTest {
 public:
  static constexpr const char* kEmergingSymbol = "6547.TW";
  static constexpr int kEmergingServiceMask = 0x27;

  void TearDown() override {
    if (window != nullptr) {
      store.RemoveSyncWnd(window->GetSafeHwnd());
      window->DestroyWindow();
      window.reset();
    }
    bucketHost.DestroyWindow();
    CMenu::SetTrackResponder(nullptr);
    CStockKey::SetInfoArray(kEmergingBrokerInfoKind, {});
    ConfigXmlMgr().GetTradeViewSetMgr().Clear();
    BucketListTest::TearDown();
  }
  // The service offers emerging stocks (its mask's bit 0x20 beside securities, futures and options).
  CVierEvoruMEmerge* OpenList() {
    EXPECT_TRUE(HVSetTSServiceType(kBrokerTsid, kEmergingServiceMask));
    EXPECT_TRUE(bucketHost.Create("BucketHost", "emerging", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                  CRect(100, 200, 1500, 600), nullptr, 0));
    window = std::make_unique<CKvtBucketWnd>();
    EXPECT_TRUE(window->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 1400, 400),
                               &bucketHost, 9911));
    store.AddSyncWnd(window->GetSafeHwnd());
    window->Inst = "E";
    EXPECT_TRUE(window->LoadViewSet(CKvtBucketWnd::kEmergingSet));
    window->NotifyTradeLogin(TRUE, kBrokerTsid);
    return dynamic_cast<CVierEvoruMEmerge*>(window->GetTabList(0));
  }
  void AddStockAccount(const char* id) {
    ITSObject* object = Object(kBrokerTsid);
    ASSERT_NE(object, nullptr);
    AddAccount(object, 1, id, "pw2");
    object->Release();
  }
  static COrder EmergingOrder(const char* account, int quantity, int tradeType = kOrderTradeRegular) {
    COrder order = ListOrder(kDealTypeEmerging, kOrderSideBuy, quantity, 45.3, tradeType);
    order.account = account;
    order.symbolId = kEmergingSymbol;
    return order;
  }
  static std::vector<std::string> RowAccounts(CVierEvoruMEmerge* list) {
    std::vector<std::string> accounts;
    for (int row = 0; row < list->GetRowCount(); ++row) accounts.push_back(list->GetRow(row)->GetOrder()->account);
    return accounts;
  }
  CWnd bucketHost;
  std::unique_ptr<CKvtBucketWnd> window;
};

}  // namespace

// The emerging set gives each bucket an emerging list under an emerging trade bar, without the special-price
// button; its market stays shown at the login of a securities account. Its account box lists the one securities account alone, and two of them under the all-accounts item;
// choosing an account lists only its orders, read again from the bucket tab, which keeps them all; a logout
// empties the box.
TEST_F(VierEvoruMEmergeTest, TheAccountBoxOffersAllAccountsOnlyForTwoAndListsTheChosenAccountsOrders) {
  LogIn();
  CVierEvoruMEmerge* list = OpenList();
  ASSERT_NE(list, nullptr) << "the emerging set's tabs show emerging lists, and the login keeps the market";
  CButton* market = window->GetMarketButton(CKvtBucketWnd::kEmergingButtonId);
  ASSERT_NE(market, nullptr);
  EXPECT_TRUE(market->IsWindowVisible()) << "a securities account trades the emerging stocks the service offers";
  EXPECT_EQ(market->GetCheck(), BST_CHECKED);
  ASSERT_NE(window->GetTradeBar(), nullptr);
  EXPECT_EQ(window->GetTradeBar()->GetTrade(), kDealTypeEmerging);
  CButton* special = list->GetButton(kMultiOrderSpecialPriceId);
  ASSERT_NE(special, nullptr);
  list->SetViewData(0);
  EXPECT_FALSE(special->IsWindowVisible());
  EXPECT_FALSE(special->IsWindowEnabled());

  EXPECT_EQ(BoxTexts(list), (std::vector<std::string>{"A001"})) << "the futures account is not an emerging one";
  EXPECT_EQ(list->GetAccountBox()->GetCurSel(), 0);
  COrder first = EmergingOrder("A001", 1000);
  ASSERT_TRUE(Command(list, kTradeViewCmdToBucket, &first));

  AddStockAccount("A002");
  window->NotifyTradeLogin(TRUE, kBrokerTsid);
  EXPECT_EQ(BoxTexts(list), (std::vector<std::string>{LoadString(kTextAllAccounts), "A001", "A002"}));
  EXPECT_EQ(list->GetAccountBox()->GetCurSel(), 0);
  EXPECT_EQ(list->SelectedAccount(), nullptr);
  EXPECT_EQ(RowAccounts(list), (std::vector<std::string>{"A001"})) << "the login listed the bucket's order again";
  COrder second = EmergingOrder("A002", 2000);
  COrder third = EmergingOrder("A001", 3000);
  ASSERT_TRUE(Command(list, kTradeViewCmdToBucket, &second));
  ASSERT_TRUE(Command(list, kTradeViewCmdToBucket, &third));
  ASSERT_EQ(BucketOrders(list), 3u);

  struct Choice {
    int item;
    std::vector<std::string> accounts;
  };
  for (const Choice& choice : {Choice{2, {"A002"}}, Choice{1, {"A001", "A001"}}, Choice{0, {"A001", "A002", "A001"}}}) {
    SCOPED_TRACE(choice.item);
    list->GetAccountBox()->SelectAsUser(choice.item);
    EXPECT_EQ(RowAccounts(list), choice.accounts);
    for (int row = 0; row < list->GetRowCount(); ++row) EXPECT_TRUE(list->GetRow(row)->IsChecked());
    EXPECT_EQ(BucketOrders(list), 3u) << "the bucket keeps every account's orders";
  }
  list->GetAccountBox()->SelectAsUser(2);
  EXPECT_EQ(list->GetGrid()->GetItemText(0, kMultiColQuantity), "2");

  window->NotifyTradeLogin(FALSE, kBrokerTsid);
  EXPECT_EQ(list->GetAccountBox()->GetCount(), 0);
  EXPECT_EQ(list->GetAccountBox()->GetCurSel(), CB_ERR);
  EXPECT_EQ(list->GetRowCount(), 0);
}

// A row is regular or odd-share (no fixed-price session): odd-share to regular keeps at most 499 units of the
// symbol's trading unit, regular to odd-share counts the units as shares. The quantity cell counts the row's
// unit and takes only whole numbers; a send refuses a quantity that is not whole units with 59590 and sends
// nothing, and whole units go to the broker.
TEST_F(VierEvoruMEmergeTest, ARowTurnsBetweenOddSharesAndUnitsAndSendsOnlyWholeUnits) {
  LogIn();
  CVierEvoruMEmerge* list = OpenList();
  ASSERT_NE(list, nullptr);
  const int unit = COrderUtil::GetVolUnit(kDealTypeEmerging, kOrderTradeRegular, kEmergingSymbol);
  ASSERT_EQ(unit, 1000) << "the simulated market trades the stock in units of 1000 shares";
  CKvtReportCtrl* grid = list->GetGrid();

  struct Turn {
    int quantity, from, to;
    int stored;
    const char* shown;
  };
  const Turn turns[] = {
      {600, kOrderTradeOdd, kOrderTradeRegular, 499 * 1000, "499"},
      {120, kOrderTradeOdd, kOrderTradeRegular, 120 * 1000, "120"},
      {3000, kOrderTradeRegular, kOrderTradeOdd, 3, "3"},
  };
  for (const Turn& turn : turns) {
    SCOPED_TRACE(turn.quantity);
    list->RemoveAllRows();
    COrder order = EmergingOrder("A001", turn.quantity, turn.from);
    ASSERT_TRUE(Command(list, kTradeViewCmdToBucket, &order));
    std::vector<std::string> offered;
    CMenu::SetTrackResponder([&](const CMenu& menu) -> UINT {
      for (int i = 0; i < menu.GetMenuItemCount(); ++i) offered.push_back(menu.GetMenuString(i, MF_BYPOSITION));
      for (int i = 0; i < menu.GetMenuItemCount(); ++i)
        if (menu.GetMenuString(i, MF_BYPOSITION) == LoadString(kTextTradeRegular + static_cast<UINT>(turn.to)))
          return menu.GetMenuItemID(i);
      return 0u;
    });
    grid->ClickRowAsUser(0, grid->FindColumn(kMultiColTradeType));
    CMenu::SetTrackResponder(nullptr);
    EXPECT_EQ(offered, (std::vector<std::string>{LoadString(kTextTradeRegular), LoadString(kTextTradeRegular + 1)}));
    EXPECT_EQ(list->GetRow(0)->GetOrder()->tradeType, turn.to);
    EXPECT_EQ(list->GetRow(0)->GetOrder()->quantity, turn.stored);
    EXPECT_EQ(grid->GetItemText(0, kMultiColQuantity), turn.shown);
  }

  // Typed quantities: units of 1000 for a regular row, shares for an odd-share one, whole numbers only.
  struct Typed {
    int tradeType;
    const char* text;
    int stored;
  };
  for (const Typed& typed : {Typed{kOrderTradeRegular, "2.5", 1000}, Typed{kOrderTradeRegular, "3", 3000},
                             Typed{kOrderTradeOdd, "700", 700}, Typed{kOrderTradeOdd, "1.5", 1000}}) {
    SCOPED_TRACE(typed.text);
    list->RemoveAllRows();
    COrder order = EmergingOrder("A001", 1000, typed.tradeType);
    ASSERT_TRUE(Command(list, kTradeViewCmdToBucket, &order));
    const int refusals = Count(COrderUtil::OrderCheckErrorString(kOrderCheckNotWholeVolume, "", 0).c_str());
    grid->ClickRowAsUser(0, grid->FindColumn(kMultiColQuantity));
    ASSERT_NE(list->GetCellEditor(), nullptr);
    list->GetCellEditor()->SetText(typed.text);
    list->SendMessage(WM_INPLACE_EDIT_END, TRUE, 0);
    EXPECT_EQ(list->GetRow(0)->GetOrder()->quantity, typed.stored);
    const bool refused = typed.stored == 1000;
    EXPECT_EQ(Count(COrderUtil::OrderCheckErrorString(kOrderCheckNotWholeVolume, "", 0).c_str()), refusals + (refused ? 1 : 0));
  }

  // 1500 shares are not whole units: nothing goes; 2000 are two units at the broker.
  list->RemoveAllRows();
  COrder odd = EmergingOrder("A001", 1500);
  ASSERT_TRUE(Command(list, kTradeViewCmdToBucket, &odd));
  const int badUnits = CountText(kMsgListBadUnit);
  EXPECT_EQ(list->SendCheckedOrders(), 0);
  EXPECT_EQ(CountText(kMsgListBadUnit), badUnits + 1);
  EXPECT_TRUE(sim.StockOrders().empty());
  list->RemoveAllRows();
  COrder whole = EmergingOrder("A001", 2000);
  ASSERT_TRUE(Command(list, kTradeViewCmdToBucket, &whole));
  ASSERT_NE(list->SendCheckedOrders(), 0);
  const std::vector<CSimStockBook::Order> book = sim.StockOrders();
  ASSERT_EQ(book.size(), 1u);
  EXPECT_EQ(book[0].stock, "6547");
  EXPECT_EQ(book[0].qty, 2);
  EXPECT_DOUBLE_EQ(book[0].price, 45.3);
  EXPECT_EQ(list->GetRowCount(), 0) << "the accepted row left the list";
}

// The broker cell lists "none" and the brokers the market data names for emerging stocks; a broker's code and
// name become the order's, in the cell, in the bucket and in an order file read back; "none" empties both.
TEST_F(VierEvoruMEmergeTest, TheBrokerCellNamesTheOrdersBrokerOrNone) {
  HQTextRows brokers;
  ASSERT_TRUE(HQGetInfoData(kEmergingBrokerInfoKind, &brokers));
  ASSERT_GE(brokers.size(), 2u);
  CStockKey::SetInfoArray(kEmergingBrokerInfoKind, brokers);  // as the data service stores the table it answered
  LogIn();
  CVierEvoruMEmerge* list = OpenList();
  ASSERT_NE(list, nullptr);
  COrder order = EmergingOrder("A001", 1000);
  ASSERT_TRUE(Command(list, kTradeViewCmdToBucket, &order));
  COrder second = EmergingOrder("A001", 2000);
  ASSERT_TRUE(Command(list, kTradeViewCmdToBucket, &second));
  CKvtReportCtrl* grid = list->GetGrid();
  const std::string chosen = brokers[1][0] + " " + brokers[1][1];

  std::vector<std::string> offered;
  std::string pick = chosen;
  CMenu::SetTrackResponder([&](const CMenu& menu) -> UINT {
    offered.clear();
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) offered.push_back(menu.GetMenuString(i, MF_BYPOSITION));
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
      if (menu.GetMenuString(i, MF_BYPOSITION) == pick) return menu.GetMenuItemID(i);
    return 0u;
  });
  grid->ClickRowAsUser(0, grid->FindColumn(kMultiColBroker));
  ASSERT_EQ(offered.size(), brokers.size() + 1);
  EXPECT_EQ(offered[0], LoadString(kTextBrokerNone));
  EXPECT_EQ(offered[1], brokers[0][0] + " " + brokers[0][1]);
  const COrder* row = list->GetRow(0)->GetOrder();
  EXPECT_EQ(row->brokerId, brokers[1][0]);
  EXPECT_EQ(row->brokerName, brokers[1][1]);
  EXPECT_EQ(grid->GetItemText(0, kMultiColBroker), chosen);
  EXPECT_EQ(grid->GetItemText(1, kMultiColBroker), "") << "the other row names none";
  const CBucketTabItem* tab = store.FindTab(list->GetBucketKey());
  ASSERT_NE(tab, nullptr);
  const COrder* kept = tab->FindOrder(row->orderKey);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->brokerId, brokers[1][0]);
  EXPECT_EQ(kept->brokerName, brokers[1][1]);
  EXPECT_TRUE(RenderToPng(list, (PictureFolder() / "multi-order-emerging.png").string()));

  // An order file keeps the broker; the list that reads it shows it.
  const std::string file = dir.Path() + "/emerging.xml";
  ASSERT_TRUE(list->ExportOrders(file));
  CVierEvoruM* reader = static_cast<CVierEvoruM*>(MakeView(std::make_unique<CVierEvoruMEmerge>()));
  reader->SendMessage(WM_INITIALUPDATE);
  ASSERT_EQ(reader->ImportOrders(file), 2);
  EXPECT_EQ(reader->GetRow(0)->GetOrder()->brokerName, brokers[1][1]);
  EXPECT_EQ(reader->GetGrid()->GetItemText(0, kMultiColBroker), chosen);

  // Dismissing the list changes nothing; "none" empties both texts.
  pick = "";
  grid->ClickRowAsUser(0, grid->FindColumn(kMultiColBroker));
  EXPECT_EQ(list->GetRow(0)->GetOrder()->brokerId, brokers[1][0]);
  pick = LoadString(kTextBrokerNone);
  grid->ClickRowAsUser(0, grid->FindColumn(kMultiColBroker));
  EXPECT_EQ(list->GetRow(0)->GetOrder()->brokerId, "");
  EXPECT_EQ(list->GetRow(0)->GetOrder()->brokerName, "");
  EXPECT_EQ(grid->GetItemText(0, kMultiColBroker), "");
  EXPECT_EQ(tab->FindOrder(row->orderKey)->brokerId, "");
}

namespace {

// The broker's stock grid on a tab of the bucket store, as a trade view shows it.
class ViewZEPTradeMTest : public BucketListTest {
 public:
  template <class Grid = CViewZEPTradeM>
  Grid* OpenGrid() {
    CBucketTabItem* tab = store.AddTab(nullptr, "Z", 1, 0, "grid");
    EXPECT_NE(tab, nullptr);
    auto* grid = static_cast<Grid*>(MakeView(std::make_unique<Grid>()));
    grid->SetKvtViewFace(&face);
    if (tab != nullptr) grid->SetBucketKey(tab->Key);
    grid->SendMessage(WM_INITIALUPDATE);
    grid->EnableDeal(kBrokerTsid, 1);
    return grid;
  }

  // Two orders listed, then the Delete key on the first row answered no, then yes.
  void DeleteTwice(CVierEvoruM* grid, int dealType);
  // A buy of the market's test symbol and account.
  COrder MarketOrder(int dealType, int quantity) const;

  GridHostFace face{&host};
};

}  // namespace

// The Delete key asks as the row's delete button does; a yes takes the order out of the bucket with the row, so
// the next reload does not bring it back; a no changes nothing.
TEST_F(ViewZEPTradeMTest, TheDeleteKeyAsksAndTakesTheOrderOutOfTheBucketWithTheRow) {
  LogInWithHongKong();
  // Each grid with two orders of its market, 1000 and 2000 shares or contracts.
  const struct {
    const char* name;
    std::function<CVierEvoruM*()> open;
    int dealType;
  } grids[] = {
      {"stock", [this] { return OpenGrid<CViewZEPTradeM>(); }, kDealTypeStock},
      {"futures", [this] { return OpenGrid<CViewZEPTradeMFutOpt>(); }, kDealTypeFutures},
      {"hong kong", [this] { return OpenGrid<CViewZEPHKTradeM>(); }, kDealTypeHongKong},
  };
  for (const auto& entry : grids) {
    SCOPED_TRACE(entry.name);
    CVierEvoruM* grid = entry.open();
    DeleteTwice(grid, entry.dealType);
  }
}

COrder ViewZEPTradeMTest::MarketOrder(int dealType, int quantity) const {
  COrder order = ListOrder(dealType, kOrderSideBuy, quantity, 300);
  if (dealType == kDealTypeHongKong) {
    order.account = "H001";
    order.symbolId = "0700.HK";
    order.symbolName = "騰訊";
  }
  return order;
}

void ViewZEPTradeMTest::DeleteTwice(CVierEvoruM* grid, int dealType) {
  ASSERT_EQ(grid->GetRowCount(), 0);
  for (int lots = 1; lots <= 2; ++lots) {
    COrder order = MarketOrder(dealType, 1000 * lots);
    ASSERT_TRUE(Command(grid, kTradeViewCmdToBucket, &order));
  }
  ASSERT_EQ(grid->GetRowCount(), 2);
  ASSERT_EQ(BucketOrders(grid), 2u);
  EXPECT_EQ(grid->GetRow(0)->GetOrder()->quantity, 2000) << "the newest order is listed on top";
  const struct {
    int answer;
    int rows;
    size_t bucket;
  } steps[] = {{IDNO, 2, 2u}, {IDYES, 1, 1u}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.answer);
    answer = step.answer;
    const int asked = CountText(kMsgListDeleteAsk);
    grid->GetGrid()->SetFocusedRow(0);
    EXPECT_TRUE(grid->GetGrid()->PressKeyAsUser(VK_DELETE));
    EXPECT_EQ(CountText(kMsgListDeleteAsk), asked + 1);
    EXPECT_EQ(grid->GetRowCount(), step.rows);
    EXPECT_EQ(BucketOrders(grid), step.bucket);
  }
  grid->Reload();
  ASSERT_EQ(grid->GetRowCount(), 1) << "the deleted row does not come back from the bucket";
  EXPECT_EQ(grid->GetRow(0)->GetOrder()->quantity, 1000) << "the focused row (the newest, on top) went";
}

// The Hong Kong grid's account box holds the Hong Kong account alone (not the securities or the futures one), and
// its time label shows the local time to the minute from the start.
TEST_F(ViewZEPTradeMTest, TheHongKongGridListsItsAccountsAndShowsTheTime) {
  LogInWithHongKong();
  const time_t before = std::time(nullptr);
  auto* grid = OpenGrid<CViewZEPHKTradeM>();
  const time_t after = std::time(nullptr);
  EXPECT_EQ(BoxTexts(grid), (std::vector<std::string>{"H001"}));
  const std::string shown = grid->GetTimeLabel()->GetWindowText();
  EXPECT_TRUE(shown == CViewZEPHKTradeM::FormatTimeLabel(before) || shown == CViewZEPHKTradeM::FormatTimeLabel(after))
      << shown;
  EXPECT_TRUE(grid->GetTimeLabel()->IsWindowVisible());
  // The clock is written in the trade colours' clock colour.
  CStatic* label = grid->GetTimeLabel();
  CRect labelRect;
  label->GetClientRect(&labelRect);
  const COLORREF clock = GetColor(kTradeColorHKClock);
  EXPECT_GT(CountPaintedColour(label, labelRect, clock, [&](CDC* dc) {
              dc->FillSolidRect(labelRect, clock ^ 0xFFFFFF);
              label->Printing(dc, 1, 0, 0);
            }),
            20);
  std::tm noon{};
  noon.tm_year = 2027 - 1900;
  noon.tm_mon = 0;
  noon.tm_mday = 2;
  noon.tm_hour = 9;
  noon.tm_min = 5;
  noon.tm_sec = 59;
  noon.tm_isdst = -1;
  EXPECT_EQ(CViewZEPHKTradeM::FormatTimeLabel(std::mktime(&noon)), "[2027-01-02 09:05]");
}

// The account box lists the service's stock accounts (not its futures one): with one account neither the
// all-accounts item nor the account column shows; with two both do, the box starting on all accounts.
TEST_F(ViewZEPTradeMTest, OneAccountHidesTheAccountColumnAndTheAllAccountsItem) {
  LogIn();
  CViewZEPTradeM* grid = OpenGrid();
  EXPECT_EQ(BoxTexts(grid), (std::vector<std::string>{"A001"}));
  EXPECT_FALSE(grid->GetGrid()->GetColumn(kMultiColAccount)->IsVisible());
  ASSERT_NE(grid->SelectedAccount(), nullptr);
  ITSObject* object = Object(kBrokerTsid);
  ASSERT_NE(object, nullptr);
  AddAccount(object, 1, "A002", "pw2");
  object->Release();
  grid->EnableDeal(kBrokerTsid, 1);
  EXPECT_EQ(BoxTexts(grid), (std::vector<std::string>{LoadString(kTextAllAccounts), "A001", "A002"}));
  EXPECT_TRUE(grid->GetGrid()->GetColumn(kMultiColAccount)->IsVisible());
  EXPECT_EQ(grid->SelectedAccount(), nullptr);
}

// A sort from a sortable heading fits the broker grid's columns again as at its first showing: a column the user
// stretched gives its room back.
TEST_F(ViewZEPTradeMTest, ASortFromTheHeadingFitsTheColumnsAgain) {
  LogIn();
  CViewZEPTradeM* grid = OpenGrid();
  COrder order = MarketOrder(kDealTypeStock, 1000);
  ASSERT_TRUE(Command(grid, kTradeViewCmdToBucket, &order));
  CKvtReportCtrl* cells = grid->GetGrid();
  CReportColumn* symbol = grid->ColumnFor(kMultiColSymbol);
  ASSERT_NE(symbol, nullptr);
  ASSERT_TRUE(symbol->IsSortable());
  const int fitted = symbol->GetWidth();
  ASSERT_GT(fitted, 0);
  symbol->SetWidth(fitted + 150);
  cells->ApplyColumnWidths();
  ASSERT_TRUE(cells->ClickHeaderAsUser(symbol));
  EXPECT_EQ(symbol->GetWidth(), fitted);
}

// Order files through the grid's buttons, the file dialog answered with a path of the test's own folder: an export
// read back by another grid's import gives the same rows, unticked, kept in its bucket; a file that does not parse
// or has another root loads nothing and tells the user once; a futures grid's file and one naming an account the
// service does not have import nothing into the stock grid.
TEST_F(ViewZEPTradeMTest, AnExportedFileImportsTheSameRowsUntickedAndABadFileLoadsNothing) {
  LogIn();
  const std::string previousData = GetDataFolder();
  SetDataFolder(dir.Path());
  std::string path;
  SetModalResponder([this, &path](const ModalRequest& request) {
    if (auto* dialog = dynamic_cast<CFileDialog*>(request.dialog)) {
      dialog->SetPathName(path);
      return IDOK;
    }
    boxes.push_back(request);
    return IDOK;
  });
  CViewZEPTradeM* source = OpenGrid();
  for (const auto& [side, quantity, price] : {std::tuple{kOrderSideBuy, 1000, 580.0}, std::tuple{kOrderSideSell, 3000, 575.5}}) {
    COrder order = ListOrder(kDealTypeStock, side, quantity, price);
    ASSERT_TRUE(Command(source, kTradeViewCmdToBucket, &order));
  }
  path = dir.Path() + "/two.xml";
  source->GetButton(kMultiOrderExportId)->Click();
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_TRUE(FolderExists(CVierEvoruM::OrderFileFolder())) << "the dialog opened on the order files' folder";
  // The newest order is on top and the file keeps the rows from the last to the first.
  ASSERT_EQ(source->GetRow(0)->GetOrder()->quantity, 3000);
  std::vector<COrder> kept;
  ASSERT_TRUE(ReadOrderFile(path, kDealTypeStock, &kept));
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].quantity, 1000);
  EXPECT_EQ(kept[1].quantity, 3000);

  CViewZEPTradeM* reader = OpenGrid();
  reader->GetButton(kMultiOrderImportId)->Click();
  ASSERT_EQ(reader->GetRowCount(), 2);
  for (int row = 0; row < 2; ++row) {
    SCOPED_TRACE(row);
    const COrder* read = reader->GetRow(row)->GetOrder();
    const COrder* written = source->GetRow(row)->GetOrder();
    EXPECT_EQ(read->symbolId, written->symbolId);
    EXPECT_EQ(read->side, written->side);
    EXPECT_EQ(read->quantity, written->quantity);
    EXPECT_DOUBLE_EQ(read->price, written->price);
    EXPECT_EQ(read->account, written->account);
    EXPECT_FALSE(reader->GetRow(row)->IsChecked()) << "imported orders wait for the user's tick";
  }
  EXPECT_EQ(BucketOrders(reader), 2u);

  // Files that load nothing: each row names the file's text and the messages it gives.
  CViewZEPTradeMFutOpt* futures = OpenGrid<CViewZEPTradeMFutOpt>();
  COrder contract = ListOrder(kDealTypeFutures, kOrderSideBuy, 1, 17000);
  ASSERT_TRUE(Command(futures, kTradeViewCmdToBucket, &contract));
  path = dir.Path() + "/futures.xml";
  futures->GetButton(kMultiOrderExportId)->Click();
  // The source's orders as kept by an account the service does not have (it is known by its display text).
  for (int row = 0; row < source->GetRowCount(); ++row) source->GetRow(row)->GetOrder()->accountName = "Z999 陌生";
  ASSERT_TRUE(source->ExportOrders(dir.Path() + "/stranger.xml"));
  const struct {
    const char* name;
    std::string text;  // the file's text, or the name of a file written above
    int messages;
  } files[] = {
      {"not xml", "<PlmOrdersFile><Orders>", 1},
      {"another root", "<?xml version='1.0'?><Orders><Orders><Order/></Orders></Orders>", 1},
      {"an unknown account", "stranger.xml", 0},
      {"another market", "futures.xml", 0},
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file.name);
    path = dir.Path() + "/" + file.text;
    if (file.text.rfind(".xml") == std::string::npos) {
      path = dir.Path() + "/bad.xml";
      dir.Write("bad.xml", file.text);
    }
    CViewZEPTradeM* grid = OpenGrid();
    const int before = CountText(kMsgListFileUnread);
    grid->GetButton(kMultiOrderImportId)->Click();
    EXPECT_EQ(grid->GetRowCount(), 0);
    EXPECT_EQ(BucketOrders(grid), 0u);
    EXPECT_EQ(CountText(kMsgListFileUnread) - before, file.messages);
  }
  SetModalResponder(nullptr);
  SetDataFolder(previousData);
}

// The futures grid's account is of the warned type: the multi-order warning shows before each send, bulk or one
// row, until the user ticks its box, and never again in the run after that; the stock grid's accounts are not
// warned of; a logout of the futures grid lets the warning show again.
TEST_F(ViewZEPTradeMTest, TheMultiOrderWarningShowsBeforeASendUntilTheUserTicksItsBox) {
  LogIn();
  CMultiOrderWarnDlg::ResetSuppression();
  int warned = 0;
  bool tick = false;
  SetModalResponder([&](const ModalRequest& request) {
    if (auto* dialog = dynamic_cast<CMultiOrderWarnDlg*>(request.dialog)) {
      ++warned;
      if (tick) dialog->GetDlgItemAs<CButton>(CMultiOrderWarnDlg::kNotAgainId)->Click();
      return IDOK;
    }
    boxes.push_back(request);
    return IDOK;
  });
  CViewZEPTradeMFutOpt* futures = OpenGrid<CViewZEPTradeMFutOpt>();
  CViewZEPTradeM* stocks = OpenGrid<CViewZEPTradeM>();
  const auto list = [this](CVierEvoruM* grid, int dealType) {
    COrder order = ListOrder(dealType, kOrderSideBuy, dealType == kDealTypeFutures ? 1 : 1000, 0);
    order.priceKind = kOrderPriceMarket;
    order.condition = kOrderConditionIOC;
    EXPECT_TRUE(Command(grid, kTradeViewCmdToBucket, &order));
  };
  // Each row: the grid and how it sends, whether the box is ticked, then the warnings shown so far.
  const struct {
    const char* name;
    bool futuresGrid;
    bool oneRow;
    bool tick;
    int warned;
  } steps[] = {
      {"futures bulk", true, false, false, 1}, {"futures row", true, true, false, 2},
      {"stock bulk", false, false, false, 2},  {"futures ticked", true, false, true, 3},
      {"futures again", true, false, false, 3}, {"futures row again", true, true, false, 3},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    CVierEvoruM* grid = step.futuresGrid ? static_cast<CVierEvoruM*>(futures) : stocks;
    list(grid, step.futuresGrid ? kDealTypeFutures : kDealTypeStock);
    tick = step.tick;
    if (step.oneRow) {
      ClickAction(grid, 0, kMultiColSend);
    } else {
      grid->GetButton(kMultiOrderSendId)->Click();
    }
    EXPECT_EQ(warned, step.warned);
  }
  EXPECT_TRUE(CMultiOrderWarnDlg::IsSuppressed());
  futures->EnableDeal(kBrokerTsid, 0);
  EXPECT_FALSE(CMultiOrderWarnDlg::IsSuppressed()) << "a logout lets it show again";
  CMultiOrderWarnDlg::ResetSuppression();
}

// Each broker grid lays out its market's own table: its column count, headings, widths (sharing the grid's spare
// room) and the columns it shows
// at first (with one account of its market no account column; the stock grid's Hong Kong texts and special-price
// check hidden, its condition shown in real trading;
// the Hong Kong grid's order type, choice and special-price check hidden; the futures grid's product button
// hidden), and its row, a broker row, writes the order's cells in those columns.
TEST_F(ViewZEPTradeMTest, EachBrokerGridLaysOutItsMarketsTableAndItsRowsFillIt) {
  LogInWithHongKong();
  struct Cell {
    int column;
    std::string text;
  };
  const struct {
    const char* name;
    std::function<CVierEvoruM*()> open;
    int dealType;
    int columns;
    std::vector<int> hidden;
    std::vector<std::pair<int, UINT>> headings;
    std::vector<std::pair<int, int>> widths;
    std::vector<Cell> cells;  // of a buy of 2000 shares (2 contracts) at 300
  } grids[] = {
      {"stock", [this] { return OpenGrid<CViewZEPTradeM>(); }, kDealTypeStock, 14, {2, 6, 12, 13},
       {{1, 37522}, {3, 37517}, {9, 37506}, {11, 37520}, {13, 37516}}, {{7, 180}, {11, 204}},
       {{5, LoadString(kTextSideBuy)}, {9, "2"}, {10, "ROD"}, {11, "300.00"}}},
      {"hong kong", [this] { return OpenGrid<CViewZEPHKTradeM>(); }, kDealTypeHongKong, 13, {2, 3, 11, 12},
       {{1, 51124}, {4, 51165}, {8, 51387}, {9, 51128}, {10, 51154}}, {{8, 110}, {9, 110}},
       {{4, LoadString(kTextSideBuy)}, {8, "2000"}, {9, "300.00"}, {11, LoadString(kTextHKChoiceNormal)}}},
      {"futures", [this] { return OpenGrid<CViewZEPTradeMFutOpt>(); }, kDealTypeFutures, 11, {2, 5},
       {{1, 37508}, {4, 39016}, {7, 39014}, {8, 51186}, {10, 37514}}, {{4, 216}, {8, 214}},
       {{3, LoadString(kTextSideBuy)}, {7, "2"}, {8, "300.00"}, {10, "ROD"}}},
  };
  for (const auto& entry : grids) {
    SCOPED_TRACE(entry.name);
    CVierEvoruM* grid = entry.open();
    CKvtReportCtrl* cells = grid->GetGrid();
    ASSERT_EQ(cells->GetColumnCount(), entry.columns);
    for (int column = 0; column < entry.columns; ++column) {
      const bool hidden = std::find(entry.hidden.begin(), entry.hidden.end(), column) != entry.hidden.end();
      EXPECT_EQ(cells->GetColumn(column)->IsVisible() != FALSE, !hidden) << column;
    }
    for (const auto& [column, caption] : entry.headings)
      EXPECT_EQ(cells->GetColumn(column)->GetCaption(), LoadString(caption)) << column;
    // The table's widths, with the room the grid has beyond them shared by the resizable columns: the actions
    // column keeps its width, the others grow, and the shown columns fill the grid.
    for (const auto& [column, width] : entry.widths) EXPECT_GE(cells->GetColumn(column)->GetWidth(), width) << column;
    EXPECT_EQ(cells->GetColumn(1)->GetWidth(), 76);
    int shownWidth = 0;
    int tableWidth = 0;
    for (int column = 0; column < entry.columns; ++column) {
      if (!cells->GetColumn(column)->IsVisible()) continue;
      shownWidth += cells->GetColumn(column)->GetWidth();
      tableWidth += grid->Layout().Column(column).width;
    }
    CRect area;
    cells->GetClientRect(&area);
    EXPECT_EQ(shownWidth, std::max(tableWidth, static_cast<int>(area.Width())));
    // A grid narrower than its table narrows the widest texts' columns: every shown column still fits.
    grid->MoveWindow(0, 0, tableWidth - 30, 300);
    cells->GetClientRect(&area);
    ASSERT_LT(area.Width(), tableWidth);
    shownWidth = 0;
    for (int column = 0; column < entry.columns; ++column)
      if (cells->GetColumn(column)->IsVisible()) shownWidth += cells->GetColumn(column)->GetWidth();
    EXPECT_LE(shownWidth, area.Width());
    COrder order = MarketOrder(entry.dealType, entry.dealType == kDealTypeFutures ? 2 : 2000);
    ASSERT_TRUE(Command(grid, kTradeViewCmdToBucket, &order));
    ASSERT_EQ(grid->GetRowCount(), 1);
    EXPECT_NE(dynamic_cast<CZEPStockTradeRec*>(grid->GetRow(0)), nullptr);
    for (const Cell& cell : entry.cells) EXPECT_EQ(cells->GetItemText(0, cell.column), cell.text) << cell.column;
    EXPECT_EQ(cells->GetItemText(0, 1), LoadString(kTextRowDelete) + " " + LoadString(kTextRowSend));
    EXPECT_NE(cells->GetItemText(0, grid->ColumnOf(kMultiColSymbol)).find(order.symbolId.substr(0, 4)), std::string::npos);
  }
}

// The broker grids' actions cell: a click on its left half asks and deletes the row with its bucket order, one on
// its right half sends the row, which the broker books and which leaves the grid and the bucket.
TEST_F(ViewZEPTradeMTest, TheActionsCellDeletesOnItsLeftHalfAndSendsOnItsRight) {
  LogIn();
  CViewZEPTradeM* grid = OpenGrid();
  for (int lots = 1; lots <= 2; ++lots) {
    COrder order = MarketOrder(kDealTypeStock, 1000 * lots);
    ASSERT_TRUE(Command(grid, kTradeViewCmdToBucket, &order));
  }
  ASSERT_EQ(grid->GetRowCount(), 2);
  answer = IDYES;
  const int asked = CountText(kMsgListDeleteAsk);
  ClickAction(grid, 0, kMultiColDelete);
  EXPECT_EQ(CountText(kMsgListDeleteAsk), asked + 1);
  ASSERT_EQ(grid->GetRowCount(), 1);
  EXPECT_EQ(BucketOrders(grid), 1u);
  EXPECT_EQ(grid->GetRow(0)->GetOrder()->quantity, 1000);
  const size_t booked = sim.StockOrders().size();
  ClickAction(grid, 0, kMultiColSend);
  ASSERT_EQ(sim.StockOrders().size(), booked + 1);
  EXPECT_EQ(sim.StockOrders().back().qty, 1);
  EXPECT_EQ(grid->GetRowCount(), 0);
  EXPECT_EQ(BucketOrders(grid), 0u);
  EXPECT_EQ(CountText(kMsgListDeleteAsk), asked + 1) << "the send asks nothing";
}

// The Hong Kong grid's choice cell switches its row between a normal and a reserved order, kept in the bucket and
// written to an order file with the row.
TEST_F(ViewZEPTradeMTest, TheHongKongChoiceCellSwitchesTheRowAndTheBucketKeepsIt) {
  LogInWithHongKong();
  auto* grid = OpenGrid<CViewZEPHKTradeM>();
  COrder order = MarketOrder(kDealTypeHongKong, 1000);
  ASSERT_TRUE(Command(grid, kTradeViewCmdToBucket, &order));
  CKvtReportCtrl* cells = grid->GetGrid();
  const int column = grid->ColumnOf(kMultiRoleChoice);
  ASSERT_EQ(column, 11);
  cells->GetColumn(column)->SetVisible(TRUE);
  for (const auto& [reserved, caption] : {std::pair{1, kTextHKChoiceReserved}, {0, kTextHKChoiceNormal}}) {
    cells->ClickRowAsUser(0, cells->FindColumn(column));
    EXPECT_EQ(grid->GetRow(0)->GetOrder()->reserved, reserved);
    EXPECT_EQ(cells->GetItemText(0, column), LoadString(caption));
    const CBucketTabItem* tab = store.FindTab(grid->GetBucketKey());
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->FindOrder(grid->GetRow(0)->GetOrder()->orderKey), nullptr);
    EXPECT_EQ(tab->FindOrder(grid->GetRow(0)->GetOrder()->orderKey)->reserved, reserved);
    COrder read;
    ASSERT_TRUE(read.ReadXML(grid->GetRow(0)->GetOrder()->GetXML()));
    EXPECT_EQ(read.reserved, reserved);
  }
}

// The most one order may carry: a Hong Kong order 3000 board lots of its symbol (a lot of one share when neither
// key nor market data knows the symbol); the other markets set no maximum.
TEST(OrderMaxVolTest, AHongKongOrderCarriesAtMostThreeThousandLots) {
  COrder order;
  order.symbolId = "9999.HK";
  const struct {
    int dealType;
    int most;
  } rows[] = {{kDealTypeHongKong, kHKMaxLotsPerOrder}, {kDealTypeStock, 0}, {kDealTypeFutures, 0}};
  for (const auto& row : rows) {
    order.dealType = row.dealType;
    EXPECT_EQ(order.GetMaxVol(nullptr), row.most) << row.dealType;
  }
}

// A quantity typed into the Hong Kong grid above what one order may carry, or below 0, gives one message of the
// order checks and leaves the maximum in the cell and the order (and its bucket order); the maximum itself and a
// smaller number are taken as typed; a number that is no whole one is refused and the old quantity stays.
TEST_F(ViewZEPTradeMTest, AHongKongQuantityAboveTheMaximumIsCappedAtItWithOneMessage) {
  LogInWithHongKong();
  auto* grid = OpenGrid<CViewZEPHKTradeM>();
  COrder order = MarketOrder(kDealTypeHongKong, 1000);
  ASSERT_TRUE(Command(grid, kTradeViewCmdToBucket, &order));
  const int most = grid->GetRow(0)->GetOrder()->GetMaxVol(CVierEvoruM::PoolKeyOf(order.symbolId));
  ASSERT_GE(most, kHKMaxLotsPerOrder);
  const std::string capped = COrderUtil::OrderCheckErrorString(kOrderCheckAboveMaxVolume, order.symbolId, 0);
  // "1.5" is refused with the not-whole text of its own (-12), not the invalid-quantity one of the send's checks.
  const std::string notWhole = COrderUtil::OrderCheckErrorString(kOrderCheckNotWholeVolume, order.symbolId, 0);
  EXPECT_NE(notWhole, LoadString(IDS_ORDER_BAD_VOLUME));
  const struct {
    std::string typed;
    int quantity;
    int cappedMessages;
    int refusals;
  } rows[] = {
      {std::to_string(most + 1), most, 1, 0}, {"200", 200, 0, 0}, {"-5", most, 1, 0},
      {std::to_string(most), most, 0, 0},     {"1.5", most, 0, 1}, {"700", 700, 0, 0},
  };
  CKvtReportCtrl* cells = grid->GetGrid();
  const int column = grid->ColumnOf(kMultiColQuantity);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.typed);
    const int before = Count(capped.c_str());
    const int refusedBefore = Count(notWhole.c_str());
    cells->ClickRowAsUser(0, cells->FindColumn(column));
    ASSERT_NE(grid->GetCellEditor(), nullptr);
    grid->GetCellEditor()->SetText(row.typed);
    grid->EndCellEdit(TRUE);
    EXPECT_EQ(Count(capped.c_str()) - before, row.cappedMessages);
    EXPECT_EQ(Count(notWhole.c_str()) - refusedBefore, row.refusals);
    EXPECT_EQ(grid->GetRow(0)->GetOrder()->quantity, row.quantity);
    EXPECT_EQ(cells->GetItemText(0, column), std::to_string(row.quantity));
    const CBucketTabItem* tab = store.FindTab(grid->GetBucketKey());
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->FindOrder(grid->GetRow(0)->GetOrder()->orderKey)->quantity, row.quantity);
  }
}

// A broker grid outside a bucket window mirrors its market's bucket of the broker grids, made in the store at the
// first login: two such grids show the same rows, an order listed, sent or deleted in one shows in the other, and
// a grid of another market keeps a bucket of its own.
TEST_F(ViewZEPTradeMTest, BrokerGridsOutsideABucketWindowShareTheirMarketsBucket) {
  LogIn();
  const auto open = [this](std::unique_ptr<CVierEvoruM> made) {
    auto* grid = static_cast<CVierEvoruM*>(MakeView(std::move(made)));
    grid->SetKvtViewFace(&face);
    grid->SendMessage(WM_INITIALUPDATE);
    grid->EnableDeal(kBrokerTsid, 1);
    return grid;
  };
  CVierEvoruM* first = open(std::make_unique<CViewZEPTradeM>());
  CVierEvoruM* second = open(std::make_unique<CViewZEPTradeM>());
  CVierEvoruM* futures = open(std::make_unique<CViewZEPTradeMFutOpt>());
  ASSERT_FALSE(first->GetBucketKey().empty());
  EXPECT_EQ(second->GetBucketKey(), first->GetBucketKey());
  EXPECT_NE(futures->GetBucketKey(), first->GetBucketKey());
  ASSERT_NE(futures->GetBucketKey(), "");
  for (int lots = 1; lots <= 2; ++lots) {
    COrder order = MarketOrder(kDealTypeStock, 1000 * lots);
    ASSERT_TRUE(Command(first, kTradeViewCmdToBucket, &order));
  }
  ASSERT_EQ(second->GetRowCount(), 2);
  EXPECT_EQ(second->GetRow(0)->GetOrder()->quantity, 2000);
  EXPECT_EQ(futures->GetRowCount(), 0);
  // The top row (2000 shares) is sent from the second grid: it leaves both grids and the bucket.
  const size_t booked = sim.StockOrders().size();
  ClickAction(second, 0, kMultiColSend);
  ASSERT_EQ(sim.StockOrders().size(), booked + 1);
  ASSERT_EQ(first->GetRowCount(), 1);
  EXPECT_EQ(first->GetRow(0)->GetOrder()->quantity, 1000);
  answer = IDYES;
  ClickAction(first, 0, kMultiColDelete);
  EXPECT_EQ(first->GetRowCount(), 0);
  EXPECT_EQ(second->GetRowCount(), 0);
  EXPECT_EQ(BucketOrders(first), 0u);
  // A new login finds the same bucket again.
  const std::string key = first->GetBucketKey();
  first->EnableDeal(kBrokerTsid, 0);
  first->EnableDeal(kBrokerTsid, 1);
  EXPECT_EQ(first->GetBucketKey(), key);
}

// The broker stock grid's price cell offers a typed limit and the four prices without number: each of those
// clears the price and shows its name; a limit starts from the fitting price and takes the typed one. Its
// condition cell offers ROD, IOC and FOK. In real
// trading the special-price button sets every row at market (the simulated market takes the side's limit).
TEST_F(ViewZEPTradeMTest, TheStockGridsPriceCellPicksAPriceKindAndItsButtonGoesToMarket) {
  LogIn();
  CViewZEPTradeM* grid = OpenGrid();
  COrder order = MarketOrder(kDealTypeStock, 1000);
  ASSERT_TRUE(Command(grid, kTradeViewCmdToBucket, &order));
  CKvtReportCtrl* cells = grid->GetGrid();
  const int column = grid->ColumnOf(kMultiColPrice);
  const auto pick = [&](int entry, std::vector<std::string>* offered) {
    CMenu::TrackResponder previous = CMenu::SetTrackResponder([&](const CMenu& menu) -> UINT {
      if (offered != nullptr)
        for (int i = 0; i < menu.GetMenuItemCount(); ++i) offered->push_back(menu.GetMenuString(i, MF_BYPOSITION));
      return menu.GetMenuItemID(entry);
    });
    cells->ClickRowAsUser(0, cells->FindColumn(column));
    CMenu::SetTrackResponder(previous);
  };
  std::vector<std::string> offered;
  const struct {
    int entry;
    int kind;
    UINT text;
  } kinds[] = {{1, kOrderPriceLimitUp, 37230}, {2, kOrderPriceLimitDown, 37231}, {3, kOrderPriceReference, 37232},
               {4, kOrderPriceMarket, 37233}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.kind);
    pick(kind.entry, offered.empty() ? &offered : nullptr);
    const COrder* row = grid->GetRow(0)->GetOrder();
    EXPECT_EQ(row->priceKind, kind.kind);
    EXPECT_EQ(row->price, 0);
    EXPECT_EQ(cells->GetItemText(0, column), LoadString(kind.text));
    EXPECT_EQ(store.FindTab(grid->GetBucketKey())->FindOrder(row->orderKey)->priceKind, kind.kind);
  }
  EXPECT_EQ(offered, (std::vector<std::string>{LoadString(kTextLimitPrice), LoadString(37230), LoadString(37231),
                                               LoadString(37232), LoadString(37233)}));
  pick(0, nullptr);
  ASSERT_NE(grid->GetCellEditor(), nullptr) << "a limit is typed";
  grid->GetCellEditor()->SetText("305.5");
  grid->EndCellEdit(TRUE);
  EXPECT_EQ(grid->GetRow(0)->GetOrder()->priceKind, kOrderPriceLimit);
  EXPECT_EQ(grid->GetRow(0)->GetOrder()->price, 305.5);
  // The condition cell (shown in real trading) offers ROD, IOC and FOK.
  const int conditionColumn = grid->ColumnOf(kMultiColCondition);
  ASSERT_TRUE(cells->GetColumn(conditionColumn)->IsVisible());
  std::vector<std::string> conditions;
  CMenu::TrackResponder previous = CMenu::SetTrackResponder([&](const CMenu& menu) -> UINT {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) conditions.push_back(menu.GetMenuString(i, MF_BYPOSITION));
    return menu.GetMenuItemID(2);
  });
  cells->ClickRowAsUser(0, cells->FindColumn(conditionColumn));
  CMenu::SetTrackResponder(previous);
  EXPECT_EQ(conditions, (std::vector<std::string>{LoadString(kTextConditionROD), LoadString(kTextConditionIOC),
                                                  LoadString(kTextConditionFOK)}));
  EXPECT_EQ(grid->GetRow(0)->GetOrder()->condition, kOrderConditionFOK);
  EXPECT_EQ(cells->GetItemText(0, conditionColumn), "FOK");
  // The button: at market in real trading, the side's limit in the simulated market.
  for (const auto& [simulated, kind] : {std::pair{0, kOrderPriceMarket}, {1, kOrderPriceLimitUp}}) {
    DealMgr()->SetTradeSimType(simulated);
    grid->GetButton(kMultiOrderSpecialPriceId)->Click();
    EXPECT_EQ(grid->GetRow(0)->GetOrder()->priceKind, kind) << simulated;
    EXPECT_EQ(grid->GetRow(0)->GetOrder()->price, 0);
  }
  DealMgr()->SetTradeSimType(0);
}

namespace {

// The broker's entry without a credit setting (-1) or with one.
class BrokerOrderTypeTest : public ViewZEPTradeMTest, public ::testing::WithParamInterface<int> {
 public:
  std::string ExtraServerValues() const override {
    return GetParam() < 0 ? std::string()
                          : StrFormat("<Value Name=\"%s\">%d</Value>", CDealMgr::kCreditSettingValue, GetParam());
  }
};

}  // namespace

// The broker's stock grid offers the order types its service's configuration says, whatever the cash account's
// credit: all five under credit setting 2, otherwise cash and the margin purchase and short sale under their
// second codes. The row, its cell and its bucket order take the type picked.
TEST_P(BrokerOrderTypeTest, TheStockGridOffersTheOrderTypesOfItsServicesConfiguration) {
  LogIn();
  CViewZEPTradeM* grid = OpenGrid();
  COrder order = MarketOrder(kDealTypeStock, 1000);
  ASSERT_TRUE(Command(grid, kTradeViewCmdToBucket, &order));
  const bool all = GetParam() == CDealMgr::kCreditSettingAllTypes;
  const std::vector<std::string> expected =
      all ? std::vector<std::string>{"現股", "融資", "融券", "現股當沖", "資券當沖"}
          : std::vector<std::string>{"現股", "融資買進", "融券賣出"};
  // The column holds its choices from the start, as its cells offer them.
  const auto* types = dynamic_cast<const CKvtRepColOT*>(grid->ColumnFor(kMultiColOrderType));
  ASSERT_NE(types, nullptr);
  std::vector<std::string> held;
  for (const KvtColumnChoice& choice : types->GetChoices()) held.push_back(choice.second);
  EXPECT_EQ(held, expected);
  EXPECT_EQ(PickInCell(grid, 0, kMultiColOrderType, static_cast<int>(expected.size()) - 1), expected);
  CKvtReportCtrl* cells = grid->GetGrid();
  const int column = grid->ColumnOf(kMultiColOrderType);
  const int picked = all ? kOrderTypeCreditDayTrade : kOrderTypeShortSecond;
  const COrder* row = grid->GetRow(0)->GetOrder();
  EXPECT_EQ(row->orderType, picked);
  EXPECT_EQ(cells->GetItemText(0, column), expected.back());
  EXPECT_EQ(store.FindTab(grid->GetBucketKey())->FindOrder(row->orderKey)->orderType, picked);
}

INSTANTIATE_TEST_SUITE_P(CreditSettings, BrokerOrderTypeTest, ::testing::Values(-1, 0, 2));

TEST(BrokerOrderTypesTest, WithoutAConfigurationTheCellOffersNoOrderType) {
  EXPECT_TRUE(BrokerOrderTypes(nullptr).empty());
}

namespace {

// The broker's entry with or without the default setting that makes a futures row's open/close a day-trade check.
class BrokerOffsetTest : public ViewZEPTradeMTest, public ::testing::WithParamInterface<bool> {
 public:
  std::string ExtraServerValues() const override {
    return GetParam() ? StrFormat("<Value Name=\"DefaultSetting\">%d=1</Value>",
                                  TradeDefaultSetting::kFuturesDayTradeCheckValue)
                      : std::string();
  }
};

}  // namespace

// The futures grid's open/close cell lists the values of its row's market, and the row, its cell and its bucket
// order take the one picked; where the service's default settings ask for it, a futures row's cell is the day-trade
// check instead, a click turning day trade on and back to the broker's choice.
TEST_P(BrokerOffsetTest, TheFuturesGridsOpenCloseCellListsItsMarketsValuesOrIsTheDayTradeCheck) {
  LogIn();
  auto* grid = OpenGrid<CViewZEPTradeMFutOpt>();
  COrder order = ListOrder(kDealTypeFutures, kOrderSideBuy, 1, 17000);
  ASSERT_TRUE(Command(grid, kTradeViewCmdToBucket, &order));
  ASSERT_EQ(grid->GetRowCount(), 1);
  CKvtReportCtrl* cells = grid->GetGrid();
  const int column = grid->ColumnOf(kMultiColOpenClose);
  const auto offset = [&] { return grid->GetRow(0)->GetOrder()->openClose; };
  const auto bucketOffset = [&] {
    return store.FindTab(grid->GetBucketKey())->FindOrder(grid->GetRow(0)->GetOrder()->orderKey)->openClose;
  };
  if (GetParam()) {
    EXPECT_FALSE(grid->GetRow(0)->OffersOffsetChoices());
    for (const int expected : {kOrderOpenClosePresetOther, kOrderOpenCloseAuto}) {
      cells->ClickRowAsUser(0, cells->FindColumn(column));
      EXPECT_EQ(offset(), expected);
      EXPECT_EQ(grid->GetRow(0)->IsItemChecked(column), expected == kOrderOpenClosePresetOther);
    }
    return;
  }
  ASSERT_TRUE(grid->GetRow(0)->OffersOffsetChoices());
  EXPECT_EQ(cells->GetItemText(0, column), "自動") << "the broker decides until the user picks";
  const struct {
    int entry;
    int offset;
    const char* text;
  } picks[] = {{1, kOrderOpenCloseClose, "平倉"}, {3, kOrderOpenClosePresetOther, "當沖"}, {0, kOrderOpenCloseNew, "新倉"}};
  for (const auto& pick : picks) {
    SCOPED_TRACE(pick.text);
    EXPECT_EQ(PickInCell(grid, 0, kMultiColOpenClose, pick.entry), (std::vector<std::string>{"新倉", "平倉", "自動", "當沖"}));
    EXPECT_EQ(offset(), pick.offset);
    EXPECT_EQ(cells->GetItemText(0, column), pick.text);
    EXPECT_EQ(bucketOffset(), pick.offset);
  }
}

INSTANTIATE_TEST_SUITE_P(DayTradeCheck, BrokerOffsetTest, ::testing::Bool());

TEST(DealMgrOffsetsTest, EachDerivativeMarketHasItsOpenCloseValuesAndOnlyFuturesTradeForTheDay) {
  const struct {
    int dealType;
    std::vector<int> offsets;
  } rows[] = {
      {kDealTypeFutures, {0, 1, 2, 3}}, {kDealTypeFuturesCombo, {0, 1, 2, 3}}, {kDealTypeOption, {0, 1, 2}},
      {kDealTypeOptionPair, {0, 1, 2}}, {kDealTypeStock, {}},                  {kDealTypeHongKong, {}},
  };
  for (const auto& row : rows) {
    std::vector<int> offsets{9};
    EXPECT_EQ(CDealMgr::GetOffSetAry(row.dealType, &offsets), row.offsets.empty() ? FALSE : TRUE) << row.dealType;
    EXPECT_EQ(offsets, row.offsets) << row.dealType;
  }
}

TEST(MultiOrderEditTest, TheBrokersFuturesConditionFollowsTheTradeBarSettingOfTheFuturesCombinations) {
  TradeBarSetting defaults;
  TradeBarSetting withFOK;
  withFOK.values[TradeBarSetting::kLimitWithoutFOKValue] = 0;
  TradeBarSetting withIOC;
  withIOC.values[TradeBarSetting::kLimitWithoutIOCValue] = 0;
  const struct {
    const char* name;
    const TradeBarSetting* setting;
    int tradeType;
    int priceKind;
    char before;
    char after;
  } rows[] = {
      {"market without the setting", nullptr, kOrderTradeRegular, kOrderPriceMarket, kOrderConditionROD, kOrderConditionIOC},
      {"market keeps FOK", nullptr, kOrderTradeRegular, kOrderPriceMarket, kOrderConditionFOK, kOrderConditionFOK},
      {"market with the setting", &defaults, kOrderTradeRegular, kOrderPriceMarket, kOrderConditionROD, kOrderConditionIOC},
      {"limit without the setting keeps IOC", nullptr, kOrderTradeRegular, kOrderPriceLimit, kOrderConditionIOC, kOrderConditionIOC},
      {"limit without the setting keeps FOK", nullptr, kOrderTradeRegular, kOrderPriceLimit, kOrderConditionFOK, kOrderConditionFOK},
      {"limit IOC under the defaults", &defaults, kOrderTradeRegular, kOrderPriceLimit, kOrderConditionIOC, kOrderConditionROD},
      {"limit FOK under the defaults", &defaults, kOrderTradeRegular, kOrderPriceLimit, kOrderConditionFOK, kOrderConditionROD},
      {"limit FOK where the fourth allows it", &withFOK, kOrderTradeRegular, kOrderPriceLimit, kOrderConditionFOK, kOrderConditionFOK},
      {"limit IOC where only FOK is allowed", &withFOK, kOrderTradeRegular, kOrderPriceLimit, kOrderConditionIOC, kOrderConditionROD},
      {"limit IOC where the fifth allows it", &withIOC, kOrderTradeRegular, kOrderPriceLimit, kOrderConditionIOC, kOrderConditionIOC},
      {"a spread follows too", &defaults, kOrderTradeSpread, kOrderPriceLimit, kOrderConditionIOC, kOrderConditionROD},
      {"a combination keeps its own", &defaults, kOrderTradeTwoLeg, kOrderPriceMarket, kOrderConditionROD, kOrderConditionROD},
  };
  for (const auto& row : rows) {
    COrder order = ListOrder(kDealTypeFutures, kOrderSideBuy, 1, 17000, row.tradeType);
    order.priceKind = row.priceKind;
    order.condition = row.before;
    FitBrokerFutOptCondition(&order, row.setting);
    EXPECT_EQ(order.condition, row.after) << row.name;
  }
}

namespace {

// The broker's entry with the trade-bar setting of the futures combinations as the text given (none for empty).
class BrokerConditionTest : public ViewZEPTradeMTest, public ::testing::WithParamInterface<const char*> {
 public:
  std::string ExtraServerValues() const override {
    return *GetParam() == '\0' ? std::string()
                               : StrFormat("<Value Name=\"TradeBarSetting%d\">%s</Value>", kDealTypeFuturesCombo, GetParam());
  }
};

}  // namespace

// The service's trade-bar setting of the futures combinations, read from its entry when it is five numbers; and
// the futures grid's row under it: at market the row keeps FOK and offers only IOC and FOK; back at a limit ROD
// is offered again, and the FOK becomes ROD where the setting's fourth value says so, else it stays.
TEST_P(BrokerConditionTest, AFuturesRowBackAtALimitTakesTheConditionTheSettingAllows) {
  LogIn();
  const std::string text = GetParam();
  TradeBarSetting setting;
  setting.values[0] = -1;
  const BOOL given = deal->GetTradeBarSetting(std::string(), kDealTypeFuturesCombo, &setting);
  const bool fiveNumbers = text == "99,15,7,1,1" || text == "99,15,7,0,1";
  EXPECT_EQ(given != FALSE, fiveNumbers) << text;
  EXPECT_EQ(setting.values[0], 99) << "read, or the defaults";
  const bool fokBecomesROD = fiveNumbers && setting.values[TradeBarSetting::kLimitWithoutFOKValue] != 0;
  EXPECT_EQ(fokBecomesROD, text == "99,15,7,1,1");

  auto* grid = OpenGrid<CViewZEPTradeMFutOpt>();
  COrder order = ListOrder(kDealTypeFutures, kOrderSideBuy, 1, 17000);
  order.condition = kOrderConditionFOK;
  ASSERT_TRUE(Command(grid, kTradeViewCmdToBucket, &order));
  CKvtReportCtrl* cells = grid->GetGrid();
  const auto click = [&](int role, int entry) {
    std::vector<std::string> offered = PickInCell(grid, 0, role, entry);
    grid->EndCellEdit(FALSE);
    return offered;
  };
  click(kMultiColPrice, 1);
  ASSERT_EQ(grid->GetRow(0)->GetOrder()->priceKind, kOrderPriceMarket);
  EXPECT_EQ(grid->GetRow(0)->GetOrder()->condition, kOrderConditionFOK);
  EXPECT_EQ(click(kMultiColCondition, -1), (std::vector<std::string>{LoadString(kTextConditionIOC), LoadString(kTextConditionFOK)}));
  click(kMultiColPrice, 0);
  ASSERT_EQ(grid->GetRow(0)->GetOrder()->priceKind, kOrderPriceLimit);
  EXPECT_EQ(grid->GetRow(0)->GetOrder()->condition, fokBecomesROD ? kOrderConditionROD : kOrderConditionFOK);
  EXPECT_EQ(cells->GetItemText(0, grid->ColumnOf(kMultiColCondition)), fokBecomesROD ? "ROD" : "FOK");
  EXPECT_EQ(click(kMultiColCondition, -1), (std::vector<std::string>{LoadString(kTextConditionROD), LoadString(kTextConditionIOC),
                                                                     LoadString(kTextConditionFOK)}));
}

INSTANTIATE_TEST_SUITE_P(Settings, BrokerConditionTest, ::testing::Values("", "99,15,7,1,1", "99,15,7,0,1", "1,2,3"));


// The stock grid's editing columns are of their classes; its quantity and price cells draw a button that lists
// their pickers' values: lots, and the prices on the stock grid around the row's price with market on top. A pick
// goes into the row and its bucket order as a typed value would, and a click right of the button still types.
TEST_F(ViewZEPTradeMTest, TheQuantityAndPriceCellsButtonsListTheirPickersValues) {
  LogIn();
  CViewZEPTradeM* grid = OpenGrid();
  COrder order = MarketOrder(kDealTypeStock, 1000);
  ASSERT_TRUE(Command(grid, kTradeViewCmdToBucket, &order));
  auto* quantity = dynamic_cast<CKvtRepColVol*>(grid->ColumnFor(kMultiColQuantity));
  ASSERT_NE(quantity, nullptr);
  EXPECT_EQ(quantity->GetEditStyle(), kKvtEditDigitsOnly);
  ASSERT_NE(quantity->GetPicker(), nullptr);
  EXPECT_EQ(quantity->GetPicker()->GetType(), CKvtVolPicker::kTypeStockLots);
  EXPECT_NE(dynamic_cast<CKvtRepColPrice*>(grid->ColumnFor(kMultiColPrice)), nullptr);
  EXPECT_NE(dynamic_cast<CKvtRepColOT*>(grid->ColumnFor(kMultiColOrderType)), nullptr);
  EXPECT_NE(dynamic_cast<CKvtRepColOT*>(grid->ColumnFor(kMultiColTradeType)), nullptr);
  EXPECT_NE(dynamic_cast<CKvtRepColBS*>(grid->ColumnFor(kMultiColSide)), nullptr);
  CKvtReportCtrl* cells = grid->GetGrid();
  for (int role : {kMultiColQuantity, kMultiColPrice}) {
    ReportItemMetrics metrics;
    cells->GetItemMetrics(0, grid->ColumnFor(role), &metrics);
    ASSERT_EQ(metrics.buttons.size(), 1u) << role;
    EXPECT_EQ(metrics.buttons[0].left, 0) << "clear of the right-aligned number";
    EXPECT_LT(metrics.buttons[0].right, grid->ColumnFor(role)->GetWidth() / 2);
  }
  const auto bucketOrder = [&] { return store.FindTab(grid->GetBucketKey())->FindOrder(grid->GetRow(0)->GetOrder()->orderKey); };

  EXPECT_EQ(PickInCell(grid, 0, kMultiColQuantity, 3, true),
            (std::vector<std::string>{"1", "2", "3", "5", "10", "20", "50"}));
  EXPECT_EQ(grid->GetRow(0)->GetOrder()->quantity, 5000);
  EXPECT_EQ(cells->GetItemText(0, grid->ColumnOf(kMultiColQuantity)), "5");
  EXPECT_EQ(bucketOrder()->quantity, 5000);
  EXPECT_EQ(grid->GetCellEditor(), nullptr) << "a pick types nothing";

  EXPECT_EQ(PickInCell(grid, 0, kMultiColPrice, 4, true),
            (std::vector<std::string>{LoadString(kTextMarketPrice), "302.5", "302", "301.5", "301", "300.5", "300", "299.5",
                                      "299", "298.5", "298", "297.5"}));
  EXPECT_EQ(grid->GetRow(0)->GetOrder()->priceKind, kOrderPriceLimit);
  EXPECT_DOUBLE_EQ(grid->GetRow(0)->GetOrder()->price, 301);
  EXPECT_DOUBLE_EQ(bucketOrder()->price, 301);
  PickInCell(grid, 0, kMultiColPrice, 0, true);
  EXPECT_EQ(grid->GetRow(0)->GetOrder()->priceKind, kOrderPriceMarket);
  EXPECT_EQ(grid->GetRow(0)->GetOrder()->price, 0);
  EXPECT_EQ(cells->GetItemText(0, grid->ColumnOf(kMultiColPrice)), LoadString(kTextMarketPrice));
  EXPECT_EQ(bucketOrder()->priceKind, kOrderPriceMarket);

  PickInCell(grid, 0, kMultiColQuantity, -1);
  EXPECT_NE(grid->GetCellEditor(), nullptr) << "right of the button the cell is typed";
  grid->EndCellEdit(FALSE);
}

TEST(MultiOrderEditTest, EachMarketsRowListsFromItsOwnPickers) {
  const struct {
    int dealType;
    int tradeType;
    int volume;
    int price;
  } rows[] = {
      {kDealTypeStock, kOrderTradeRegular, CKvtVolPicker::kTypeStockLots, CKvtPricePicker2::kTypeStockLots},
      {kDealTypeStock, kOrderTradeOdd, CKvtVolPicker::kTypeStockOdd, CKvtPricePicker2::kTypeStockOdd},
      {kDealTypeFutures, kOrderTradeRegular, CKvtVolPicker::kTypeFutures, CKvtPricePicker2::kTypeFutures},
      {kDealTypeFuturesCombo, kOrderTradeSpread, CKvtVolPicker::kTypeFutures, CKvtPricePicker2::kTypeFutures},
      {kDealTypeOption, kOrderTradeRegular, CKvtVolPicker::kTypeOptions, CKvtPricePicker2::kTypeOptions},
      {kDealTypeOptionPair, kOrderTradeTwoLeg, CKvtVolPicker::kTypeOptions, -1},
      {kDealTypeHongKong, kOrderTradeRegular, CKvtVolPicker::kTypeHongKong, CKvtPricePicker2::kTypeHongKong},
      {kDealTypeEmerging, kOrderTradeRegular, CKvtVolPicker::kTypeEmerging, CKvtPricePicker2::kTypeEmerging},
  };
  for (const auto& row : rows) {
    COrder order = ListOrder(row.dealType, kOrderSideBuy, 1, 10, row.tradeType);
    EXPECT_EQ(VolPickerTypeOf(order), row.volume) << row.dealType << "/" << row.tradeType;
    EXPECT_EQ(PricePickerTypeOf(order), row.price) << row.dealType << "/" << row.tradeType;
  }
}

// A click on a two-leg option pair's price cell takes the price picker off the futures grid's column (its legs price
// the row) and the button lists nothing; a futures row's click puts the futures picker back.
TEST_F(VierEvoruMTest, AnOptionPairsPriceCellTakesThePickerOffItsColumnUntilAnotherRowIsClicked) {
  StoreLegQuotes();
  CStockMgr2* stocks = StartStockMgr2();
  ASSERT_TRUE(stocks->Create(nullptr, 0));
  LogIn();
  auto* grid = static_cast<CVierEvoruM*>(MakeView(std::make_unique<CViewZEPTradeMFutOpt>()));
  grid->SendMessage(WM_INITIALUPDATE);
  COrder futures = ListOrder(kDealTypeFutures, kOrderSideBuy, 1, 17000);
  COrder pair = TwoLegOrder(kDealTypeOptionPair, kOrderTradeRegular, 'B', 'S');
  for (COrder* order : {&futures, &pair}) ASSERT_TRUE(Command(grid, kTradeViewCmdToBucket, order));
  ASSERT_EQ(grid->GetRowCount(), 2);
  const int pairRow = grid->GetRow(0)->GetOrder()->dealType == kDealTypeOptionPair ? 0 : 1;
  auto* price = dynamic_cast<CKvtRepColPrice*>(grid->ColumnFor(kMultiColPrice));
  ASSERT_NE(price, nullptr);
  ASSERT_NE(price->GetPicker(), nullptr);
  EXPECT_EQ(price->GetPicker()->GetType(), CKvtPricePicker2::kTypeFutures);
  EXPECT_TRUE(PickInCell(grid, pairRow, kMultiColPrice, -1, true).empty());
  EXPECT_EQ(price->GetPicker(), nullptr);
  const std::vector<std::string> offered = PickInCell(grid, 1 - pairRow, kMultiColPrice, -1, true);
  ASSERT_NE(price->GetPicker(), nullptr);
  EXPECT_EQ(price->GetPicker()->GetType(), CKvtPricePicker2::kTypeFutures);
  ASSERT_FALSE(offered.empty());
  EXPECT_EQ(offered[0], LoadString(kTextMarketPrice));
}

// The Up and Down keys in a quantity or price cell's box spin its number: a lot up or down (never below one), a
// price one step of the row's market's grid; Enter then takes the number into the row.
TEST_F(ViewZEPTradeMTest, TheUpAndDownKeysSpinAQuantityByALotAndAPriceByAStepOfItsGrid) {
  LogIn();
  CViewZEPTradeM* grid = OpenGrid();
  COrder order = MarketOrder(kDealTypeStock, 1000);
  ASSERT_TRUE(Command(grid, kTradeViewCmdToBucket, &order));
  const auto press = [&](UINT vk) { grid->GetCellEditor()->SendMessage(WM_KEYDOWN, vk, 0); };
  PickInCell(grid, 0, kMultiColQuantity, -1);
  ASSERT_NE(grid->GetCellEditor(), nullptr);
  EXPECT_EQ(grid->GetCellEditor()->GetText(), "1");
  press(VK_DOWN);
  EXPECT_EQ(grid->GetCellEditor()->GetText(), "1") << "never below one lot";
  for (int i = 0; i < 3; ++i) press(VK_UP);
  EXPECT_EQ(grid->GetCellEditor()->GetText(), "4");
  grid->EndCellEdit(TRUE);
  EXPECT_EQ(grid->GetRow(0)->GetOrder()->quantity, 4000);

  // The price cell picks its kind first: a limit, which opens the box on the row's price.
  PickInCell(grid, 0, kMultiColPrice, 0);
  ASSERT_NE(grid->GetCellEditor(), nullptr);
  grid->GetCellEditor()->SetText("500");
  press(VK_DOWN);
  EXPECT_EQ(grid->GetCellEditor()->GetText(), "499.5") << "the step of the band below 500";
  press(VK_UP);
  press(VK_UP);
  EXPECT_EQ(grid->GetCellEditor()->GetText(), "501");
  grid->EndCellEdit(TRUE);
  EXPECT_DOUBLE_EQ(grid->GetRow(0)->GetOrder()->price, 501);
}
