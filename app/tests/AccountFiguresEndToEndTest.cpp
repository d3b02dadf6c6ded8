// The account windows' figures in the running program, on the offscreen platform with the broker the program
// starts inside itself and the simulated market on a clock the test drives: after a day's trades the stock
// holding window names the stock as the market does and shows nothing held the day before beside the day's
// purchase; the unrealised-gains window values the holding at the market's price against the previous close;
// the open-interest window shows a bought call's side, whole product and reference gain in NTD; the futures
// equity window takes the call's premium and no margin for it; the order bar's buy through the ask fills at the
// ask, and its sell of shares the cash account does not hold is refused with the broker's reason.

#include <gtest/gtest.h>

#include <httplib.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "controls/tests/WindowPicture.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQTradeFeed.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/TradeBarConstants.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/ResponderScope.h"
#include "sim/broker/SimAccountPages.h"
#include "sim/broker/SimBroker.h"
#include "sim/broker/SimContractTerms.h"
#include "app/tests/AccountWindows.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoOrders.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/DemoTradeStart.h"
#include "testsupport/TradeForm.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/accounts/AccountReportView.h"
#include "trade/accounts/AccountReportWnd.h"
#include "trade/accounts/ModeViewFutOptPrivilege.h"
#include "trade/accounts/ModeViewFutOptTFXQueryOI.h"
#include "trade/accounts/ModeViewStockHolding.h"

namespace {

// The market: a fixed day from its open, fast enough that every symbol of the test trades within minutes.
constexpr std::uint64_t kFiguresMarketSeed = 11;
constexpr int kFiguresMarketRate = 400;
constexpr int kFiguresStepMs = 1000;
constexpr int kFiguresMostSteps = 600;
constexpr const char* kFiguresCall = "TXO23000C";

// What the market told of each symbol's last trade: the broker hears the same.
class FiguresMarketWatch final : public IHQTradeListener {
 public:
  FiguresMarketWatch() { HQAddTradeListener(this); }
  ~FiguresMarketWatch() { HQRemoveTradeListener(this); }
  void OnMarketTrade(const HQMarketTrade& trade) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_last[trade.tradeId] = trade;
  }
  bool Has(const std::string& id) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_last.count(id) != 0;
  }
  HQMarketTrade Last(const std::string& id) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_last.find(id);
    return it != m_last.end() ? it->second : HQMarketTrade{};
  }

 private:
  mutable std::mutex m_mutex;
  std::map<std::string, HQMarketTrade> m_last;
};

// The cell of a row under the column of a title.
std::string FiguresCellUnder(CReportControl& report, int row, UINT title) {
  for (int c = 0; c < report.GetColumnCount(); ++c)
    if (report.GetColumn(c)->IsVisible() && report.GetColumn(c)->GetCaption() == LoadString(title))
      return report.GetCellText(row, report.GetColumn(c));
  return "(no column " + LoadString(title) + ")";
}

double FiguresNumber(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c != ',') digits += c;
  return std::atof(digits.c_str());
}

class AccountFiguresEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = StartTradeDemo(program);
    ASSERT_NE(frame, nullptr);
    broker = CDemoBroker::Get();
    ASSERT_NE(broker, nullptr);
  }

  // Runs the market until it traded each of the symbols (the broker has their quotes then).
  void RunMarketUntilTraded(const std::vector<std::string>& ids) {
    for (int step = 0; step < kFiguresMostSteps; ++step) {
      bool all = true;
      for (const std::string& id : ids) all = all && market.Has(id);
      if (all) return;
      clock.Run(1, kFiguresStepMs);
    }
    ADD_FAILURE() << "the market did not trade every symbol of the test";
  }

  // Runs the market until the condition holds.
  bool RunMarketUntil(const std::function<bool()>& done) {
    for (int step = 0; step < kFiguresMostSteps && !done(); ++step) clock.Run(1, kFiguresStepMs);
    return done();
  }

  // A post to the broker as the trade-service plug-in makes it.
  void Post(const std::string& page, const std::string& body) {
    httplib::SSLClient client("127.0.0.1", broker->Port());
    client.set_ca_cert_path((program.Install() / HVP_DEMO_CERT_FILE).string());
    client.enable_server_certificate_verification(true);
    auto res = client.Post(("/trade/" + page).c_str(), body, "application/x-www-form-urlencoded");
    ASSERT_TRUE(res && res->status == 200) << page;
  }

  // Once the market traded 2303, a lot of it bought through its ask by the stock account, and filled.
  void BuyALotOf2303() {
    RunMarketUntilTraded({"2303"});
    Post("eOrder.aspx", std::string("u0=") + kDemoStockAccount + "&p0=" + kDemoStockAccount +
                            "&p1=0&p3=B&p4=2303&p5=1&p6=L&p7=" + std::to_string(market.Last("2303").ask + 1) +
                            DemoSession(kDemoStockAccount));
    ASSERT_TRUE(
        RunMarketUntil([&] { return !broker->StockOrders().empty() && broker->StockOrders()[0].matched == 1; }));
  }

  // Once the market traded the call, one of it bought through its ask by the futures account (an option's
  // product type, as the order bar sends it), and filled; the price it filled at.
  double BuyACall() {
    RunMarketUntilTraded({kFiguresCall});
    Post("efOrder.aspx", std::string("u0=") + kDemoFuturesAccount + "&p1=1&p2=" + kFiguresCall + "&p3=B&p4=L&p5=" +
                             std::to_string(market.Last(kFiguresCall).ask + 5) + "&p6=1&p8=R" +
                             DemoSession(kDemoFuturesAccount));
    EXPECT_TRUE(RunMarketUntil([&] { return broker->FuturePositions().size() == 1; }));
    return broker->FuturePositions().empty() ? 0 : broker->FuturePositions()[0].cost;
  }

  // Types an order into the order bar of the frame's trade pane and sends it (the confirmation is answered yes).
  CTradeDlg* SendFromOrderBar(int side, const std::string& symbol, const std::string& price, const std::string& qty) {
    CTradePane* pane = CurrentTradePane(frame);
    CTradeBar* bar = pane != nullptr ? pane->GetTradeBar() : nullptr;
    CTradeDlg* dlg = bar != nullptr ? bar->GetActiveTradeDlgInterface() : nullptr;
    if (dlg == nullptr) {
      ADD_FAILURE() << "no order bar";
      return nullptr;
    }
    dlg->GetDlgItemAs<CEdit>(kTradeBarSymbolId)->TypeText(symbol);
    dlg->GetDlgItemAs<CComboBox>(kTradeBarSideId)->SelectAsUser(side);
    dlg->GetDlgItemAs<CEdit>(kTradeBarPriceId)->TypeText(price);
    dlg->GetDlgItemAs<CEdit>(kTradeBarQuantityId)->TypeText(qty);
    dlg->GetDlgItemAs<CButton>(kTradeBarSendId)->Click();
    return dlg;
  }

  // Declared first: the market is the test's before the program starts, and the program's again after it ends.
  DemoMarketClock clock{kFiguresMarketSeed, kFiguresMarketRate};
  FiguresMarketWatch market;
  DemoProgram program{"account-figures-e2e"};
  CMainFrame* frame = nullptr;
  CSimBroker* broker = nullptr;
};

}  // namespace

TEST_F(AccountFiguresEndToEndTest, TheHoldingWindowNamesTheStockAndShowsTheDayBeforeApartFromTheDaysPurchase) {
  BuyALotOf2303();
  if (HasFatalFailure()) return;
  const HQMarketTrade quote = market.Last("2303");

  auto* holding = OpenAccountWindow<CModeViewStockHolding>(
      frame, kCmdAccountHolding, [](CModeViewStockHolding& v) { return v.GetReport().GetRowCount() == 1; });
  ASSERT_NE(holding, nullptr);
  // All of a group's columns, as the user's click on the column switch shows them.
  holding->GetDlgItemAs<CButton>(IDC_HOLDING_VIEW_COLUMNS)->Click();
  CKvtReportCtrl& report = holding->GetReport();
  // The name is the market's.
  EXPECT_EQ(report.GetCellText(0, report.GetColumn(0)), "2303 " + quote.name);
  // The day bought 1000 and holds them now; nothing was held the day before.
  const struct {
    UINT title;
    const char* caption;
    const char* text;
  } kCells[] = {{59510, "庫存數", "1000"}, {59512, "今日賣出", "0"}, {59514, "今日買進", "1000"}, {59506, "前日餘額", "0"}};
  for (const auto& c : kCells) {
    EXPECT_EQ(LoadString(c.title), c.caption);
    EXPECT_EQ(FiguresCellUnder(report, 0, c.title), c.text) << c.caption;
  }
}

TEST_F(AccountFiguresEndToEndTest, TheGainsWindowValuesTheHoldingAtTheMarketsPriceAgainstThePreviousClose) {
  BuyALotOf2303();
  if (HasFatalFailure()) return;
  // The market goes on until the price stands off the previous close, as on most of a day.
  ASSERT_TRUE(RunMarketUntil([&] {
    const HQMarketTrade last = market.Last("2303");
    return std::fabs(last.price - last.reference) > 0.001;
  }));
  const HQMarketTrade last = market.Last("2303");

  auto* gains = OpenAccountWindow<CAccountReportView>(
      frame, kCmdAccountUnGains, [](CAccountReportView& v) { return v.GetReport().GetRowCount() == 1; });
  ASSERT_NE(gains, nullptr);
  CKvtReportCtrl& report = gains->GetReport();
  EXPECT_EQ(report.GetCellText(0, report.GetColumn(0)), "2303 " + last.name);
  // Columns: 3 the price now, 6 the reference price, 7 the holding's worth, 8 the day's move.
  EXPECT_DOUBLE_EQ(FiguresNumber(report.GetCellText(0, report.GetColumn(3))), last.price);
  EXPECT_DOUBLE_EQ(FiguresNumber(report.GetCellText(0, report.GetColumn(6))), last.reference);
  EXPECT_NEAR(FiguresNumber(report.GetCellText(0, report.GetColumn(8))), last.price - last.reference, 1e-6);
  EXPECT_DOUBLE_EQ(FiguresNumber(report.GetCellText(0, report.GetColumn(7))), std::round(last.price * 1000));
}

