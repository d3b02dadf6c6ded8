#include "ext/base/RcFile.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <vector>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvcUtil.h"
#include "ext/base/RcStringTable.h"
#include "platform/core/Module.h"

#ifndef VK_RESOURCE_LANG
#define VK_RESOURCE_LANG "TW"
#endif

namespace {

struct RcState {
  std::shared_mutex mutex;
  std::shared_ptr<const CRcStringTable> table;
  std::string lang;
  KvVersionLoadStringFn versionStrings = nullptr;
};

RcState& State() {
  static RcState state;
  return state;
}

std::atomic<bool> g_failLoads{false};

bool IsKnownLang(const std::string& lang) { return lang == "TW" || lang == "CN"; }

}  // namespace

BOOL kvRCFileInitFromFolder(const std::string& resFolder, const std::string& langIn) {
  std::string lang = langIn.empty() ? "TW" : langIn;
  if (!IsKnownLang(lang)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "kvRCFileInit: unknown language %s", lang.c_str());
    return FALSE;
  }
  std::string path = resFolder + "/strings/" + lang + ".txt";
  if (g_failLoads.load()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "kvRCFileInit: cannot open %s", path.c_str());
    return FALSE;
  }
  auto table = std::make_shared<CRcStringTable>();
  std::string error;
  if (!table->LoadFile(path, error)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "kvRCFileInit: %s", error.c_str());
    return FALSE;
  }
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "kvRCFileInit: %s, %zu strings", path.c_str(), table->GetCount());
  RcState& state = State();
  std::unique_lock lock(state.mutex);
  state.table = std::move(table);
  state.lang = lang;
  return TRUE;
}

BOOL kvRCFileInit(const std::string& lang) {
  return kvRCFileInitFromFolder(CKvcUtil::GetModulePath(nullptr) + "/res", lang);
}

BOOL kvRCFileIsLoaded() {
  RcState& state = State();
  std::shared_lock lock(state.mutex);
  return state.table != nullptr;
}

std::string kvRCFileGetLang() {
  RcState& state = State();
  std::shared_lock lock(state.mutex);
  return state.lang;
}

void kvRCFileFini() {
  RcState& state = State();
  std::unique_lock lock(state.mutex);
  state.table.reset();
  state.lang.clear();
}

void kvRCFileSetFailure(BOOL fail) { g_failLoads.store(fail != FALSE); }

void kvRCFileSetVersionStrings(KvVersionLoadStringFn loadString) {
  RcState& state = State();
  std::unique_lock lock(state.mutex);
  state.versionStrings = loadString;
}

BOOL kvRCFileSetResourceModule(HMODULE module) {
  if (module == nullptr) {
    kvRCFileSetVersionStrings(nullptr);
    return TRUE;
  }
  auto loadString = reinterpret_cast<KvVersionLoadStringFn>(GetProcAddress(module, KV_VERSION_STRING_EXPORT));
  kvRCFileSetVersionStrings(loadString);
  return loadString != nullptr;
}

std::string LoadString(UINT id) {
  RcState& state = State();
  std::shared_ptr<const CRcStringTable> table;
  KvVersionLoadStringFn versionStrings = nullptr;
  {
    std::shared_lock lock(state.mutex);
    table = state.table;
    versionStrings = state.versionStrings;
  }
  if (table != nullptr && table->Has(id)) return table->Get(id);
  if (versionStrings != nullptr) {
    int length = versionStrings(id, nullptr, 0);
    if (length >= 0) {
      std::vector<char> buffer(static_cast<size_t>(length) + 1);
      versionStrings(id, buffer.data(), static_cast<int>(buffer.size()));
      return std::string(buffer.data(), static_cast<size_t>(length));
    }
  }
  // The program's own string: the resource language it was built for.
  if (id == IDS_BUILD_LANGUAGE) return VK_RESOURCE_LANG;
  return std::string();
}
