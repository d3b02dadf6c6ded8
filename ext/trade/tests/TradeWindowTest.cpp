// Notifications of the trade proxy reaching a real hidden window: connection states and account changes as
// 384-byte payloads pulled once, and the completion message of a request.

#include <cstring>
#include <string>
#include <vector>

#include "ext/login/tests/WindowRun.h"
#include "ext/trade/TSRequest.h"
#include "ext/trade/TSResult.h"
#include "ext/trade/TSTransport.h"
#include "ext/trade/tests/TradeTestFixture.h"

namespace {

struct Pulled {
  WPARAM posted;
  BOOL ok;
  int type;
  HVP_NOTIFY payload;
  BOOL secondPull;
};

TEST_F(TradeTest, StateAndAccountChangesArriveAsPulledPayloads) {
  WriteServers(kTwoServers);
  std::vector<Pulled> pulled;
  ITSObject* object = nullptr;
  bool ran = RunWithWindow(
      [&](CUserMessageWnd& wnd) {
        wnd.onMessage = [&](UINT message, WPARAM type, LPARAM handle) {
          if (message != WM_TRADE_NOTIFY) return;
          Pulled p{type, FALSE, -1, {}, TRUE};
          p.ok = HVGetNotify(handle, reinterpret_cast<BYTE*>(&p.payload), &p.type);
          p.secondPull = HVGetNotify(handle, reinterpret_cast<BYTE*>(&p.payload), &p.type);
          pulled.push_back(p);
        };
        Start(wnd.GetSafeHwnd());
        object = Object("VFUT");
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->SetState(HVP_STATE_LOGGING_IN));
        ASSERT_TRUE(object->SetState(HVP_STATE_LOGGING_IN));  // no change: no notification
        ASSERT_TRUE(object->SetState(HVP_STATE_CONNECTED));
        AccInfo account{};
        account.kind = 2;
        std::strcpy(account.tradeId, "F-100");
        ASSERT_TRUE(object->AddAccount(&account));
        ASSERT_TRUE(object->ClearAccount());
      },
      [&](CUserMessageWnd&) { return pulled.size() == 4; });
  ASSERT_TRUE(ran);
  struct Expected {
    int type;
    int code;
    int flag;
    const char* account;
  };
  const Expected expected[] = {{HVP_NOTIFY_STATUS, HVP_STATUS_STATE, HVP_STATE_LOGGING_IN, ""},
                               {HVP_NOTIFY_STATUS, HVP_STATUS_STATE, HVP_STATE_CONNECTED, ""},
                               {HVP_NOTIFY_ACCOUNT, 0, 0, "F-100"},
                               {HVP_NOTIFY_ACCOUNT, 0, 0, ""}};
  for (std::size_t i = 0; i < pulled.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(pulled[i].ok);
    EXPECT_FALSE(pulled[i].secondPull) << "a handle is pulled once";
    EXPECT_EQ(static_cast<int>(pulled[i].posted), expected[i].type);
    EXPECT_EQ(pulled[i].type, expected[i].type);
    EXPECT_STREQ(pulled[i].payload.tsid, "VFUT");
    EXPECT_STREQ(pulled[i].payload.account, expected[i].account);
    if (expected[i].type == HVP_NOTIFY_STATUS) {
      EXPECT_EQ(pulled[i].payload.status.code, expected[i].code);
      EXPECT_EQ(pulled[i].payload.status.flag, expected[i].flag);
    }
  }
  EXPECT_TRUE(HVTestPendingNotifies().empty());
  // Once the proxy stopped, a held object changes quietly.
  HVPFini();
  ASSERT_TRUE(object->SetState(HVP_STATE_DISCONNECTED));
  EXPECT_TRUE(HVTestPendingNotifies().empty());
  object->Release();
}

TEST_F(TradeTest, NotificationsNotPulledAreFreedAtStop) {
  WriteServers(kTwoServers);
  std::size_t pendingBeforeStop = 0;
  std::size_t pendingAfterStop = 99;
  BOOL pullWhileFailing = TRUE;
  bool ran = RunWithWindow(
      [&](CUserMessageWnd& wnd) {
        Start(wnd.GetSafeHwnd());
        ITSObject* object = Object("VESKA");
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->SetState(HVP_STATE_CONNECTED));
        std::vector<HVPendingNotify> pending = HVTestPendingNotifies();
        pendingBeforeStop = pending.size();
        HVTestSetFail(HvOp::GetNotify, true);
        BYTE buffer[HVP_NOTIFY_SIZE];
        int type = -1;
        if (!pending.empty()) pullWhileFailing = HVGetNotify(pending[0].handle, buffer, &type);
        HVTestSetFail(HvOp::GetNotify, false);
        HVPFini();
        pendingAfterStop = HVTestPendingNotifies().size();
        object->Release();
      },
      [&](CUserMessageWnd&) { return true; });
  ASSERT_TRUE(ran);
  EXPECT_EQ(pendingBeforeStop, 1u);
  EXPECT_FALSE(pullWhileFailing);
  EXPECT_EQ(pendingAfterStop, 0u);
}

// Answers every request at once, on the caller's thread.
class ImmediateServer : public ITSTransport {
 public:
  int Send(CTSRequest* request) override {
    CTSResult* result = CTSResult::Create(0, "", "");
    request->Complete(result, "");
    result->Release();
    return 0;
  }
  void Cancel(CTSRequest*) override {}
};

TEST_F(TradeTest, CompletedRequestPostsItsTagToTheWindow) {
  WriteServers(kTwoServers);
  ImmediateServer server;
  HVPSetTransport(&server);
  std::vector<ReceivedMessage> done;
  bool ran = RunWithWindow(
      [&](CUserMessageWnd& wnd) {
        wnd.onMessage = [&](UINT message, WPARAM wParam, LPARAM lParam) {
          if (message == WM_TRADE_REQUEST_DONE || message == WM_USER + 500) done.push_back({message, wParam, lParam});
        };
        Start(wnd.GetSafeHwnd());
        ITSObject* service = Object("VESKA");
        ASSERT_NE(service, nullptr);
        for (UINT message : {0u, WM_USER + 500}) {
          HVP_LOGOUT_INFO record{};
          ITSRequest* request = nullptr;
          ASSERT_TRUE(HVPRequest_Logout(service, &request, &record));
          HVP_NOTIFYPARAM notify;
          notify.hWnd = wnd.GetSafeHwnd();
          notify.message = message;
          notify.tag = 4711 + static_cast<LPARAM>(message);
          ASSERT_EQ(request->Call(&notify), HVP_CALL_OK);
          request->Release();
        }
        service->Release();
      },
      [&](CUserMessageWnd&) { return done.size() == 2; });
  HVPSetTransport(nullptr);
  ASSERT_TRUE(ran);
  EXPECT_EQ(done[0].message, WM_TRADE_REQUEST_DONE) << "message 0 means the proxy's own";
  EXPECT_EQ(done[0].lParam, 4711);
  EXPECT_EQ(done[1].message, WM_USER + 500);
  EXPECT_EQ(done[1].lParam, 4711 + static_cast<LPARAM>(WM_USER + 500));
}

}  // namespace
