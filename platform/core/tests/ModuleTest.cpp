#include "platform/core/Module.h"

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/FileSystem.h"
#include "platform/core/WinError.h"
#include "testsupport/TempFolder.h"

namespace {

using AnswerFn = int (*)(int);

// The test module built beside this test program.
std::string BuiltModule() { return VK_TEST_MODULE_PATH; }

// Copies the module into a folder under the given name.
std::string Place(const TempFolder& dir, const std::string& name) {
  std::string target = dir / name;
  std::filesystem::copy_file(BuiltModule(), target);
  return target;
}

TEST(Module, LoadsByPathResolvesAndFrees) {
  HMODULE module = LoadLibraryA(BuiltModule());
  ASSERT_NE(module, nullptr) << GetModuleErrorText();
  auto answer = reinterpret_cast<AnswerFn>(GetProcAddress(module, "VkTestModuleAnswer"));
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(20), 41);
  EXPECT_EQ(GetModuleErrorText(), "");
  auto* counter = reinterpret_cast<int*>(GetProcAddress(module, "vk_test_module_counter"));
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(*counter, 1);

  EXPECT_EQ(GetProcAddress(module, "NoSuchExport"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
  EXPECT_NE(GetModuleErrorText().find("NoSuchExport"), std::string::npos) << GetModuleErrorText();
  // Loaded local: its symbols do not leak into the global scope.
  EXPECT_EQ(dlsym(RTLD_DEFAULT, "VkTestModuleAnswer"), nullptr);

  EXPECT_EQ(GetModuleFileName(module), std::filesystem::canonical(BuiltModule()).string());
  EXPECT_TRUE(FreeLibrary(module));
  EXPECT_FALSE(FreeLibrary(nullptr));
}

struct FolderCase {
  const char* fileOnDisk;
  const char* nameAsked;
  bool loads;
};

TEST(Module, BareNamesAreLookedUpOnlyInTheGivenFolder) {
  const std::vector<FolderCase> cases = {
      {"libtsVELT.so", "libtsVELT.so", true},
      {"libtsVELT.so", "tsVELT.dll", true},   // Windows name finds the Linux build
      {"libtsVELT.so", "TSVELT.DLL", false},  // file names keep their case
      {"caORK.so", "caORK.dll", true},
      {"kvVersion.dll", "kvVersion.dll", true},
      {"libtsVELT.so", "other.dll", false},
  };
  for (const auto& c : cases) {
    TempFolder dir;
    Place(dir, c.fileOnDisk);
    HMODULE module = LoadLibraryFromFolder(dir.Path(), c.nameAsked);
    EXPECT_EQ(module != nullptr, c.loads) << c.fileOnDisk << " / " << c.nameAsked << ": " << GetModuleErrorText();
    if (module) {
      EXPECT_EQ(GetModuleFileName(module), std::filesystem::canonical(dir / c.fileOnDisk).string());
      auto answer = reinterpret_cast<AnswerFn>(GetProcAddress(module, "VkTestModuleAnswer"));
      ASSERT_NE(answer, nullptr);
      EXPECT_EQ(answer(1), 3);
      FreeLibrary(module);
    } else {
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
      EXPECT_FALSE(GetModuleErrorText().empty());
    }
  }
}

TEST(Module, NeverSearchesTheSystemPath) {
  TempFolder dir;
  // libm is on every system search path, but not in these folders.
  EXPECT_EQ(LoadLibraryFromFolder(dir.Path(), "libm.so.6"), nullptr);
  EXPECT_EQ(LoadLibraryA("libm.so.6"), nullptr);  // the install folder (the test's folder) has none
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  // Names that try to step out of the folder are refused.
  EXPECT_EQ(LoadLibraryFromFolder(dir.Path(), "../x.so"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(LoadLibraryA(""), nullptr);
  // A file that is no module fails with the loader's reason.
  dir.Write("broken.so", "not an ELF file");
  EXPECT_EQ(LoadLibraryFromFolder(dir.Path(), "broken.so"), nullptr);
  EXPECT_NE(GetModuleErrorText().find("broken.so"), std::string::npos) << GetModuleErrorText();
}

TEST(Module, ModuleFileNameWin32Copy) {
  std::string exe = GetModuleFileName(nullptr);
  EXPECT_EQ(exe, GetInstallFolder() + "/" + std::filesystem::path(exe).filename().string());
  char buffer[4096];
  DWORD n = GetModuleFileNameA(nullptr, buffer, sizeof buffer);
  EXPECT_EQ(n, exe.size());
  EXPECT_EQ(std::string(buffer), exe);
  char small[8];
  EXPECT_EQ(GetModuleFileNameA(nullptr, small, sizeof small), sizeof small);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(std::string(small), exe.substr(0, 7));
}

}  // namespace
