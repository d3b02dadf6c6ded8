#pragma once
// The trade-service plug-in installed in a test's program folder, as the installation holds it.

#include <filesystem>
#include <string>

#include "plugins/interface/TSInterfaceConstants.h"

// The trade-service plug-in and its test-only secrets (readable by their owner alone) in a program folder.
inline void InstallTradePlugin(const std::string& programFolder) {
  namespace fs = std::filesystem;
  // The plug-in logs into the Log folder of the program folder it is loaded from, as the program makes it before
  // it loads a plug-in; without one it would log beside the folder, into the temporary folders' parent.
  fs::create_directory(programFolder + "/" + ts::kTSLogFolderName);
  fs::copy_file(VK_TEST_TS_PLUGIN, programFolder + "/libtsVELT.so");
  fs::copy_file(VK_TEST_TS_SECRETS, programFolder + "/tsVELT.secrets");
  fs::permissions(programFolder + "/tsVELT.secrets", fs::perms::owner_read | fs::perms::owner_write);
}
