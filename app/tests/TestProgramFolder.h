#pragma once
// The program's surroundings for a frame-manager test: a fresh folder of its own under the system's temporary
// folder (named after the test), the registry store and the writable folders in it, the test program key and the
// Traditional Chinese string table and the colour resource of the source tree. The frame-manager tests are unit
// tests of the frame manager: they have no installation, so these stand in for the installation's copies.
// ReleaseTestProgramFolder gives all of it back at the test's end, so a later test in the same process (the
// demo's start-up above all) finds the folders and tables as a new process has them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "config/ColorSet.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Registry.h"

inline std::filesystem::path PrepareTestProgramFolder(const std::string& prefix) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(dir);
  fs::create_directories(dir);
  SetRegistryFolder(dir.string());
  // The writable folders (CommLog, Log, User, Config) too: test processes run in parallel and must not share them.
  SetDataFolder(dir.string());
  CRegConfig::SetProgramKey("Veska", "Terminal", "TEST");
  EXPECT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
  return dir;
}

inline void ReleaseTestProgramFolder(const std::filesystem::path& dir) {
  CColorSet::SetResourceFolder(std::string());
  kvRCFileFini();
  CRegConfig::SetProgramKey("", "", "");
  SetDataFolder(std::string());
  SetRegistryFolder(std::string());
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}
