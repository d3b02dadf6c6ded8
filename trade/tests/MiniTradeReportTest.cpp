// The mini trade windows' trade panes: which deal kinds get a pane and in what order, and the quick report
// pane's mini trade view on a real trade service: its tabs, the first deal kind, a page's symbol loading a ready
// order into the pane of its kind, the requests it passes on and the order it sends through its main frame.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsRecords.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/MiniTradeBase.h"
#include "ext/trade/Order.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeDlg.h"
#include "ext/trade/TradeUtility.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/CommCtrl.h"
#include "trade/minitrade/MiniTradeConstants.h"
#include "trade/minitrade/MiniTradeDlgReport.h"
#include "trade/minitrade/MiniTradePanes.h"
#include "trade/tests/OneTradeService.h"

namespace mini_trade_report_test {

constexpr const char* kMiniTsid = "MINI";

TEST(MiniTradePaneKindsTest, TheServiceBitsTheAccountsHongKongAndTheServiceOrder) {
  struct Row {
    std::vector<int> order;  // empty: the service names none
    int serviceMask;
    int accountMask;
    std::vector<int> want;
  };
  const Row rows[] = {
      // Futures combinations share the futures bit; no Hong Kong pane without the account's support.
      {{}, 0x1 | 0x2, 0x1 | 0x2 | 0x4, {0, 1, 6}},
      {{}, 0x1 | 0x2 | 0x10, 0x1, {0, 1, 6}},
      {{}, 0x3F, 0x1 | 0x10, {0, 1, 2, 6, 3, 5, 4}},
      {{}, 0x4 | 0x20, 0, {2, 5}},
      // The service's own order; a kind twice or outside the table once or not at all.
      {{4, 0, 6}, 0x1 | 0x2 | 0x10, 0x10, {4, 0, 6}},
      {{1, 1, 9, 0}, 0x3, 0x3, {1, 0}},
      {{}, 0, 0x3, {}},
  };
  for (const Row& row : rows)
    EXPECT_EQ(CMiniTradePanes::PaneKinds(row.order.empty() ? nullptr : &row.order, row.serviceMask, row.accountMask),
              row.want)
        << "service " << row.serviceMask << " accounts " << row.accountMask;
}

TEST(MiniTradePaneKindsTest, AnOrderWithoutAPriceKeepsTheFormsPrice) {
  COrder order;
  int option = -1;
  EXPECT_TRUE(CTradeUtility::GetPriceRuleOpt(&order, 3, &option));
  EXPECT_EQ(option, 1);
  order.price = 601;
  EXPECT_TRUE(CTradeUtility::GetPriceRuleOpt(&order, 0, &option));
  EXPECT_EQ(option, 0);
  EXPECT_FALSE(CTradeUtility::GetPriceRuleOpt(nullptr, 3, &option));
  EXPECT_EQ(option, 0);
}

// The quick report pane's place: it hears the deal kinds the view chooses and the requests it passes up.
class MiniReportParent : public CWnd {
 public:
  std::vector<int> dealKinds;
  std::vector<std::string> shownSymbols;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_MINITRADE_DEAL_KIND) {
      dealKinds.push_back(static_cast<int>(wParam));
      return 1;
    }
    if (message == WM_TRADE_VIEW_COMMAND && static_cast<int>(static_cast<INT_PTR>(wParam)) == kMiniReqShowSymbol) {
      std::unique_ptr<COrder> order(reinterpret_cast<COrder*>(lParam));
      shownSymbols.push_back(order != nullptr ? order->symbolId : std::string());
      return 1;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// The main frame's place: it takes the orders the view sends.
class MiniOrderTarget : public CWnd {
 public:
  std::vector<COrder> orders;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_TRADE_VIEW_COMMAND && static_cast<int>(static_cast<INT_PTR>(wParam)) == static_cast<int>(kTradeViewCmdSendOrder)) {
      const auto* order = reinterpret_cast<const COrder*>(lParam);
      if (order == nullptr) return 0;
      orders.push_back(*order);
      return 1;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class MiniTradeReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    CQuoteStore::Clear();
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, "2330.TW", "2330", "TSMC"), CStockAttr("2330.TW", 1, 1));
    CQuoteStore::AddSymbol(SymbolRecord::Make(2, "TXF00.TF", "TXF00", "TXF"), CStockAttr("TXF00.TF", 2, 6));
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, "0050.TW", "0050", "ETF"), CStockAttr("0050.TW", 1, 3));
    CreateStockMgr();
    ASSERT_NE(g_pStockMgr, nullptr);
    ASSERT_TRUE(g_pStockMgr->Create(nullptr, kStockMgrCtrlId));
    ASSERT_TRUE(g_pStockMgr->Init());
    CSymbolTableMgr* table = g_pStockMgr->GetSymbolTableMgr();
    table->AddSymbol("2330.TW", "TSMC");
    table->AddSymbol("TXF00.TF", "TXF");
    table->AddSymbol("0050.TW", "ETF");
    ASSERT_TRUE(StartStockMgr2()->Create(nullptr, 0));
    ASSERT_TRUE(parent_.CreateEx(0, "MiniReportParent", "pane", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(0, 0, 900, 300), nullptr, 0));
    ASSERT_TRUE(target_.CreateEx(0, "MiniOrderTarget", "frame", WS_OVERLAPPED, CRect(0, 0, 10, 10), nullptr, 0));
  }
  void TearDown() override {
    if (target_.GetSafeHwnd() != nullptr) target_.DestroyWindow();
    if (parent_.GetSafeHwnd() != nullptr) parent_.DestroyWindow();
    StopStockMgr2();
    DestroyStockMgr();
    CQuoteStore::Clear();
    kvRCFileFini();
  }
  // The service with a securities and a futures account, logged in.
  void StartService(const std::string& values = std::string()) {
    ASSERT_TRUE(service_.Start(kMiniTsid, 0x7, values));
    ITSObject* object = CDealMgr::GetTSObject(kMiniTsid);
    ASSERT_NE(object, nullptr);
    for (const auto& [kind, id] : {std::pair<int, const char*>{1, "A001"}, {2, "F001"}}) {
      AccInfo account{};
      account.kind = kind;
      std::strcpy(account.tradeId, id);
      ASSERT_TRUE(object->AddAccount(&account));
    }
    ASSERT_TRUE(object->SetState(HVP_STATE_CONNECTED));
    object->Release();
  }
  static std::vector<int> TabKinds(CMiniTradeDlgReport& view) {
    std::vector<int> kinds;
    for (int tab = 0; tab < view.GetTradeTab().GetItemCount(); ++tab) {
      CMiniTradeBase* pane = view.GetPanes().GetTabPane(tab);
      kinds.push_back(pane != nullptr ? pane->GetDealKind() : -1);
    }
    return kinds;
  }
  static int SelectedKind(CMiniTradeDlgReport& view) {
    CMiniTradeBase* pane = view.GetPanes().GetTabPane(view.GetTradeTab().GetCurSel());
    return pane != nullptr ? pane->GetDealKind() : -1;
  }

  OneTradeService service_;
  MiniReportParent parent_;
  MiniOrderTarget target_;
};

