// The frame's trade-pane manager on a real offscreen frame window over the trade library started on a program
// folder whose server list names three trade servers: the panes it docks, finding them, the settings it reads
// and writes, the report pane, the drag rules, the quote fields it trades from, the checks before an order array
// is sent and the broker's external trade program.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "ext/trade/DealMgr.h"
#include "ext/trade/TradeProxy.h"
#include "frame/TradePaneManager.h"
#include "frame/TradePanePaintManager.h"
#include "frame/tests/TradeServiceSupport.h"
#include "frame/TradeReportPane.h"
#include "frame/HtmlPaneWnd.h"
#include "ext/trade/KBTradeBar.h"
#include "ext/trade/TradeBar.h"
#include "ext/trade/TradeDlg.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/DesktopBrowser.h"
#include "platform/ui/DockingTabPaint.h"
#include "platform/ui/ToolBarPaint.h"
#include "platform/ui/MessageBox.h"
#include "testsupport/TempFolder.h"

namespace {

// Joins a real manager to a real frame window, while its hooks go to maps and vectors that the
// tests read. The trade services run throughout, because InstallPanes makes its panes from their
// server list. A test may replace single hooks through GetHooks and SetHooks, or destroy and
// install the panes again.
class TradePaneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetModalResponderRequired(true);
    // The servers differ on purpose. SEC has a web configuration page and no trade program, FUT
    // has a script address and a program inside the program folder, and OVS has no page and a
    // program path that leads out of the folder.
    ASSERT_TRUE(StartTradeServices(dir_,
               "<TradeServers>"
               "<Server TSID=\"SEC\" Name=\"Securities\" Server=\"127.0.0.1:1\" Path=\"t\">"
               "<Value Name=\"ServiceType\">1</Value><Text Kind=\"6\">https://broker.example/config</Text></Server>"
               "<Server TSID=\"FUT\" Name=\"Futures\" Server=\"127.0.0.1:1\" Path=\"t\">"
               "<Value Name=\"ServiceType\">2</Value><Value Name=\"TradeExe\">notify.sh</Value>"
               "<Text Kind=\"6\">javascript:alert(1)</Text></Server>"
               "<Server TSID=\"OVS\" Name=\"Overseas\" Server=\"127.0.0.1:1\" Path=\"t\">"
               "<Value Name=\"ServiceType\">4</Value><Value Name=\"TradeExe\">../notify.sh</Value></Server>"
               "</TradeServers>"));
    ASSERT_TRUE(frame_.Create("TradePaneHost", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 900, 600),
                              nullptr, 0));
    TradePaneHooks hooks;
    // Gives each string as its id in angle brackets, so a test sees which resource was asked for:
    // 37009 becomes "<37009>".
    hooks.loadString = [](UINT id) { return StrFormat("<%u>", id); };
    // For a type with nothing stored the two values are left untouched, so the manager keeps its
    // own defaults.
    hooks.loadBarProp = [this](int type, int* visible, int* direction) {
      auto it = stored_.find(type);
      if (it == stored_.end()) return;
      *visible = it->second.first;
      *direction = it->second.second;
    };
    // Written values go to a map of their own, so a test can tell what was saved from what it had
    // offered for reading.
    hooks.saveBarProp = [this](int type, int visible, int direction) { saved_[type] = {visible, direction}; };
    hooks.programFolder = [this] { return std::string(dir_.Path()); };
    hooks.execFrameTradeCommand = [this](const std::string& command) { frameCommands_.push_back(command); };
    manager_.SetHooks(std::move(hooks));
    // As the frame does: its layout places the panes.
    manager_.SetRecalcHandler([this] {
      CRect client;
      frame_.GetClientRect(&client);
      manager_.Layout(client);
    });
  }
  void TearDown() override {
    // The panes go first, while the frame that holds them and the services they trade with still
    // exist. Some tests have already made this call, so it must also work with no panes left.
    manager_.SavePaneStateAndDestroy();
    frame_.DestroyWindow();
    SetModalResponder({});
    SetModalResponderRequired(false);
    StopTradeServices();
  }

  // Declared first and so destroyed last: the folder outlives the manager and the frame.
  TempFolder dir_;
  CWnd frame_;
  CTradePaneManager manager_;
  std::map<int, std::pair<int, int>> stored_;
  std::map<int, std::pair<int, int>> saved_;
  std::vector<std::string> frameCommands_;
};

