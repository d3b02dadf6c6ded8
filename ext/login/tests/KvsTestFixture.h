#pragma once
// The fixture of the login-service tests: a fresh service over a service file in a temporary folder, and the
// usual start sequence of the program.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "ext/login/KvsProxy.h"
#include "ext/login/KvsServiceFile.h"
#include "ext/login/KvsTestSwitch.h"
#include "testsupport/TempFolder.h"

// Fewer rounds than the service's own default keep the tests quick; the derivation is the same.
constexpr int kTestIterations = 2000;

// A login service whose account names an order-report server with an order channel (1) and a fill channel (2).
inline constexpr const char* kOrderReportService = R"(<?xml version="1.0"?>
<KvsService>
  <DataServers Group="A" HTML="web.example:8080" DB="db.example:80" RT="rt.example:80" RTPull="rt.example:81" RTPort="9100"/>
  <Account Name="bob" FullID="bob@VESKA">
    <NEB Name="neb.example:7001" Type="3" Server="VK01">
      <Entry Key="1" Text="RPT1"/>
      <Entry Key="2" Text="RPT2"/>
    </NEB>
  </Account>
</KvsService>
)";

class KvsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KVSFini();
    KVSTestReset();
    KVSSetServiceFolder(dir.Path());
  }
  void TearDown() override {
    KVSFini();
    KVSTestReset();
    KVSSetServiceFolder(std::string());
  }

  std::string ServiceFile() const { return dir / CKvsServiceFile::kFileName; }

  // Writes the service file, then gives the named accounts their passwords.
  void WriteService(const std::string& xml) { dir.Write(CKvsServiceFile::kFileName, xml); }
  void SetPassword(const std::string& name, const std::string& password) {
    std::string error;
    ASSERT_TRUE(CKvsServiceFile::SetPassword(ServiceFile(), name, password, &error, kTestIterations)) << error;
  }

  // The program's start sequence up to KVSRegister, with one login server "10.1.1.1:80//kvssvr".
  void Start(HWND window = nullptr) {
    ASSERT_TRUE(KVSInit(nullptr, "kvs", "kvs proxy"));
    ASSERT_TRUE(KVSInitData2("1.0,TW,VK", "127.0.0.1", FALSE, "1.0,TW,VK,TW"));
    ASSERT_TRUE(KVSAddIP("10.1.1.1:80//kvssvr", "Main", "", FALSE));
    ASSERT_TRUE(KVSRegisterClassFactory());
    ASSERT_TRUE(KVSSetNotify(window));
    ASSERT_TRUE(KVSPInit(window, 1, "kvs proxy"));
    int id = KVSGetNewID("VK");
    ASSERT_TRUE(KVSRegister("VK", id));
  }

  // Waits until a login without a window ended: logged in, or refused with a reason. The bound is generous: the
  // password check is slow by design, and a sanitized build on a busy machine is many times slower.
  static bool WaitLoginEnded(int timeoutMs = 60000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
      if (KVSIsLogin() || !KVSLastError().empty()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  TempFolder dir;
};
