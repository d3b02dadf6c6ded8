#include "ext/trade/TSPluginLoader.h"

#include "ext/trade/ProgramModule.h"
#include "platform/core/Module.h"
#include "platform/core/StrFormat.h"
#include "plugins/interface/ITSObj.h"

namespace {
constexpr const char* kGetTSObjectExport = "GetTSObject";
}  // namespace

BOOL CTSPluginLoader::Load(const std::string& programFolder, const std::string& nameOrPath, ITSObj** out,
                           std::string* error) {
  std::string reason;
  std::string* err = error ? error : &reason;
  if (out == nullptr) {
    *err = "no place for the trade-service object";
    return FALSE;
  }
  *out = nullptr;
  std::string module = CProgramModule::Resolve(programFolder, nameOrPath, err);
  if (module.empty()) return FALSE;
  // The object belongs to the module, so the module is never unloaded.
  HMODULE handle = LoadLibraryA(module);
  if (handle == nullptr) {
    *err = StrFormat("cannot load %s: %s", module.c_str(), GetModuleErrorText().c_str());
    return FALSE;
  }
  auto getObject = reinterpret_cast<GetTSObjectFn>(GetProcAddress(handle, kGetTSObjectExport));
  if (getObject == nullptr) {
    *err = StrFormat("%s has no %s", module.c_str(), kGetTSObjectExport);
    return FALSE;
  }
  ITSObj* object = nullptr;
  if (getObject(&object) == 0 || object == nullptr) {
    *err = StrFormat("%s made no trade-service object", module.c_str());
    return FALSE;
  }
  *out = object;
  return TRUE;
}
