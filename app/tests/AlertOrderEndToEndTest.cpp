// An order placed from an alert, in the demo program after its start and login: it reaches the order-entry bar
// of the first main frame's current trade pane with the alert's side and price.
#include <gtest/gtest.h>

#include <string>

#include "app/FrameMgr.h"
#include "app/KvcMgr.h"
#include "app/ShellConstants.h"
#include "app/ZRAppImp.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "ext/trade/TradeBar.h"
#include "ext/trade/TradeDlg.h"
#include "frame/MainFrame.h"
#include "frame/TradePaneManager.h"
#include "platform/ui/Wait.h"
#include "services/MgrAlert.h"
#include "services/ServiceConstants.h"
#include "testsupport/DemoProgram.h"

namespace {

// The order the current trade pane's order-entry form holds; null without one.
const COrder* OrderEntryForm(CMainFrame* frame) {
  CTradePane* pane = frame->GetTradePaneManager() != nullptr ? frame->GetTradePaneManager()->FindPane(-1) : nullptr;
  CTradeDlg* dialog = pane != nullptr && pane->GetTradeBar() != nullptr
                          ? pane->GetTradeBar()->GetActiveTradeDlgInterface()
                          : nullptr;
  return dialog != nullptr ? dialog->GetCurrentOrder() : nullptr;
}

TEST(AlertOrderEndToEndTest, AnAlertsSellOrderFillsTheOrderEntryOfTheFirstFramesTradePane) {
  DemoProgram program{"alert-order"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  CMgrAlert* alert = KvcMgr().GetMgrAlert();
  ASSERT_NE(alert, nullptr);

  const COrder* before = OrderEntryForm(frame);
  ASSERT_TRUE(before == nullptr || before->symbolId != "2317.TW") << "the form starts on another symbol";

  // A symbol the symbol table does not know places nothing; the known one after it arrives alone.
  alert->PlaceAlertOrder("NOSUCH.TW", kAlertOrderPriceGiven, 12.0, kAlertOrderSideSell);
  alert->PlaceAlertOrder("2317.TW", kAlertOrderPriceGiven, 180.5, kAlertOrderSideSell);
  ASSERT_TRUE(PumpMessagesUntil(
      [frame] {
        const COrder* form = OrderEntryForm(frame);
        return form != nullptr && form->symbolId == "2317.TW";
      },
      kDemoWaitMs))
      << "the order reaches the order entry";
  const COrder* form = OrderEntryForm(frame);
  EXPECT_EQ(form->side, kOrderSideSell);
  EXPECT_DOUBLE_EQ(form->price, 180.5);
  EXPECT_EQ(form->dealType, kDealTypeStock);
  EXPECT_TRUE(frame->GetTradePaneManager()->IsTradePaneShown(frame->GetTradePaneManager()->FindPane(-1)->GetID()))
      << "the order bar is shown";
}

TEST(AlertOrderEndToEndTest, ThePlugInsReachTheAlertManagersThroughTheApplicationInterface) {
  DemoProgram program{"alert-interfaces"};
  ASSERT_TRUE(program.Start());
  ASSERT_NE(program.FrameMgr(), nullptr);
  CZRAppImp* app = program.FrameMgr()->GetZRApp();
  ASSERT_NE(app, nullptr);
  ASSERT_NE(KvcMgr().GetMgrAlert()->getAlertMgr(), nullptr);
  EXPECT_EQ(app->GetInterface(kZRInterfaceAlertMgr), static_cast<void*>(KvcMgr().GetMgrAlert()->getAlertMgr()));
  ASSERT_NE(GetIZRSymbolAlertMgr(), nullptr);
  EXPECT_EQ(app->GetInterface(kZRInterfaceSymbolAlertMgr), static_cast<void*>(GetIZRSymbolAlertMgr()));
}

}  // namespace
