// A clicked quote price on its way through a real offscreen main frame to the order-entry form of its current
// trade pane, over the trade library started with a securities and a futures server: the side, price and trade
// type the form receives, the fall-backs of a price the quote does not show, and what keeps a price from the
// form (the data service offline, a symbol the pane's service does not trade, a field that is no price).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/Order.h"
#include "ext/trade/TradeBar.h"
#include "ext/trade/TradeDlg.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameServices.h"
#include "frame/TradePaneManager.h"
#include "frame/tests/PageTestSupport.h"
#include "frame/tests/TradeServiceSupport.h"
#include "pages/document/kvView.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"
#include "testsupport/TempFolder.h"

namespace {

constexpr const char* kPriceFrameKey = "Software\\Veska\\Terminal\\TEST\\2";
constexpr const char* kPriceStock = "2330.TW";
constexpr int kStockType = 1;
// The cases here expect prices to go through in states 2 and 3 and to be refused in 0 and 1.
constexpr int kDataLoggedIn = 2;
constexpr int kDataOnline = 3;
// A field holding this integer is read as the market price: the fall-back test expects
// kPriceMarket for it, not the number divided down.
constexpr int kMarketInt = 999999999;

// A quote field's value as the quote library keeps it: an integer and its text ("--": the quote shows none).
struct QuoteValue {
  // In the price rows the integer is the price times 100, so 5000 goes with "50.00" and reaches
  // the form as 50.0. A value of 0 stands beside "--" and also beside plain text such as a name,
  // so the text is what tells the two apart.
  int field;
  int value;
  const char* text;
};

// Fields left out of the list are never set on the key, which lets a case tell a field absent from
// the quote from one that shows "--". The caller owns the key and lends the frame a raw pointer
// for the length of the call.
std::unique_ptr<CStockKey> MakeKey(const std::string& id, int type, const std::vector<QuoteValue>& values) {
  auto key = std::make_unique<CStockKey>(CStockAttr(id, 1, type));
  for (const QuoteValue& v : values) key->SetField(v.field, v.value, v.text);
  return key;
}

// A pane that keeps the symbols its page broadcast to it.
class CBroadcastPane : public CPlaceholderPaneWnd {
  DECLARE_DYNCREATE(CBroadcastPane, CPlaceholderPaneWnd)
  std::vector<std::string> broadcast;
  // The symbol arrives as a text pointer in wParam and is copied into a string at once, so the
  // later check does not depend on the sender's buffer. The message still goes on to the base
  // pane.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_PAGE_BROADCAST_SYMBOL && wParam != 0)
      broadcast.emplace_back(reinterpret_cast<const char*>(wParam));
    return CPlaceholderPaneWnd::WindowProc(message, wParam, lParam);
  }
};

class MainFrameTradePriceTest : public ::testing::Test {
 protected:
  // The services go in before the frame exists, and the trade library and its stock account before
  // the trade panes are made. TearDown undoes this with the frame first.
  void SetUp() override {
    MainFrameServices services = TradeTestFrameServices();
    // Both callbacks read dataState_ at each call, so a test changes the connection under an open
    // frame by assigning the member. State 1 counts as connected here although prices are still
    // refused in it; only serviceConnState tells it from a finished login.
    services.login.isServiceConnected = [this] { return dataState_ != 0; };
    services.login.serviceConnState = [this] { return dataState_; };
    SetMainFrameServices(std::move(services));
    SetModalResponderRequired(true);
    ASSERT_TRUE(StartTradeServices(trade_, kSecuritiesAndFuturesServers));
    // The securities service holds a stock account, so its order-entry bar has a form for stock orders.
    ASSERT_TRUE(AddServiceAccount("SEC", kAccountKindStock, "A001"));
    frame_ = ShowTestMainFrame(new CMainFrame(), 1, kPriceFrameKey);
    ASSERT_NE(frame_, nullptr);
    ASSERT_TRUE(frame_->CreateTradePanes());
    manager_ = frame_->GetTradePaneManager();
    ASSERT_NE(manager_, nullptr);
    // The tests pass -1 for the current pane and expect stock orders in its form, so they rely on
    // starting at the securities service's pane.
    ASSERT_EQ(manager_->GetCurrentPaneId(), kTradePaneFirstId);
  }
  // This also runs when an assertion in SetUp failed, hence the null check. The frame goes while
  // the services and the trade library are still there, and resetting the services drops the
  // callbacks that captured this fixture.
  void TearDown() override {
    if (frame_ != nullptr) frame_->DestroyWindow();
    SetModalResponderRequired(false);
    SetMainFrameServices({});
    StopTradeServices();
  }
  // The form of the current pane's order-entry bar; null when it has none.
  const COrder* Form() const {
    // -1 asks the manager for the current pane. Each link of the chain may be missing, and a
    // missing one gives null instead of failing here, so the test decides whether that is an
    // error.
    CTradePane* pane = manager_->FindPane(-1);
    CTradeBar* bar = pane != nullptr ? pane->GetTradeBar() : nullptr;
    CTradeDlg* dialog = bar != nullptr ? bar->GetActiveTradeDlgInterface() : nullptr;
    return dialog != nullptr ? dialog->GetCurrentOrder() : nullptr;
  }
  // Puts a blank order into the form, so that a symbol or price left by the previous row cannot
  // satisfy the next one. Without a pane, bar or form it does nothing.
  void ClearForm() {
    CTradePane* pane = manager_->FindPane(-1);
    if (pane != nullptr && pane->GetTradeBar() != nullptr)
      if (CTradeDlg* dialog = pane->GetTradeBar()->GetActiveTradeDlgInterface()) {
        COrder empty;
        dialog->SetOrder(&empty, 0, 0);
      }
  }

