// The trade safety sheet in the demo program after its trade login, from the trade menu: the lot limits are
// checked before the sheet closes, OK commits and saves them, and the trade library then refuses an order above
// the securities limit before anything reaches the broker. Each other value the sheet keeps, saved as the sheet
// saves it, refuses (or asks about) an order from the trade pane that breaks it before anything reaches the
// broker, and lets one within it through.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/tests/ReportRowClicks.h"
#include "config/Config.h"
#include "controls/tests/WindowPicture.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "ext/trade/OrderModifyDlg.h"
#include "ext/trade/OrderModifyStock.h"
#include "ext/trade/OrderUtil.h"
#include "frame/KVStatusBar.h"
#include "frame/MainFrame.h"
#include "frame/RIZavirPane.h"
#include "frame/TradePane.h"
#include "frame/TradePaneManager.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/ResponderScope.h"
#include "services/TradeSafeSettingDlg.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoOrders.h"
#include "testsupport/DemoTradeStart.h"
#include "testsupport/MenuBarCommand.h"
#include "trade/reportpane/TradeReportPane.h"
#include "trade/reportpane/TradeReportPaneImpl.h"
#include "trade/reports/ReportConstants.h"
#include "trade/reports/ReportRowOrder.h"

namespace trade_safety_test {

// The message is sent, not posted, so the handler has run to its end when this returns and the
// caller can read at once whether the sheet is still open. The high word of the WPARAM stays zero,
// which is also the code of a button click.
void Press(CWnd& window, int id) { window.SendMessage(WM_COMMAND, static_cast<WPARAM>(id), 0); }

// A buy of 2330 at a price well below the day's market (so it stays working), in lots of the demo's stock account.
int SendLots(CMainFrame& frame, int lots, std::string* message) {
  // The quantity is kept in shares: 11 lots become 11000. The order's own text is handed back
  // through `message`, since the order itself ends with this function.
  COrder order;
  order.account = kDemoStockAccount;
  order.symbolId = "2330.TW";
  order.dealType = kDealTypeStock;
  order.side = kOrderSideBuy;
  order.quantity = lots * 1000;
  order.price = 960;
  order.tradeType = kOrderTradeRegular;
  DealMgr()->GetOrderTDate(&order);
  // The list holds the address of the local order, so what the send writes into it, such as the
  // message, can be read here afterwards. The result counts orders sent: the test expects 0 for a
  // refused order and 1 for a booked one.
  std::vector<COrder*> orders{&order};
  BOOL showOrders = FALSE;
  const int sent =
      DealMgr()->SendOrder(orders, kOrderActionNew, &showOrders, frame.GetSafeHwnd(), frame.GetSafeHwnd(), TRUE, 0);
  *message = order.message;
  return sent;
}

// The demo program after its trade login: its first main frame and the broker it runs inside itself.
class TradeSafetyEndToEndTest : public ::testing::Test {
 protected:
  // The asserts leave this function alone, not the test that calls it, so callers wrap it in
  // ASSERT_NO_FATAL_FAILURE. Without that, a failed start would go on with null pointers.
  void Start(const char* name) {
    program_.emplace(name);
    frame = StartTradeDemo(*program_);
    broker = CDemoBroker::Get();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(broker, nullptr);
  }
  // The safety sheet's OK over the defaults the change makes its values of, with every market's orders sent
  // unconfirmed (the shared page): the copy becomes the settings and is saved, and read back as the next start
  // reads it.
  static void SaveAsTheSheetDoes(const std::function<void(CTradeSafeSetting&)>& change) {
    CDealMgr* deal = DealMgr();
    // Works on a copy, so the settings in force change in one step when the copy is set.
    CTradePriceSetting setting = *deal->GetTradeSetting();
    // Back to the defaults before the change is applied: a limit stored for an earlier row would
    // otherwise stay in force and could refuse the next row's order for the wrong reason.
    setting.safe = CTradeSafeSetting();
    change(setting.safe);
    // The bit is added with OR, so the other bits of each word stay as they were. With a
    // confirmation still on, the tests would meet questions that do not come from the safety
    // values.
    for (int& word : setting.confirm) word |= 0x400;
    // Set first, then saved: the save takes no argument and works on what the manager holds. The
    // load afterwards means that the checks run on values that made the way through the saved
    // settings, not merely on the copy set here.
    deal->SetTradeSetting(setting);
    ASSERT_TRUE(deal->SaveTradeSetting());
    ASSERT_TRUE(deal->LoadSetting(CConfig::GetUserDataPath()));
  }

