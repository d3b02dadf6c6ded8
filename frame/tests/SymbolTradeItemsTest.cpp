// The trade side of a symbol picked in the quote windows, on a real offscreen main frame over the trade library
// started with a securities and a futures server: the buy and sell items of the symbol's context menu and what
// they open, and the symbol handed to the current trade pane as a new order when the trade settings ask for it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "config/BaseXMLInfo.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/KBTradeBar.h"
#include "ext/trade/Order.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/MainFrameServices.h"
#include "frame/TradePaneManager.h"
#include "frame/tests/PageTestSupport.h"
#include "frame/tests/TradeServiceSupport.h"
#include "pages/panes/PaneWnd.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "testsupport/TempFolder.h"
#include "testsupport/TempFolder.h"

namespace {

constexpr const char* kSymbolTradeFrameKey = "Software\\Veska\\Terminal\\TEST\\1";

struct KnownSymbol {
  int type;
  int subType;
};

class SymbolTradeItemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A menu definition with a single item. The service below hands out a bare pointer to it, so
    // it has to stay alive for as long as the frame can ask for a menu.
    definition_ = std::make_unique<CBaseXMLInfo>();
    definition_->SetText("Symbol");
    definition_->AddChild(CBaseXMLInfo::CreateItem("Chart", "page://chart.kvp?[VESKA.SYMBOL]", ""));
    MainFrameServices services = TradeTestFrameServices();
    services.login.isServiceConnected = [] { return true; };
    services.menus.symbolMenuDefinition = [this](int, int, const std::string&) { return definition_.get(); };
    // Answers from known_. For an id that is not there it returns false and leaves both outputs as
    // they were.
    services.symbols.symbolType = [this](const std::string& id, int* type, int* subType) {
      auto it = known_.find(id);
      if (it == known_.end()) return false;
      *type = it->second.type;
      *subType = it->second.subType;
      return true;
    };
    // The service lambdas capture this fixture, so they must be taken out again before it is
    // destroyed; TearDown does that with an empty set.
    SetMainFrameServices(std::move(services));
    SetModalResponderRequired(true);
    ASSERT_TRUE(StartTradeServices(trade_, kSecuritiesAndFuturesServers));
    // Comes last, when the services and the trade library are already in place for the new frame.
    // frame_ is a plain pointer, ended in TearDown by DestroyWindow and not by delete.
    frame_ = ShowTestMainFrame(new CMainFrame(), 1, kSymbolTradeFrameKey);
    ASSERT_NE(frame_, nullptr);
  }
  void TearDown() override {
    // TearDown also runs when an ASSERT in SetUp failed, and then there may be no frame yet. The
    // frame goes first, before the services and the trade library behind it are taken away.
    if (frame_ != nullptr) frame_->DestroyWindow();
    SetModalResponderRequired(false);
    SetMainFrameServices({});
    StopTradeServices();
  }

  // The frame's trade panes with every trade pane showing the keyboard trade bar, whose order is easy to read.
  CTradePaneManager* CreatePanesWithKeyboardBars() {
    if (!frame_->CreateTradePanes()) return nullptr;
    CTradePaneManager* manager = frame_->GetTradePaneManager();
    for (int id : {6600, 6601}) {
      CTradePane* pane = manager->FindPane(id);
      // The kind has to be set before the content is built, since BuildPaneContent takes no kind
      // of its own and works on the pane as it stands.
      manager->SetPaneKind(pane, CTradePaneManager::kKindKBBar);
      if (!manager->BuildPaneContent(pane, frame_, FALSE)) return nullptr;
    }
    return manager;
  }
  // Writes the settings file anew and makes the deal manager read it, so the value counts from the
  // next call on and stays until the next SetPriceToOrder.
  void SetPriceToOrder(int value) {
    trade_.Write("Data/TradeSetting.xml", StrFormat("<TradeSetting PriceToOrder='%d'/>", value));
    ASSERT_TRUE(DealMgr()->LoadSetting(std::string(trade_.Path()) + "/Data"));
  }

  MainFrameTestWorld world_{"symbol-trade-"};
  TempFolder trade_;
  std::unique_ptr<CBaseXMLInfo> definition_;
  // Type and subtype for the symbolType service. TXF00/NOPE.TF is known here as a combination
  // although the broker lacks its second leg, and 9999.TW is left out on purpose, so the two
  // refusals have different causes.
  std::map<std::string, KnownSymbol> known_ = {
      {"2330.TW", {kDealSymbolTypeStock, 0}},
      {"TXF00.TF", {kDealSymbolTypeFutures, 0}},
      {"TXF00/TXF01.TF", {kDealSymbolTypeFutures, kDealFuturesComboSubType}},
      {"TXF00/NOPE.TF", {kDealSymbolTypeFutures, kDealFuturesComboSubType}},
      {"TSE.TW", {3, 0}},  // an index: no deal kind
  };
  CMainFrame* frame_ = nullptr;
};

