// The order-entry bar on Qt's offscreen platform: an order typed into its form goes to the bar's owner as
// WM_TRADE_VIEW_COMMAND -1 and, sent by the owner through the deal manager, is booked by the simulated broker
// over real https with its number shown in the bar; incomplete entries never reach the owner.

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ext/base/PropExchangeXMLNode.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/trade/DealHelper.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeBar.h"
#include "ext/trade/TradeBarConstants.h"
#include "ext/trade/TradeBarLayout.h"
#include "ext/trade/TradeDlg.h"
#include "ext/trade/tests/BrokerTestFixture.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/Spin.h"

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
  // The form shows the program's texts of its checks: the tests read the source tree's string table, as the
  // program's start-up loads the installed one (a unit test of the bar).
  void SetUp() override {
    BrokerTradeTest::SetUp();
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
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
    kvRCFileFini();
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
  const std::string badVolume = LoadString(IDS_ORDER_BAD_VOLUME);
  ASSERT_FALSE(badVolume.empty());
  const std::vector<Case> wholeLots = {{"2330", 1, "580", "1500", badVolume.c_str()},
                                       {"2330", 0, "580", "999", badVolume.c_str()}};
  std::vector<Case> all(std::begin(cases), std::end(cases));
  all.insert(all.end(), wholeLots.begin(), wholeLots.end());
  for (const Case& c : all) {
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
  // Taken as a row of a multi-order view: no order number, so no booking is claimed.
  host.onSend = [](COrder*) { return LRESULT{1}; };
  EXPECT_EQ(dlg->SendEnteredOrder(), 1);
  EXPECT_EQ(dlg->GetAnswerText(), "");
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

namespace {

// The symbol's quote in the quote store, as the market feed writes it: name, reference, last, bid and ask, the
// day's limits and the shares of a trading unit.
void PutQuote(const char* id, const char* name, double last, double bid, double ask) {
  auto price = [](double value) { return std::make_pair(static_cast<int>(value * 100 + 0.5), StrFormat("%.2f", value)); };
  CQuoteStore::SetField(id, kFieldName, 0, name);
  for (const auto& [field, value] : {std::make_pair(kFieldLast, last), std::make_pair(49, bid), std::make_pair(50, ask),
                                     std::make_pair(kFieldReference, last), std::make_pair(10, last * 1.1),
                                     std::make_pair(11, last * 0.9)}) {
    const auto [scaled, text] = price(value);
    CQuoteStore::SetField(id, field, scaled, text);
  }
  CQuoteStore::SetField(id, kFieldTradeUnit, 1000);
}

}  // namespace

// A symbol typed into the form shows its name and quote under the fields and fills an empty limit price with its
// last price; the line follows the market, and with quotes on so does the price the form took. A price the user
// typed, or one an order brought, stays; the form's own price goes with its symbol. The form holds the symbol's
// key in the trade library's pool only while it shows the symbol.
TEST_F(TradeBarTest, ATypedSymbolShowsItsNameAndQuoteAndFillsAnEmptyPrice) {
  CQuoteStore::Clear();
  for (const char* id : {"2330.TW", "2303.TW"})
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, std::string(id, 4), id, 1), CStockAttr(id, 1, 1));
  CStockMgr2* stocks = StartStockMgr2();
  LogIn();
  for (const BOOL quotes : {FALSE, TRUE}) {
    SCOPED_TRACE(quotes ? "quotes on" : "quotes off");
    PutQuote("2330.TW", "台積電", 1040, 1040, 1045);
    PutQuote("2303.TW", "聯電", 48.65, 48.6, 48.65);
    bar = std::make_unique<CTradeBar>(nullptr, kDealTypeStock);
    ASSERT_TRUE(bar->SetupMarketInfo(deal, kBrokerTsid));
    bar->EnableQuote(quotes);
    ASSERT_TRUE(bar->TradeBarCreate(&host));
    dlg = bar->GetActiveTradeDlgInterface();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->GetQuoteText(), "");

    Type(kTradeBarSymbolId, "2330");
    EXPECT_EQ(dlg->GetQuoteSymbol(), "2330.TW");
    EXPECT_EQ(stocks->GetPoolRefCount("2330.TW"), 1);
    const std::string line = dlg->GetQuoteText();
    for (const char* part : {"台積電", "成交 1040.00", "買進 1040.00", "賣出 1045.00", "漲停 1144.00", "跌停 936.00",
                             "每單位 1000 股"})
      EXPECT_NE(line.find(part), std::string::npos) << part << " in " << line;
    EXPECT_EQ(dlg->GetDlgItemText(kTradeBarPriceId), "1040.00");
    EXPECT_DOUBLE_EQ(dlg->GetCurrentOrder()->price, 1040);
    EXPECT_EQ(dlg->GetCurrentOrder()->symbolName, "台積電");

    // The market moves: the line follows within the form's second.
    PutQuote("2330.TW", "台積電", 1050, 1045, 1050);
    EXPECT_TRUE(SpinUntil([&] { return dlg->GetQuoteText().find("成交 1050.00") != std::string::npos; }, 3000))
        << dlg->GetQuoteText();
    EXPECT_EQ(dlg->GetDlgItemText(kTradeBarPriceId), quotes ? "1050.00" : "1040.00");
    EXPECT_DOUBLE_EQ(dlg->GetCurrentOrder()->price, quotes ? 1050 : 1040);
    if (!quotes) bar.reset();
  }
  EXPECT_EQ(stocks->GetPoolRefCount("2330.TW"), 1) << "only the form that is left holds the key";

  // Another symbol: the form's price goes with the old one and the new one's comes in; the old key is given back.
  Type(kTradeBarSymbolId, "2303");
  EXPECT_EQ(stocks->GetPoolRefCount("2330.TW"), 0);
  EXPECT_EQ(stocks->GetPoolRefCount("2303.TW"), 1);
  EXPECT_NE(dlg->GetQuoteText().find("聯電"), std::string::npos) << dlg->GetQuoteText();
  EXPECT_EQ(dlg->GetDlgItemText(kTradeBarPriceId), "48.65");

  // A price the user typed stays through a change of symbol.
  Type(kTradeBarPriceId, "47.5");
  Type(kTradeBarSymbolId, "2330");
  EXPECT_EQ(dlg->GetDlgItemText(kTradeBarPriceId), "47.5");
  EXPECT_NE(dlg->GetQuoteText().find("台積電"), std::string::npos);

  // A symbol the quote store does not know says so and holds nothing.
  Type(kTradeBarPriceId, "");
  Type(kTradeBarSymbolId, "9999");
  EXPECT_EQ(dlg->GetQuoteText(), COrderUtil::OrderCheckErrorString(kOrderCheckNoQuote, "9999.TW", 0));
  EXPECT_EQ(dlg->GetDlgItemText(kTradeBarPriceId), "");
  EXPECT_EQ(stocks->GetPoolRefCount("2330.TW"), 0);

  // An order put in with its price keeps it; its symbol's quote shows.
  COrder picked;
  picked.dealType = kDealTypeStock;
  picked.symbolId = "2303.TW";
  picked.side = kOrderSideBuy;
  picked.price = 48.6;
  ASSERT_TRUE(dlg->SetOrder(&picked, 0, 0));
  EXPECT_EQ(dlg->GetDlgItemText(kTradeBarPriceId), "48.60");
  EXPECT_NE(dlg->GetQuoteText().find("聯電"), std::string::npos) << dlg->GetQuoteText();
  EXPECT_EQ(stocks->GetPoolRefCount("2303.TW"), 1);

  bar.reset();
  EXPECT_EQ(stocks->GetPoolRefCount("2303.TW"), 0) << "a gone form holds no key";
  StopStockMgr2();
  CQuoteStore::Clear();
}