  // Optional because the program needs a name that each test gives in Start. It is a member, so it
  // outlives the test body's locals, among them the modal responders. The two pointers below own
  // nothing and are valid only after Start has succeeded.
  std::optional<DemoProgram> program_;
  CMainFrame* frame = nullptr;
  CSimBroker* broker = nullptr;
};

TEST_F(TradeSafetyEndToEndTest, TheLotLimitsAreCheckedSavedAndRefuseALargerOrder) {
  ASSERT_NO_FATAL_FAILURE(Start("trade-safety"));

  // The values stand at the edges of the accepted range: 101 and 0 are refused with their own
  // messages, 100 is taken. The accepted value must come last, because it closes the sheet that
  // the steps before it still need open.
  struct Step {
    int page;
    const char* limit;
    UINT message;  // 0: the sheet closes
  } steps[] = {{2, "101", 62705}, {2, "0", 62708}, {2, "100", 0}};
  // Same pattern for the securities page: two refused values, then 10, which is kept and becomes
  // the limit that the orders at the end are measured against.
  struct Step2 {
    const char* limit;
    UINT message;
  } stockSteps[] = {{"500", 62703}, {"0", 62706}, {"10", 0}};
  std::vector<std::string> boxes;
  std::vector<bool> openAfter;
  int pages = 0, runs = 0;
  // The responder is entered again while it runs: pressing OK with a bad limit raises a message
  // box inside the sheet's own call. Requests that are not the sheet are therefore recorded and
  // answered OK. It refers to locals of this test, so the previous responder is kept to be put
  // back at the end.
  const ModalResponder previous = SetModalResponder([&](const ModalRequest& request) {
    auto* sheet = dynamic_cast<CTradeSafeSettingDlg*>(request.dialog);
    if (sheet == nullptr) {
      boxes.push_back(request.text);
      return static_cast<int>(IDOK);
    }
    ++runs;
    pages = sheet->GetPageCount();
    const auto type = [&](int page, const char* limit) {
      sheet->SetActivePage(page);
      CDialog& shown = *sheet->GetActivePage();
      // A click toggles the box, so it is clicked only while off. The second and third steps come
      // back to the same page with the box already on, and a blind click would switch the limit
      // off.
      if (shown.IsDlgButtonChecked(IDC_TRADE_SAFE_CHECK) != BST_CHECKED)
        shown.GetDlgItemAs<CButton>(IDC_TRADE_SAFE_CHECK)->Click();
      shown.SetDlgItemText(IDC_TRADE_SAFE_LIMIT, limit);
      Press(*sheet, IDOK);
      // Records whether the sheet survived this OK: true after a refused value, false once the
      // limit was accepted.
      openAfter.push_back(sheet->IsModalRunning() != FALSE);
    };
    for (const Step& step : steps) type(step.page, step.limit);
    // The futures page took 100; the sheet closed: open it again for the securities limit.
    return static_cast<int>(IDOK);
  });
  const UINT command = MenuBarCommand(frame->GetMenuBarMenu(), "交易安全設定");
  ASSERT_NE(command, 0u);
  frame->SendMessage(WM_COMMAND, command, 0);
  // Waits on the count of openings, which holds whether the sheet runs inside the SendMessage or
  // from a message that the command posts.
  ASSERT_TRUE(PumpMessagesUntil([&] { return runs == 1; }, kDemoWaitMs));
  EXPECT_EQ(pages, 5) << "the demo's service trades securities, futures and Hong Kong securities: their pages (the "
                         "securities' two) and the shared one";
  std::vector<std::string> expected;
  // Steps that close the sheet show no box, so two texts are expected, in the order of the steps.
  for (const Step& step : steps)
    if (step.message != 0) expected.push_back(LoadString(step.message));
  EXPECT_EQ(boxes, expected);
  EXPECT_EQ(openAfter, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(DealMgr()->GetTradeSetting()->safe.futuresLimit, 100);

  // The records are emptied so the second opening is compared on its own; `runs` goes on counting,
  // and the next wait is for 2.
  boxes.clear();
  openAfter.clear();
  // The returned responder is dropped on purpose: it is the first one of this test, while
  // `previous` still holds the one to restore.
  SetModalResponder([&](const ModalRequest& request) {
    auto* sheet = dynamic_cast<CTradeSafeSettingDlg*>(request.dialog);
    if (sheet == nullptr) {
      boxes.push_back(request.text);
      return static_cast<int>(IDOK);
    }
    ++runs;
    CDialog& stock = *sheet->GetPage(0);
    // One click without looking at the state first: the box is expected to be off here, as the
    // first opening changed the futures page alone. The check of kStockLotLimit below confirms
    // that the click switched the limit on.
    stock.GetDlgItemAs<CButton>(IDC_TRADE_SAFE_CHECK)->Click();
    {
      // Taken while the sheet is open and before a limit is typed. The picture goes to the working
      // directory of the test run.
      WindowPicture picture(sheet);
      EXPECT_TRUE(picture.ok);
      EXPECT_TRUE(picture.bitmap.SaveToFile((std::filesystem::current_path() / "trade-safety-stock.png").string()));
    }
    for (const Step2& step : stockSteps) {
      stock.SetDlgItemText(IDC_TRADE_SAFE_LIMIT, step.limit);
      Press(*sheet, IDOK);
      openAfter.push_back(sheet->IsModalRunning() != FALSE);
    }
    return static_cast<int>(IDOK);
  });
  frame->SendMessage(WM_COMMAND, command, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return runs == 2; }, kDemoWaitMs));
  EXPECT_EQ(boxes, (std::vector<std::string>{LoadString(62703), LoadString(62706)}));
  EXPECT_EQ(openAfter, (std::vector<bool>{true, true, false}));
  const CTradeSafeSetting& safe = DealMgr()->GetTradeSetting()->safe;
  EXPECT_EQ(safe.stockLimit1, 10);
  EXPECT_NE(safe.stockChecks & CTradeSafeSetting::kStockLotLimit, 0);

