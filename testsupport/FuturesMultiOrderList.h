#pragma once
// The futures and options group's multi-order list of the demo's trade workspace, opened as the user opens it:
// the status bar's trade tab, then the group's first view.

#include <gtest/gtest.h>

#include <string>

#include "ext/trade/DealMgr.h"
#include "frame/KVStatusBar.h"
#include "frame/MainFrame.h"
#include "frame/tests/StatusBarClick.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoProgram.h"
#include "trade/KvtView.h"
#include "trade/views/VierEvoruM.h"

// The list shown; null (with the failure added) when the workspace or the list did not show.
inline CVierEvoruMFutOpt* OpenFuturesMultiOrderList(CMainFrame& frame) {
  ClickStatusBarTab(*frame.GetStatusBar(), frame.GetStatusBar()->FindTradeTabKey());
  auto* workspace = dynamic_cast<CKvtView*>(frame.GetTradeGroupWindow());
  if (workspace == nullptr) {
    ADD_FAILURE() << "no trade workspace";
    return nullptr;
  }
  frame.ExecTradeCommand("M:" + DealMgr()->GetActServiceTSID() + ":501,1");
  const auto shown = [&] { return dynamic_cast<CVierEvoruMFutOpt*>(CWnd::FromHandle(workspace->GetActiveViewWnd())); };
  if (!PumpMessagesUntil([&] { return shown() != nullptr; }, kDemoWaitMs)) {
    ADD_FAILURE() << "the futures multi-order list did not show";
    return nullptr;
  }
  return shown();
}