  MainFrameTestWorld world_{"frame-trade-price-"};
  TempFolder trade_;
  CMainFrame* frame_ = nullptr;
  CTradePaneManager* manager_ = nullptr;
  int dataState_ = kDataLoggedIn;
};

TEST_F(MainFrameTradePriceTest, AClickedPriceOpensTheCurrentPanesFormOnTheFieldsSide) {
  // The side belongs to the clicked field, even when another field supplies the price. Field 49
  // shows "--", so the price comes from field 48 as 51.0 while the side stays buy; field 27 finds
  // "--" in itself and in 48, takes 50.0 from field 6 and still sells. The first row has both 6
  // and 48 to show that a field with its own price ignores the others.
  const struct {
    const char* name;
    int field;
    std::vector<QuoteValue> quote;
    char side;
    double price;
    int tradeType;
  } kCases[] = {
      {"the reference price buys", 6, {{6, 5000, "50.00"}, {48, 5100, "51.00"}}, kOrderSideBuy, 50.0, 999},
      {"field 227 sells with trade type 1", 227, {{227, 5150, "51.50"}}, kOrderSideSell, 51.5, 1},
      {"the best ask sells", 50, {{50, 5200, "52.00"}}, kOrderSideSell, 52.0, 999},
      {"a bid shown as -- takes the last price", 49, {{49, 0, "--"}, {48, 5100, "51.00"}}, kOrderSideBuy, 51.0,
       999},
      {"-- down to the reference price", 27, {{27, 0, "--"}, {48, 0, "--"}, {6, 5000, "50.00"}}, kOrderSideSell,
       50.0, 999},
      {"a field missing from the quote takes the reference price", 8, {{6, 5000, "50.00"}}, kOrderSideBuy, 50.0, 999},
  };
  dataState_ = kDataLoggedIn;
  for (const auto& c : kCases) {
    ClearForm();
    std::unique_ptr<CStockKey> key = MakeKey(kPriceStock, kStockType, c.quote);
    // TRUE only asks and FALSE hands the price over; the two calls must give the same answer for
    // the same key and field.
    EXPECT_TRUE(frame_->SendPriceToOrderPane(key.get(), c.field, TRUE, -1)) << c.name << ": the pane would take it";
    ASSERT_TRUE(frame_->SendPriceToOrderPane(key.get(), c.field, FALSE, -1)) << c.name;
    const COrder* form = Form();
    ASSERT_NE(form, nullptr) << c.name;
    EXPECT_EQ(form->symbolId, kPriceStock) << c.name;
    EXPECT_EQ(form->dealType, kDealTypeStock) << c.name;
    EXPECT_EQ(form->side, c.side) << c.name;
    EXPECT_DOUBLE_EQ(form->price, c.price) << c.name;
    EXPECT_EQ(form->tradeType, c.tradeType) << c.name;
    dataState_ = kDataOnline;  // the later cases run with the data service online again after a reconnection
  }
}

