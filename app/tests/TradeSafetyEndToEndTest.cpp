// The trade safety sheet in the demo program after its trade login, from the trade menu: the lot limits are
// checked before the sheet closes, OK commits and saves them, and the trade library then refuses an order above
// the securities limit before anything reaches the broker.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "controls/tests/WindowPicture.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "frame/MainFrame.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "services/TradeSafeSettingDlg.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoOrders.h"
#include "testsupport/DemoTradeStart.h"
#include "testsupport/MenuBarCommand.h"

namespace trade_safety_test {

void Press(CWnd& window, int id) { window.SendMessage(WM_COMMAND, static_cast<WPARAM>(id), 0); }

// A buy of 2330 at a price well below the day's market (so it stays working), in lots of the demo's stock account.
int SendLots(CMainFrame& frame, int lots, std::string* message) {
  COrder order;
  order.account = kDemoStockAccount;
  order.symbolId = "2330.TW";
  order.dealType = kDealTypeStock;
  order.side = kOrderSideBuy;
  order.quantity = lots * 1000;
  order.price = 960;
  order.tradeType = kOrderTradeRegular;
  DealMgr()->GetOrderTDate(&order);
  std::vector<COrder*> orders{&order};
  BOOL showOrders = FALSE;
  const int sent =
      DealMgr()->SendOrder(orders, kOrderActionNew, &showOrders, frame.GetSafeHwnd(), frame.GetSafeHwnd(), TRUE, 0);
  *message = order.message;
  return sent;
}

TEST(TradeSafetyEndToEndTest, TheLotLimitsAreCheckedSavedAndRefuseALargerOrder) {
  DemoProgram program{"trade-safety"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);

  struct Step {
    int page;
    const char* limit;
    UINT message;  // 0: the sheet closes
  } steps[] = {{2, "101", 62705}, {2, "0", 62708}, {2, "100", 0}};
  struct Step2 {
    const char* limit;
    UINT message;
  } stockSteps[] = {{"500", 62703}, {"0", 62706}, {"10", 0}};
  std::vector<std::string> boxes;
  std::vector<bool> openAfter;
  int pages = 0, runs = 0;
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
      if (shown.IsDlgButtonChecked(IDC_TRADE_SAFE_CHECK) != BST_CHECKED)
        shown.GetDlgItemAs<CButton>(IDC_TRADE_SAFE_CHECK)->Click();
      shown.SetDlgItemText(IDC_TRADE_SAFE_LIMIT, limit);
      Press(*sheet, IDOK);
      openAfter.push_back(sheet->IsModalRunning() != FALSE);
    };
    for (const Step& step : steps) type(step.page, step.limit);
    // The futures page took 100; the sheet closed: open it again for the securities limit.
    return static_cast<int>(IDOK);
  });
  const UINT command = MenuBarCommand(frame->GetMenuBarMenu(), "交易安全設定");
  ASSERT_NE(command, 0u);
  frame->SendMessage(WM_COMMAND, command, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return runs == 1; }, kDemoWaitMs));
  EXPECT_EQ(pages, 4) << "the demo's service trades securities and futures: their pages (the securities' two) and "
                         "the shared one";
  std::vector<std::string> expected;
  for (const Step& step : steps)
    if (step.message != 0) expected.push_back(LoadString(step.message));
  EXPECT_EQ(boxes, expected);
  EXPECT_EQ(openAfter, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(DealMgr()->GetTradeSetting()->safe.futuresLimit, 100);

  boxes.clear();
  openAfter.clear();
  SetModalResponder([&](const ModalRequest& request) {
    auto* sheet = dynamic_cast<CTradeSafeSettingDlg*>(request.dialog);
    if (sheet == nullptr) {
      boxes.push_back(request.text);
      return static_cast<int>(IDOK);
    }
    ++runs;
    CDialog& stock = *sheet->GetPage(0);
    stock.GetDlgItemAs<CButton>(IDC_TRADE_SAFE_CHECK)->Click();
    {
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
  const size_t before = broker->StockOrders().size();
  std::string message;
  EXPECT_EQ(SendLots(*frame, 11, &message), 0);
  EXPECT_EQ(message, StrFormat(LoadString(IDS_SAFE_LOT_LIMIT).c_str(), 11, 10));
  EXPECT_EQ(boxes, std::vector<std::string>{message}) << "the user is told";
  EXPECT_EQ(broker->StockOrders().size(), before);
  EXPECT_EQ(SendLots(*frame, 10, &message), 1) << message;
  EXPECT_EQ(broker->StockOrders().size(), before + 1);
  SetModalResponder(previous);
}

}  // namespace trade_safety_test