TEST_F(TradePaneManagerTest, ThreeTradeServersGiveOnePanePerServerAndTheReportPane) {
  ASSERT_TRUE(manager_.InstallPanes(&frame_));
  std::vector<int> ids;
  for (const CTradePane* pane : manager_.GetTradePanes()) ids.push_back(pane->GetID());
  // The order panes count up from 6600 in the order of the server list; the report pane has the
  // fixed id 6703 and comes last.
  EXPECT_EQ(ids, (std::vector<int>{6600, 6601, 6602, 6703}));
  EXPECT_EQ(manager_.GetCurrentPaneId(), 6600);
  EXPECT_EQ(manager_.GetCurrentPaneTSID(), "SEC");
  EXPECT_EQ(manager_.GetCurrentPaneTitle(), "Securities");
  // Kind 0 counts every pane: 3 order panes and 1 report pane make 4.
  const struct {
    int kind;
    int count;
  } counts[] = {{0, 4}, {CTradePaneManager::kKindOrder, 3}, {CTradePaneManager::kKindReport, 1},
                {CTradePaneManager::kKindWebPage, 0}};
  for (const auto& c : counts) EXPECT_EQ(manager_.CountPanes(c.kind), c.count) << "kind " << c.kind;
  EXPECT_EQ(manager_.FindPane(6602)->GetTSID(), "OVS");
  // The pane's own title is string 37009, while GetCurrentPaneTitle above gives the service's
  // name.
  EXPECT_EQ(manager_.FindPane(6602)->GetTitle(), "<37009>");
  EXPECT_EQ(manager_.FindPaneByTSID("fut"), manager_.FindPane(6601)) << "letter case is ignored";
  EXPECT_EQ(manager_.FindPaneByTSID(""), manager_.FindPane(6600)) << "an empty id is the current pane";
  EXPECT_EQ(manager_.FindPaneByTSID("NONE"), nullptr);
  EXPECT_EQ(manager_.FindPane(6603), nullptr);
  // The report pane is left out of the menu list although it is among the trade panes.
  EXPECT_EQ(manager_.GetMenuPaneIds(), (std::vector<int>{6600, 6601, 6602}));
}

// Shows both things a pane depends on: AddPane fails before InstallPanes has supplied a frame, and
// InstallPanes fails once the deal manager is stopped, even with a valid frame.
TEST_F(TradePaneManagerTest, AManagerWithoutAFrameHoldsNoPanes) {
  EXPECT_FALSE(manager_.AddPane(6600, CTradePaneManager::kKindOrder, "SEC"));
  EXPECT_EQ(manager_.FindPane(-1), nullptr);
  EXPECT_EQ(manager_.CountPanes(0), 0);
  StopDealMgr();
  EXPECT_FALSE(manager_.InstallPanes(&frame_)) << "no deal manager, no panes";
}

// A direction of 2 is the top and 3 the bottom. Only a stored 2 is kept; the other values, 7 among
// them, read as 3.
TEST_F(TradePaneManagerTest, StoredSidesReadAsTopOrBottomAndAreWrittenBackAtShutdown) {
  const struct {
    int stored;
    int reads;
  } cases[] = {{0, 3}, {1, 3}, {2, 2}, {3, 3}, {7, 3}};
  for (const auto& c : cases) {
    stored_[kTradeBarPropOrder] = {1, c.stored};
    stored_[kTradeBarPropReport] = {1, 1};
    ASSERT_TRUE(manager_.InstallPanes(&frame_));
    EXPECT_EQ(manager_.GetTradePaneDirection(), c.reads) << "stored " << c.stored;
    EXPECT_TRUE(manager_.IsTradePaneShown(6600)) << "shown as stored";
    EXPECT_TRUE(manager_.IsTradePaneShown(CTradePaneManager::kReportPaneId));
    EXPECT_FALSE(manager_.IsTradePaneShown(6601)) << "only the current pane is docked";
    EXPECT_EQ(manager_.FindPane(6600)->GetDirection(), c.reads);
    // Saves and also clears the manager, so that the next row's InstallPanes reads the new stored
    // side from the start.
    manager_.SavePaneStateAndDestroy();
    // The corrected side is written, not the stored one: a stored 7 comes back as 3.
    EXPECT_EQ(saved_[kTradeBarPropOrder], std::make_pair(1, c.reads));
    // The report pane's side 1 is kept, unlike the same value for the order panes.
    EXPECT_EQ(saved_[kTradeBarPropReport], std::make_pair(1, 1));
    EXPECT_EQ(saved_[kTradeBarPropTradeMode], std::make_pair(0, 3));
    EXPECT_EQ(manager_.CountPanes(0), 0);
  }
}

TEST_F(TradePaneManagerTest, TheReportPaneIsAttachedToPane6703AndToldTheServicesState) {
  ASSERT_TRUE(manager_.InstallPanes(&frame_));
  // Installing the panes leaves the report pane without content; this second step creates its
  // window and makes it the pane's child.
  ASSERT_TRUE(manager_.CreateReportPaneContent());
  const CTradePane* pane = manager_.FindPane(CTradePaneManager::kReportPaneId);
  ASSERT_NE(pane->GetReportPane(), nullptr);
  EXPECT_EQ(pane->GetChild(), pane->GetReportPane().get());
  EXPECT_EQ(pane->GetReportPane()->GetTitle(), "Securities");
  EXPECT_EQ(pane->GetReportPane()->GetConnState(), 0) << "nobody logged in";
  EXPECT_NE(pane->GetReportPane()->GetSafeHwnd(), nullptr);
}

