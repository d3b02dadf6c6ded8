#include <arpa/inet.h>

#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "ext/base/KvcUtil.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Module.h"
#include "testsupport/DistFolder.h"
#include "testsupport/TempFolder.h"

namespace {

TEST(KvcUtilTest, LocalIpIsADottedIpv4AddressAndTheBufferFormAgrees) {
  std::string ip = CKvcUtil::GetLocalIP();
  in_addr addr{};
  ASSERT_EQ(::inet_pton(AF_INET, ip.c_str(), &addr), 1) << ip;
  char buffer[128];
  ASSERT_TRUE(CKvcUtil::GetLocalIP(buffer, sizeof buffer));
  EXPECT_EQ(std::string(buffer), ip);
}

TEST(KvcUtilTest, LocalIpBufferThatCannotHoldTheAddressFails) {
  std::string ip = CKvcUtil::GetLocalIP();
  std::string buffer(ip.size(), 'z');  // one byte short of the terminating NUL
  EXPECT_FALSE(CKvcUtil::GetLocalIP(buffer.data(), static_cast<int>(buffer.size())));
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_FALSE(CKvcUtil::GetLocalIP(nullptr, 128));
  char one[1] = {'q'};
  EXPECT_FALSE(CKvcUtil::GetLocalIP(one, 0));
  EXPECT_EQ(one[0], 'q') << "a zero size writes nothing";
}

TEST(KvcUtilTest, ModulePathOfALoadedModuleIsItsFolder) {
  std::string file = DistFolder().string() + "/libkvVersion.so";
  HMODULE module = LoadLibraryA(file);
  ASSERT_NE(module, nullptr) << GetModuleErrorText();
  EXPECT_EQ(std::filesystem::canonical(CKvcUtil::GetModulePath(module)), std::filesystem::canonical(DistFolder()));
  FreeLibrary(module);
  // No module: the install folder, the test executable's own folder here.
  EXPECT_EQ(CKvcUtil::GetModulePath(nullptr), GetInstallFolder());
  EXPECT_EQ(std::filesystem::canonical(CKvcUtil::GetModulePath(nullptr)),
            std::filesystem::canonical("/proc/self/exe").parent_path());
}

}  // namespace
