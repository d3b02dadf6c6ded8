// The settlement view against the simulated broker, hosted as the quick report pane will host it: made without a
// parent, created in a window, shown and refreshed. A connected refresh lists the securities accounts and shows
// the day's settlement of the first; a disconnected one empties the view and the button says why; a delayed
// refresh lists without asking; a hidden view never asks; the broadcast from the view itself or for another
// group is ignored; a row's dates and its tax before the sell net; a row too short is dropped.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "pages/panes/PaneMessages.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/StockMgr2.h"
#include "platform/core/Time.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/Spin.h"
#include "sim/broker/SimAccountPages.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/accounts/ModeViewStockTrans.h"
#include "trade/accounts/VELTTransReportRec.h"
#include "trade/tests/ReportBrokerTest.h"

namespace {

class ModeViewStockTransTest : public ReportBrokerTest {
 protected:
  void SetUp() override {
    ReportBrokerTest::SetUp();
    ITSObject* object = Object(kBrokerTsid);
    ASSERT_NE(object, nullptr);
    AddAccount(object, 3, "H001", "hpw");  // an overseas account the securities views leave out
    object->Release();
    ASSERT_TRUE(pane.Create("ReportHost", "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 300), nullptr, 0));
    ASSERT_TRUE(view.Create(&pane, 1));
  }
  void TearDown() override {
    view.DestroyWindow();
    pane.DestroyWindow();
    CDealMgr::bDelayQuery = 0;
    ReportBrokerTest::TearDown();
  }
  void Show() {
    pane.ShowWindow(SW_SHOW);
    view.ShowWindow(SW_SHOW);
    view.MoveWindow(CRect(0, 0, 800, 300));
  }
  bool Answered() {
    return SpinUntil([&] { return !view.IsQueryRunning() || view.GetReport().GetRowCount() > 0; }, 30000) &&
           SpinUntil([&] { return view.GetDlgItem(IDC_ACCOUNT_VIEW_QUERY)->IsWindowEnabled() != FALSE; }, 30000);
  }
  void BuyAndFill() { BookAtBroker(sim.Port(), "eOrder.aspx", "p0=A001&p1=0&p3=B&p4=2330&p5=2&p6=L&p7=580"); sim.MarketTrade("2330", 575, 2000); }

  // The window the view lives in, as in the quick report pane.
  CWnd pane;
  CModeViewStockTrans view;
};

}  // namespace

TEST_F(ModeViewStockTransTest, AConnectedRefreshListsTheSecuritiesAccountsAndShowsTheDaysSettlement) {
  BuyAndFill();
  Show();
  view.Refresh();
  ASSERT_EQ(view.GetAccounts().size(), 1u) << "only the securities account";
  ASSERT_NE(view.GetSelectedAccount(), nullptr);
  EXPECT_STREQ(view.GetSelectedAccount()->tradeId, "A001");
  ASSERT_TRUE(SpinUntil([&] { return view.GetReport().GetRowCount() == 1; }, 30000));
  const CKvtReportCtrl& report = view.GetReport();
  const long bought = 2000L * 575;
  const long fee = CSimAccountPages::Fee(bought);
  EXPECT_EQ(report.GetItemText(0, 0), CTime::GetCurrentTime().Format("%Y/%m/%d"));
  EXPECT_EQ(report.GetItemText(0, 2), std::to_string(bought));
  EXPECT_EQ(report.GetItemText(0, 3), std::to_string(fee));
  EXPECT_EQ(report.GetItemText(0, 7), "0") << "no tax without a sale";
  EXPECT_EQ(report.GetItemText(0, 11), std::to_string(-(bought + fee)));
  EXPECT_TRUE(boxes.empty());
  // The buy and the sell figures stand under their groups' captions; the dates and the totals alone.
  const std::vector<ReportHeaderBand>& bands = report.GetHeaderBands();
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_EQ(bands[0].caption, LoadString(51539));
  EXPECT_EQ(std::pair(bands[0].firstColumn, bands[0].lastColumn), std::pair(2, 4));
  EXPECT_EQ(bands[1].caption, LoadString(51540));
  EXPECT_EQ(std::pair(bands[1].firstColumn, bands[1].lastColumn), std::pair(5, 8));
  for (int c : {0, 1, 9, 10, 11}) EXPECT_EQ(report.FindHeaderBand(c), -1) << c;
}

TEST_F(ModeViewStockTransTest, ADisconnectedRefreshEmptiesTheViewAndTheButtonSaysWhy) {
  BuyAndFill();
  Show();
  view.Refresh();
  ASSERT_TRUE(SpinUntil([&] { return view.GetReport().GetRowCount() == 1; }, 30000));
  SetState(HVP_STATE_DISCONNECTED);
  view.Refresh();
  EXPECT_TRUE(view.GetAccounts().empty());
  EXPECT_EQ(view.GetDlgItemAs<CComboBox>(IDC_ACCOUNT_VIEW_ACCOUNTS)->GetCount(), 0);
  EXPECT_EQ(view.GetReport().GetRowCount(), 0);
  EXPECT_FALSE(view.IsQueryRunning());
  view.GetDlgItemAs<CButton>(IDC_ACCOUNT_VIEW_QUERY)->Click();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], LoadString(kAccountStrNotConnected));
}

