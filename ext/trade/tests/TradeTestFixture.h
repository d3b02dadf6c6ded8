#pragma once
// The fixture of the trade-proxy tests: a fresh proxy whose program folder is a temporary folder holding the
// trade-server list, and the start sequence of the program.

#include <gtest/gtest.h>

#include <string>

#include "ext/trade/ActReportConfig.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeTestSwitch.h"
#include "testsupport/TempFolder.h"

const char* const kTwoServers = R"(<?xml version="1.0"?>
<TradeServers>
  <Server TSID="VESKA" Name="Veska Securities" Server="127.0.0.1:18080" Path="trade">
    <Value Name="WebLoginPath">https://broker.example/login</Value>
    <Text Kind="5">five</Text>
  </Server>
  <Server TSID="VFUT" Name="Veska Futures" Server="127.0.0.1:18081" Path="futures"/>
</TradeServers>
)";

class TradeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HVFini();
    HVTestReset();
    HVSetProgramFolder(dir.Path());
    // The program's frame manager owns the act-report configurations; the trade tests keep their own per test.
    SetActReportConfigMgr(&actReportConfigs);
  }
  void TearDown() override {
    SetActReportConfigMgr(nullptr);
    HVFini();
    HVTestReset();
    HVSetProgramFolder(std::string());
  }

  void WriteServers(const std::string& xml) { dir.Write(HVP_SERVER_FILE, xml); }

  // The program's start sequence up to HVPInit.
  void Start(HWND window = nullptr) {
    ASSERT_TRUE(HVInit(nullptr, "trade", "trade proxy", nullptr));
    ASSERT_TRUE(HVInitData("Software\\Veska\\VK", "1.0,TW,VK", "127.0.0.1", "VK", "a/kvssvr", "b/kvssvr"));
    ASSERT_TRUE(HVRegisterClassFactory());
    ASSERT_TRUE(HVPInit(window, "trade proxy", 1));
  }

  static ITSObject* Object(const char* tsid) {
    ITSObject* object = nullptr;
    return HVPGetTSObject(tsid, &object, nullptr) ? object : nullptr;
  }

  TempFolder dir;
  CActReportConfigMgr actReportConfigs;
};
