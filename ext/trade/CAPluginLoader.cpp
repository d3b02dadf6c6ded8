#include "ext/trade/CAPluginLoader.h"

#include "ext/trade/ProgramModule.h"
#include "platform/core/Module.h"
#include "platform/core/StrFormat.h"
#include "plugins/interface/ICAPlugin.h"

std::string CCAPluginLoader::ModuleFileName(const std::string& pluginName) {
  return CProgramModule::ModuleFileName(pluginName);
}

BOOL CCAPluginLoader::Load(const std::string& programFolder, const std::string& pluginName, ICAPlugin** out,
                           std::string* error) {
  std::string reason;
  std::string* err = error ? error : &reason;
  if (out == nullptr) {
    *err = "no place for the plug-in";
    return FALSE;
  }
  // A certificate plug-in is named, never given by path.
  if (pluginName.find('/') != std::string::npos || ModuleFileName(pluginName).empty()) {
    *err = StrFormat("refused plug-in name \"%s\"", pluginName.c_str());
    return FALSE;
  }
  std::string module = CProgramModule::Resolve(programFolder, pluginName, err);
  if (module.empty()) return FALSE;
  // Modules stay loaded once opened (never freed), as the plug-in objects they made may outlive any caller.
  HMODULE handle = LoadLibraryA(module);
  if (handle == nullptr) {
    *err = StrFormat("cannot load %s: %s", module.c_str(), GetModuleErrorText().c_str());
    return FALSE;
  }
  auto getPlugin = reinterpret_cast<GetCAPluginFn>(GetProcAddress(handle, kGetCAPluginExport));
  if (getPlugin == nullptr) {
    *err = StrFormat("%s has no %s", module.c_str(), kGetCAPluginExport);
    return FALSE;
  }
  ICAPlugin* plugin = nullptr;
  if (getPlugin(&plugin) == 0 || plugin == nullptr) {
    *err = StrFormat("%s made no plug-in", module.c_str());
    return FALSE;
  }
  *out = plugin;
  return TRUE;
}
