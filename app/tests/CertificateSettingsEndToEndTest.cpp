// The certificate settings of the demo's trade identity, through the program's own start-up: after the demo's
// trade login the frame manager's certificate settings manager keeps a setting for the main id in the user's
// enciphered settings file, under the pass phrase of the installation's settings file, and a new load of the same
// main id reads it back. Neither the certificate password nor the id stands in the file in the clear.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/FrameMgr.h"
#include "app/KvcMgr.h"
#include "config/Config.h"
#include "ext/login/KvsProxy.h"
#include "ext/trade/DealMgr.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/Wait.h"
#include "services/CAMgr.h"
#include "services/TradeSvcAccountVector.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoProgram.h"

namespace {

TEST(CertificateSettingsEndToEndTest, TheDemoMainIdsCertificateSettingIsKeptEncipheredAndLoadsAgain) {
  DemoProgram program{"ca-settings"};
  ASSERT_TRUE(program.Start());
  ASSERT_TRUE(PumpMessagesUntil([] { return KVSIsLogin() != FALSE; }, kDemoWaitMs));
  CFrameMgr* frameMgr = KvcMgr().GetFrameMgr();
  ASSERT_NE(frameMgr, nullptr);
  CCAMgr* caMgr = frameMgr->GetCAMgr();
  ASSERT_NE(caMgr, nullptr);
  CTradeSvcAccount* service = g_pTradeSvcAccounts->Find(DealMgr()->GetActServiceTSID());
  ASSERT_NE(service, nullptr);
  const std::string mainUid = service->UpdateMainUID();
  ASSERT_FALSE(mainUid.empty());

  // The trade login loaded the (missing) file already: its path is the user's Data folder.
  const std::string file = CConfig::GetUserDataPath() + "/" + CCAMgr::kFileName;
  EXPECT_EQ(caMgr->GetFilePath(), file);
  ASSERT_TRUE(caMgr->AddData(mainUid, "/home/demo/certs/demo.pfx", "demo-pfx-secret"));
  ASSERT_TRUE(caMgr->SaveData());
  std::string bytes;
  ASSERT_TRUE(ReadFileContent(file, &bytes));
  for (const std::string& clear : {std::string("demo-pfx-secret"), mainUid, std::string("demo.pfx")})
    EXPECT_EQ(bytes.find(clear), std::string::npos) << clear;

  ASSERT_TRUE(caMgr->LoadData());
  std::string path, password;
  int useType = 0;
  ASSERT_TRUE(caMgr->GetData(mainUid, path, password, useType));
  EXPECT_EQ(path, "/home/demo/certs/demo.pfx");
  EXPECT_EQ(password, "demo-pfx-secret");
  EXPECT_EQ(useType, kCADefaultUseType);
}

}  // namespace