TEST_F(MiniTradeReportTest, ATabPerSupportedDealKindTheFirstKindSelectedAndTheServicesOrderKept) {
  StartService();
  CMiniTradeDlgReport view(1, &parent_);
  ASSERT_TRUE(view.CreateView(&parent_));
  EXPECT_EQ(TabKinds(view), (std::vector<int>{0, 1, 2, 6}));
  EXPECT_EQ(view.GetTradeTab().GetItemText(0), LoadString(62640));
  EXPECT_EQ(view.GetTradeTab().GetItemText(3), LoadString(62642));
  EXPECT_EQ(SelectedKind(view), 1);
  for (int tab = 0; tab < view.GetTradeTab().GetItemCount(); ++tab) {
    CMiniTradeBase* pane = view.GetPanes().GetTabPane(tab);
    EXPECT_TRUE(pane->IsConnected()) << tab;
    EXPECT_EQ(pane->GetStyle(), kMiniTradeStyleReport);
    EXPECT_EQ(pane->GetReportParent(), parent_.GetSafeHwnd());
  }
  view.DestroyWindow();

  // A deal kind outside 0 to 6 selects the first tab.
  CMiniTradeDlgReport other(9, &parent_);
  ASSERT_TRUE(other.CreateView(&parent_));
  EXPECT_EQ(other.GetTradeTab().GetCurSel(), 0);
}

TEST_F(MiniTradeReportTest, TheServicesTradeBarOrderNamesThePanes) {
  StartService("<Value Name=\"TradeBarSeq\">6, 0</Value>");
  CMiniTradeDlgReport view(0, &parent_);
  ASSERT_TRUE(view.CreateView(&parent_));
  EXPECT_EQ(TabKinds(view), (std::vector<int>{6, 0}));
  std::vector<int> seq;
  EXPECT_TRUE(DealMgr()->GetTradeBarSeq(kMiniTsid, &seq));
  EXPECT_EQ(seq, (std::vector<int>{6, 0}));
}

TEST_F(MiniTradeReportTest, AMalformedTradeBarOrderFallsBackToTheDefault) {
  StartService("<Value Name=\"TradeBarSeq\">0,x</Value>");
  std::vector<int> seq{3};
  EXPECT_FALSE(DealMgr()->GetTradeBarSeq(kMiniTsid, &seq));
  EXPECT_TRUE(seq.empty());
  CMiniTradeDlgReport view(0, &parent_);
  ASSERT_TRUE(view.CreateView(&parent_));
  EXPECT_EQ(TabKinds(view), (std::vector<int>{0, 1, 2, 6}));
}