// The last four items of a menu: a separator, buy, sell, a separator; or an empty text when they are not there.
std::string TradeItemsAtEnd(const CMenu& menu) {
  const int n = menu.GetMenuItemCount();
  if (n < 4) return std::string();
  const UINT ids[] = {menu.GetMenuItemID(n - 4), menu.GetMenuItemID(n - 3), menu.GetMenuItemID(n - 2),
                      menu.GetMenuItemID(n - 1)};
  return StrFormat("%u %u:%s %u:%s %u", ids[0], ids[1], menu.GetMenuString(ids[1], MF_BYCOMMAND).c_str(), ids[2],
                   menu.GetMenuString(ids[2], MF_BYCOMMAND).c_str(), ids[3]);
}

TEST_F(SymbolTradeItemsTest, ASymbolsMenuOffersBuyAndSellOnlyWhenTheCurrentPaneTradesIt) {
  ASSERT_TRUE(frame_->CreateTradePanes());
  CTradePaneManager* manager = frame_->GetTradePaneManager();
  const std::string items = "0 6621:<6621> 6622:<6622> 0";
  // Pane 6600 trades securities and 6601 futures, and the last columns are the legs the manager
  // must hold afterwards. For a combination the market code at the end belongs to both legs:
  // TXF00/TXF01.TF becomes TXF00.TF and TXF01.TF.
  const struct {
    int pane;
    int type;
    int subType;
    const char* symbol;
    bool offered;
    const char* leg1;
    const char* leg2;
  } kCases[] = {
      {6600, kDealSymbolTypeStock, 0, "2330.TW", true, "2330.TW", ""},
      {6600, kDealSymbolTypeStock, 0, "2330.tw", false, "", ""},    // market codes are matched exactly
      {6600, kDealSymbolTypeStock, 0, "NOSUCH.TW", false, "", ""},  // the broker has no trade id for it
      {6600, kDealSymbolTypeFutures, 0, "TXF00.TF", false, "", ""},  // securities only
      {6601, kDealSymbolTypeFutures, 0, "TXF00.TF", true, "TXF00.TF", ""},
      {6601, kDealSymbolTypeFutures, kDealFuturesComboSubType, "TXF00/TXF01.TF", true, "TXF00.TF", "TXF01.TF"},
      {6601, kDealSymbolTypeFutures, kDealFuturesComboSubType, "TXF00/NOPE.TF", false, "", ""},
      {6601, kDealSymbolTypeStock, 0, "2330.TW", false, "", ""},
  };
  for (const auto& c : kCases) {
    // Must precede the menu: whether buy and sell are offered depends on the pane that is current
    // when the menu is made.
    manager->ActivatePane(c.pane);
    std::unique_ptr<CMenu> menu = frame_->CreateSymbolMenu(c.type, c.subType, c.symbol);
    ASSERT_NE(menu, nullptr) << c.symbol;
    EXPECT_TRUE(menu->ContainsCommand(kSymbolMenuFirstId + 1)) << "the configured items stay: " << c.symbol;
    EXPECT_EQ(menu->ContainsCommand(kCmdTradeBuy) != FALSE, c.offered) << c.symbol;
    if (c.offered) {
      EXPECT_EQ(TradeItemsAtEnd(*menu), items) << c.symbol;
    }
    // Checked for refused symbols too, where both legs must be empty. After 2330.TW has been
    // accepted in the first row, 2330.tw in the second has to clear it, or the items would still
    // act on the earlier symbol.
    EXPECT_EQ(manager->GetOrderSymbol1(), c.leg1) << "the items act on the symbol picked last: " << c.symbol;
    EXPECT_EQ(manager->GetOrderSymbol2(), c.leg2) << c.symbol;
  }
  // Without a menu to add to, the call reports failure even for a symbol the pane could trade.
  EXPECT_FALSE(manager->AddSymbolTradeItems(kDealSymbolTypeStock, 0, "2330.TW", nullptr));
}