  // 11 lots are refused with the limit's message and reach nobody; 10 are booked.
  boxes.clear();
  // Counted here rather than compared with zero, so orders the broker already holds do not matter.
  const size_t before = broker->StockOrders().size();
  std::string message;
  EXPECT_EQ(SendLots(*frame, 11, &message), 0);
  EXPECT_EQ(message, StrFormat(LoadString(IDS_SAFE_LOT_LIMIT).c_str(), 11, 10));
  EXPECT_EQ(boxes, std::vector<std::string>{message}) << "the user is told";
  EXPECT_EQ(broker->StockOrders().size(), before);
  // An order of exactly the limit passes: 10 lots against 10. The refusal starts at the first lot
  // above it.
  EXPECT_EQ(SendLots(*frame, 10, &message), 1) << message;
  EXPECT_EQ(broker->StockOrders().size(), before + 1);
  // Needed before the locals go: the responder in place holds references to `boxes`, `openAfter`
  // and `runs`.
  SetModalResponder(previous);
}

// ---- every value of the sheet at the send ----

constexpr const char* kStock = "2330.TW";
constexpr const char* kOtherStock = "2317.TW";
constexpr const char* kOption = "TXO23000C.TF";
constexpr const char* kHKStock = "0700.HK";
constexpr const char* kDemoHKAccount = "H000123";
constexpr int kHKBoardLot = 100;

// A buy of the stock at a price the day's market stays above (the order keeps working), in shares.
COrder StockOrder(int shares, const char* symbol = kStock, double price = 960) {
  COrder order;
  order.account = kDemoStockAccount;
  order.symbolId = symbol;
  order.dealType = kDealTypeStock;
  order.side = kOrderSideBuy;
  order.quantity = shares;
  order.price = price;
  order.tradeType = kOrderTradeRegular;
  return order;
}
// The quantity is a number of shares here too; the trade type alone makes it an odd-lot order.
COrder OddOrder(int shares) {
  COrder order = StockOrder(shares);
  order.tradeType = kOrderTradeOdd;
  return order;
}
// One lot of 1000 shares with the given order type. In the rows below, type 1 is reported as 融資
// and type 6 as 融券.
COrder CreditOrder(int orderType) {
  COrder order = StockOrder(1000);
  order.orderType = orderType;
  return order;
}
// Futures count in lots, so the quantity is taken as it is, without the factor of 1000 that
// securities need.
COrder FuturesOrder(int lots, bool market = false) {
  COrder order;
  order.account = kDemoFuturesAccount;
  order.symbolId = std::string(kDemoFuturesContract) + ".TF";
  order.dealType = kDealTypeFutures;
  order.side = kOrderSideBuy;
  order.quantity = lots;
  order.price = 22000;
  order.decimals = 0;
  if (market) {
    order.priceKind = kOrderPriceMarket;
    order.condition = kOrderConditionIOC;
  }
  return order;
}
// Starts from a futures order of one lot and keeps its account; symbol, deal type, side, price and
// decimals are replaced.
COrder OptionOrder(char side) {
  COrder order = FuturesOrder(1);
  order.symbolId = kOption;
  order.dealType = kDealTypeOption;
  order.side = side;
  order.price = side == kOrderSideBuy ? 5 : 900;  // far from the market: it keeps working
  order.decimals = 1;
  return order;
}
COrder HKOrder(int shares, int tradeType) {
  COrder order;
  order.account = kDemoHKAccount;
  order.symbolId = kHKStock;
  order.dealType = kDealTypeHongKong;
  order.side = kOrderSideBuy;
  order.quantity = shares;
  order.price = 380;
  order.tradeType = tradeType;
  return order;
}

