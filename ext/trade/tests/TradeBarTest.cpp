// The order-entry bar on Qt's offscreen platform: an order typed into its form goes to the bar's owner as
// WM_TRADE_VIEW_COMMAND -1 and, sent by the owner through the deal manager, is booked by the simulated broker
// over real https with its number shown in the bar; incomplete entries never reach the owner.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ext/base/PropExchangeXMLNode.h"
#include "ext/trade/DealHelper.h"
#include "ext/trade/TradeBar.h"
#include "ext/trade/TradeBarConstants.h"
#include "ext/trade/TradeBarLayout.h"
#include "ext/trade/TradeDlg.h"
#include "ext/trade/tests/BrokerTestFixture.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"

namespace {

// The bar's host: it takes the orders the bar hands over and sends them as its send function says.
class CBarHostWnd : public CWnd {
 public:
  std::function<LRESULT(COrder*)> onSend;
  std::vector<COrder> handed;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_TRADE_VIEW_COMMAND && wParam == kTradeViewCmdSendOrder) {
      auto* order = reinterpret_cast<COrder*>(lParam);
      handed.push_back(*order);
      return onSend ? onSend(order) : 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class TradeBarTest : public BrokerTradeTest {
 public:
  void SetUp() override {
    BrokerTradeTest::SetUp();
    SetModalResponder([this](const ModalRequest& request) {
      boxes.push_back(request);
      return (request.type & MB_YESNO) == MB_YESNO ? IDYES : IDOK;
    });
    ASSERT_TRUE(host.CreateEx(0, "BarHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1200, 200),
                              nullptr, 0));
  }
  void TearDown() override {
    bar.reset();
    host.DestroyWindow();
    SetModalResponder(nullptr);
    BrokerTradeTest::TearDown();
  }

  // A bar on the host for the logged-in service, on a market.
  void MakeBar(int dealType) {
    bar = std::make_unique<CTradeBar>(nullptr, dealType);
    ASSERT_TRUE(bar->SetupMarketInfo(deal, kBrokerTsid));
    ASSERT_TRUE(bar->TradeBarCreate(&host));
    dlg = bar->GetActiveTradeDlgInterface();
    ASSERT_NE(dlg, nullptr);
  }
  void Type(int id, const std::string& text) { dlg->GetDlgItemAs<CEdit>(id)->TypeText(text); }
  void Choose(int id, int index) { dlg->GetDlgItemAs<CComboBox>(id)->SelectAsUser(index); }
  void Click() { dlg->GetDlgItemAs<CButton>(kTradeBarSendId)->Click(); }

  CBarHostWnd host;
  std::unique_ptr<CTradeBar> bar;
  CTradeDlg* dlg = nullptr;
  std::vector<ModalRequest> boxes;
};

}  // namespace

TEST_F(TradeBarTest, ATypedOrderGoesToTheOwnerIsBookedAndItsNumberShows) {
  LogIn();
  host.onSend = [this](COrder* order) {
    std::vector<COrder*> orders = {order};
    return static_cast<LRESULT>(deal->SendOrder(orders, kOrderActionNew, nullptr, host.GetSafeHwnd(), nullptr, TRUE, 0));
  };
  MakeBar(kDealTypeStock);
  EXPECT_EQ(bar->GetSafeHwnd() != nullptr, true);
  EXPECT_EQ(dlg->GetDlgItemText(kTradeBarMarketId), kTradeBarTextStock);
  // Only the securities account suits the securities market; it is chosen at once.
  ASSERT_EQ(dlg->GetDealHelper()->GetAccounts().size(), 1u);
  EXPECT_EQ(dlg->GetCurrentOrder()->account, "A001");

  Choose(kTradeBarSideId, 0);
  Type(kTradeBarSymbolId, " 2330 ");
  Type(kTradeBarPriceId, "580");
  Type(kTradeBarQuantityId, "2000");
  Click();

  ASSERT_EQ(host.handed.size(), 1u);
  const COrder& handed = host.handed[0];
  EXPECT_EQ(handed.symbolId, "2330.TW");
  EXPECT_EQ(handed.side, kOrderSideBuy);
  EXPECT_DOUBLE_EQ(handed.price, 580);
  EXPECT_EQ(handed.quantity, 2000);
  EXPECT_EQ(handed.condition, kOrderConditionROD);
  EXPECT_EQ(handed.account, "A001");
  EXPECT_EQ(handed.tsid, kBrokerTsid);

  const std::vector<CSimStockBook::Order> book = sim.StockOrders();
  ASSERT_EQ(book.size(), 1u);
  const COrder& sent = dlg->GetDealHelper()->GetLastSent();
  EXPECT_EQ(dlg->GetDealHelper()->GetLastResult(), 1);
  EXPECT_EQ(sent.orderNo, book[0].orderNo);
  EXPECT_NE(dlg->GetAnswerText().find(book[0].orderNo), std::string::npos) << dlg->GetAnswerText();
  // The form keeps the entry for the next order.
  EXPECT_EQ(dlg->GetDlgItemText(kTradeBarSymbolId), "2330.TW");
}

TEST_F(TradeBarTest, IncompleteOrWrongEntriesNeverReachTheOwner) {
  LogIn();
  MakeBar(kDealTypeStock);
  struct Case {
    const char* symbol;
    int side;  // index of the side list; -1: none chosen
    const char* price;
    const char* quantity;
    const char* expected;
  };
  const Case cases[] = {
      {"", 0, "580", "1000", kOrderCheckTextNoSymbol},
      {"2330", -1, "580", "1000", kOrderCheckTextNoSide},
      {"2330", 1, "580", "", kOrderCheckTextNoQuantity},
      {"2330", 1, "580", "1.5", kOrderCheckTextNoQuantity},
      {"2330", 1, "5x0", "1000", kOrderCheckTextNoPrice},
      {"2330", 1, "", "1000", kOrderCheckTextNoPrice},
  };
  for (const Case& c : cases) {
    Type(kTradeBarSymbolId, c.symbol);
    dlg->GetDlgItemAs<CComboBox>(kTradeBarSideId)->SetCurSel(c.side);
    Type(kTradeBarPriceId, c.price);
    Type(kTradeBarQuantityId, c.quantity);
    EXPECT_EQ(dlg->SendEnteredOrder(), 0) << c.symbol << " " << c.price << " " << c.quantity;
    EXPECT_EQ(dlg->GetAnswerText(), c.expected) << c.symbol << " " << c.price << " " << c.quantity;
  }
  EXPECT_TRUE(host.handed.empty());
  EXPECT_TRUE(sim.StockOrders().empty());
}

TEST_F(TradeBarTest, DealingOffKeepsTheOrderAndAMarketOrderCarriesNoPrice) {
  LogIn();
  MakeBar(kDealTypeStock);
  Choose(kTradeBarSideId, 1);
  Type(kTradeBarSymbolId, "2330");
  Choose(kTradeBarPriceKindId, 1);
  EXPECT_FALSE(dlg->GetDlgItem(kTradeBarPriceId)->IsWindowEnabled());
  Type(kTradeBarQuantityId, "1000");

  dlg->GetDealHelper()->EnableDeal(kBrokerTsid, FALSE, 0);
  EXPECT_FALSE(dlg->GetDlgItem(kTradeBarSendId)->IsWindowEnabled());
  EXPECT_EQ(dlg->SendEnteredOrder(), 0);
  EXPECT_EQ(dlg->GetAnswerText(), kTradeBarTextDisabled);
  EXPECT_TRUE(host.handed.empty());

  dlg->GetDealHelper()->EnableDeal(kBrokerTsid, TRUE, 0);
  host.onSend = [](COrder* order) {
    order->orderNo = "X1";
    return LRESULT{1};
  };
  EXPECT_EQ(dlg->SendEnteredOrder(), 1);
  ASSERT_EQ(host.handed.size(), 1u);
  EXPECT_EQ(host.handed[0].priceKind, kOrderPriceMarket);
  EXPECT_EQ(host.handed[0].price, 0);
  EXPECT_EQ(host.handed[0].side, kOrderSideSell);
  EXPECT_EQ(dlg->GetAnswerText(), "委託成功，委託書號 X1");
}

TEST_F(TradeBarTest, ChangingTheMarketOffersThatMarketsAccountsAndKeepsItsSetting) {
  LogIn();
  MakeBar(kDealTypeStock);
  COrder taken;
  taken.dealType = kDealTypeStock;
  taken.symbolId = "2317.TW";
  taken.side = kOrderSideSell;
  taken.quantity = 3000;
  taken.price = 178.5;
  ASSERT_TRUE(dlg->SetOrder(&taken, 0, 0));
  // An order without an account keeps the one chosen.
  EXPECT_EQ(dlg->GetCurrentOrder()->account, "A001");
  EXPECT_EQ(dlg->GetDlgItemText(kTradeBarSymbolId), "2317.TW");
  EXPECT_EQ(dlg->GetDlgItemText(kTradeBarQuantityId), "3000");
  EXPECT_EQ(dlg->GetDlgItemText(kTradeBarPriceId), "178.50");

  struct Case {
    int dealType;
    BOOL changed;
    const char* account;
    const char* market;
    const char* symbol;
  };
  const Case cases[] = {
      {kDealTypeFutures, TRUE, "F001", kTradeBarTextFutures, ""},
      {kDealTypeOption, FALSE, "F001", kTradeBarTextOption, ""},
      {kDealTypeHongKong, TRUE, "", kTradeBarTextHongKong, ""},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(bar->ChangeTrade(c.dealType, c.changed));
    EXPECT_EQ(bar->GetTrade(), c.dealType);
    EXPECT_EQ(dlg->GetCurrentOrder()->dealType, c.dealType);
    EXPECT_EQ(dlg->GetCurrentOrder()->account, c.account) << c.dealType;
    EXPECT_EQ(dlg->GetDlgItemText(kTradeBarMarketId), c.market);
    EXPECT_EQ(dlg->GetDlgItemText(kTradeBarSymbolId), c.symbol);
  }

  CXTPPropExchangeXMLNode store(FALSE, "TradeBar");
  bar->DoPropExchange(&store);
  CXTPPropExchangeXMLNode load(TRUE, "TradeBar");
  ASSERT_TRUE(load.LoadFromString(store.GetXML()));
  CTradeBar other(nullptr, kDealTypeStock);
  other.DoPropExchange(&load);
  EXPECT_EQ(other.GetTrade(), kDealTypeHongKong);
}

// The reset command empties the form on the market the bar is on and keeps the account and the dealing state;
// any other unsigned command changes nothing.
TEST_F(TradeBarTest, TheResetCommandEmptiesTheFormOnItsMarket) {
  LogIn();
  MakeBar(kDealTypeFutures);
  EXPECT_FALSE(CTradeBar(nullptr, kDealTypeFutures).ChangeTrade(kTradeBarCmdReset)) << "no form before the window";
  COrder taken;
  taken.dealType = kDealTypeFutures;
  taken.symbolId = "TXF00.TF";
  taken.side = kOrderSideBuy;
  taken.quantity = 2;
  taken.price = 17000;
  ASSERT_TRUE(dlg->SetOrder(&taken, 0, 0));
  const std::string account = dlg->GetCurrentOrder()->account;
  ASSERT_FALSE(account.empty());
  const BOOL dealing = bar->GetActiveTradeDlgDealHelper()->IsDealEnabled();

  EXPECT_FALSE(bar->ChangeTrade(kTradeBarCmdReset + 1));
  EXPECT_EQ(dlg->GetDlgItemText(kTradeBarSymbolId), "TXF00.TF");
  ASSERT_TRUE(bar->ChangeTrade(kTradeBarCmdReset));
  EXPECT_EQ(bar->GetTrade(), kDealTypeFutures) << "the market is kept, not set to the command's number";
  EXPECT_EQ(dlg->GetCurrentOrder()->dealType, kDealTypeFutures);
  EXPECT_EQ(dlg->GetCurrentOrder()->account, account);
  EXPECT_EQ(dlg->GetCurrentOrder()->quantity, 0);
  EXPECT_EQ(dlg->GetDlgItemText(kTradeBarSymbolId), "");
  EXPECT_EQ(dlg->GetDlgItemText(kTradeBarMarketId), kTradeBarTextFutures);
  EXPECT_EQ(bar->GetActiveTradeDlgDealHelper()->IsDealEnabled(), dealing);
}