// A right click on a symbol in a quote pane: the pane's menu comes from its main frame, and the item chosen there
// opens the symbol's order on that side in the current trade pane.
TEST_F(SymbolTradeItemsTest, TheItemChosenInAQuotePaneOpensTheSymbolsOrderInTheCurrentTradePane) {
  CTradePaneManager* manager = CreatePanesWithKeyboardBars();
  ASSERT_NE(manager, nullptr);
  // No symbol has been picked at this point, and both commands must already be enabled.
  for (UINT id : {kCmdTradeBuy, kCmdTradeSell}) {
    CCmdUI ui;
    ui.m_nID = id;
    frame_->UpdateCommand(ui);
    EXPECT_TRUE(ui.m_enabled) << id;
  }
  CPaneWnd quotePane;
  // Created as a child of the frame, which is how the pane finds the main frame that makes its
  // menu.
  ASSERT_TRUE(quotePane.Create(std::string(), std::string(), WS_CHILD, CRect(0, 0, 50, 50), frame_, 1));
  const struct {
    int pane;
    int type;
    int subType;
    const char* symbol;
    UINT command;
    int dealType;
    const char* leg1;
    const char* leg2;
    char side;
  } kCases[] = {
      {6600, kDealSymbolTypeStock, 0, "2330.TW", kCmdTradeBuy, kDealTypeStock, "2330.TW", "", kOrderSideBuy},
      {6601, kDealSymbolTypeFutures, 0, "TXF00.TF", kCmdTradeSell, kDealTypeFutures, "TXF00.TF", "", kOrderSideSell},
      {6601, kDealSymbolTypeFutures, kDealFuturesComboSubType, "TXF00/TXF01.TF", kCmdTradeBuy, kDealTypeFuturesCombo,
       "TXF00.TF", "TXF01.TF", kOrderSideBuy},
  };
  for (const auto& c : kCases) {
    manager->ActivatePane(c.pane);
    // Making the menu also stores the symbol's legs in the manager. The command sent below carries
    // only an id, so without this step it would not say which symbol to order.
    std::unique_ptr<CMenu> menu = quotePane.CreateSymbolMenuOfType(c.type, c.subType, c.symbol);
    ASSERT_NE(menu, nullptr) << c.symbol;
    ASSERT_TRUE(menu->ContainsCommand(c.command)) << c.symbol;
    // Delivers the command directly, as if the item had been chosen in the open menu; the order is
    // then read from the keyboard bar of the current pane.
    quotePane.OnPopupCommand(c.command, nullptr);
    const COrder& order = manager->FindPane(c.pane)->GetKBTradeBar()->GetOrder();
    EXPECT_EQ(order.dealType, c.dealType) << c.symbol;
    EXPECT_EQ(order.symbolId, c.leg1) << c.symbol;
    EXPECT_EQ(order.symbolId2, c.leg2) << c.symbol;
    EXPECT_EQ(order.side, c.side) << c.symbol;
  }
  // The pane lives on the stack, so its window is destroyed here, before the object goes out of
  // scope and before TearDown destroys the parent.
  quotePane.DestroyWindow();
}