TEST_F(ModeViewStockTransTest, ADelayedOrHiddenViewAsksNothingAndTheBroadcastIsFiltered) {
  BuyAndFill();
  const int asked = sim.RequestCount("trade/eTransMoney.aspx");
  // Hidden: no refresh, reload or broadcast asks.
  view.Refresh();
  view.SendMessage(WM_PANE_RELOAD, 0, 0);
  view.SendMessage(WM_TRADE_REQUERY, 0, 0);
  EXPECT_FALSE(view.IsQueryRunning());
  EXPECT_EQ(view.GetAccounts().size(), 1u) << "a hidden view still lists its accounts";
  Show();
  CDealMgr::bDelayQuery = 1;
  view.Refresh();
  EXPECT_FALSE(view.IsQueryRunning()) << "a delayed refresh lists without asking";
  // The broadcast from the view itself, or for another group, is ignored; from another window for the
  // securities group, or with no sender, it asks.
  view.SendMessage(WM_TRADE_REQUERY, reinterpret_cast<WPARAM>(view.GetSafeHwnd()), kAccountRefreshStock);
  view.SendMessage(WM_TRADE_REQUERY, reinterpret_cast<WPARAM>(pane.GetSafeHwnd()), 2);
  EXPECT_FALSE(view.IsQueryRunning());
  EXPECT_EQ(sim.RequestCount("trade/eTransMoney.aspx"), asked);
  view.SendMessage(WM_TRADE_REQUERY, reinterpret_cast<WPARAM>(pane.GetSafeHwnd()), kAccountRefreshStock);
  ASSERT_TRUE(SpinUntil([&] { return view.GetReport().GetRowCount() == 1; }, 30000));
  EXPECT_EQ(sim.RequestCount("trade/eTransMoney.aspx"), asked + 1);
}

TEST(ModeViewStockTransRowTest, ARowShowsItsDatesAndTaxBeforeTheSellNetAndATooShortOneIsDropped) {
  const std::vector<std::string> texts = {"A001", "20240109", "20240105", "100", "1", "101", "200",
                                          "2",    "197",      "1",        "300", "3",  "96"};
  StockTransRow row;
  ASSERT_TRUE(StockTransRow::FromTexts(texts, &row));
  const CVELTTransReportRec record(row);
  const char* kCells[] = {"2024/01/05", "2024/01/09", "100", "1", "101", "200", "2", "1", "197", "300", "3", "96"};
  ASSERT_EQ(record.GetItemCount(), 12);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(record.GetItem(i)->GetCaption(), kCells[i]) << i;
  const std::vector<std::string> shorter(texts.begin(), texts.end() - 1);
  EXPECT_FALSE(StockTransRow::FromTexts(shorter, &row)) << "12 texts";
  EXPECT_EQ(CVELTTransReportRec::DateText(0), "");
}

