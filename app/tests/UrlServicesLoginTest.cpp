// The user values of the program's URL services over a login of the demo user: the real-time entitlements carry
// the numbers the login keeps per exchange. A unit test of the URL services the start-up makes
// (CkvApp::CreateUrlServices), over the login service with a copy of the demo installation's account file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/kvApp.h"
#include "ext/login/tests/KvsTestFixture.h"
#include "platform/core/Profile.h"

namespace {

class UrlServicesLoginTest : public KvsTest {
 protected:
  void TearDown() override {
    theApp.ForgetRun();  // the URL services
    KvsTest::TearDown();
  }
  // The demo installation's account file, the login service's start as the program runs it, and the demo
  // user's login with the stored password.
  void LogInAsDemoUser() {
    std::ifstream in(std::string(VK_SOURCE_DIR) + "/install/System/KvsService.xml");
    std::stringstream accounts;
    accounts << in.rdbuf();
    WriteService(accounts.str());
    const std::string password =
        GetPrivateProfileStringA("Login", "Password", "", std::string(VK_SOURCE_DIR) + "/install/DemoLogin.ini");
    ASSERT_FALSE(password.empty());
    Start();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(KVSLogin(nullptr, "demo", password.c_str(), "10.1.1.1:80", "kvssvr", "", ""));
    ASSERT_TRUE(WaitLoginEnded());
    ASSERT_TRUE(KVSIsLogin()) << KVSLastError();
  }
};

TEST_F(UrlServicesLoginTest, TheRealTimeEntitlementsCarryTheLoginsExchangeNumbers) {
  LogInAsDemoUser();
  if (HasFatalFailure()) return;
  theApp.CreateUrlServices();
  // The demo user is entitled to exchanges 1 to 10, all of them in real time: the login keeps no number of
  // another feed under any of them (how such numbers are listed is WebCookiesTest's). Exchange 10, the market
  // statistics', is one of those that count as real-time only through such a number.
  struct Row {
    const char* key;
    const char* value;
  };
  const Row rows[] = {
      {"EXCHAUTH", "1,2,3,4,5,6,7,8,9,10"},
      {"RTEXCHAUTH", "1,2,3,4,5,6,7,8,9,10"},
      {"REALTIMEEXCHAUTH", "1,2,3,4,5,6,7,8,9"},
  };
  for (const Row& row : rows) EXPECT_EQ(theApp.GetUserValue(row.key), row.value) << row.key;
}

}  // namespace
