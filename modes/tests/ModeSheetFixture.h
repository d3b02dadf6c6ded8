#pragma once
// The modes' sheets on a real page set-up (offscreen): the tick pane and its settings registered, the string
// table loaded, a fresh install folder whose user data folder takes def.xml, and no application hooks.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "config/Config.h"
#include "modes/ModeSheetHooks.h"
#include "pages/model/DefaultModeSet.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Registry.h"
#include "platform/ui/MessageBox.h"
#include "tick/tests/TickPageTestBase.h"

class ModeSheetTestBase : public TickPageTestBase {
 protected:
  void SetUp() override {
    TickPageTestBase::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "vkmodes-XXXXXX").string();
    m_folder = mkdtemp(pattern.data());
    SetDataFolder(m_folder);
    SetRegistryFolder(m_folder + "/Config");
    ASSERT_TRUE(CConfig::SetBaseFolder(m_folder));
    CConfig::SetUserID("");
    CDefaultModeSet::Install();
    CDefaultModeSet::Get().ResetAll();
    // A frame manager whose trade bar allows the default buttons.
    SetModeSheetHooks({[] { return std::optional<int>(0); }, {}});
  }
  void TearDown() override {
    SetModalResponder(nullptr);
    SetModeSheetHooks({});
    CConfig::SetDefaultPageHandler({});
    CDefaultModeSet::Get().ResetAll();
    SetRegistryFolder("");
    SetDataFolder("");
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
    TickPageTestBase::TearDown();
  }
  std::string m_folder;
};