TEST_F(AccountFiguresEndToEndTest, TheOpenInterestWindowShowsABoughtCallsSideWholeProductAndGainInMoney) {
  const double average = BuyACall();
  ASSERT_GT(average, 0);
  ASSERT_TRUE(RunMarketUntil([&] { return market.Last(kFiguresCall).price != average; }));
  const HQMarketTrade last = market.Last(kFiguresCall);

  auto* positions = OpenAccountWindow<CModeViewFutOptTFXQueryOI>(
      frame, kCmdAccountOpenInterest, [](CModeViewFutOptTFXQueryOI& v) { return v.GetReport().GetRowCount() == 1; });
  ASSERT_NE(positions, nullptr);
  CKvtReportCtrl& report = positions->GetReport();
  const std::string product = report.GetCellText(0, report.GetColumn(0));
  EXPECT_EQ(product, kFiguresCall);
  EXPECT_EQ(report.GetCellText(0, report.GetColumn(1)), LoadString(kOISideBuy));
  // The reference gain in NTD: points times the option's 50 a point.
  EXPECT_NEAR(FiguresNumber(report.GetCellText(0, report.GetColumn(4))), (last.price - average) * 50, 1e-6);
  EXPECT_EQ(report.GetCellText(0, report.GetColumn(5)), "NTD");
  // The product column is as wide as the product drawn in the rows' font.
  CRect cell;
  ASSERT_TRUE(report.GetCellRect(0, 0, &cell));
  EXPECT_GE(cell.Width(), report.GetCellTextWidth(product)) << product;
  WindowPicture picture(positions->GetParent());
  ASSERT_TRUE(picture.ok);
  EXPECT_TRUE(picture.bitmap.SaveToFile((std::filesystem::current_path() / "account-figures-open-interest.png").string()));
}

TEST_F(AccountFiguresEndToEndTest, TheEquityWindowTakesABoughtCallsPremiumAndNoMargin) {
  const double premium = BuyACall() * 50;
  ASSERT_GT(premium, 0);

  auto* equity = OpenAccountWindow<CModeViewFutOptPrivilege>(
      frame, kCmdAccountEquity, [](CModeViewFutOptPrivilege& v) { return !v.GetHtml().GetShownHtml().empty(); });
  ASSERT_NE(equity, nullptr);
  const std::string html = equity->GetHtml().GetShownHtml();
  // The figure in the cell after a heading of the statement.
  const auto figure = [&](const std::string& heading) {
    const std::string head = "<th>" + heading + "</th><td>";
    const size_t at = html.find(head);
    if (at == std::string::npos) return std::string("(none)");
    const size_t from = at + head.size();
    return html.substr(from, html.find('<', from) - from);
  };
  EXPECT_EQ(figure("權益數"), std::to_string(CSimAccountPages::kOpeningCash - std::lround(premium) - kSimFuturesFee))
      << html;
  EXPECT_EQ(figure("原始保證金"), "0") << html;
  EXPECT_EQ(figure("未平倉口數"), "1") << html;
}

TEST_F(AccountFiguresEndToEndTest, TheOrderBarsBuyThroughTheAskFillsAtTheAsk) {
  RunMarketUntilTraded({"2330"});
  const HQMarketTrade quote = market.Last("2330");
  ASSERT_GT(quote.askVolume, 0);
  // The buy's limit is above the ask; the market stands still while it is booked.
  CTradeDlg* dlg = SendFromOrderBar(0, "2330", std::to_string(static_cast<int>(quote.ask) + 10), "1000");
  ASSERT_NE(dlg, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return !broker->StockOrders().empty(); }, kDemoWaitMs));
  ASSERT_TRUE(RunMarketUntil([&] { return broker->StockOrders()[0].matched == 1; }));

  // The gains window's cost: the lot at the ask and its fee.
  auto* gains = OpenAccountWindow<CAccountReportView>(
      frame, kCmdAccountUnGains, [](CAccountReportView& v) { return v.GetReport().GetRowCount() == 1; });
  ASSERT_NE(gains, nullptr);
  const long amount = std::lround(quote.ask * 1000);
  EXPECT_EQ(gains->GetReport().GetItemText(0, 5), std::to_string(amount + CSimAccountPages::Fee(amount)));
}

TEST_F(AccountFiguresEndToEndTest, TheOrderBarsCashSellOfSharesNotHeldIsRefused) {
  RunMarketUntilTraded({"2330"});
  CTradeDlg* dlg = SendFromOrderBar(1, "2330", std::to_string(static_cast<int>(market.Last("2330").bid)), "5000");
  ASSERT_NE(dlg, nullptr);
  EXPECT_TRUE(PumpMessagesUntil(
      [&] { return dlg->GetAnswerText().find("庫存不足") != std::string::npos; }, kDemoWaitMs))
      << dlg->GetAnswerText();
  EXPECT_TRUE(broker->StockOrders().empty()) << "the broker booked the sell";
}
