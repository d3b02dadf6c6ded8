#pragma once
// Window tests on a copy of the demo user's folders: the copy in a temporary folder, the string tables, the
// settings store and one 1280x1000 monitor; and the main-frame services of a logged-in, connected program
// with one frame.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/tests/DistFolder.h"
#include "config/FontMgr2.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "frame/MainFrameServices.h"
#include "frame/Monitor.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Registry.h"
#include "platform/core/StrFormat.h"

inline void PrepareDemoUserFolder(const std::filesystem::path& dir, const char* programKey) {
  // Copied so that saving never touches the build's tree.
  std::filesystem::copy(DistFolder() / "User", dir / "User", std::filesystem::copy_options::recursive);
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  SetDataFolder(dir.string());
  CFontMgr2::SetUserDefaultSize(16);
  SetRegistryFolder(dir.string());
  CRegConfig::SetProgramKey("Veska", "Terminal", programKey);
  CMonitor::SetSource([] { return std::vector<CRect>{CRect(0, 0, 1280, 1000)}; });
  ASSERT_TRUE(CMonitor::Init());
}

// Undoes PrepareDemoUserFolder's settings, so the next test starts from none.
inline void ReleaseDemoUserFolder() {
  CMonitor::SetSource({});
  CRegConfig::SetProgramKey("", "", "");
  SetRegistryFolder("");
  CFontMgr2::SetUserDefaultSize(0);
  SetDataFolder("");
  kvRCFileFini();
}

inline MainFrameServices LoggedInFrameServices() {
  MainFrameServices services;
  services.loadString = [](UINT id) { return StrFormat("<%u>", id); };
  services.isServiceConnected = [] { return true; };
  services.loginState = [] { return 2; };
  services.appInitDone = [] { return false; };
  services.frameCount = [] { return 1; };
  services.closingAll = [] { return true; };
  services.symbolSources.submit = [](std::function<void()>) { return TRUE; };
  services.symbolSources.recentSymbols = [] { return std::vector<std::string>(); };
  return services;
}