// What the manager is handed when neither the field nor its fall-backs show a price, or the field reports the
// market price.
TEST_F(MainFrameTradePriceTest, PricesTheQuoteDoesNotShowFallBackToTheMissingValueAndTheMarketPriceStays) {
  // Every row clicks field 49. The result is read from the manager, because a missing price is
  // still handed on and the call still succeeds.
  const struct {
    const char* name;
    std::vector<QuoteValue> quote;
    double picked;
  } kCases[] = {
      {"all three show --", {{49, 0, "--"}, {48, 0, "--"}, {6, 0, "--"}}, kMissingDoubleValue},
      {"none of them is in the quote", {}, kMissingDoubleValue},
      {"the field reports the market price", {{49, kMarketInt, "MKT"}}, kPriceMarket},
  };
  for (const auto& c : kCases) {
    std::unique_ptr<CStockKey> key = MakeKey(kPriceStock, kStockType, c.quote);
    ASSERT_TRUE(frame_->SendPriceToOrderPane(key.get(), 49, FALSE, -1)) << c.name;
    EXPECT_DOUBLE_EQ(manager_->GetOrderPrice(), c.picked) << c.name;
  }
  // The form is read once, after the loop, so it reflects the last row. The market price row has
  // to stay last for the two checks below.
  const COrder* form = Form();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->priceKind, kOrderPriceMarket) << "a market price opens a market order";
  // A market order is told by its price kind; its price stays 0 and must not be read as a real
  // one.
  EXPECT_EQ(form->price, 0);
}

TEST_F(MainFrameTradePriceTest, NothingReachesTheFormOfflineForARefusedSymbolOrAFieldThatIsNoPrice) {
  // Field 48 shows a real price, so a refused row cannot be put down to a missing one. Field 2 has
  // a text other than "--", so it is refused for being no price field.
  const std::vector<QuoteValue> quote = {{6, 5000, "50.00"}, {48, 5100, "51.00"}, {2, 0, "TSMC"}};
  const struct {
    const char* name;
    int dataState;
    const char* symbol;
    int type;
    int field;
  } kCases[] = {
      {"the data service is not connected", 0, kPriceStock, kStockType, 48},
      {"the data service is still logging in", 1, kPriceStock, kStockType, 48},
      {"a market code in other letter case", kDataLoggedIn, "2330.tw", kStockType, 48},
      {"a market the service does not trade", kDataLoggedIn, "AAPL.US", kStockType, 48},
      {"a symbol without a trade id", kDataLoggedIn, "NOSUCH.TW", kStockType, 48},
      {"a symbol type the service does not trade", kDataLoggedIn, kPriceStock, 6, 48},
      {"the name field", kDataLoggedIn, kPriceStock, kStockType, 2},
  };
  for (const auto& c : kCases) {
    ClearForm();
    dataState_ = c.dataState;
    std::unique_ptr<CStockKey> key = MakeKey(c.symbol, c.type, quote);
    EXPECT_FALSE(frame_->SendPriceToOrderPane(key.get(), c.field, TRUE, -1)) << c.name;
    EXPECT_FALSE(frame_->SendPriceToOrderPane(key.get(), c.field, FALSE, -1)) << c.name;
    const COrder* form = Form();
    // A form that does not exist counts as untouched. Otherwise its symbol must still be the empty
    // one ClearForm left.
    EXPECT_TRUE(form == nullptr || form->symbolId.empty()) << c.name;
  }
  // The data service is logged in here, so the null key alone accounts for the refusal.
  dataState_ = kDataLoggedIn;
  EXPECT_FALSE(frame_->SendPriceToOrderPane(nullptr, 48, FALSE, -1));
}

TEST_F(MainFrameTradePriceTest, AGivenPriceOpensTheGivenCommandAndZeroTakesTheLastPrice) {
  // The side comes from the command instead of a quote field. 55.5 wins over the quote's 51.00; 0
  // takes field 48, giving 51.0; the missing value finds "--" there and goes on to field 6, giving
  // 50.0.
  const struct {
    double price;
    UINT command;
    std::vector<QuoteValue> quote;
    char side;
    double want;
  } kCases[] = {
      {55.5, kCmdTradeSell, {{48, 5100, "51.00"}}, kOrderSideSell, 55.5},
      {0, kCmdTradeBuy, {{48, 5100, "51.00"}}, kOrderSideBuy, 51.0},
      {kMissingDoubleValue, kCmdTradeBuy, {{48, 0, "--"}, {6, 5000, "50.00"}}, kOrderSideBuy, 50.0},
  };
  for (const auto& c : kCases) {
    ClearForm();
    std::unique_ptr<CStockKey> key = MakeKey(kPriceStock, kStockType, c.quote);
    ASSERT_TRUE(frame_->SendPriceAtToOrderPane(key.get(), c.price, FALSE, c.command, -1)) << c.price;
    const COrder* form = Form();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->side, c.side) << c.price;
    EXPECT_DOUBLE_EQ(form->price, c.want) << c.price;
  }
  // Being offline refuses the price even when the caller supplies it and the quote is not needed.
  dataState_ = 0;
  std::unique_ptr<CStockKey> key = MakeKey(kPriceStock, kStockType, {{48, 5100, "51.00"}});
  EXPECT_FALSE(frame_->SendPriceAtToOrderPane(key.get(), 51.0, FALSE, kCmdTradeBuy, -1));
}

