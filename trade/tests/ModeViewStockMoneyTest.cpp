// The unrealised-gains, bank-balance and ledger views against the simulated broker, hosted as the quick report
// pane will host them: made without a parent, created in a window, shown and refreshed. Each shows the day's
// trades of its account as the broker's page gives them; the bank balance refuses and the ledger requires the
// ledger service kind; the ledger's dates out of order ask nothing; a disconnected refresh keeps the box but
// forgets the account, so nothing is asked afterwards; a refusal leaves the table empty. And the rows: the
// market letters, the balance of two deposit texts, a ledger time longer than its date, rows too short.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pages/panes/PaneMessages.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "platform/core/Time.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/testing/Spin.h"
#include "sim/broker/SimAccountPages.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/accounts/ModeStockBankBalanceRec.h"
#include "trade/accounts/ModeStockMoneyBalanceRec.h"
#include "trade/accounts/ModeStockUnGainRec.h"
#include "trade/accounts/ModeViewStockBankBalance.h"
#include "trade/accounts/ModeViewStockMoneyBalance.h"
#include "trade/accounts/ModeViewStockUnGain.h"
#include "trade/tests/ReportBrokerTest.h"

namespace {

// A fill of 2000 shares at 575 makes 1,150,000. The expected cells follow this fill price, not the
// limit of 580 that the order carries.
constexpr long kShares = 2000;
constexpr double kPrice = 575;

// One fixture serves all three views. The differences between them that the tests need lie in the
// View parameter and in Page(), which names the broker page to count requests on.
template <class View>
class MoneyViewTest : public ReportBrokerTest {
 protected:
  // The base set-up comes first because the simulator and the trade object are used right after
  // it. A fatal assertion here makes gtest skip the test body, though TearDown still runs.
  void SetUp() override {
    ReportBrokerTest::SetUp();
    ITSObject* object = Object(kBrokerTsid);
    ASSERT_NE(object, nullptr);
    // A second securities account of the ledger service kind.
    sim.AddAccount("A002", "pw2");
    // Zeroing the struct leaves the fields not set below at zero. The id and password have to
    // match those just given to the simulator.
    AccInfo ledger{};
    ledger.kind = kAccountKindStock;
    ledger.serviceKind = kAccountServiceKindLedger;
    std::strcpy(ledger.tradeId, "A002");
    std::strcpy(ledger.password, "pw2");
    ASSERT_TRUE(object->AddAccount(&ledger));
    object->Release();
    ASSERT_TRUE(pane.Create("ReportHost", "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 300), nullptr, 0));
    // The view is created as a child of the pane, so the pane's window has to exist first.
    ASSERT_TRUE(view.Create(&pane, 1));
  }
  // The child window goes before its parent, and the base is torn down last. The delay flag is
  // static, so resetting it keeps one test's setting from reaching the next.
  void TearDown() override {
    view.DestroyWindow();
    pane.DestroyWindow();
    CDealMgr::bDelayQuery = 0;
    ReportBrokerTest::TearDown();
  }
  void Show() {
    pane.ShowWindow(SW_SHOW);
    view.ShowWindow(SW_SHOW);
    view.MoveWindow(CRect(0, 0, 900, 300));
  }
  // The order is booked straight at the broker, not through the view, and has to stand there
  // before the market trade at 575 can fill it within its limit of 580.
  void BuyAndFill(const char* account) {
    BookAtBroker(sim.Port(), "eOrder.aspx",
                 std::string("p0=") + account + "&p1=0&p3=B&p4=2330&p5=2&p6=L&p7=580");
    sim.MarketTrade("2330", kPrice, static_cast<int>(kShares));
  }
  // Picks the account of that id in the box, as the user does.
  void Pick(const char* id) {
    // The template keyword is needed because the type of view depends on the fixture's parameter.
    auto* box = view.template GetDlgItemAs<CComboBox>(IDC_ACCOUNT_VIEW_ACCOUNTS);
    for (int i = 0; i < box->GetCount(); ++i) {
      if (std::strcmp(reinterpret_cast<const AccInfo*>(box->GetItemData(i))->tradeId, id) != 0) continue;
      box->SetCurSel(i);
      // SetCurSel sends no CBN_SELCHANGE of its own, so the notification a user's choice would
      // cause is sent by hand. SendMessage returns only after the view has handled it.
      view.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ACCOUNT_VIEW_ACCOUNTS, CBN_SELCHANGE), 0);
      return;
    }
    // FAIL leaves only this helper; the calling test goes on and has to check its own results.
    FAIL() << "no account " << id;
  }
  void Click() { view.template GetDlgItemAs<CButton>(IDC_ACCOUNT_VIEW_QUERY)->Click(); }
  // Waits for both the row count and the end of the query. With a count of 0 it can hold at once
  // on a table that is still empty, so it does not by itself prove that a query ran.
  bool Rows(int count) {
    return SpinUntil([&] { return view.GetReport().GetRowCount() == count && !view.IsQueryRunning(); }, 30000);
  }
  int Asked() const { return sim.RequestCount(std::string("trade/") + Page()); }
  static std::string Page();

