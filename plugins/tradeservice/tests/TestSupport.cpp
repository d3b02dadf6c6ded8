#include "plugins/tradeservice/tests/TestSupport.h"

#include <dlfcn.h>
#include <glob.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "platform/core/CodePage.h"
#include "plugins/tradeservice/TSSecrets.h"
#include "plugins/tradeservice/TarvoltApp.h"

void WriteFile(const std::string& path, const std::string& text, int mode) {
  std::ofstream(path, std::ios::binary) << text;
  ::chmod(path.c_str(), static_cast<mode_t>(mode));
}

std::string TestSecretsPath() { return TS_TEST_SECRETS; }

void EnsureTestEngine() {
  static std::once_flag once;
  std::call_once(once, [] {
    TempFolder dir("vk-ts");
    std::string path = dir.Path() + "/secrets";
    WriteFile(path, ReadWholeFile(TestSecretsPath()), 0600);
    TSSecrets secrets;
    std::string reason;
    if (!LoadTSSecrets(path, secrets, reason)) throw std::runtime_error(reason);
    if (!theApp().EnsureEncryptEngine()) throw std::runtime_error("engine");
    theApp().SetSecrets(secrets);
  });
}

PluginLoader::PluginLoader(bool withSecrets) {
  std::string plugin = m_dir.Path() + "/Plugin";
  std::filesystem::create_directories(plugin);
  std::string module = plugin + "/libtsVELT.so";
  std::filesystem::copy_file(TS_TEST_MODULE, module);
  if (withSecrets) WriteFile(plugin + "/tsVELT.secrets", ReadWholeFile(TestSecretsPath()), 0600);
  // A module at a new path loads as a new copy: each test gets a trade-service object of its own.
  m_handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!m_handle) throw std::runtime_error(dlerror());
  auto get = reinterpret_cast<GetTSObjectFn>(dlsym(m_handle, "GetTSObject"));
  if (!get || !get(&m_obj)) throw std::runtime_error("GetTSObject");
}

GetTSObjectFn PluginLoader::Export() const {
  return reinterpret_cast<GetTSObjectFn>(dlsym(m_handle, "GetTSObject"));
}

std::string PluginLoader::LogText(const std::string& name) const {
  std::string text;
  glob_t g{};
  std::string pattern = m_dir.Path() + "/Log/" + name + "_*.log";
  if (glob(pattern.c_str(), 0, nullptr, &g) == 0) {
    for (size_t i = 0; i < g.gl_pathc; ++i) text += ReadWholeFile(g.gl_pathv[i]);
  }
  globfree(&g);
  return text;
}

std::string InitText(const std::string& server, const std::map<std::string, std::string>& extra) {
  std::string text = "<TSInitData><StockServer>" + server + "</StockServer><HKStockServer>" + server +
                     "</HKStockServer>";
  for (const auto& [key, value] : extra) text += "<" + key + ">" + value + "</" + key + ">";
  return text + "</TSInitData>";
}

std::string DocText(const std::string& big5) { return ToUtf8(big5, CodePage::Big5); }

TSAccountList OneAccount(const std::string& id, const std::string& password) {
  return {{"", id, "BR01", password, "N01", "", "", "X7"}};
}

PageEdge::PageEdge() {
  const long page = sysconf(_SC_PAGESIZE);
  if (page <= 0) return;
  m_page = static_cast<size_t>(page);
  void* area = mmap(nullptr, 2 * m_page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (area == MAP_FAILED) return;
  if (mprotect(static_cast<char*>(area) + m_page, m_page, PROT_NONE) != 0) {
    munmap(area, 2 * m_page);
    return;
  }
  m_area = static_cast<char*>(area);
}

PageEdge::~PageEdge() {
  if (m_area) munmap(m_area, 2 * m_page);
}
