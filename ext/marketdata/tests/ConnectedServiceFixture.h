#pragma once
// The market-data service over the simulated server, as the tests of its pulled data start it: a hidden window of
// the test's own class takes its notifications, the push server is connected and one exchange added.

#include <gtest/gtest.h>

#include <vector>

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

// A hidden window that keeps the service's notifications of one type, each as the test's reader takes its payload.
template <typename Note, int kNotifyType, Note (*kReadNote)(const char* payload)>
class NotifyPullWnd : public CWnd {
 public:
  std::vector<Note> notes;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_HQ_DATA_NOTIFY) return CWnd::WindowProc(message, wParam, lParam);
    char payload[HQ_NOTIFY_SIZE] = {};
    int type = -1;
    if (HQGetNotify(lParam, payload, &type, wParam) && type == kNotifyType) notes.push_back(kReadNote(payload));
    return 0;
  }
};

// A test over the service connected for one exchange, its notifications taken by the test's window.
template <typename PullWnd>
class ConnectedServiceTest : public ::testing::Test {
 protected:
  ConnectedServiceTest(const char* windowClass, int exchange) : m_windowClass(windowClass), m_exchange(exchange) {}
  void SetUp() override { StartConnectedService(wnd, m_windowClass, m_exchange); }
  void TearDown() override { StopConnectedService(wnd); }
  void Drain() { DrainServiceNotifies(); }
  PullWnd wnd;

 private:
  const char* m_windowClass;
  int m_exchange;
};