  CWnd pane;
  View view;
};

// The general Page() has no body, so a further view used with this fixture needs its own
// specialisation, placed before the first use.
template <>
std::string MoneyViewTest<CModeViewStockUnGain>::Page() { return "eUnGains.aspx"; }
template <>
std::string MoneyViewTest<CModeViewStockBankBalance>::Page() { return "ePPower.aspx"; }
template <>
std::string MoneyViewTest<CModeViewStockMoneyBalance>::Page() { return "eLedger.aspx"; }

using UnGainViewTest = MoneyViewTest<CModeViewStockUnGain>;
using BankBalanceViewTest = MoneyViewTest<CModeViewStockBankBalance>;
using LedgerViewTest = MoneyViewTest<CModeViewStockMoneyBalance>;

}  // namespace

TEST_F(UnGainViewTest, AConnectedRefreshShowsTheHeldStockWithItsCostAndAfterALogoutAsksNothing) {
  BuyAndFill("A001");
  Show();
  view.Refresh();
  ASSERT_NE(view.GetSelectedAccount(), nullptr);
  EXPECT_STREQ(view.GetSelectedAccount()->tradeId, "A001");
  ASSERT_TRUE(Rows(1));
  const CKvtReportCtrl& report = view.GetReport();
  const long bought = static_cast<long>(kShares * kPrice);
  EXPECT_EQ(report.GetItemText(0, 0), "2330");
  EXPECT_EQ(report.GetItemText(0, 1), LoadString(51408)) << "the listed market";
  EXPECT_EQ(report.GetItemText(0, 2), "現股");
  EXPECT_EQ(report.GetItemText(0, 3), "575");
  EXPECT_EQ(report.GetItemText(0, 4), std::to_string(kShares));
  // The cost is the 1,150,000 paid plus the broker's fee on it, taken from the simulator's own
  // formula so that both sides agree.
  EXPECT_EQ(report.GetItemText(0, 5), std::to_string(bought + CSimAccountPages::Fee(bought)));

  // Logged out: the box keeps its accounts, but the view forgets the account, so neither the reload nor the
  // button asks for the session that ended.
  SetState(HVP_STATE_DISCONNECTED);
  view.Refresh();
  EXPECT_EQ(view.GetAccounts().size(), 2u);
  EXPECT_EQ(view.GetReport().GetRowCount(), 0);
  EXPECT_EQ(view.GetSelectedAccount(), nullptr);
  // The count is taken after the disconnected refresh, so the comparison below covers just the
  // reload message and the button.
  const int asked = Asked();
  view.SendMessage(WM_PANE_RELOAD, 0, 0);
  Click();
  EXPECT_FALSE(view.IsQueryRunning());
  EXPECT_EQ(Asked(), asked);
  EXPECT_TRUE(boxes.empty()) << "these views say nothing without an account";
}

TEST_F(UnGainViewTest, ARefusalLeavesTheTableEmptyAndTheUsersQuerySaysWhy) {
  BuyAndFill("A001");
  Show();
  sim.SetRawAnswer("trade/eUnGains.aspx", "<Result><Error Code='E07' Msg='查詢逾時' /></Result>");
  view.Refresh();
  ASSERT_TRUE(Rows(0));
  // Zero rows alone would also be true before the request went out. Waiting for a counted request
  // and an idle view shows that the refusal really came back.
  ASSERT_TRUE(SpinUntil([&] { return Asked() > 0 && !view.IsQueryRunning(); }, 30000));
  EXPECT_TRUE(boxes.empty()) << "a refresh only logs the refusal";
  Click();
  ASSERT_TRUE(SpinUntil([&] { return !boxes.empty(); }, 30000));
  EXPECT_NE(boxes[0].find("E07"), std::string::npos) << boxes[0];
  EXPECT_NE(boxes[0].find("查詢逾時"), std::string::npos) << boxes[0];
  EXPECT_EQ(view.GetReport().GetRowCount(), 0);
}