TEST_F(TradePaneManagerTest, DraggingATradePaneDocksItOnlyAtTheTopOrTheBottom) {
  const struct {
    int sticker;
    int side;
  } cases[] = {{1, -1}, {2, -1}, {4, 2}, {8, 3}, {16, -1}};
  // The stickers are single bits and the sides are small numbers: bit 4 is the top, side 2, and
  // bit 8 the bottom, side 3. Each of the others gives -1, so no docking.
  for (const auto& c : cases) EXPECT_EQ(CTradePaneManager::StickerDockSide(c.sticker), c.side) << c.sticker;
  ASSERT_TRUE(manager_.InstallPanes(&frame_));
  // Side 0 is the left. A direct request is corrected to the bottom, while a drag to a side
  // sticker is turned down.
  manager_.DockTradePane(manager_.FindPane(6600), 0);
  EXPECT_EQ(manager_.FindPane(6600)->GetDirection(), 3) << "a left side asked for docks at the bottom";
  manager_.DockPaneCommand(2, FALSE);
  EXPECT_EQ(manager_.FindPane(6600)->GetDirection(), 2);
}

TEST_F(TradePaneManagerTest, TheConfigurationPageOpensInTheDesktopBrowserOnlyForWebAddresses) {
  std::vector<std::string> opened;
  // Collects the addresses in place of opening a browser; the former handler is put back before
  // the addresses are compared.
  DesktopBrowserHandler previous = SetDesktopBrowserHandler([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  ASSERT_TRUE(manager_.InstallPanes(&frame_));
  EXPECT_TRUE(manager_.OpenConfigPage(manager_.FindPane(6600)));
  EXPECT_FALSE(manager_.OpenConfigPage(manager_.FindPane(6601))) << "a script address is refused";
  EXPECT_FALSE(manager_.OpenConfigPage(manager_.FindPane(6602))) << "no page configured";
  SetDesktopBrowserHandler(previous);
  EXPECT_EQ(opened, (std::vector<std::string>{"https://broker.example/config"}));
}

// Three separate answers are checked for each field: whether it trades, which command it gives,
// and which trade type it leaves behind. Fields 10 and 1003 count as trade fields and still have
// no command.
TEST_F(TradePaneManagerTest, QuoteFieldsMapToTheirTradeCommandAndTradeType) {
  const struct {
    int field;
    BOOL trade;
    UINT command;
    int tradeType;
  } cases[] = {
      {6, TRUE, 6621, 999},    {21, TRUE, 6621, 999},   {227, TRUE, 6622, 1}, {226, TRUE, 6621, 1},
      {228, TRUE, 6621, 1},    {27, TRUE, 6622, 999},   {50, TRUE, 6622, 999}, {10, TRUE, 0, 999},
      {1003, TRUE, 0, 999},    {12, FALSE, 0, 999},     {229, FALSE, 0, 999}, {0, FALSE, 0, 999},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CTradePaneManager::IsTradeField(c.field), c.trade) << c.field;
    EXPECT_EQ(CTradePaneManager::CommandForField(c.field), c.command) << c.field;
    // A field without a trade type of its own sets 999 again, so the type from an earlier field
    // does not linger: field 228 leaves 1, and field 27 after it gives 999.
    manager_.SetTradeTypeForField(c.field);
    EXPECT_EQ(manager_.GetOrderTradeType(), c.tradeType) << c.field;
  }
}

// The pane in use is SEC, so the symbol must be one that service trades. The id has to match in
// letter case too: "2330.tw" is refused where "2330.TW" is taken.
TEST_F(TradePaneManagerTest, ThePickedSymbolMustBeTradedByTheCurrentPanesService) {
  ASSERT_TRUE(manager_.InstallPanes(&frame_));
  const struct {
    const char* name;
    int type;
    const char* symbol;
    BOOL taken;
  } cases[] = {
      {"a listed stock", 1, "2330.TW", TRUE},
      {"a market code in other letter case", 1, "2330.tw", FALSE},
      {"a symbol without a trade id", 1, "NOSUCH.TW", FALSE},
      {"a symbol type the service does not trade", 6, "2330.TW", FALSE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(manager_.SetPriceOrderSymbol(c.type, 0, c.symbol, 600.5), c.taken) << c.name;
    // A refusal also empties the symbol taken earlier. The second row follows an accepted one, and
    // the old symbol must not remain for the next order.
    EXPECT_EQ(manager_.GetOrderSymbol1(), c.taken ? c.symbol : "") << c.name;
  }
}

TEST_F(TradePaneManagerTest, AnOrderBuiltFromAPickedFieldTakesItsSideTradeTypeAndPriceOnce) {
  ASSERT_TRUE(manager_.InstallPanes(&frame_));
  ASSERT_TRUE(manager_.SetPriceOrderSymbol(1, 0, "2330.TW", 600.5));
  manager_.SetTradeTypeForField(227);
  COrder order;
  // Field 227 gives the sell command, and the order is filled from the symbol, price and trade
  // type kept by the two calls before.
  manager_.BuildOrderForCommand(CTradePaneManager::CommandForField(227), &order, -1);
  EXPECT_EQ(order.side, kOrderSideSell);
  EXPECT_EQ(order.tradeType, 1);
  EXPECT_EQ(order.dealType, kDealTypeStock);
  EXPECT_EQ(order.symbolId, "2330.TW");
  EXPECT_DOUBLE_EQ(order.price, 600.5);
  EXPECT_EQ(order.condition, kOrderConditionROD);
  EXPECT_EQ(manager_.GetOrderTradeType(), 999) << "the picked trade type holds for one order";
  COrder next;
  manager_.BuildOrderForCommand(kCmdTradeBuy, &next, -1);
  EXPECT_EQ(next.tradeType, 999);
  EXPECT_EQ(next.side, kOrderSideBuy);
  // The market price is handed over as a special price value. It must end up as the order's price
  // kind with a price of 0, and not be carried along as a number.
  ASSERT_TRUE(manager_.SetPriceOrderSymbol(1, 0, "2330.TW", kPriceMarket));
  COrder market;
  manager_.BuildOrderForCommand(kCmdTradeBuy, &market, -1);
  EXPECT_EQ(market.priceKind, kOrderPriceMarket);
  EXPECT_EQ(market.price, 0);
}

// The whole array is checked before its first order goes out. A good first order in front of a
// stopped second one must therefore stay without an order number and without the accepted flag.
TEST_F(TradePaneManagerTest, AnArrayWhoseSecondOrderCannotBeDatedSendsNothing) {
  ASSERT_TRUE(manager_.InstallPanes(&frame_));
  std::vector<std::string> shown;
  SetModalResponder([&](const ModalRequest& request) {
    shown.push_back(request.text);
    return IDOK;
  });
  COrder first;
  first.symbolId = "2330.TW";
  first.quantity = 1;
  COrder second = first;
  second.flag = kOrderFlagStopped;
  // The array holds pointers to the test's own orders, so whatever SendOrders writes into them can
  // be read back from `first`.
  std::vector<COrder*> orders{&first, &second};
  EXPECT_EQ(manager_.SendOrders(&orders), 0);
  EXPECT_EQ(shown, (std::vector<std::string>{"<37021>"})) << "one message";
  EXPECT_TRUE(first.orderNo.empty());
  EXPECT_EQ(first.flag & kOrderFlagAccepted, 0) << "the first order was not sent either";
  EXPECT_TRUE(frameCommands_.empty());
  // No array at all counts as nothing sent.
  EXPECT_EQ(manager_.SendOrders(nullptr), 0);
}

// The external trade program gets the command as its one argument, run from the program folder without a shell.
TEST_F(TradePaneManagerTest, TheExternalTradeProgramRunsFromTheProgramFolderWithTheCommandAsOneArgument) {
  const std::string out = std::string(dir_.Path()) + "/args.txt";
  const std::string script = std::string(dir_.Path()) + "/notify.sh";
  {
    // The inner block closes the script file, so its text is complete on disk before anything
    // tries to run it.
    std::ofstream file(script);
    // The script writes its argument count and its first argument. A command split at blanks would
    // show a count above 1.
    file << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << out << "'\n";
  }
  // The program is started directly and not through a shell, so the script needs its execute
  // permission.
  ASSERT_EQ(chmod(script.c_str(), 0755), 0);
  ASSERT_TRUE(manager_.InstallPanes(&frame_));
  ASSERT_TRUE(manager_.BuildPaneContent(manager_.FindPane(6601), &frame_, TRUE));
  // The blank and the semicolon would mean something to a shell. The service id is put in after
  // the command letter, which gives "Q:FUT:" and then the given text.
  manager_.ExecTradeCommand(manager_.FindPane(6601), "Q", "1:0:a b;rm -rf x:0");
  std::string args;
  // The program runs beside the test, so the result is polled for at most 200 times 10 ms, about 2
  // seconds. The loop waits for text and not just for the file, because the shell creates the file
  // before printf fills it.
  for (int i = 0; i < 200 && args.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::getline(in, args);
  }
  EXPECT_EQ(args, "1|Q:FUT:1:0:a b;rm -rf x:0");
  EXPECT_TRUE(frameCommands_.empty()) << "with a trade program the frame runs nothing";

  // A program named outside the program folder is never run, and the frame runs nothing either.
  std::filesystem::remove(out);
  ASSERT_TRUE(manager_.BuildPaneContent(manager_.FindPane(6602), &frame_, TRUE));
  manager_.ExecTradeCommand(manager_.FindPane(6602), "Q", "x");
  // There is no result to poll for when nothing should run, so a fixed wait gives a wrongly
  // started program time to write the file removed above.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(std::filesystem::exists(out));
  EXPECT_TRUE(frameCommands_.empty());

  // Without a program the frame runs the command of a pane that has its trade bar.
  ASSERT_TRUE(manager_.BuildPaneContent(manager_.FindPane(6600), &frame_, TRUE));
  manager_.ExecTradeCommand(manager_.FindPane(6600), "F", "0");
  EXPECT_EQ(frameCommands_, (std::vector<std::string>{"F:SEC:0"}));
}

TEST_F(TradePaneManagerTest, APaneShowsOnlyTheContentOfItsKindAndOrdersGoToIt) {
  ASSERT_TRUE(manager_.InstallPanes(&frame_));
  manager_.ActivatePane(6600);
  CTradePane* pane = manager_.FindPane(6600);
  // The pane keeps this bar when its kind changes below; both bars then exist and only one of them
  // is visible.
  ASSERT_NE(pane->GetTradeBar(), nullptr) << "activating a pane builds its order-entry bar";
  // Changing the kind only records it; BuildPaneContent then creates the matching bar and hides
  // the other.
  manager_.SetPaneKind(pane, CTradePaneManager::kKindKBBar);
  ASSERT_TRUE(manager_.BuildPaneContent(pane, &frame_, FALSE));
  ASSERT_NE(pane->GetKBTradeBar(), nullptr);
  EXPECT_TRUE(pane->GetKBTradeBar()->IsWindowVisible());
  EXPECT_FALSE(pane->GetTradeBar()->IsWindowVisible());
  EXPECT_EQ(pane->GetChild(), pane->GetKBTradeBar());
  // The docked size includes the pane's caption, so the bar's height alone would cut off its lower
  // edge.
  EXPECT_EQ(pane->GetDockSize(), kTradePaneKBBarHeight + CDockingPaneManager::kCaptionHeight);

  COrder order;
  order.dealType = kDealTypeFuturesCombo;
  // The id names no single contract, so it reaches the bar as given; legs that do name a symbol
  // are converted.
  order.symbolId = "TXF";
  order.side = kOrderSideSell;
  EXPECT_EQ(manager_.OpenOrderInTradeBar(kCmdOpenOrderInPane, &order, kOpenOrderFrameWindow), 1)
      << "command 7126 opens in the pane whatever the mode";
  EXPECT_EQ(pane->GetKBTradeBar()->GetOrder().symbolId, "TXF");
  EXPECT_EQ(pane->GetKBTradeBar()->GetUiBS(), kOrderSideSell);
  EXPECT_EQ(pane->m_lastFuturesChoice, 1);
  EXPECT_TRUE(manager_.IsTradePaneShown(6600)) << "a closed pane is docked again for the order";

  // The report is not content an order pane can show, so the call fails; the order kind afterwards
  // brings back the bar built at the start.
  EXPECT_FALSE(manager_.ShowPaneContent(pane, CTradePaneManager::kKindReport));
  EXPECT_TRUE(manager_.ShowPaneContent(pane, CTradePaneManager::kKindOrder));
  EXPECT_TRUE(pane->GetTradeBar()->IsWindowVisible());
  EXPECT_FALSE(pane->GetKBTradeBar()->IsWindowVisible());
}

// With the user's trade settings a logged-in service trades from its order-entry bar, unless the settings make it
// a web-trade broker (trade-bar type 1), whose pane keeps its web trade page; without settings a web trade page
// pane stays what it is.
TEST_F(TradePaneManagerTest, ALoginTurnsAWebPagePaneIntoAnOrderBarPaneOnlyWithTradeSettings) {
  // Written and loaded before InstallPanes, because the panes get their kind from the trade-bar
  // type when they are made.
  dir_.Write("Data/TradeSetting.xml", "<TradeSetting TradeBarType=\"1\"/>");
  ASSERT_TRUE(DealMgr()->LoadSetting(std::string(dir_.Path()) + "/Data"));
  ASSERT_TRUE(manager_.InstallPanes(&frame_));
  CTradePane* web = manager_.FindPane(6601);
  ASSERT_TRUE(manager_.ShowPane(6601, TRUE));
  EXPECT_EQ(web->GetKind(), CTradePaneManager::kKindWebPage) << "trade-bar type 1 makes web trade page panes";
  EXPECT_EQ(manager_.CountPanes(CTradePaneManager::kKindWebPage), 3);
  EXPECT_TRUE(manager_.OnTradeLoginChange("FUT", kTradeStateChanging, 0)) << "a changing state changes nothing";
  // The changing state is accepted, yet it builds no content; the logged-out state after it
  // creates the web page.
  EXPECT_EQ(web->GetContent(), nullptr);
  ASSERT_TRUE(manager_.OnTradeLoginChange("FUT", kTradeStateLoggedOut, 0));
  ASSERT_NE(web->GetWebPage(), nullptr);
  ASSERT_TRUE(web->GetWebPage()->HasBrowser());
  EXPECT_TRUE(web->GetWebPage()->GetShownUrl().empty()) << "a service without a start page shows its text";
  // The service is found whatever the letter case of its id.
  ASSERT_TRUE(manager_.OnTradeLoginChange("fut", kTradeStateLoggedIn, 0));
  EXPECT_EQ(web->GetKind(), CTradePaneManager::kKindWebPage) << "a web-trade broker keeps its page";
  EXPECT_EQ(web->GetTradeBar(), nullptr);
  EXPECT_FALSE(manager_.OnTradeLoginChange("NONE", kTradeStateLoggedIn, 0));
  // An empty id is refused here, although FindPaneByTSID takes it for the current pane; a login
  // must name its service.
  EXPECT_FALSE(manager_.OnTradeLoginChange("", kTradeStateLoggedIn, 0));

  dir_.Write("Data/TradeSetting.xml", "<TradeSetting TradeBarType=\"0\"/>");
  // Loaded while the panes exist: they stay web page panes until a login arrives, and only the
  // pane of that service is turned into an order pane.
  ASSERT_TRUE(DealMgr()->LoadSetting(std::string(dir_.Path()) + "/Data"));
  CTradePane* order = manager_.FindPane(6600);
  ASSERT_TRUE(manager_.OnTradeLoginChange("SEC", kTradeStateLoggedIn, 0));
  EXPECT_EQ(order->GetKind(), CTradePaneManager::kKindOrder);
  ASSERT_NE(order->GetTradeBar(), nullptr);

  // Loading from a folder that does not exist fails and leaves the manager without trade settings,
  // which the OVS login below depends on.
  ASSERT_TRUE(DealMgr()->LoadSetting(std::string(dir_.Path()) + "/none") == FALSE);
  CTradePane* other = manager_.FindPane(6602);
  ASSERT_TRUE(manager_.OnTradeLoginChange("OVS", kTradeStateLoggedIn, 0));
  EXPECT_EQ(other->GetKind(), CTradePaneManager::kKindWebPage) << "without trade settings the kind stays";
}

}  // namespace

// While a login change goes round the windows, the library's reset flag says which it is (4 logged in, 3 logged
// out) and dealing follows the login; the flag is 0 again afterwards. Changing and connected states change
// neither.
TEST_F(TradePaneManagerTest, ALoginChangeSetsTheLibrarysResetFlagWhileTheWindowsAreTold) {
  std::vector<int> seen;
  // Takes the fixture's hooks and adds one, since SetHooks replaces the whole set.
  TradePaneHooks hooks = manager_.GetHooks();
  // The flag has to be read inside the notification; by the time OnTradeLoginChange returns it is
  // 0 again.
  hooks.notifyTradeLogin = [&seen](const std::string&, BOOL, int) { seen.push_back(CDealMgr::dwResetFlag); };
  manager_.SetHooks(std::move(hooks));
  ASSERT_TRUE(manager_.InstallPanes(&frame_));
  // Dealing starts switched off, so that the first login has something to change.
  CDealMgr::EnableDeal(FALSE);
  const struct {
    int state;
    int flagSeen;  // -1: the windows are not told
    BOOL dealing;
  } kCases[] = {{kTradeStateLoggedIn, kDealResetLoggedIn, TRUE},   {kTradeStateChanging, -1, TRUE},
                {kTradeStateOnline, -1, TRUE},                     {kTradeStateLoggedOut, kDealResetLoggedOut, FALSE},
                {kTradeStateChanging, -1, FALSE},                  {kTradeStateLoggedIn, kDealResetLoggedIn, TRUE}};
  // The rows build on each other: the second row expects dealing to be on only because the login
  // in the first row turned it on.
  for (const auto& c : kCases) {
    seen.clear();
    EXPECT_TRUE(manager_.OnTradeLoginChange("SEC", c.state, 0)) << c.state;
    EXPECT_EQ(seen, c.flagSeen < 0 ? std::vector<int>{} : std::vector<int>{c.flagSeen}) << c.state;
    EXPECT_EQ(CDealMgr::bEnableDeal, c.dealing) << c.state;
    EXPECT_EQ(CDealMgr::dwResetFlag, kDealResetNone) << c.state;
  }
  // The dealing switch is static and would otherwise stay on for the tests that follow.
  CDealMgr::EnableDeal(FALSE);
}

// A reset of a pane's order-entry bar empties its form on the market it is on; other flags do nothing.
TEST_F(TradePaneManagerTest, ResettingAPanesBarEmptiesItsFormOnItsMarket) {
  ASSERT_TRUE(manager_.InstallPanes(&frame_));
  manager_.ActivatePane(6601);
  CTradePane* pane = manager_.FindPane(6601);
  ASSERT_NE(pane->GetTradeBar(), nullptr);
  CTradeBar* bar = pane->GetTradeBar();
  // The bar has one active form at a time, so the futures market is chosen before that form is
  // fetched and filled.
  ASSERT_TRUE(bar->ChangeTrade(kDealTypeFutures, FALSE));
  CTradeDlg* dialog = bar->GetActiveTradeDlgInterface();
  ASSERT_NE(dialog, nullptr);
  COrder order;
  order.dealType = kDealTypeFutures;
  order.symbolId = "TXF00.TF";
  order.quantity = 2;
  ASSERT_TRUE(dialog->SetOrder(&order, 0, 0));
  // Only flag 1 resets the form; in particular, not every non-zero value does.
  for (int flag : {0, 2, -1}) {
    manager_.ResetTradeBar(pane, flag);
    EXPECT_EQ(dialog->GetCurrentOrder()->symbolId, "TXF00.TF") << flag;
  }
  manager_.ResetTradeBar(pane, 1);
  // The reset clears the order but not the chosen market, so the user stays on the futures form.
  EXPECT_EQ(bar->GetTrade(), kDealTypeFutures);
  EXPECT_EQ(dialog->GetCurrentOrder()->symbolId, "");
  EXPECT_EQ(dialog->GetCurrentOrder()->quantity, 0);
  manager_.ResetTradeBar(nullptr, 1);  // no pane: nothing
}

// Futures and options legs opened in a pane are turned, each on its own, into the id of the symbol their trade id
// names; a leg that converts to nothing stays, and other markets' orders keep their ids.
TEST_F(TradePaneManagerTest, OrderLegsBecomeTheIdsOfTheSymbolsTheirTradeIdsName) {
  ASSERT_TRUE(manager_.InstallPanes(&frame_));
  manager_.ActivatePane(6600);
  CTradePane* pane = manager_.FindPane(6600);
  manager_.SetPaneKind(pane, CTradePaneManager::kKindKBBar);
  ASSERT_TRUE(manager_.BuildPaneContent(pane, &frame_, FALSE));
  // In the second row the first leg names nothing and stays, while the second is still converted.
  // The fourth row keeps "2330.tw" in small letters because stock orders are not converted.
  const struct {
    int dealType;
    const char* leg1;
    const char* leg2;
    const char* want1;
    const char* want2;
  } kCases[] = {
      {kDealTypeFutures, "txf00.tf", "", "TXF00.TF", ""},
      {kDealTypeFuturesCombo, "NOPE", "txf00.tf", "NOPE", "TXF00.TF"},
      {kDealTypeOption, "TXF00", "", "TXF00", ""},
      {kDealTypeStock, "2330.tw", "", "2330.tw", ""},
  };
  for (const auto& c : kCases) {
    COrder order;
    order.dealType = c.dealType;
    order.symbolId = c.leg1;
    order.symbolId2 = c.leg2;
    ASSERT_EQ(manager_.OpenOrderInTradeBar(kCmdOpenOrderInPane, &order, -1), 1) << c.leg1;
    EXPECT_EQ(pane->GetKBTradeBar()->GetOrder().symbolId, c.want1) << c.leg1;
    // The rows share one bar, so the empty second leg of the third row must replace the "TXF00.TF"
    // that the second row left there.
    EXPECT_EQ(pane->GetKBTradeBar()->GetOrder().symbolId2, c.want2) << c.leg1;
  }
}

// The trade settings' open/close preset reaches orders built from a picked quote field; without it the order keeps
// letting the broker decide.
TEST_F(TradePaneManagerTest, AnOrderBuiltFromAFieldTakesTheOpenClosePreset) {
  ASSERT_TRUE(manager_.InstallPanes(&frame_));
  // The futures service's pane has to be the current one, or the futures symbol below would be
  // refused.
  manager_.ActivatePane(6601);
  // Option 2 appears in two rows and counts only with flags 4; with flags 0 the order stays on
  // automatic, as it does with no settings.
  const struct {
    const char* setting;  // null: no settings file
    int openClose;
  } kCases[] = {{nullptr, kOrderOpenCloseAuto},
                {"<TradeSetting OpenCloseFlags='4' OpenCloseOption='2'/>", kOrderOpenClosePresetOther},
                {"<TradeSetting OpenCloseFlags='0' OpenCloseOption='2'/>", kOrderOpenCloseAuto}};
  for (const auto& c : kCases) {
    if (c.setting != nullptr) dir_.Write("Data/TradeSetting.xml", c.setting);
    // The folder "none" does not exist, so that row runs without trade settings.
    DealMgr()->LoadSetting(std::string(dir_.Path()) + (c.setting != nullptr ? "/Data" : "/none"));
    ASSERT_TRUE(manager_.SetPriceOrderSymbol(6, 0, "TXF00.TF", 17000));
    COrder order;
    manager_.BuildOrderForCommand(kCmdTradeBuy, &order, kOpenOrderFrameWindow);
    EXPECT_EQ(order.dealType, kDealTypeFutures);
    EXPECT_EQ(order.openClose, c.openClose) << (c.setting ? c.setting : "none");
  }
}

// After orders were sent, the automatic-trade flag the hooks read is handed to the hook that keeps it.
TEST_F(TradePaneManagerTest, SendingOrdersKeepsTheAutomaticTradeFlag) {
  std::vector<int> kept;
  TradePaneHooks hooks = manager_.GetHooks();
  // An arbitrary value, so that 7 in `kept` can only have come from this hook.
  hooks.autoTradeInfo = [] { return 7; };
  hooks.saveAutoTrade = [&kept](int value) { kept.push_back(value); };
  manager_.SetHooks(std::move(hooks));
  ASSERT_TRUE(manager_.InstallPanes(&frame_));
  SetModalResponder([](const ModalRequest&) { return IDOK; });
  COrder order;
  order.symbolId = "2330.TW";
  order.quantity = 1;
  std::vector<COrder*> orders{&order};
  manager_.SendOrders(&orders);
  EXPECT_EQ(kept, std::vector<int>{7});
  // The same order again, now stopped: the single entry in `kept` shows that only the first call
  // reached the saving step.
  order.flag = kOrderFlagStopped;
  manager_.SendOrders(&orders);
  EXPECT_EQ(kept, std::vector<int>{7}) << "a stopped array sends nothing and keeps nothing";
}

// The trade panes are drawn in the trade look: its caption buttons are 18 pixels square.
TEST_F(TradePaneManagerTest, TheTradePanesTakeTheTradeLooksCaptionButtonsAndTabs) {
  ASSERT_TRUE(manager_.InstallPanes(&frame_));
  EXPECT_NE(dynamic_cast<CTradePanePaintManager*>(manager_.GetPaintManager()), nullptr);
  CTradePane* pane = manager_.FindPane(6600);
  ASSERT_NE(pane, nullptr);
  auto* container = dynamic_cast<CDockingPaneTabbedContainer*>(pane->GetPaneWnd());
  ASSERT_NE(container, nullptr);
  // A fixed width of 300 puts the button's right edge at 298, 2 pixels from the border, and with a
  // width of 18 its left edge at 280.
  container->MoveWindow(0, 0, 300, 120);
  const CRect close = container->GetCaptionButtonRect(kPaneButtonClose);
  EXPECT_EQ(close.Width(), CTradePanePaintManager::kCaptionButtonSize);
  EXPECT_EQ(close.Height(), CTradePanePaintManager::kCaptionButtonSize);
  EXPECT_EQ(close.right, 300 - 2);

  // Hidden by its caption's hide button, the pane waits in the strip along its side as a flat office tab.
  ASSERT_TRUE(manager_.ShowPane(6600, TRUE));
  manager_.OnHideClicked(6600);
  ASSERT_TRUE(pane->IsHidden());
  // Each side has a strip of its own, so it is looked up by the side the pane was docked on.
  auto* strip = dynamic_cast<CDockingPaneAutoHidePanel*>(manager_.GetAutoHideWnd(pane->GetDirection()));
  ASSERT_NE(strip, nullptr);
  // Checked with ASSERT because the first tab's rectangle is indexed below.
  ASSERT_FALSE(strip->TabRects().empty());
  CBitmap picture;
  // The strip is drawn into a bitmap, so its colours can be read without a screen.
  ASSERT_TRUE(RenderWindowToBitmap(strip, &picture));
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&picture);
  const CRect tab = strip->TabRects()[0];
  const CDockingTabPaintManager* tabs = manager_.GetPaintManager()->GetTabPaintManager();
  EXPECT_EQ(tabs->GetAppearance(), xtpTabAppearanceFlat);
  // Read on the tab's left edge, 3 pixels down and so away from the corner; the next check is one
  // pixel further in, where a flat tab shows the strip's own colour.
  EXPECT_EQ(dc.GetPixel(tab.left, tab.top + 3), tabs->GetBorderColor()) << "the tab's frame";
  EXPECT_EQ(dc.GetPixel(tab.left + 1, tab.top + 1), tabs->GetStripColor()) << "flat: the strip's ground inside";
}
