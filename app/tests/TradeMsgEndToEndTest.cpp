// The trade-message channel of the demo, through the program's own start-up: after the trade login the demo
// accounts' message connection is up, an order the simulated broker fills reaches a window registered with the
// message-service manager as its changed rows, the fill's dynamic data reaches a listener on the main thread,
// and the server's logout closes its connection; after a fill the frame's list bar offers the account's
// holdings list.

#include <gtest/gtest.h>

#include <httplib.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "app/CommLogDlg.h"
#include "app/FrameMgr.h"
#include "frame/FrameMgrCommandIds.h"
#include "app/KvcMgr.h"
#include "app/ZRAppImp.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "frame/KVStatusBar.h"
#include "frame/KVToolBar.h"
#include "frame/ListSelector.h"
#include "frame/ListSelectorIds.h"
#include "data/StockList.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/ReportControl.h"
#include "platform/ui/Screenshot.h"
#include "ext/login/KvsProxy.h"
#include "ext/messaging/MsgSymbol.h"
#include "ext/messaging/TradeDataUpdateEvent.h"
#include "ext/trade/ActReportConfig.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/Order.h"
#include "ext/trade/TradeMsgProxy.h"
#include "ext/trade/TradeProxyConstants.h"
#include "platform/ui/Wait.h"
#include "services/MgrHV2.h"
#include "services/MgrMsg.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoOrders.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"

namespace {

// What the manager sent the window: the type, and for a symbol its id, key and rows then.
struct DemoMsgSeen {
  int type;
  LPARAM value;
  std::string msgId, msgKey;
  std::vector<std::string> rows;
};

class DemoMsgWindow : public CWnd {
 public:
  std::vector<DemoMsgSeen> seen;
  int holdingsNotices = 0;  // the login service's holdings notices (a window of the stock manager hears them)

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_KVS_NOTIFY && wParam == KVS_NOTIFY_HOLDINGS) ++holdingsNotices;
    if (message != WM_TRADE_MSG_NOTIFY) return CWnd::WindowProc(message, wParam, lParam);
    DemoMsgSeen s{static_cast<int>(wParam), lParam, {}, {}, {}};
    if (wParam != HVM_NOTIFY_CONN_CLOSED && lParam != 0) {
      const auto* symbol = reinterpret_cast<const CMsgSymbol*>(lParam);
      s.msgId = symbol->GetMsgID();
      s.msgKey = symbol->GetMsgKey();
      s.rows = symbol->GetRows();
    }
    seen.push_back(s);
    return 0;
  }
};

class DemoDataListener : public ITradeDataUpdateEvent {
 public:
  BOOL OnTradeDataUpdate(int type, CMsgSymbol* symbol) override {
    if (std::this_thread::get_id() != mainThread) offMainThread = true;
    if (type == HVM_NOTIFY_DYNAMIC && symbol != nullptr) texts.push_back(symbol->GetInstData());
    return TRUE;
  }
  std::thread::id mainThread = std::this_thread::get_id();
  bool offMainThread = false;
  std::vector<std::string> texts;
};

// What the plug-ins' application object tells its sinks of trade logins.
struct DemoAppSink : IZRAppSink {
  std::vector<int> tradeStates;
  void OnTradeLoginChanged(int state) override { tradeStates.push_back(state); }
  void OnQuoteConnectionChanged(int) override {}
};

bool SawRows(const DemoMsgWindow& window, const std::vector<std::string>& rows) {
  for (const DemoMsgSeen& s : window.seen) {
    if ((s.type == HVM_NOTIFY_RECORD || s.type == HVM_NOTIFY_RECORDS) && s.rows == rows) return true;
  }
  return false;
}

}  // namespace

