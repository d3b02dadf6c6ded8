// The order entry's whole road in one run, on the offscreen platform with the broker the program starts inside
// itself (https on loopback): the demo trade user logs in, types an order into the order-entry view's trade bar
// and sends it; the broker books it and the number reaches the order and the bar; the simulated market trades
// through the price and the broker fills it; the broker's order and fill events reach the trade windows through
// the trade library's stock manager, the trade centre answers the order and then its fill and tells its windows.
// A picture of the view with the order in its bar is written for a look by eye.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/FrameMgr.h"
#include "app/KvcMgr.h"
#include "app/kvApp.h"
#include "app/AppConstants.h"
#include "app/tests/DemoLoginSupport.h"
#include "controls/tests/WindowPicture.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/trade/DealHelper.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeBarConstants.h"
#include "ext/trade/TradeDlg.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/trade/TradeTestSwitch.h"
#include "platform/core/tests/TempDir.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "frame/RefreshSysFirstDlg.h"
#include "services/LoginAlertDlg.h"
#include "services/LoginBLTTradeDlg.h"
#include "services/MgrHV2.h"
#include "services/MgrKvs.h"
#include "services/TradeConfigUpdateDlg.h"
#include "sim/broker/SimBroker.h"
#include "trade/views/VierEvoru.h"

namespace {

constexpr const char* kEntrySymbol = "2330.TW";
constexpr const char* kEntryStock = "2330";
// Well above the market's price of the day, inside the day's limit: the market's next trade goes through it.
constexpr const char* kEntryPrice = "1100";
constexpr int kEntryShares = 1000;

// A trade window of the program in miniature: what the stock manager relays and what the trade centre tells.
class TradeEventWindow : public CWnd {
 public:
  std::vector<int> tradeNotices;
  std::vector<WPARAM> centreNotices;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_TRADE_NOTIFY) {
      tradeNotices.push_back(static_cast<int>(wParam));
      return 0;
    }
    if (message == WM_TRADECENTER_NOTIFY) {
      centreNotices.push_back(wParam);
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

bool Has(const std::vector<int>& notices, int type) {
  for (int n : notices)
    if (n == type) return true;
  return false;
}

TEST(OrderEntryEndToEndTest, AnOrderTypedIntoTheViewIsBookedFilledAndReachesTheTradeCentre) {
  TempDir dir;
  std::string password;
  PrepareDemoLogin(dir.path() + "/reg", password);
  if (::testing::Test::HasFatalFailure()) return;
  PrepareDemoTrade(dir.path());
  RegisterOrderEntryViews();

  CFrameMgr frameMgr;
  std::vector<std::string> boxes;
  int questions = 0;
  ModalResponder previous = SetModalResponder([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      boxes.push_back(request.text);
      if ((request.type & MB_YESNO) == MB_YESNO) {
        ++questions;
        return IDYES;
      }
      return IDOK;
    }
    if (auto* config = dynamic_cast<CTradeConfigUpdateDlg*>(request.dialog)) {
      EXPECT_TRUE(PumpMessagesUntil([&] { return !config->IsModalRunning(); }, kDemoWaitMs));
      return config->GetEndResult();
    }
    if (auto* login = dynamic_cast<CLoginBLTTradeDlg*>(request.dialog)) {
      login->GetDlgItemAs<CButton>(IDOK)->Click();
      EXPECT_TRUE(PumpMessagesUntil([&] { return !login->IsModalRunning(); }, kDemoWaitMs));
      return login->IsModalRunning() ? IDCANCEL : login->GetEndResult();
    }
    if (auto* refresh = dynamic_cast<CRefreshSysFirstDlg*>(request.dialog)) {
      EXPECT_TRUE(PumpMessagesUntil([&] { return !refresh->IsModalRunning(); }, kDemoWaitMs));
      return refresh->GetEndResult();
    }
    if (dynamic_cast<LoginAlertDlg*>(request.dialog) != nullptr) return IDOK;
    return IDCANCEL;
  });

  StartDemoManagers(TradeEditionVersionModule());
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(frameMgr.Init(0));
  ASSERT_TRUE(theApp.KvcInitPos(&frameMgr));
  CMgrHV2* bridge = KvcMgr().GetMgrHV2();
  ASSERT_NE(bridge, nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);

  // Log in through the connection switch and the trade login dialog (the login service is reached by the
  // address a user types when the installation lists none).
  CMgrKvs* kvs = KvcMgr().GetMgrKvs();
  if (kvs->GetServerCount() == 0) {
    kvs->SetSelectedIndex(-1);
    kvs->SetTypedAddress("127.0.0.1");
  }
  frameMgr.SendMessage(WM_COMMAND, ID_CMD_CONNECT, 0);
  ASSERT_EQ(bridge->TradeConnState(0), HVP_STATE_CONNECTED);
  CDealMgr* deal = DealMgr();
  ASSERT_NE(deal, nullptr);
  const std::string tsid = deal->GetActServiceTSID();
  ASSERT_EQ(tsid, bridge->GetTSID(0));

  // The trade windows: registered with the trade library's stock manager and with the trade centre.
  TradeEventWindow events;
  ASSERT_TRUE(events.CreateHidden("OrderEntryEvents"));
  ASSERT_NE(StockMgr(), nullptr);
  StockMgr()->AddNotifyWnd(events.GetSafeHwnd());
  ASSERT_TRUE(deal->GetTradeCenter()->AddNotifyWnd(events.GetSafeHwnd()));

  // The order-entry view, made by its class name as the trade layouts name it, on a host window.
  CWnd host;
  ASSERT_TRUE(host.CreateEx(0, "OrderEntryHost", "order entry", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                            CRect(0, 0, 1060, 260), nullptr, 0));
  std::unique_ptr<CObject> made(CRuntimeClass::CreateObject("CVierEvoru"));
  auto* view = dynamic_cast<CVierEvoru*>(made.get());
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->CreateView(&host, CRect(0, 0, 1040, 220), 0xE900));
  view->SendMessage(WM_INITIALUPDATE);
  CTradeDlg* dlg = view->GetTradeBar()->GetActiveTradeDlgInterface();
  ASSERT_NE(dlg, nullptr);
  CDealHelper* helper = dlg->GetDealHelper();
  ASSERT_TRUE(helper->IsDealEnabled());
  ASSERT_FALSE(helper->GetAccounts().empty());
  const std::string account = dlg->GetCurrentOrder()->account;

