// The order-return service's account verification against the simulated broker over https on loopback: what the
// broker answers reaches the proxy's window under the verification's handle, and a released handle hears nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ext/messaging/NEBObj.h"
#include "ext/messaging/NEBProxy.h"
#include "ext/messaging/NEBVerify.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/testing/RecordingWnd.h"
#include "platform/ui/testing/Spin.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/TempFolder.h"

namespace {

NEBParamVerify Request(const char* account) {
  NEBParamVerify record;
  std::memset(&record, 0, sizeof record);
  std::strncpy(record.service, "SIMNEB", sizeof record.service - 1);
  std::strncpy(record.bid, "SIMN", sizeof record.bid - 1);
  std::strncpy(record.account, account, sizeof record.account - 1);
  std::strncpy(record.login, "demo", sizeof record.login - 1);
  std::strncpy(record.text, "secret", sizeof record.text - 1);
  return record;
}

class NEBVerifyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SimLoginUser user;
    user.loginId = "A123456789";
    user.password = "pw";
    SimLoginAccount account;
    account.tradeId = "9801234";
    user.accounts.push_back(account);
    sim_.LoginDesk().AddUser(user);
    ASSERT_TRUE(sim_.Start(true, VK_TEST_CERT, VK_TEST_KEY));
    ASSERT_TRUE(NEBInit(nullptr, folder_.Path().c_str(), "Order returns", "Key"));
    ASSERT_TRUE(NEBInitData());
    ASSERT_TRUE(wnd_.CreateHidden("", "", nullptr, 1));
    ASSERT_TRUE(NEBProxyInit(wnd_.GetSafeHwnd(), 1, "EDITION", "Key"));
    NEBSetServerCertificate(VK_TEST_CERT);
  }
  void TearDown() override {
    NEBTestHoldVerify(FALSE);
    NEBProxyFini();
    NEBFiniData();
    NEBFini();
    NEBSetServerCertificate("");
    wnd_.DestroyWindow();
    sim_.Stop();
  }
  void Connect() {
    ASSERT_TRUE(NEBConnect(StrFormat("127.0.0.1:%d", sim_.Port()).c_str(), "ORD"));
    ASSERT_TRUE(SpinUntil([&] { return !wnd_.received.empty(); }));
    wnd_.received.clear();
    wnd_.receivedLParams.clear();
  }
  // Starts a verification and waits for its answer: the answer code, and the result when there is one.
  WPARAM Verify(const char* account, int* result, DWORD* handleOut = nullptr) {
    const NEBParamVerify record = Request(account);
    DWORD handle = 0;
    EXPECT_TRUE(NEBVerify(&record, &handle));
    EXPECT_GE(handle, kNebVerifyFirstHandle);
    const std::size_t before = wnd_.received.size();
    EXPECT_TRUE(SpinUntil([&] { return wnd_.received.size() > before; }, 20000));
    if (wnd_.received.size() <= before) return 99;
    EXPECT_EQ(wnd_.receivedLParams.back(), static_cast<LPARAM>(handle));
    NEBInterfaceVerify* answer = NEBGetInterfaceVerify(handle);
    *result = answer != nullptr ? answer->GetResult() : -1;
    if (handleOut != nullptr) *handleOut = handle;
    EXPECT_TRUE(NEBRelease(handle));
    EXPECT_FALSE(NEBRelease(handle)) << "a handle is released once";
    EXPECT_EQ(NEBGetInterfaceVerify(handle), nullptr);
    return wnd_.received.back();
  }

  TempFolder folder_{"neb-verify"};
  CRecordingWnd wnd_{WM_NEB_NOTIFY};
  CSimBroker sim_{""};
};

TEST_F(NEBVerifyTest, TheBrokersAnswersReachTheWindowUnderTheirHandle) {
  Connect();
  const struct {
    const char* account;
    int forcedResult;
    int forcedCode;
    WPARAM code;
    int result;
  } cases[] = {
      {"9801234", 0, 0, NEB_VERIFY_ANSWERED, NEB_VERIFY_ACCEPTED},
      {"1111111", 0, 0, NEB_VERIFY_ANSWERED, 7},
      {"9801234", 9, 0, NEB_VERIFY_ANSWERED, 9},
      {"9801234", 12, 0, NEB_VERIFY_ANSWERED, 12},
      {"9801234", 0, 3, 3, -1},
      {"9801234", 0, 5, 5, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(StrFormat("%s %d %d", c.account, c.forcedResult, c.forcedCode));
    sim_.NebVerify().SetAnswer(c.forcedResult, c.forcedCode);
    int result = 0;
    EXPECT_EQ(Verify(c.account, &result), c.code);
    EXPECT_EQ(result, c.result);
  }
  const CSimBroker::Recorded asked = sim_.LastRequest("ORD/NEBVerify.aspx");
  EXPECT_EQ(asked.Field("Account"), "9801234");
  EXPECT_EQ(asked.Field("BID"), "SIMN");
  EXPECT_EQ(asked.Field("Login"), "demo");
  EXPECT_EQ(asked.Field("Text"), "secret");
}

TEST_F(NEBVerifyTest, WithoutAConnectionOrAServerTheAnswerSaysSo) {
  int result = 0;
  EXPECT_EQ(Verify("9801234", &result), NEB_VERIFY_NOT_CONNECTED);
  EXPECT_EQ(result, -1);
  Connect();
  sim_.Stop();
  EXPECT_EQ(Verify("9801234", &result), NEB_VERIFY_NO_ANSWER);
  DWORD handle = 0;
  EXPECT_FALSE(NEBVerify(nullptr, &handle));
}

TEST_F(NEBVerifyTest, AReleasedVerificationTellsNobody) {
  Connect();
  NEBTestHoldVerify(TRUE);
  const NEBParamVerify record = Request("9801234");
  DWORD handle = 0;
  ASSERT_TRUE(NEBVerify(&record, &handle));
  ASSERT_TRUE(SpinUntil([&] { return sim_.NebVerify().Count() == 1; }, 20000));
  ASSERT_TRUE(NEBRelease(handle));
  NEBTestHoldVerify(FALSE);
  SpinFor(300);
  EXPECT_TRUE(wnd_.received.empty());
  int result = 0;
  DWORD second = 0;
  EXPECT_EQ(Verify("9801234", &result, &second), NEB_VERIFY_ANSWERED);
  EXPECT_NE(second, handle) << "a new verification has a handle of its own";
}

}  // namespace