TEST(TradeMsgEndToEndTest, TheDemoTradeLoginsChannelCarriesAFilledOrderAndItsLogoutClosesIt) {
  DemoProgram program{"trade-msg"};
  ASSERT_TRUE(program.Start());
  ASSERT_TRUE(PumpMessagesUntil([] { return KVSIsLogin() != FALSE; }, kDemoWaitMs));
  CMgrMsg* msg = KvcMgr().GetMgrMsg();
  CMgrHV2* bridge = KvcMgr().GetMgrHV2();
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);
  ASSERT_EQ(bridge->TradeConnState(0), HVP_STATE_CONNECTED);
  // The trade login opened the accounts' one message id and subscribed each account under it.
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        const CMsgConnInfo* conn = msg->FindConnection(kDemoMsgId);
        return conn != nullptr && conn->connected != 0;
      },
      kDemoWaitMs));
  EXPECT_EQ(msg->FindConnection(kDemoMsgId)->state, HVM_STATE_CONNECTED);
  EXPECT_EQ(HVGetMsgConnState(bridge->GetTSID(0).c_str()), HVM_STATE_CONNECTED);
  ASSERT_NE(msg->FindMsgSymbol(kDemoMsgId, kDemoStockAccount), nullptr);

  DemoMsgWindow window;
  ASSERT_TRUE(window.CreateHidden("TestDemoMsgWindow"));
  msg->AddNotifyWnd(WM_TRADE_MSG_NOTIFY, window.GetSafeHwnd());
  DemoDataListener listener;
  msg->AddTradeDataListener(&listener);
  [&] {
    const std::vector<std::string> rows = BookAndFillDemoOrder(program, *broker);
    ASSERT_EQ(rows.size(), 2u) << "the order's row and the fill's";
    ASSERT_TRUE(PumpMessagesUntil([&] { return SawRows(window, rows); }, kDemoWaitMs))
        << "the window got the symbol with both rows";
    // The fill's dynamic text carries its record; the broker's reports of the order come the same way.
    auto sawFillRecord = [&] {
      for (const std::string& text : listener.texts)
        if (text.find(rows[1]) != std::string::npos) return true;
      return false;
    };
    ASSERT_TRUE(PumpMessagesUntil(sawFillRecord, kDemoWaitMs)) << "the fill's record";
    EXPECT_FALSE(listener.offMainThread);

    // The server's logout closes its connection and says so.
    window.seen.clear();
    ASSERT_EQ(bridge->Connect(0, FALSE, TRUE), 1);
    EXPECT_EQ(msg->FindConnection(kDemoMsgId), nullptr);
    EXPECT_EQ(msg->FindMsgSymbol(kDemoMsgId, kDemoStockAccount), nullptr);
    EXPECT_EQ(HVTestMsgConnectionCount(), 0);
    bool closed = false;
    for (const DemoMsgSeen& s : window.seen) closed = closed || (s.type == HVM_NOTIFY_CONN_CLOSED && s.value == 0);
    EXPECT_TRUE(closed);
  }();
  msg->RemoveTradeDataListener(&listener);
  msg->RemoveNotifyWnd(WM_TRADE_MSG_NOTIFY, window.GetSafeHwnd());
  window.DestroyWindow();
}