// Builds the expected text from the same string resource the program uses, with the arguments in
// the order of its placeholders, so the comparison does not depend on wording.
std::string Shown(UINT id, std::initializer_list<std::string> args) { return FormatResource(LoadString(id), args); }

// The broker's books an order of the row reaches.
enum class Book { kStock, kFutures, kHongKong };
// Options have no book of their own here: their rows count in the futures book.
size_t BookSize(CSimBroker& broker, Book book) {
  switch (book) {
    case Book::kStock:
      return broker.StockOrders().size();
    case Book::kFutures:
      return broker.FutureOrders().size();
    case Book::kHongKong:
      return broker.Orders().size();
  }
  return 0;
}

// The lots of the demo stock account's orders the broker booked, once the trade centre lists each of them.
int BookedDayLots(CSimBroker& broker) {
  // Two sums over the same orders: `orders` takes in each order of the account, while `lots`
  // leaves out those of kind "1". The first must match the trade centre's list, the second is the
  // day's total that the limit is built on.
  int lots = 0, orders = 0;
  for (const CSimStockBook::Order& o : broker.StockOrders()) {
    if (o.account != kDemoStockAccount) continue;
    ++orders;
    if (o.kind != "1") lots += o.qty;
  }
  std::vector<std::unique_ptr<COrder>> listed;
  EXPECT_TRUE(PumpMessagesUntil(
      [&] {
        // Compares the number of listed orders with the broker's. Without the wait the trade
        // centre could still be behind, and a limit derived from the broker's lots would not fit
        // the total the program works with.
        return DealMgr()->GetTradeCenter()->GetQueryData(kDemoStockAccount, kDealTypeStock, kTradeQueryOrders, "",
                                                         listed) == orders;
      },
      kDemoWaitMs))
      << "the trade centre lists the day's " << orders << " orders";
  return lots;
}

// The day's limits of the stock's price the quotes show.
struct DayLimits {
  double up = 0, down = 0;
  int decimals = 2;
};
DayLimits QuotedLimits(const char* symbol) {
  DayLimits limits;
  QuoteValue up, down;
  CStockAttr attr;
  EXPECT_TRUE(CQuoteStore::GetQuoteField(symbol, kFieldLimitUp, up) &&
              CQuoteStore::GetQuoteField(symbol, kFieldLimitDown, down) && CQuoteStore::GetAttr(symbol, attr));
  limits.decimals = attr.GetDecimalPt();
  // The quote fields are whole numbers scaled by the decimals: with 2 decimals the unit is 0.01,
  // and a field of 105000 reads as 1050.00.
  const double unit = std::pow(10.0, -limits.decimals);
  limits.up = up.number * unit;
  limits.down = down.number * unit;
  return limits;
}