TEST_F(MiniTradeReportTest, APagesSymbolLoadsAReadyOrderIntoThePaneOfItsKind) {
  StartService();
  CMiniTradeDlgReport view(1, &parent_);
  ASSERT_TRUE(view.CreateView(&parent_));
  EXPECT_EQ(view.SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>("2330.TW"), 0), 1);
  EXPECT_EQ(SelectedKind(view), 0);
  CMiniTradeBase* stock = view.GetPanes().GetTabPane(view.GetTradeTab().GetCurSel());
  EXPECT_EQ(stock->GetCurrentStockId(), "2330.TW");
  EXPECT_EQ(parent_.dealKinds, (std::vector<int>{0}));

  // A futures symbol goes to the futures pane.
  EXPECT_EQ(view.SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>("TXF00.TF"), 0), 1);
  EXPECT_EQ(SelectedKind(view), 1);
  EXPECT_EQ(view.GetPanes().GetTabPane(view.GetTradeTab().GetCurSel())->GetCurrentStockId(), "TXF00.TF");

  // Unknown, untradable or empty: nothing moves.
  parent_.dealKinds.clear();
  for (const char* symbol : {"9999.TW", "0050.TW", ""})
    EXPECT_EQ(view.SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(symbol), 0), 0) << symbol;
  EXPECT_EQ(SelectedKind(view), 1);
  EXPECT_TRUE(parent_.dealKinds.empty());
  EXPECT_EQ(stock->GetCurrentStockId(), "2330.TW");
}

TEST_F(MiniTradeReportTest, ItsRequestsGoToThePaneAndItsOrdersToTheMainFrame) {
  StartService();
  CMiniTradeDlgReport view(0, &parent_);
  ASSERT_TRUE(view.CreateView(&parent_));
  // A pane's symbol to show in the page reaches the quick report pane.
  auto* shown = new COrder;
  shown->symbolId = "2330.TW";
  EXPECT_EQ(view.SendMessage(WM_TRADE_VIEW_COMMAND, static_cast<WPARAM>(kMiniReqShowSymbol), reinterpret_cast<LPARAM>(shown)), 1);
  EXPECT_EQ(parent_.shownSymbols, (std::vector<std::string>{"2330.TW"}));

  // An order for the entry: none answers 0; one loads into its pane.
  EXPECT_EQ(view.SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdOrderEntry, 0), 0);
  COrder futures;
  futures.dealType = 1;
  futures.symbolId = "TXF00.TF";
  futures.price = 17000;
  EXPECT_EQ(view.SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdOrderEntry, reinterpret_cast<LPARAM>(&futures)), 1);
  EXPECT_EQ(SelectedKind(view), 1);
  EXPECT_DOUBLE_EQ(view.GetPanes().GetTabPane(1)->GetTradeDlg()->GetCurrentOrder()->price, 17000);

  // The pane's send: nowhere before the owner frame is known, then to it.
  COrder order;
  order.symbolId = "2330.TW";
  EXPECT_EQ(view.SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdSendOrder, reinterpret_cast<LPARAM>(&order)), 0);
  view.SendMessage(WM_MINITRADE_SET_ORDER_TARGET, 0, reinterpret_cast<LPARAM>(&target_));
  EXPECT_EQ(view.GetOrderTarget(), target_.GetSafeHwnd());
  EXPECT_EQ(view.SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdSendOrder, reinterpret_cast<LPARAM>(&order)), 1);
  ASSERT_EQ(target_.orders.size(), 1u);
  EXPECT_EQ(target_.orders[0].symbolId, "2330.TW");

  // A logout in the login notice leaves every pane unconnected.
  KVS_TSLOGIN_NOTIFY notice{};
  std::strcpy(notice.tsid, kMiniTsid);
  notice.loggedIn = 0;
  BYTE buffer[KVS_NOTIFY_SIZE] = {};
  std::memcpy(buffer, &notice, sizeof notice);
  view.SendMessage(WM_KVS_NOTIFY, KVS_NOTIFY_TRADE_LOGIN, reinterpret_cast<LPARAM>(buffer));
  for (int i = 0; i < view.GetPanes().GetPaneCount(); ++i) EXPECT_FALSE(view.GetPanes().GetPane(i)->IsConnected()) << i;
}

TEST_F(MiniTradeReportTest, ChoosingATabTellsThePaneTheDealKind) {
  StartService();
  CMiniTradeDlgReport view(0, &parent_);
  ASSERT_TRUE(view.CreateView(&parent_));
  view.SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>("2330.TW"), 0);
  parent_.dealKinds.clear();
  ASSERT_TRUE(view.GetTradeTab().SelectAsUser(2));
  EXPECT_EQ(parent_.dealKinds, (std::vector<int>{2}));
  EXPECT_EQ(view.GetTradeTab().GetShownTab(), 2);
  // The same tab again tells nothing.
  ASSERT_TRUE(view.GetTradeTab().SelectAsUser(2));
  EXPECT_EQ(parent_.dealKinds, (std::vector<int>{2}));
}

}  // namespace mini_trade_report_test
