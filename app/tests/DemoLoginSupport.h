#pragma once
// Helper of the tests that log in as the demo user: the login service over the demo installation's account
// file, a fresh simulated market, and the stored demo password.

#include <gtest/gtest.h>

#include <string>

#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "platform/core/Profile.h"
#include "platform/core/Registry.h"

// Points the registry at `registryFolder` and readies the login service and the market; `password` receives the
// demo login's password (a fatal failure when the installation has none).
inline void PrepareDemoLogin(const std::string& registryFolder, std::string& password) {
  SetRegistryFolder(registryFolder);
  CRegConfig::SetProgramKey("Veska", "Terminal", "TEST");
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  KVSFiniData();
  KVSFini();
  KVSTestReset();
  // The demo installation's account file and the password of its stored login.
  KVSSetServiceFolder(std::string(VK_SOURCE_DIR) + "/install/System");
  password = GetPrivateProfileStringA("Login", "Password", "", std::string(VK_SOURCE_DIR) + "/install/DemoLogin.ini");
  ASSERT_FALSE(password.empty());
  HQTestReset(7);
  HQServerOK();
}