TEST_F(MainFrameTradePriceTest, AQuoteFieldsOrdersAreHandedOverOnlyForAShownPriceOfATradedSymbol) {
  // The text matters for field 1001, which the key built below never holds; the other rows pass an
  // empty text and are judged by the quote's own field. Field 49 is therefore refused for the "--"
  // in the key, and the first 1001 row for the "--" it was given.
  const struct {
    const char* name;
    const char* symbol;
    int field;
    const char* text;
    int orders;
    BOOL handed;
  } kCases[] = {
      {"a price field with orders", kPriceStock, 48, "", 1, TRUE},
      {"a field shown as --", kPriceStock, 49, "", 1, FALSE},
      {"the given text of field 1001 is --", kPriceStock, 1001, "--", 1, FALSE},
      {"the given text of field 1001", kPriceStock, 1001, "51.00", 2, TRUE},
      {"no orders", kPriceStock, 48, "", 0, FALSE},
      {"a field that is no price", kPriceStock, 2, "", 1, FALSE},
      {"a symbol the pane's service does not trade", "AAPL.US", 48, "", 1, FALSE},
  };
  for (const auto& c : kCases) {
    std::unique_ptr<CStockKey> key =
        MakeKey(c.symbol, kStockType, {{48, 5100, "51.00"}, {49, 0, "--"}, {2, 0, "TSMC"}});
    std::vector<std::unique_ptr<COrder>> orders;
    // Blank orders are enough, since only their number differs between rows. They are built anew
    // for each row because the call takes them by move.
    for (int i = 0; i < c.orders; ++i) orders.push_back(std::make_unique<COrder>());
    EXPECT_EQ(frame_->OrderFromQuote(key.get(), c.field, c.text, FALSE, std::move(orders)), c.handed) << c.name;
  }
}

TEST_F(MainFrameTradePriceTest, TheActiveServicesPaneBecomesCurrentAndShown) {
  // Services are counted from 0 in the order of the server list, and pane ids follow the same
  // order, so service 1 belongs to the pane one above the first. SetUp left the first pane
  // current, so the change is visible.
  ASSERT_TRUE(DealMgr()->SetActService(1));
  frame_->ShowActiveTradePane();
  EXPECT_EQ(manager_->GetCurrentPaneId(), kTradePaneFirstId + 1);
  EXPECT_TRUE(manager_->IsTradePaneShown(kTradePaneFirstId + 1));

  EXPECT_EQ(frame_->GetGroupWindowEntry(0), std::make_pair(-1, -1)) << "no trade view";
}

// A symbol broadcast to the page goes through the frame, which hands it to the page view of its active child.
TEST_F(MainFrameTradePriceTest, APageBroadcastGoesThroughTheFrameToTheActivePagesPanes) {
  frame_->SendPageBroadcastSymbol("2317.TW");  // no page yet: nothing to reach
  // The class must be registered before the page opens, because the page makes its panes from
  // whatever is registered for the type at that moment.
  ASSERT_TRUE(RegisterPaneWndClass(PM_TICK, RUNTIME_CLASS(CBroadcastPane)));
  // Two panes of the same type show that the broadcast reaches every pane of the page and not just
  // one.
  const std::string address =
      WriteTestPageFile((world_.dir() / "broadcast.kvp").string(), "broadcast", {PM_TICK, PM_TICK});
  const bool opened = frame_->OpenPageURL(address) != nullptr;
  // The usual class is put back before the result is asserted; a failed assertion leaves the test
  // at once and would otherwise keep the recording pane registered for later tests.
  ASSERT_TRUE(RegisterPaneWndClass(PM_TICK, RUNTIME_CLASS(CPlaceholderPaneWnd)));
  ASSERT_TRUE(opened);
  CkvView* view = frame_->GetActiveView();
  auto* page = view != nullptr ? dynamic_cast<CPageViewWnd*>(view->GetContentWnd()) : nullptr;
  ASSERT_NE(page, nullptr);
  frame_->SendPageBroadcastSymbol("2317.TW");
  for (int i = 0; i < page->GetPaneFrameCount(); ++i) {
    auto* pane = dynamic_cast<CBroadcastPane*>(page->GetPaneFrame(i)->GetCurPane());
    ASSERT_NE(pane, nullptr) << i;
    // Exactly one entry is expected: the same symbol was sent before the page opened, and that
    // broadcast must not turn up late.
    EXPECT_EQ(pane->broadcast, std::vector<std::string>{"2317.TW"}) << i;
  }
}

}  // namespace
