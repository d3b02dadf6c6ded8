#pragma once
// The program's surroundings for a frame-manager test: a fresh folder of its own under the system's temporary
// folder, the registry store and the writable folders in it, the test program key and the Traditional Chinese
// string table and the colour resource of the source tree. The frame-manager tests are unit tests of the frame
// manager: they have no installation, so these stand in for the installation's copies. The end of the object
// gives all of it back, so a later test in the same process (the demo's start-up above all) finds the folders
// and tables as a new process has them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/ColorSet.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Registry.h"
#include "testsupport/TempFolder.h"

class TestProgramFolder {
 public:
  explicit TestProgramFolder(const std::string& prefix) : folder_(prefix) {
    SetRegistryFolder(folder_.Path());
    // The writable folders (CommLog, Log, User, Config) too: test processes run in parallel and must not share
    // them.
    SetDataFolder(folder_.Path());
    CRegConfig::SetProgramKey("Veska", "Terminal", "TEST");
    EXPECT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
  }
  ~TestProgramFolder() {
    CColorSet::SetResourceFolder(std::string());
    kvRCFileFini();
    CRegConfig::SetProgramKey("", "", "");
    SetDataFolder(std::string());
    SetRegistryFolder(std::string());
  }
  TestProgramFolder(const TestProgramFolder&) = delete;
  TestProgramFolder& operator=(const TestProgramFolder&) = delete;

  std::filesystem::path Path() const { return folder_.Path(); }

 private:
  TempFolder folder_;
};
