/*
 * Saves the default mode settings to def.xml through CConfig and loads them again, checking that
 * initialised modes survive and the others stay out of the file. The fixture points the data,
 * registry and configuration folders at a temporary folder before it installs the default set.
 * Folders, font size and the set itself are process-wide, so TearDown puts them back for the next
 * test.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "config/Config.h"
#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "pages/model/AdvModeData.h"
#include "pages/model/BarModeData.h"
#include "pages/model/DefaultModeSet.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Registry.h"
#include "testsupport/TempFolder.h"

namespace {

// def.xml through the configuration's own reader and writer, in a fresh install folder.
class DefaultModeSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDataFolder(m_folder);
    SetRegistryFolder(m_folder + "/Config");
    ASSERT_TRUE(CConfig::SetBaseFolder(m_folder));
    CConfig::SetUserID("");
    CFontMgr2::SetUserDefaultSize(16);
    g_pSysParam->SetDefaultFontFaces("T", "D");
    CDefaultModeSet::Install();
  }
  void TearDown() override {
    CConfig::SetDefaultPageHandler({});
    CDefaultModeSet::Get().ResetAll();
    CFontMgr2::SetUserDefaultSize(0);
    SetRegistryFolder("");
    SetDataFolder("");
    std::error_code ignored;
  }
  // Has to stay above m_folder, which is initialised from it; members are built in the order of
  // declaration.
  TempFolder m_temp{"vkpages"};  // removed with what the test left when the fixture goes
  const std::string m_folder = m_temp.Path();
};

TEST_F(DefaultModeSetTest, SavedDefaultsReadBackThroughTheConfiguration) {
  EXPECT_TRUE(CConfig::LoadDefaultPage()) << "no file: every mode gets its defaults";
  CPaneData& set = CDefaultModeSet::Get();
  EXPECT_EQ(set.GetModeDataCount(), 17);

  set.SetModeNo(2);
  auto* bar = dynamic_cast<CBarModeData*>(set.GetModeData(2));
  auto* adv = dynamic_cast<CAdvModeData*>(set.GetModeData(3));
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(adv, nullptr);
  // Only modes 2 and 3 get the Init flag, and that flag decides what is written: mode 4 keeps 0
  // and must be missing from the file.
  bar->SetInit(1);
  bar->SetBarIDs({1, 2, 3});
  bar->SetSelection({2});
  adv->SetInit(1);
  adv->SetAdvID(7);
  ASSERT_TRUE(CConfig::SaveDefaultPage());
  std::ifstream in(CConfig::GetDefaultPagePath());
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("<Mode Index=\"3\" Init=\"1\""), std::string::npos) << text.str();
  EXPECT_EQ(text.str().find("<Mode Index=\"4\""), std::string::npos) << "modes never initialised are not written";

  // Wipes the set in memory, so the values checked below can only come from the file. The mode
  // pointers are fetched anew after the load and not reused.
  set.ResetAll();
  ASSERT_TRUE(CConfig::LoadDefaultPage());
  EXPECT_EQ(set.GetModeNo(), 2);
  bar = dynamic_cast<CBarModeData*>(set.GetModeData(2));
  adv = dynamic_cast<CAdvModeData*>(set.GetModeData(3));
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(adv, nullptr);
  EXPECT_EQ(bar->GetSelection(), std::vector<UINT>{2});
  EXPECT_EQ(adv->GetAdvID(), 7);
  EXPECT_EQ(set.GetModeData(4)->GetInit(), 0);
}

}  // namespace
