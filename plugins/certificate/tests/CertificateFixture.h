#pragma once
// A real install folder for the certificate plug-in in a temporary folder: copies of libcaORK.so and of the
// signing component, a settings file and a test-only key store. Each fixture loads its own copy of the plug-in,
// so every test starts with a fresh helper, lock and component.

#include <dlfcn.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <json/reader.h>
#include <json/value.h>

#include "ext/secucomp/TestKeyStore.h"
#include "plugins/interface/ICAPlugin.h"
#include "testsupport/TempFolder.h"

extern char** environ;

namespace catest {

inline constexpr const char* kSignerId = "A123456789";
inline constexpr const char* kSignerKey = "pin-1234";
inline constexpr const char* kCABusinessNo = "87654321";
inline constexpr const char* kBrokerWord = "VeskaBroker";
inline constexpr const char* kRABusinessNo = "7654321";
inline constexpr const char* kHashKey = "QwErTyUi";
inline constexpr std::time_t kDay = 86400;

// Runs a program with a fixed argument list (no shell); its exit status, or -1 when it could not run.
inline int RunProgram(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

struct PluginRelease {
  void operator()(ICAPlugin* p) const {
    if (p != nullptr) p->Release();
  }
};
using PluginPtr = std::unique_ptr<ICAPlugin, PluginRelease>;

struct Signature {
  int result = 0;
  std::string signature;
  std::string serial;
  std::string errorText;
  std::int32_t errorCode = 0;
};

class CertificateFixture : public ::testing::Test {
 protected:
  enum class Layout { Full, NoComponent, NoSettings };

  void SetUp() override { Prepare(Layout::Full); }

  void Prepare(Layout layout) {
    namespace fs = std::filesystem;
    fs::copy_file(CA_PLUGIN_MODULE, folder_ / "libcaORK.so");
    if (layout != Layout::NoComponent) fs::copy_file(SECUCOMP_MODULE, folder_ / "libSecuComp.so");
    if (layout != Layout::NoSettings) {
      WriteWholeFile(folder_ / "caORK.ini", std::string("; test-only\n[WebCA]\nBusinessNo=") + kCABusinessNo +
                                           "\nBrokerWord=" + kBrokerWord + "\n[RA]\nBusinessNo=" + kRABusinessNo +
                                           "\nHashKey=" + kHashKey + "\n");
    }
    store_.Root()["callLog"] = "calls.log";
    ASSERT_TRUE(store_.Save());
    module_ = dlopen((folder_ / "libcaORK.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module_, nullptr) << dlerror();
    getPlugin_ = reinterpret_cast<GetCAPluginFn>(dlsym(module_, kGetCAPluginExport));
    ASSERT_NE(getPlugin_, nullptr);
  }

  PluginPtr NewPlugin() {
    ICAPlugin* plugin = nullptr;
    EXPECT_EQ(getPlugin_(&plugin), 1);
    return PluginPtr(plugin);
  }

  // A new object on which Init succeeded.
  PluginPtr ReadyPlugin() {
    PluginPtr plugin = NewPlugin();
    EXPECT_EQ(plugin->Init(""), 1);
    return plugin;
  }

  void AddSigner(const std::string& id, std::time_t notAfter, const std::string& key = kSignerKey) {
    ASSERT_TRUE(store_.AddSigner(id, key, notAfter));
    ASSERT_TRUE(store_.Save());
  }

  Signature Sign(ICAPlugin& plugin, const char* id, const char* key, const char* data) {
    Signature out;
    char* signature = nullptr;
    char* serial = nullptr;
    out.result = plugin.SignData(id, key, data, &signature, &serial);
    if (signature != nullptr) out.signature = signature;
    if (serial != nullptr) out.serial = serial;
    delete[] signature;
    delete[] serial;
    plugin.GetLastError(out.errorText, out.errorCode);
    return out;
  }

  // The calls the component recorded, one JSON object each.
  std::vector<Json::Value> Calls(const std::string& entryPoint = "") const {
    std::vector<Json::Value> calls;
    std::istringstream lines(ReadWholeFile(folder_ / "calls.log"));
    std::string line;
    while (std::getline(lines, line)) {
      Json::Value call;
      if (Json::Reader().parse(line, call) && (entryPoint.empty() || call["call"].asString() == entryPoint)) {
        calls.push_back(call);
      }
    }
    return calls;
  }

  TempFolder folder_{"vkca"};
  CTestKeyStore store_{folder_.Path()};
  void* module_ = nullptr;
  GetCAPluginFn getPlugin_ = nullptr;
};

}  // namespace catest
