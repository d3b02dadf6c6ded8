#pragma once
// The demo after its trade login with a quick-trade dialog opened from the trade menu on one symbol, the market
// moved only by whoever drives it: the start of the end-to-end tests and the benchmark of the quick-trade window's
// working orders.

#include <gtest/gtest.h>

#include "app/FrameMgr.h"
#include "controls/AnnounceDlg.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/QuickBarBase4.h"
#include "ext/trade/TradeBarConstants.h"
#include "ext/trade/TradeDlg.h"
#include "frame/MainFrame.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoTradeStart.h"
#include "trade/quicktrade/QTPriceWnd4.h"
#include "trade/quicktrade/QuickBarWnd4.h"
#include "trade/quicktrade/QuickTradeDlg4.h"
#include "trade/quicktrade/QuickTradeWnd4.h"

namespace quick_trade_demo {

constexpr const char* kOrderMenu = "下單";
constexpr const char* kQuickTradeItem = "閃電下單";
constexpr int kMarketSeed = 7;
constexpr int kMarketRate = 1;

inline UINT QuickTradeItem(const CMenu& bar) {
  for (int i = 0; i < bar.GetMenuItemCount(); ++i) {
    const CMenu::Item* item = bar.GetItem(i);
    if (item == nullptr || item->text != kOrderMenu || !item->popup) continue;
    for (int j = 0; j < item->popup->GetMenuItemCount(); ++j)
      if (item->popup->GetItem(j) != nullptr && item->popup->GetItem(j)->text == kQuickTradeItem)
        return item->popup->GetItem(j)->id;
  }
  return 0;
}

// The row of the ladder at a price; -1 when none shows it. The ladder's own search: the tests' waits ask it on
// every turn of the message loop, and a look-up of the symbol for each of the ladder's rows made one test spend
// half a minute of processor time on it.
inline int RowAt(const CQTPriceWnd4& ladder, double price) { return ladder.FindRow(price); }

// The quick-trade dialog opened from the trade menu with the symbol typed into the order bar of the slot, its
// first queries answered; null (with the failure added) when a step failed.
inline CQuickTradeWnd4* OpenLadderOn(CMainFrame* frame, CFrameMgr* manager, int slot, const char* symbol) {
  SetModalResponder([](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::Dialog && dynamic_cast<CAnnounceDlg*>(request.dialog) != nullptr)
      return static_cast<int>(IDOK);
    return AnswerDemoStart(request);
  });
  frame->SendMessage(WM_COMMAND, QuickTradeItem(*frame->GetMenuBarMenu()), 0);
  if (!PumpMessagesUntil([&] { return manager->GetQuickTradeWindow(0) != nullptr; }, kDemoWaitMs)) {
    ADD_FAILURE() << "no quick-trade dialog";
    return nullptr;
  }
  CQuickTradeWnd4* window = manager->GetQuickTradeWindow(0)->GetQuickTradeWnd();
  CQuickBarWnd4* bar = window->GetToolBar();
  CTradeDlg* form = bar->SelectSlot(CQuickBarWnd4::kCmdFirstSlot + static_cast<UINT>(slot)) && bar->GetActiveBar() != nullptr
                        ? bar->GetActiveBar()->GetActiveTradeDlgInterface()
                        : nullptr;
  if (form == nullptr || !form->GetDlgItemAs<CEdit>(kTradeBarSymbolId)->TypeText(symbol) ||
      !PumpMessagesUntil([&] { return window->GetSymbol() == symbol; }, kDemoWaitMs)) {
    ADD_FAILURE() << symbol << " was not taken";
    return nullptr;
  }
  window->GetLadder()->Refresh();
  // The symbol's first queries: the day's orders and the positions.
  if (!PumpMessagesUntil(
          [&] { return window->GetOrderQueryCount() > 0 && !window->IsQueryPending(0) && !window->IsQueryPending(1); },
          kDemoWaitMs)) {
    ADD_FAILURE() << "the first queries were not answered";
    return nullptr;
  }
  return window;
}

// The demo after its trade login with a quick-trade dialog open on a symbol, the market moved only by the test.
struct LadderDemo {
  explicit LadderDemo(const char* name) : program{name} {}
  bool Open(int slot, const char* symbol) {
    frame = StartTradeDemo(program);
    broker = CDemoBroker::Get();
    if (frame == nullptr || broker == nullptr) return false;
    window = OpenLadderOn(frame, program.FrameMgr(), slot, symbol);
    return window != nullptr;
  }
  DemoMarketClock clock{kMarketSeed, kMarketRate};
  DemoProgram program;
  CMainFrame* frame = nullptr;
  CSimBroker* broker = nullptr;
  CQuickTradeWnd4* window = nullptr;
};

}  // namespace quick_trade_demo