TEST_F(BankBalanceViewTest, ShowsTheBalanceAfterTheDaysTradesAndRefusesTheLedgerKind) {
  BuyAndFill("A001");
  Show();
  view.Refresh();
  ASSERT_TRUE(Rows(1));
  const long bought = static_cast<long>(kShares * kPrice);
  // The simulator's opening cash less the purchase and its fee; both amount columns checked below
  // show this same figure.
  const long left = CSimAccountPages::kOpeningCash - bought - CSimAccountPages::Fee(bought);
  const CKvtReportCtrl& report = view.GetReport();
  EXPECT_EQ(report.GetItemText(0, 0), CSimAccountPages::kBankAccount);
  EXPECT_EQ(report.GetItemText(0, 2), CModeStockBankBalanceRec::AmountText(static_cast<int>(left)));
  EXPECT_EQ(report.GetItemText(0, 3), CModeStockBankBalanceRec::AmountText(static_cast<int>(left)));
  EXPECT_EQ(report.GetItemText(0, 5), "NTD");
  const int asked = Asked();
  Pick("A002");
  // No waiting is needed: the refusal box appears while the selection message is still being
  // handled.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "此帳號不提供餘額查詢。");
  EXPECT_EQ(Asked(), asked);
  EXPECT_EQ(view.GetReport().GetRowCount(), 0);
}

TEST_F(LedgerViewTest, TheLedgerKindShowsTheDaysMovementsWithinTheDatesOnly) {
  BuyAndFill("A002");
  Show();
  // Both pickers start at yesterday: the range is that one day, sent twice.
  const CTime yesterday(CTime::GetCurrentTime().GetTime() - 24 * 60 * 60);
  // Packs the date into one number, so 5 January 2024 becomes 20240105, the form in which the
  // dates are sent.
  const int day = yesterday.GetYear() * 10000 + yesterday.GetMonth() * 100 + yesterday.GetDay();
  EXPECT_EQ(CModeViewStockMoneyBalance::PickerDate(view.GetStartPicker()), day);
  EXPECT_EQ(CModeViewStockMoneyBalance::PickerDate(view.GetEndPicker()), day);
  // The first securities account has another service kind: a refresh refuses it too.
  view.Refresh();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "此帳號不提供資金明細查詢。");
  EXPECT_EQ(Asked(), 0);
  Pick("A002");
  // The refused refresh asked nothing, so this selection makes the very first request.
  ASSERT_TRUE(SpinUntil([&] { return Asked() == 1 && !view.IsQueryRunning(); }, 30000));
  const auto form = sim.LastRequest("trade/eLedger.aspx").form;
  auto field = [&](const char* name) {
    for (const auto& [key, value] : form)
      if (key == name) return value;
    // A missing field gives an empty string, which fails the comparison with the day instead of
    // passing unnoticed.
    return std::string();
  };
  EXPECT_EQ(field("p1"), std::to_string(day));
  EXPECT_EQ(field("p2"), std::to_string(day));
  EXPECT_EQ(view.GetReport().GetRowCount(), 0) << "today's trade is not yesterday's";

  // Moving only the end to today widens the range to two days, which brings in today's purchase.
  view.GetEndPicker().SetTime(CTime::GetCurrentTime());
  Click();
  ASSERT_TRUE(Rows(1));
  const long bought = static_cast<long>(kShares * kPrice);
  const long out = bought + CSimAccountPages::Fee(bought);
  const CKvtReportCtrl& report = view.GetReport();
  EXPECT_EQ(report.GetItemText(0, 0), CTime::GetCurrentTime().Format("%Y/%m/%d"));
  EXPECT_EQ(report.GetItemText(0, 1), "買進 2330");
  EXPECT_EQ(report.GetItemText(0, 2), CModeStockBankBalanceRec::AmountText(static_cast<int>(out)));
  EXPECT_EQ(report.GetItemText(0, 4),
            CModeStockBankBalanceRec::AmountText(static_cast<int>(CSimAccountPages::kOpeningCash - out)));

  // A start after the end asks nothing.
  view.GetStartPicker().SetTime(CTime(CTime::GetCurrentTime().GetTime() + 2 * 24 * 60 * 60));
  boxes.clear();
  Click();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], LoadString(kAccountStrLedgerRange));
  // The two requests are the selection of A002 and the click after the end date moved; the click
  // with the dates reversed adds none.
  EXPECT_EQ(Asked(), 2);
}

