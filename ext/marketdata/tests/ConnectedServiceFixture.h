#pragma once
// The market-data service over the simulated server, as the tests of its pulled data start it: a hidden window of
// the test's own class takes its notifications, the push server is connected and one exchange added.

#include <gtest/gtest.h>

#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/marketdata/RUZiziz.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"

// Waits until the service has handed every pending notification to its window.
inline void DrainServiceNotifies() { PumpMessagesUntil([] { return HQTestPendingNotifies().empty(); }, 5000); }

inline void StartConnectedService(CWnd& wnd, const char* windowClass, int exchange) {
  HQTestReset(1);
  HQServerOK();
  ASSERT_TRUE(wnd.CreateHidden(windowClass));
  ASSERT_TRUE(HQSInit(wnd.GetSafeHwnd(), 1, "TEST", "identity", 3));
  HQRTConnectInfo info;
  info.pushServer = "rt.demo.local";
  info.port = 443;
  ASSERT_TRUE(HQRTConnect(info));
  ASSERT_TRUE(HQAddExchange(exchange));
  DrainServiceNotifies();
}

inline void StopConnectedService(CWnd& wnd) {
  HQSFini();
  if (wnd.GetSafeHwnd()) wnd.DestroyWindow();
  HQTestReset(1);
}