TEST_F(SymbolTradeItemsTest, APickedSymbolGoesToTheCurrentPaneOnlyWhenTheSettingsAskForIt) {
  CTradePaneManager* manager = CreatePanesWithKeyboardBars();
  ASSERT_NE(manager, nullptr);
  // The deal type and legs count only in rows with sent set; the 0 and empty texts in the others
  // are never compared. 9999.TW fails because symbolType does not know it, TSE.TW because its type
  // 3 has no deal kind.
  const struct {
    const char* name;
    int priceToOrder;
    int pane;
    const char* symbol;
    bool sent;
    int dealType;
    const char* leg1;
    const char* leg2;
  } kCases[] = {
      {"a stock", 1, 6600, "2330.TW", true, kDealTypeStock, "2330.TW", ""},
      {"the setting off", 0, 6600, "2330.TW", false, 0, "", ""},
      {"a symbol the stock manager does not know", 1, 6600, "9999.TW", false, 0, "", ""},
      {"a symbol without a deal kind", 1, 6600, "TSE.TW", false, 0, "", ""},
      {"a futures contract", 1, 6601, "TXF00.TF", true, kDealTypeFutures, "TXF00.TF", ""},
      {"a futures combination by its legs", 1, 6601, "TXF00/TXF01.TF", true, kDealTypeFuturesCombo, "TXF00.TF",
       "TXF01.TF"},
      {"a combination with a leg the broker lacks", 1, 6601, "TXF00/NOPE.TF", false, 0, "", ""},
  };
  for (const auto& c : kCases) {
    // Set again for each case, because the second one switches it off and the rows after it need
    // it on.
    SetPriceToOrder(c.priceToOrder);
    manager->ActivatePane(c.pane);
    // The pane must be on show, since a closed one takes no symbol, as the end of this test
    // checks.
    ASSERT_TRUE(manager->ShowPane(c.pane, TRUE));
    CKBTradeBar* bar = manager->FindPane(c.pane)->GetKBTradeBar();
    // A marker order put into the bar first. No case expects its symbol or its deal type, so a
    // refused symbol shows as "BEFORE" still standing, and an accepted one cannot be mistaken for
    // what the previous case left.
    COrder untouched;
    untouched.dealType = kDealTypeEmerging;
    untouched.symbolId = "BEFORE";
    ASSERT_TRUE(bar->Order2Ui(&untouched, 0, 0));
    EXPECT_EQ(frame_->SendSymbolToOrderPane(c.symbol) != FALSE, c.sent) << c.name;
    const COrder& order = bar->GetOrder();
    EXPECT_EQ(order.symbolId, c.sent ? c.leg1 : "BEFORE") << c.name;
    if (!c.sent) continue;
    EXPECT_EQ(order.dealType, c.dealType) << c.name;
    EXPECT_EQ(order.symbolId2, c.leg2) << c.name;
  }

  // The symbol box's broadcast carries the symbol there too; a pane the user closed is left alone.
  SetPriceToOrder(1);
  manager->ActivatePane(6600);
  ASSERT_TRUE(manager->ShowPane(6600, TRUE));
  CKBTradeBar* bar = manager->FindPane(6600)->GetKBTradeBar();
  // The target decides who gets the symbol: the order pane target changes the order, while the
  // page target further down must leave the marker in place although PriceToOrder is still 1.
  frame_->BroadcastSymbol("2330.TW", kBroadcastToOrderPane);
  EXPECT_EQ(bar->GetOrder().symbolId, "2330.TW");
  COrder untouched;
  untouched.symbolId = "BEFORE";
  ASSERT_TRUE(bar->Order2Ui(&untouched, 0, 0));
  frame_->BroadcastSymbol("2330.TW", kBroadcastToPage);
  EXPECT_EQ(bar->GetOrder().symbolId, "BEFORE") << "the page broadcast alone does not order";
  // The bar pointer is read again after this, so the test relies on ClosePane keeping the pane's
  // content and only taking it off show.
  ASSERT_TRUE(manager->ClosePane(6600));
  // Setting, pane and symbol are the same as in the broadcast that worked; only the closed pane
  // makes this call fail.
  EXPECT_FALSE(frame_->SendSymbolToOrderPane("2330.TW"));
  EXPECT_EQ(bar->GetOrder().symbolId, "BEFORE");
  EXPECT_FALSE(manager->IsTradePaneShown(6600)) << "a closed pane is not opened again by a picked symbol";
}

}  // namespace