TEST(MoneyViewRowTest, TheRowsReadTheBrokersTexts) {
  // This test has no fixture, so it loads the string resources itself before the first LoadString
  // and frees them at the end.
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  // The market letter, case-sensitive.
  const struct {
    const char* letter;
    std::string text;
  } kMarkets[] = {{"H", LoadString(51408)}, {"O", LoadString(51409)}, {"R", LoadString(51410)}, {"h", ""}, {"X", ""}};
  for (const auto& m : kMarkets) EXPECT_EQ(UnGainRow::MarketText(m.letter), m.text) << m.letter;

  // Fourteen texts make thirteen cells, as code and name share the first. Quantity and price
  // change places, and the text x, which is no number, shows as 0.
  std::vector<std::string> gains = {"2330", "台積電", "0", "O", "3000", "580.5", "1745000", "581", "1743000",
                                    "1.5",  "-12",    "x", "-0.15", "582.1"};
  UnGainRow gain;
  ASSERT_TRUE(UnGainRow::FromTexts(gains, &gain));
  const CModeStockUnGainRec gainRecord(gain);
  const char* kGainCells[] = {"2330 台積電", "上櫃", "現股", "580.5", "3000", "1745000", "581",
                              "1743000",   "1.5",  "-12",  "0",     "-0.15", "582.1"};
  ASSERT_EQ(gainRecord.GetItemCount(), 13);
  for (int i = 0; i < 13; ++i) EXPECT_EQ(gainRecord.GetItem(i)->GetCaption(), kGainCells[i]) << i;
  ASSERT_NE(gainRecord.GetOrder(), nullptr);
  EXPECT_EQ(gainRecord.GetOrder()->quantity, 3000);
  gains.pop_back();
  EXPECT_FALSE(UnGainRow::FromTexts(gains, &gain)) << "13 texts";

  // Seven texts make six cells: the deposits 200000 and 50000 add up to 250,000 and are not shown
  // singly, and the currency moves to the last cell.
  std::vector<std::string> bank = {"8120-1", "1000", "250000", "NTD", "200000", "50000", "180000"};
  BankBalanceRow balance;
  ASSERT_TRUE(BankBalanceRow::FromTexts(bank, &balance));
  const CModeStockBankBalanceRec bankRecord(balance);
  const char* kBankCells[] = {"8120-1", "1,000", "250,000", "250,000", "180,000", "NTD"};
  ASSERT_EQ(bankRecord.GetItemCount(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(bankRecord.GetItem(i)->GetCaption(), kBankCells[i]) << i;
  bank.pop_back();
  EXPECT_FALSE(BankBalanceRow::FromTexts(bank, &balance));

  // Only the leading 20240105 of the first text becomes the date. The last cell shows the currency
  // name handed to the record, not the USD of the row.
  std::vector<std::string> ledger = {"20240105 093015", "股利", "0", "12000", "5012000", "USD"};
  LedgerRow row;
  ASSERT_TRUE(LedgerRow::FromTexts(ledger, &row));
  EXPECT_EQ(row.date, 20240105);
  const CModeStockMoneyBalanceRec ledgerRecord(row, "美元");
  const char* kLedgerCells[] = {"2024/01/05", "股利", "0", "12,000", "5,012,000", "美元"};
  ASSERT_EQ(ledgerRecord.GetItemCount(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(ledgerRecord.GetItem(i)->GetCaption(), kLedgerCells[i]) << i;
  ledger.pop_back();
  EXPECT_FALSE(LedgerRow::FromTexts(ledger, &row));
  kvRCFileFini();
}
