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
#include "testsupport/TempFolder.h"
#include "tick/tests/TickPageTestBase.h"

class ModeSheetTestBase : public TickPageTestBase {
 protected:
  void SetUp() override {
    TickPageTestBase::SetUp();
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
    TickPageTestBase::TearDown();
  }
  TempFolder m_temp{"vkmodes"};  // removed with what the test left when the fixture goes
  const std::string m_folder = m_temp.Path();
};