  // Type the order and send it.
  dlg->GetDlgItemAs<CComboBox>(kTradeBarSideId)->SelectAsUser(0);
  dlg->GetDlgItemAs<CEdit>(kTradeBarSymbolId)->TypeText(kEntryStock);
  dlg->GetDlgItemAs<CEdit>(kTradeBarPriceId)->TypeText(kEntryPrice);
  dlg->GetDlgItemAs<CEdit>(kTradeBarQuantityId)->TypeText(std::to_string(kEntryShares));
  dlg->GetDlgItemAs<CButton>(kTradeBarSendId)->Click();

  // The broker booked it; its answer was shown; the number reached the order and the bar.
  EXPECT_EQ(questions, 1);
  const std::vector<CSimStockBook::Order> book = broker->StockOrders();
  ASSERT_EQ(book.size(), 1u);
  EXPECT_EQ(book[0].stock, kEntryStock);
  EXPECT_EQ(book[0].account, account);
  EXPECT_EQ(book[0].side, "B");
  EXPECT_EQ(book[0].qty, 1);
  const COrder& sent = helper->GetLastSent();
  EXPECT_EQ(helper->GetLastResult(), 1);
  EXPECT_EQ(sent.orderNo, book[0].orderNo);
  EXPECT_EQ(sent.flag & kOrderFlagAccepted, kOrderFlagAccepted);
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes.back().find(book[0].orderNo), std::string::npos) << boxes.back();
  EXPECT_NE(dlg->GetAnswerText().find(book[0].orderNo), std::string::npos) << dlg->GetAnswerText();

  WindowPicture picture(&host);
  EXPECT_TRUE(picture.ok);
  const std::string png = (std::filesystem::current_path() / "order-entry-view.png").string();
  EXPECT_TRUE(picture.bitmap.SaveToFile(png));
  EXPECT_GT(std::filesystem::file_size(png), 0u);

  // The market trades through the price: the broker fills the order, its events come as notifications 4 and
  // 5 through the stock manager, and the trade centre answers the order and then its fill.
  std::vector<std::unique_ptr<COrder>> orders, fills;
  const bool filled = PumpMessagesUntil(
      [&] {
        HQTestAdvance(200);
        deal->GetTradeCenter()->GetQueryData(std::string(), kDealTypeStock, kTradeQueryOrders, kEntrySymbol, orders);
        deal->GetTradeCenter()->GetQueryData(std::string(), kDealTypeStock, kTradeQueryFills, kEntrySymbol, fills);
        return !fills.empty() && Has(events.tradeNotices, 5);
      },
      kDemoWaitMs);
  ASSERT_TRUE(filled) << "orders " << orders.size() << " fills " << fills.size();
  EXPECT_TRUE(Has(events.tradeNotices, 4));
  ASSERT_FALSE(orders.empty());
  EXPECT_EQ(orders[0]->orderNo, sent.orderNo);
  EXPECT_EQ(fills[0]->orderNo, sent.orderNo);
  EXPECT_EQ(fills[0]->side, kOrderSideBuy);
  EXPECT_LE(fills[0]->price, 1100);
  bool toldOrders = false, toldFills = false;
  for (WPARAM kind : events.centreNotices) {
    toldOrders = toldOrders || kind == kTradeQueryOrders;
    toldFills = toldFills || kind == kTradeQueryFills;
  }
  EXPECT_TRUE(toldOrders);
  EXPECT_TRUE(toldFills);

  deal->GetTradeCenter()->RemoveNotifyWnd(events.GetSafeHwnd());
  StockMgr()->RemoveNotifyWnd(events.GetSafeHwnd());
  made.reset();
  host.DestroyWindow();
  events.DestroyWindow();
  frameMgr.SendMessage(WM_COMMAND, ID_CMD_DISCONNECT, 0);
  frameMgr.DestroyWindow();
  SetModalResponder(previous);
  EndDemoTrade();
  EndDemoLogin();
}

}  // namespace
