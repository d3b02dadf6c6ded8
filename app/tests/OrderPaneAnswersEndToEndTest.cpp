// What the docked order pane tells the trader of each order, in the demo started through the program's own
// start-up: the answer beside the send button belongs to the last order only (it goes while the next order's
// confirmation is up and when the pane moves to another market); a confirmation shows what the order is worth
// (shares times price for a stock, contracts times price times the contract's points value for a futures
// order); a price change from the report is confirmed with the new price and reported as a price change.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/ReportRowClicks.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealHelper.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/OrderModifyDlg.h"
#include "ext/trade/OrderModifyStock.h"
#include "ext/trade/TradeBar.h"
#include "ext/trade/TradeBarConstants.h"
#include "ext/trade/TradeDlg.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/ui/KvtReportCtrl.h"
#include "frame/KVStatusBar.h"
#include "frame/MainFrame.h"
#include "frame/TradePane.h"
#include "frame/TradePaneManager.h"
#include "frame/RIZavirPane.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/ResponderScope.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/DemoTradeStart.h"
#include "testsupport/TradeForm.h"
#include "trade/reportpane/TradeReportPane.h"
#include "trade/reportpane/TradeReportPaneImpl.h"
#include "trade/reports/ReportConstants.h"

namespace {

constexpr const char* kStock = "2330";
// Below the market's price of the day, which the test's clock never moves: the orders keep working.
constexpr const char* kFirstPrice = "960";
constexpr const char* kSecondPrice = "950";
constexpr const char* kShares = "2000";
// 950 a share, 2,000 shares.
constexpr const char* kSecondAmount = "1,900,000";
constexpr const char* kChangedPrice = "945";
// The near month index futures (points value 200), well below the market.
constexpr const char* kFutures = "TXF00";
constexpr const char* kFuturesPrice = "22000";
// 22,000 points, one contract, 200 a point.
constexpr const char* kFuturesAmount = "4,400,000";

TEST(OrderPaneAnswersEndToEndTest, TheAnswerIsTheLastOrdersAndConfirmationsShowTheAmountAndTheNewPrice) {
  HQTestReset(7);
  struct MarketGivenBack {
    ~MarketGivenBack() { HQTestResetAsNew(); }
  } marketGivenBack;
  DemoProgram program{"order-pane-answers"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  // As the trade settings sheet's OK commits them: securities and futures orders are confirmed.
  CTradePriceSetting setting = *DealMgr()->GetTradeSetting();
  setting.confirm[CTradePriceSetting::kConfirmStock] = 0;
  setting.confirm[CTradePriceSetting::kConfirmFutures] = 0;
  DealMgr()->SetTradeSetting(setting);

  CTradePane* pane = CurrentTradePane(frame);
  ASSERT_NE(pane, nullptr);
  CTradeDlg* form = pane->GetTradeBar() != nullptr ? pane->GetTradeBar()->GetActiveTradeDlgInterface() : nullptr;
  ASSERT_NE(form, nullptr);

  // The user's answers: yes to every question (with what the pane's answer said meanwhile), OK to every report,
  // the new price typed into the change dialog.
  struct Question {
    std::string text;
    std::string answerShown;
  };
  std::vector<Question> questions;
  std::vector<std::string> reports;
  ResponderScope scope([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      if ((request.type & MB_YESNO) == MB_YESNO) {
        questions.push_back({request.text, form->GetAnswerText()});
        return IDYES;
      }
      reports.push_back(request.text);
      return IDOK;
    }
    if (auto* change = dynamic_cast<COrderModifyStock*>(request.dialog)) {
      change->GetDlgItemAs<CEdit>(IDC_ORDER_MODIFY_VALUE)->TypeText(kChangedPrice);
      change->GetDlgItemAs<CButton>(IDOK)->Click();
      return change->GetEndResult();
    }
    return IDOK;
  });
  const auto send = [&](const char* symbol, const char* price, const char* quantity) {
    form->GetDlgItemAs<CComboBox>(kTradeBarSideId)->SelectAsUser(0);
    form->GetDlgItemAs<CEdit>(kTradeBarSymbolId)->TypeText(symbol);
    form->GetDlgItemAs<CEdit>(kTradeBarPriceId)->TypeText(price);
    form->GetDlgItemAs<CEdit>(kTradeBarQuantityId)->TypeText(quantity);
    form->GetDlgItemAs<CButton>(kTradeBarSendId)->Click();
    return form->GetDealHelper()->GetLastResult() == 1 ? form->GetDealHelper()->GetLastSent().orderNo : std::string();
  };

  const std::string first = send(kStock, kFirstPrice, kShares);
  ASSERT_FALSE(first.empty()) << form->GetAnswerText();
  EXPECT_NE(form->GetAnswerText().find(first), std::string::npos) << form->GetAnswerText();
  const std::string second = send(kStock, kSecondPrice, kShares);
  ASSERT_FALSE(second.empty()) << form->GetAnswerText();
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_EQ(questions[1].answerShown, "") << "the first order's answer stayed while the second was confirmed";
  EXPECT_NE(questions[1].text.find(kSecondAmount), std::string::npos) << questions[1].text;
  EXPECT_NE(form->GetAnswerText().find(second), std::string::npos) << form->GetAnswerText();

  // The second order's price changed from the report's row button.
  CTradePaneManager* panes = frame->GetTradePaneManager();
  CTradePane* reportHolder = panes->FindPane(CTradePaneManager::kReportPaneId);
  ASSERT_NE(reportHolder, nullptr);
  auto* reportPane = dynamic_cast<CTradeReportPane*>(reportHolder->GetReportPane().get());
  ASSERT_NE(reportPane, nullptr);
  CKVStatusBar* statusBar = frame->GetStatusBar();
  if (!panes->IsTradePaneShown(CTradePaneManager::kReportPaneId)) {
    ASSERT_TRUE(statusBar->GetTradeButtons()->GetReportToggle()->ClickAsUser());
  }
  CTradeReportPaneImpl* impl = reportPane->GetImpl();
  CKvtReportCtrl& orders = impl->GetOrderReportCtrl();
  ASSERT_TRUE(PumpMessagesUntil([&] { return orders.IsVirtualMode(); }, kDemoWaitMs)) << "the order report answered";
  // The report's rows as they stand (a reload of the report makes them anew).
  const auto row = [&] { return RowOfOrder(impl->GetOrderReport(), orders, second); };
  ASSERT_TRUE(PumpMessagesUntil([&] { return row() >= 0; }, kDemoWaitMs)) << "the second order reached the report";
  reports.clear();
  ASSERT_TRUE(ClickRowButton(orders, row(), kReportCmdChangePrice));
  ASSERT_EQ(questions.size(), 3u);
  EXPECT_NE(questions[2].text.find(second), std::string::npos) << questions[2].text;
  EXPECT_NE(questions[2].text.find(kChangedPrice), std::string::npos) << "the confirmation names the new price: "
                                                                       << questions[2].text;
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("改價成功"), std::string::npos) << reports[0];
  EXPECT_NE(reports[0].find(kChangedPrice), std::string::npos) << reports[0];
  EXPECT_EQ(reports[0].find("委託成功"), std::string::npos) << reports[0];

  // A futures code typed into the pane moves it to futures: the stock order's answer goes with the market.
  form->GetDlgItemAs<CEdit>(kTradeBarSymbolId)->TypeText(kFutures);
  ASSERT_EQ(form->GetCurrentOrder()->dealType, kDealTypeFutures);
  EXPECT_EQ(form->GetAnswerText(), "");
  // The quote line says what a point is worth once the market data told it.
  ASSERT_TRUE(PumpMessagesUntil([&] { return form->GetQuoteText().find("每點 200") != std::string::npos; }, kDemoWaitMs))
      << form->GetQuoteText();
  const std::string futures = send(kFutures, kFuturesPrice, "1");
  ASSERT_FALSE(futures.empty()) << form->GetAnswerText();
  ASSERT_EQ(questions.size(), 4u);
  EXPECT_NE(questions[3].text.find(kFuturesAmount), std::string::npos) << questions[3].text;
}

}  // namespace