TEST_F(TradeSafetyEndToEndTest, EachSavedValueRefusesAnOrderFromTheTradePaneThatBreaksItAndPassesOneWithin) {
  ASSERT_NO_FATAL_FAILURE(Start("trade-safety-values"));
  CTradePaneManager* panes = frame->GetTradePaneManager();
  ASSERT_NE(panes, nullptr);

  // What the user is shown: every box, the questions among them answered as `yes` says.
  struct Box {
    // Text and kind are compared together, so a refusal that turned into a question with the same
    // words would still fail the test.
    std::string text;
    bool question;
    bool operator==(const Box&) const = default;
  };
  std::vector<Box> boxes;
  bool yes = false;
  // The mask picks out the buttons, so icon bits in the type do not matter. `yes` is read at the
  // time of the box, which lets the loop change the answer between two sends.
  ResponderScope scope([&](const ModalRequest& request) {
    const bool question = (request.type & MB_YESNO) == MB_YESNO;
    boxes.push_back({request.text, question});
    return question ? (yes ? IDYES : IDNO) : IDOK;
  });
  // Takes the order by value: the send works on this copy, and its message has to be copied out
  // before the copy goes.
  auto send = [&](COrder order, std::string* message) {
    std::vector<COrder*> orders{&order};
    const int sent = panes->SendOrders(&orders);
    *message = order.message;
    return sent;
  };

  using S = CTradeSafeSetting;
  // Both are filled by the `store` function of their row and read later by the same row's order
  // and text functions. Those capture by reference, so they must be called after the settings were
  // saved.
  int dayLots = 0;
  DayLimits limits;
  // Orders and texts are functions, not values, because some depend on limits known only once the
  // row runs, and because the breaking order of a question row is built anew for its second send.
  const struct Row {
    const char* value;                              // the sheet's value the row sets
    std::function<void(CTradeSafeSetting&)> store;  // as the sheet's page stores it
    Book book;
    std::function<COrder()> breaking, within;
    std::function<std::string()> shown;  // what the user is shown of the breaking order
    bool asks;                           // a question: No sends nothing, Yes sends it
  } rows[] = {
      {"stock limit 1", [](S& s) { s.stockChecks = S::kStockLotLimit, s.stockLimit1 = 10; }, Book::kStock,
       [] { return StockOrder(11000); }, [] { return StockOrder(10000); },
       [] {
         // The limit and the text count lots, the order shares: 11000 shares are 11 lots against
         // 10, and 10000 shares just meet the limit.
         return Shown(IDS_SAFE_LOT_LIMIT, {"11", "10"});
       },
       false},
      {"stock limit 2", [](S& s) { s.stockChecks = S::kStockOddLimit, s.stockLimit2 = 500; }, Book::kStock,
       [] { return OddOrder(600); }, [] { return OddOrder(500); },
       [] {
         // Odd orders are measured in shares, without division: 600 against 500.
         return Shown(IDS_SAFE_ODD_LIMIT_REFUSED, {"600", "500"});
       },
       false},
      {"stock options: margin purchases",
       [](S& s) { s.stockChecks = S::kStockCredit, s.stockOptions = S::kStockOptionMargin; }, Book::kStock,
       [] { return CreditOrder(1); }, [] { return CreditOrder(2); },
       [] { return Shown(IDS_SAFE_CREDIT_REFUSED, {"融資"}); }, false},
      {"stock options: short sales",
       [](S& s) { s.stockChecks = S::kStockCredit, s.stockOptions = S::kStockOptionShort; }, Book::kStock,
       [] { return CreditOrder(6); }, [] { return CreditOrder(5); },
       [] { return Shown(IDS_SAFE_CREDIT_REFUSED, {"融券"}); }, false},
      {"stock options: cash day trades",
       [](S& s) { s.stockChecks = S::kStockDayTrade, s.stockOptions = S::kStockOptionCashDayTrade; }, Book::kStock,
       [] { return CreditOrder(kOrderTypeCashDayTrade); }, [] { return CreditOrder(kOrderTypeCreditDayTrade); },
       [] { return Shown(IDS_SAFE_DAYTRADE_REFUSED, {"現股當沖"}); }, false},
      {"stock options: credit day trades",
       [](S& s) { s.stockChecks = S::kStockDayTrade, s.stockOptions = S::kStockOptionCreditDayTrade; }, Book::kStock,
       [] { return CreditOrder(kOrderTypeCreditDayTrade); }, [] { return CreditOrder(kOrderTypeCashDayTrade); },
       [] { return Shown(IDS_SAFE_DAYTRADE_REFUSED, {"資券當沖"}); }, false},
      {"products not allowed", [](S& s) { s.stockChecks = S::kStockNoProducts, s.SetArNoProd({kStock}); }, Book::kStock,
       [] { return StockOrder(1000); }, [] { return StockOrder(1000, kOtherStock, 170); },
       [] { return Shown(IDS_SAFE_PRODUCT_REFUSED, {kStock}); }, false},
      {"products allowed", [](S& s) { s.stockChecks = S::kStockUseProducts, s.SetArUseProd({kOtherStock}); },
       Book::kStock, [] { return StockOrder(1000); }, [] { return StockOrder(1000, kOtherStock, 170); },
       [] { return Shown(IDS_SAFE_PRODUCT_NOT_ALLOWED, {kStock}); }, false},
      {"futures limit", [](S& s) { s.futuresChecks = S::kFuturesLotLimit, s.futuresLimit = 3; }, Book::kFutures,
       [] { return FuturesOrder(4); }, [] { return FuturesOrder(3); },
       [] {
         return Shown(IDS_SAFE_LOT_LIMIT, {"4", "3"});
       },
       false},
      {"futures checks: market orders", [](S& s) { s.futuresChecks = S::kFuturesNoMarket; }, Book::kFutures,
       [] { return FuturesOrder(1, true); }, [] { return FuturesOrder(1); },
       [] { return Shown(IDS_SAFE_MARKET_REFUSED, {}); }, false},
      {"futures options: the buyer's",
       [](S& s) { s.futuresChecks = S::kFuturesOptionSides, s.futuresOptions = S::kFuturesOptionBuy; }, Book::kFutures,
       [] { return OptionOrder(kOrderSideBuy); }, [] { return OptionOrder(kOrderSideSell); },
       [] { return Shown(IDS_SAFE_OPTION_SIDE_REFUSED, {"買方"}); }, false},
      {"futures options: the seller's",
       [](S& s) { s.futuresChecks = S::kFuturesOptionSides, s.futuresOptions = S::kFuturesOptionSell; }, Book::kFutures,
       [] { return OptionOrder(kOrderSideSell); }, [] { return OptionOrder(kOrderSideBuy); },
       [] { return Shown(IDS_SAFE_OPTION_SIDE_REFUSED, {"賣方"}); }, false},
      {"Hong Kong choice: whole lots only", [](S& s) { s.hkChecks = S::kHKLots, s.hkChoice = S::kHKChoiceWholeLots; },
       Book::kHongKong, [] { return HKOrder(50, kOrderTradeOdd); },
       [] { return HKOrder(kHKBoardLot, kOrderTradeRegular); },
       [] {
         // 50 shares are less than the board lot of 100, so they are refused; 100 shares sent as a
         // regular order make one whole lot.
         return Shown(IDS_SAFE_HK_WHOLE_LOTS, {"50", "100"});
       },
       false},
      {"Hong Kong choice: odd shares below a lot",
       [](S& s) { s.hkChecks = S::kHKLots, s.hkChoice = S::kHKChoiceOddBelowLot; }, Book::kHongKong,
       [] { return HKOrder(150, kOrderTradeOdd); }, [] { return HKOrder(50, kOrderTradeOdd); },
       [] {
         // The reverse rule: odd shares pass while they stay below a lot. 150 exceeds 100 and is
         // refused, 50 goes through.
         return Shown(IDS_SAFE_HK_ODD_BELOW_LOT, {"150", "100"});
       },
       false},
      {"stock order checks: outside the day's limits",
       [&](S& s) {
         // Read when the row is stored, from the quotes of that moment, as the limits are not
         // constants of the test. The breaking order lies 5 above the upper limit; the passing one
         // stands exactly on the lower limit, which still counts as inside.
         limits = QuotedLimits(kStock);
         s.stockOrderChecks = S::kWarnOutsideLimits;
       },
       Book::kStock, [&] { return StockOrder(1000, kStock, limits.up + 5); },
       [&] { return StockOrder(1000, kStock, limits.down); },
       [&] {
         // The text names the order's price first, then the lower and the upper limit, each
         // formatted with the stock's decimals.
         return Shown(IDS_SAFE_WARN_LIMITS, {COrderUtil::GetFitPrice(limits.up + 5, limits.decimals),
                                             COrderUtil::GetFitPrice(limits.down, limits.decimals),
                                             COrderUtil::GetFitPrice(limits.up, limits.decimals)});
       },
       true},
      {"stock order checks: market orders", [](S& s) { s.stockOrderChecks = S::kWarnMarket; }, Book::kStock,
       [] {
         COrder order = StockOrder(1000);
         order.priceKind = kOrderPriceMarket;
         return order;
       },
       [] { return StockOrder(1000); }, [] { return Shown(IDS_SAFE_WARN_MARKET, {}); }, true},
      {"stock order limit 1", [](S& s) { s.stockOrderChecks = S::kWarnLots, s.stockOrderLimit1 = 5; }, Book::kStock,
       [] { return StockOrder(6000); }, [] { return StockOrder(5000); },
       [] {
         // 6000 shares are 6 lots, one above the 5 allowed without a question; 5000 shares meet
         // the limit.
         return Shown(IDS_SAFE_WARN_LOTS, {"6", "5"});
       },
       true},
      {"stock order limit 2: the day's lots",
       [&](S& s) {
         // Earlier rows have booked orders, so the total is taken when this row starts. With 20
         // lots booked the limit becomes 21; the breaking order's 2 lots would bring the day to
         // 22, and the text names 22 and 21.
         dayLots = BookedDayLots(*broker);
         s.stockOrderChecks = S::kWarnDayLots, s.stockOrderLimit2 = dayLots + 1;
       },
       Book::kStock, [] { return StockOrder(2000); }, [] { return StockOrder(1000); },
       [&] {
         return Shown(IDS_SAFE_WARN_DAY_LOTS, {std::to_string(dayLots + 2), std::to_string(dayLots + 1)});
       },
       true},
      {"stock order checks: credit orders", [](S& s) { s.stockOrderChecks = S::kWarnCredit; }, Book::kStock,
       [] { return CreditOrder(1); }, [] { return CreditOrder(0); },
       [] { return Shown(IDS_SAFE_WARN_CREDIT, {"融資"}); }, true},
      {"stock order checks: odd shares", [](S& s) { s.stockOrderChecks = S::kWarnOdd; }, Book::kStock,
       [] { return OddOrder(10); }, [] { return StockOrder(1000); }, [] { return Shown(IDS_SAFE_WARN_ODD, {"10"}); },
       true},
  };

  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    ASSERT_NO_FATAL_FAILURE(SaveAsTheSheetDoes(row.store));

    // Taken per row and per book, because each row adds orders that the following rows find there.
    const size_t before = BookSize(*broker, row.book);
    boxes.clear();
    std::string message;
    // `yes` is false at this point, so a question is answered No and has to end like a refusal:
    // nothing sent, book unchanged.
    EXPECT_EQ(send(row.breaking(), &message), 0);
    const std::string shown = row.shown();
    // Comparing the whole list also proves that exactly one box came up.
    EXPECT_EQ(boxes, (std::vector<Box>{Box{shown, row.asks}})) << "the user is told why, or asked";
    EXPECT_EQ(message, shown);
    EXPECT_EQ(BookSize(*broker, row.book), before) << "nothing reached the broker";
    // Follows what the row has booked so far. From 5 orders, a refusing row ends at 6; a question
    // row reaches 6 with the Yes and ends at 7.
    size_t booked = before;
    if (row.asks) {
      // Yes to the same question sends the order.
      yes = true;
      EXPECT_EQ(send(row.breaking(), &message), 1) << message;
      // Back to No before the passing order, so that an unexpected question there would stop the
      // order and show up as a failure.
      yes = false;
      EXPECT_EQ(BookSize(*broker, row.book), ++booked);
    }

    boxes.clear();
    EXPECT_EQ(send(row.within(), &message), 1) << message;
    EXPECT_EQ(BookSize(*broker, row.book), booked + 1) << "an order within the value reaches the broker";
    // Plain message boxes are allowed for a passing order; a question is not.
    for (const Box& box : boxes) EXPECT_FALSE(box.question) << box.text;
  }
}

