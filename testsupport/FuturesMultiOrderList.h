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

// The list shown (the group's view of that index: 1 the multi-order list, 3 the broker's grid); null (with the
// failure added) when the workspace or the list did not show.
inline CVierEvoruMFutOpt* OpenFuturesMultiOrderList(CMainFrame& frame, int view = 1) {
  ClickStatusBarTab(*frame.GetStatusBar(), frame.GetStatusBar()->FindTradeTabKey());
  auto* workspace = dynamic_cast<CKvtView*>(frame.GetTradeGroupWindow());
  if (workspace == nullptr) {
    ADD_FAILURE() << "no trade workspace";
    return nullptr;
  }
  frame.ExecTradeCommand("M:" + DealMgr()->GetActServiceTSID() + ":501," + std::to_string(view));
  const auto shown = [&] {
    auto* list = dynamic_cast<CVierEvoruMFutOpt*>(CWnd::FromHandle(workspace->GetActiveViewWnd()));
    return list != nullptr && list->GetParent() != nullptr ? list : nullptr;
  };
  if (!PumpMessagesUntil([&] { return shown() != nullptr; }, kDemoWaitMs)) {
    ADD_FAILURE() << "the futures multi-order list did not show";
    return nullptr;
  }
  return shown();
}