TEST_F(ModeViewStockTransTest, ARefusedQueryLeavesTheTableEmptyAndOnlyTheUsersQuerySaysWhy) {
  BuyAndFill();
  Show();
  sim.SetRawAnswer("trade/eTransMoney.aspx", "<Result><Error Code='E01' Msg='系統忙碌' /></Result>");
  const int asked = sim.RequestCount("trade/eTransMoney.aspx");
  view.Refresh();
  ASSERT_TRUE(SpinUntil([&] { return sim.RequestCount("trade/eTransMoney.aspx") > asked && !view.IsQueryRunning(); },
                        30000));
  ASSERT_TRUE(SpinUntil([&] { return view.GetDlgItem(IDC_ACCOUNT_VIEW_QUERY)->IsWindowEnabled() != FALSE; }, 30000));
  EXPECT_EQ(view.GetReport().GetRowCount(), 0);
  EXPECT_TRUE(boxes.empty()) << "a refresh only logs the refusal";
  view.GetDlgItemAs<CButton>(IDC_ACCOUNT_VIEW_QUERY)->Click();
  ASSERT_TRUE(SpinUntil([&] { return !boxes.empty(); }, 30000));
  EXPECT_EQ(boxes[0].rfind(LoadString(37438) + ":", 0), 0u) << boxes[0];
  EXPECT_NE(boxes[0].find(LoadString(37439) + ":"), std::string::npos) << boxes[0];
  EXPECT_EQ(view.GetReport().GetRowCount(), 0);
}

namespace {

// Another trade view chose an account: while the trade settings have the views follow one another, the view
// selects the account of that kind and id (in any case) and asks for it only when told to; an empty id, another
// kind or the account on show already change nothing, and with following off the view keeps its account.
TEST_F(ModeViewStockTransTest, TheViewFollowsTheAccountAnotherTradeViewChose) {
  ITSObject* object = Object(kBrokerTsid);
  ASSERT_NE(object, nullptr);
  AddAccount(object, 1, "A002", "pw2");
  object->Release();
  BuyAndFill();
  Show();
  view.Refresh();
  ASSERT_EQ(view.GetAccounts().size(), 2u);
  ASSERT_TRUE(Answered());
  ASSERT_EQ(view.GetReport().GetRowCount(), 1) << "A001's day of settlement";
  const auto asked = [this] { return sim.RequestCount("trade/eTransMoney.aspx"); };
  const auto follow = [this](int kind, const char* id, int query) {
    TradeAccountKey key{kind, {}};
    std::snprintf(key.tradeId, sizeof key.tradeId, "%s", id);
    const TradeAccountFollow request{&key, query};
    return view.SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdFollowAccount, reinterpret_cast<LPARAM>(&request));
  };
  CTradePriceSetting setting = *DealMgr()->GetTradeSetting();
  const struct {
    const char* what;
    int sync;
    int kind;
    const char* id;
    int query;
    LRESULT result;
    const char* selected;
    int asks;  // broker queries it started
    int rows;
  } kSteps[] = {
      {"following off", 0, 1, "A002", 1, 1, "A001", 0, 1},
      {"an empty id", 1, 1, "", 1, 0, "A001", 0, 1},
      {"another kind", 1, 2, "A002", 1, 1, "A001", 0, 1},
      {"the account on show", 1, 1, "A001", 1, 1, "A001", 0, 1},
      {"followed without asking", 1, 1, "a002", 0, 1, "A002", 0, 0},
      {"followed and asked", 1, 1, "A001", 1, 1, "A001", 1, 1},
  };
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.what);
    setting.viewSyncAccID = step.sync;
    DealMgr()->SetTradeSetting(setting);
    const int before = asked();
    EXPECT_EQ(follow(step.kind, step.id, step.query), step.result);
    ASSERT_TRUE(Answered());
    ASSERT_NE(view.GetSelectedAccount(), nullptr);
    EXPECT_STREQ(view.GetSelectedAccount()->tradeId, step.selected);
    EXPECT_EQ(asked(), before + step.asks);
    EXPECT_EQ(view.GetReport().GetRowCount(), step.rows);
  }
  EXPECT_EQ(view.SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdFollowAccount, 0), 0) << "no account";
  setting.viewSyncAccID = 0;
  DealMgr()->SetTradeSetting(setting);
}

}  // namespace