// A cancel and a cut of a securities order from the order report's row buttons, sent unconfirmed by the shared
// page, are asked all the same while the stock order page's boxes say so: No leaves the order at the broker as
// it was. Without them they go unasked.
TEST_F(TradeSafetyEndToEndTest, TheStockOrderChecksAskBeforeACancelOrACutThatWouldGoUnconfirmed) {
  ASSERT_NO_FATAL_FAILURE(Start("trade-safety-changes"));
  CTradePaneManager* panes = frame->GetTradePaneManager();
  ASSERT_NE(panes, nullptr);
  CTradePane* pane = panes->FindPane(CTradePaneManager::kReportPaneId);
  ASSERT_NE(pane, nullptr);
  auto* reportPane = dynamic_cast<CTradeReportPane*>(pane->GetReportPane().get());
  ASSERT_NE(reportPane, nullptr);
  // The button toggles the report, so it is pressed only while the report is hidden; otherwise the
  // click would close it.
  if (!panes->IsTradePaneShown(CTradePaneManager::kReportPaneId)) {
    ASSERT_TRUE(frame->GetStatusBar()->GetTradeButtons()->GetReportToggle()->ClickAsUser());
  }
  CTradeReportPaneImpl* impl = reportPane->GetImpl();
  CKvtReportCtrl& rows = impl->GetOrderReportCtrl();
  ASSERT_TRUE(PumpMessagesUntil([&] { return rows.IsVirtualMode(); }, kDemoWaitMs)) << "the order report answered";
  CTradeAuthMatchReportInterface* report = impl->GetOrderReport();
  ASSERT_NE(report, nullptr);

  // Questions are answered No, the cut dialog takes one lot, the broker's reports OK.
  std::vector<std::string> questions;
  // The cut dialog is recognised first and driven like a user would: one lot typed, OK clicked.
  // Its own end result is returned, so a dialog that refused the value is not reported as
  // confirmed.
  ResponderScope scope([&](const ModalRequest& request) {
    if (auto* cut = dynamic_cast<COrderModifyStock*>(request.dialog)) {
      cut->GetDlgItemAs<CEdit>(IDC_ORDER_MODIFY_VALUE)->TypeText("1");
      cut->GetDlgItemAs<CButton>(IDOK)->Click();
      return cut->GetEndResult();
    }
    if (request.kind == ModalRequest::Kind::MessageBox && (request.type & MB_YESNO) == MB_YESNO) {
      questions.push_back(request.text);
      return IDNO;
    }
    return static_cast<int>(IDOK);
  });
  const auto save = [](int stockOrderChecks) {
    SaveAsTheSheetDoes([stockOrderChecks](CTradeSafeSetting& safe) { safe.stockOrderChecks = stockOrderChecks; });
  };
  ASSERT_NO_FATAL_FAILURE(save(CTradeSafeSetting::kAskCancel | CTradeSafeSetting::kAskCut));

  // Three lots, so that a cut of one leaves an order that can still be cancelled.
  COrder order = StockOrder(3000);
  std::vector<COrder*> one{&order};
  ASSERT_EQ(panes->SendOrders(&one), 1) << order.message;
  const std::string number = order.orderNo;
  ASSERT_TRUE(PumpMessagesUntil([&] { return RowOfOrder(report, rows, number) >= 0; }, kDemoWaitMs));
  // Looks the order up anew at each call and returns a copy, so the values are those of the moment
  // and not of an earlier step.
  const auto atBroker = [&] {
    for (const CSimStockBook::Order& o : broker->StockOrders())
      if (o.orderNo == number) return o;
    return CSimStockBook::Order{};
  };
  // The starting count of change requests. Cuts and cancels both go to this address, so the steps
  // can be judged by how far the count has moved.
  const int changes = broker->RequestCount("trade/eModifyOrder.aspx");

  // The four steps follow one order: a cut and a cancel answered No leave 3 lots, the unasked cut
  // leaves 2, and the unasked cancel leaves 0. The asked steps must come first, as they need the
  // order untouched.
  const struct Step {
    UINT button;
    const char* asked;  // the question's opening words; null: not asked
    int current;        // lots working at the broker after it
    int state;
  } steps[] = {
      {kReportCmdChangeQty, kDealTextConfirmChangeQty, 3, CSimStockBook::kStateNew},
      {kReportCmdCancel, kDealTextConfirmCancel, 3, CSimStockBook::kStateNew},
      {kReportCmdChangeQty, nullptr, 2, CSimStockBook::kStateNew},
      {kReportCmdCancel, nullptr, 0, CSimStockBook::kStateCancelled},
  };
  int sent = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.button);
    // Holds once, at the first step that is not asked: the boxes are switched off there, and by
    // the fourth step `sent` is already 1.
    if (step.asked == nullptr && sent == 0) { ASSERT_NO_FATAL_FAILURE(save(0)); }
    questions.clear();
    // The row is looked up by order number for each step, as the report may have been filled again
    // since the last one.
    const int row = RowOfOrder(report, rows, number);
    ASSERT_GE(row, 0);
    ASSERT_TRUE(ClickRowButton(rows, row, step.button));
    if (step.asked != nullptr) {
      ASSERT_EQ(questions.size(), 1u);
      // A search limited to position 0 tests for the opening words; the number must then occur
      // somewhere in the question, which ties it to this order.
      EXPECT_EQ(questions[0].rfind(step.asked, 0), 0u) << questions[0];
      EXPECT_NE(questions[0].find(number), std::string::npos) << questions[0];
      EXPECT_EQ(broker->RequestCount("trade/eModifyOrder.aspx"), changes) << "nothing reached the broker";
    } else {
      // The streamed text is evaluated only when the expectation fails, that is when the list has
      // a first entry to show.
      EXPECT_TRUE(questions.empty()) << questions.front();
      EXPECT_EQ(broker->RequestCount("trade/eModifyOrder.aspx"), changes + ++sent);
      // The report shows the change before the next button is pressed.
      ASSERT_TRUE(PumpMessagesUntil(
          [&] {
            // Cancelled quantity is in shares: after the cut to 2 lots it must read 3000 - 2000 =
            // 1000, after the cancel 3000. The null test covers a moment when the report has no
            // such row. Going on earlier would press the next button on a row that still shows the
            // old quantity.
            const ReportRowOrderPtr shown = report->GetRowOrder(RowOfOrder(report, rows, number));
            return shown != nullptr && shown->order.cancelled == 3000 - step.current * 1000;
          },
          kDemoWaitMs));
    }
    EXPECT_EQ(atBroker().current, step.current);
    EXPECT_EQ(atBroker().state, step.state);
  }
}

}  // namespace trade_safety_test