TEST(TradeMsgEndToEndTest, AFillReachesTheStockManagersWindowsAndTheHoldingsRefreshMakesItsHoldingsList) {
  DemoProgram program{"trade-msg-relay"};
  ASSERT_TRUE(program.Start());
  ASSERT_TRUE(PumpMessagesUntil([] { return KVSIsLogin() != FALSE; }, kDemoWaitMs));
  CMgrMsg* msg = KvcMgr().GetMgrMsg();
  CMgrHV2* bridge = KvcMgr().GetMgrHV2();
  CFrameMgr* frameMgr = CFrameMgr::GetLive();
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);
  ASSERT_NE(frameMgr, nullptr);
  CMainFrame* frame = program.MainFrame(0);
  ASSERT_NE(frame, nullptr);

  // The channel's connection state reaches the main frame through the stock manager: the indicator lists the
  // connection up, the caption's second trade state says so and the trade communication log has the line.
  // The login's message servers connect as well (the demo's is the broker itself), so the state may say up
  // before the account's channel is: the wait is for the channel's own line.
  const CMsgConnInfo* conn = nullptr;
  ASSERT_TRUE(PumpMessagesUntil([&] { return (conn = msg->FindConnection(kDemoMsgId)) != nullptr; }, kDemoWaitMs));
  const std::string line = std::string(kDemoMsgId) + "[" + conn->server + ":" + std::to_string(conn->port) + "]-" +
                           LoadString(IDS_TRADE_STATE_UP);
  std::string connText;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return frameMgr->GetTradeConnState(connText) == 1 && connText.find(line) != std::string::npos; },
      kDemoWaitMs))
      << connText;
  EXPECT_NE(connText.find(line), std::string::npos) << connText;
  CKVStatusBar* bar = frame->GetStatusBar();
  ASSERT_NE(bar, nullptr);
  const int pane = bar->CommandToIndex(kPaneTradeConn);
  ASSERT_GE(pane, 0) << "a trade edition shows the indicator";
  EXPECT_TRUE(bar->IsPaneEnabled(pane));
  // The indicator's caption is its text for good (the state goes to its icon and tip): never an empty box.
  EXPECT_FALSE(bar->GetPaneText(pane).empty());
  EXPECT_EQ(bar->GetPaneText(pane), LoadString(IDS_PANE_TRADE_CONN));
  EXPECT_EQ(bar->GetPaneTip(pane), connText);
  EXPECT_NE(frame->GetWindowTitle().find("[" + LoadString(IDS_TITLE_TRADE_CONN2) + " : " + LoadString(IDS_TRADE_STATE_UP) + "]"),
            std::string::npos)
      << frame->GetWindowTitle();
  frameMgr->SendMessage(WM_COMMAND, ID_CMD_COMM_LOG_1, 0);
  CCommLogDlg* log = frameMgr->GetCommLogWindow(1);
  ASSERT_NE(log, nullptr);
  ASSERT_NE(log->GetSafeHwnd(), nullptr);
  CReportControl& report = log->GetReport();
  bool logged = false;
  for (int row = 0; row < report.GetRowCount(); ++row)
    logged = logged || report.GetCellText(row, report.GetColumn(2)).find(line) != std::string::npos;
  EXPECT_TRUE(logged) << "the trade communication log lists the channel";
  log->SendMessage(WM_COMMAND, IDOK, 0);

  // A window registered with the stock manager gets the filled order's rows as the manager relays them.
  DemoMsgWindow window;
  ASSERT_TRUE(window.CreateHidden("TestDemoRelayWindow"));
  ASSERT_TRUE(g_pStockMgr->AddNotifyWnd(window.GetSafeHwnd()));
  [&] {
    const std::vector<std::string> rows = BookAndFillDemoOrder(program, *broker);
    ASSERT_EQ(rows.size(), 2u) << "the order's row and the fill's";
    ASSERT_TRUE(PumpMessagesUntil([&] { return SawRows(window, rows); }, kDemoWaitMs))
        << "the stock manager relayed the symbol with both rows";

    // The demo service's report statuses come through the frame manager's configurations: a fill is an order
    // report that refreshes the holdings (0x1) and a fill report (0x4), without a text of its own, so the notice
    // tells whether the fill completed the order.
    CActReportConfig* config = GetActReportConfig(bridge->GetTSID(0));
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(GetActReportConfig(bridge->GetTSID(0)), config);
    COrder fill;
    fill.status = kOrderStatusFilled;
    EXPECT_TRUE(config->ApplyActReportInfo(1, &fill));
    EXPECT_EQ(fill.reportFlags, 0x1 | 0x4);
    EXPECT_EQ(fill.statusText, "");

    // The holdings refresh after the fill: the login service tells of the account's holdings (type 9), the
    // stock manager keeps them as the account's holdings list.
    const std::string tsid = bridge->GetTSID(0);
    const std::string listId = CKVSymbolListMgr::HoldingListID(tsid, kDemoStockAccount, HVP_MARKET_STOCK);
    CKVSymbolListMgr* lists = g_pStockMgr->GetSymbolListMgr();
    ASSERT_TRUE(bridge->RefreshHoldings(0, HVP_MARKET_STOCK));
    ASSERT_TRUE(PumpMessagesUntil(
        [&] { return window.holdingsNotices > 0 && lists->FindSymbolList(kListTrade, listId) >= 0; }, kDemoWaitMs));
    std::vector<std::string> held;
    lists->GetSymbolListIDs(kListTrade, lists->FindSymbolList(kListTrade, listId), held);
    EXPECT_NE(std::find(held.begin(), held.end(), "2330.TW"), held.end()) << "the bought symbol is held";
    // A quote page over the holdings list shows the bought symbol.
    CListID holdings(kListTrade, listId);
    CStockList* list = nullptr;
    ASSERT_TRUE(g_pStockMgr->CreateStockList(&holdings, &list, 1));
    ASSERT_NE(list, nullptr);
    std::vector<std::string> shown;
    for (int i = 0; i < list->GetCount(); ++i) {
      std::string id;
      if (list->GetSymbolID(i, id, FALSE)) shown.push_back(id);
    }
    list->Release();
    EXPECT_EQ(shown, held);

    // The frame's list bar, shown from its command, offers the holdings list among the trade lists, as a user
    // picks it: the trade category, then the list.
    frame->SendMessage(WM_COMMAND, kToolBarToggles[0].command, 0);
    CKVToolBar* listBar = frame->GetToolBar(kListSelectorBarSlot);
    ASSERT_NE(listBar, nullptr);
    EXPECT_TRUE(listBar->IsWindowVisible());
    CListSelector* selector = listBar->GetListSelector();
    ASSERT_NE(selector, nullptr);
    CComboBox* categories = selector->GetCategoryCombo();
    int trade = -1;
    for (int i = 0; i < categories->GetCount(); ++i)
      if (categories->GetLBText(i) == LoadString(CSymbolGroupCombo::kStrKind6Lists)) trade = i;
    ASSERT_GE(trade, 0) << "the selector offers the trade lists";
    ASSERT_TRUE(selector->SetCategoryIndex(trade));
    CComboBox* names = selector->GetListCombo();
    int offered = -1;
    for (int i = 0; i < names->GetCount(); ++i)
      if (names->GetLBText(i).find(kDemoStockAccount) != std::string::npos) offered = i;
    ASSERT_GE(offered, 0) << "the account's holdings list is offered";
    ASSERT_TRUE(selector->SetListIndex(offered));
    CListID picked;
    ASSERT_TRUE(selector->BuildListID(&picked));
    EXPECT_EQ(picked.GetType(), kListTrade);
    EXPECT_EQ(picked.GetText(), listId) << "the list that holds the bought symbol";
    EXPECT_TRUE(RenderToPng(frame, (PictureFolder() / "list-bar-holdings.png").string()));

    // The trade logout reaches the plug-ins' application object through the stock manager.
    DemoAppSink sink;
    ASSERT_EQ(frameMgr->GetZRApp()->AddSink(&sink), 1);
    ASSERT_EQ(bridge->Connect(0, FALSE, TRUE), 1);
    EXPECT_TRUE(PumpMessagesUntil([&] { return !sink.tradeStates.empty(); }, kDemoWaitMs));
    EXPECT_EQ(sink.tradeStates, std::vector<int>{1});
    frameMgr->GetZRApp()->RemoveSink(&sink);
  }();
  g_pStockMgr->RemoveNotifyWnd(window.GetSafeHwnd());
  window.DestroyWindow();
}
