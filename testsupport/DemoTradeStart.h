#pragma once
// The demo program started as its user answers it, logged in to the trade service of the broker it runs inside
// itself, with the data service up: the start of the tests that trade on the demo.

#include <gtest/gtest.h>

#include "app/KvcMgr.h"
#include "ext/login/KvsProxy.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/TradeProxyConstants.h"
#include "frame/MainFrame.h"
#include "platform/ui/Wait.h"
#include "services/MgrHV2.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoProgram.h"

// The program's first main frame; null (with the failure added) when a step failed.
inline CMainFrame* StartTradeDemo(DemoProgram& program) {
  if (!program.Start(AnswerDemoStart)) {
    ADD_FAILURE() << "the demo did not start";
    return nullptr;
  }
  if (!PumpMessagesUntil([] { return KVSIsLogin() != FALSE; }, kDemoWaitMs) ||
      KvcMgr().GetMgrHV2()->TradeConnState(0) != HVP_STATE_CONNECTED) {
    ADD_FAILURE() << "the demo's trade login did not end connected";
    return nullptr;
  }
  if (CDemoBroker::Get() == nullptr || !WaitForDataService()) {
    ADD_FAILURE() << "no broker or no data service";
    return nullptr;
  }
  CMainFrame* frame = program.MainFrame(0);
  if (frame == nullptr) ADD_FAILURE() << "no main frame";
  return frame;
}
