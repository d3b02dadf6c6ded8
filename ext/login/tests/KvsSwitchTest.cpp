// The service's own switches that tests of the program use: a held login that answers only when released (or
// not at all when aborted), and a login server that cannot be reached.

#include <chrono>
#include <thread>

#include "ext/login/tests/KvsTestFixture.h"

namespace {

class KvsSwitchTest : public KvsTest {
 protected:
  void SetUp() override {
    KvsTest::SetUp();
    WriteService(R"(<KvsService><Account Name="dan"/></KvsService>)");
    SetPassword("dan", "Dan-Pass-1");
    Start();
  }
};

TEST_F(KvsSwitchTest, HeldLoginAnswersAfterReleaseAndNeverAfterAbort) {
  KVSTestHoldLogin(true);
  ASSERT_TRUE(KVSLogin(nullptr, "dan", "Dan-Pass-1", "10.1.1.1:80", "kvssvr", "", ""));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(KVSTestIsLoginRunning());
  EXPECT_FALSE(KVSIsLogin());
  // A second login cannot start while one runs.
  EXPECT_FALSE(KVSLogin(nullptr, "dan", "Dan-Pass-1", "10.1.1.1:80", "kvssvr", "", ""));
  KVSTestHoldLogin(false);
  // (The refused second call left its own error text, so wait for the running login itself.)
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (KVSTestIsLoginRunning() && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(KVSIsLogin());
  ASSERT_TRUE(KVSLogout(nullptr));

  KVSTestHoldLogin(true);
  ASSERT_TRUE(KVSLogin(nullptr, "dan", "Dan-Pass-1", "10.1.1.1:80", "kvssvr", "", ""));
  KVSAbort();  // returns only once the held login ended
  EXPECT_FALSE(KVSTestIsLoginRunning());
  EXPECT_FALSE(KVSIsLogin());
  EXPECT_TRUE(KVSLastError().empty());
  KVSTestHoldLogin(false);
}

TEST_F(KvsSwitchTest, UnreachableServerRefusesWithItsCode) {
  KVSTestSetServerDown("10.1.1.1:80", true);
  ASSERT_TRUE(KVSLogin(nullptr, "dan", "Dan-Pass-1", "10.1.1.1:80", "kvssvr", "", ""));
  ASSERT_TRUE(WaitLoginEnded());
  EXPECT_FALSE(KVSIsLogin());
  EXPECT_NE(KVSLastError().find("10.1.1.1:80"), std::string::npos);
  KVSTestSetServerDown("10.1.1.1:80", false);
  ASSERT_TRUE(KVSLogin(nullptr, "dan", "Dan-Pass-1", "10.1.1.1:80", "kvssvr", "", ""));
  ASSERT_TRUE(WaitLoginEnded());
  EXPECT_TRUE(KVSIsLogin());
}

}  // namespace
