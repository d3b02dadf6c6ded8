#include "ext/trade/CAPluginLoader.h"

#include <climits>
#include <cstdlib>

#include "platform/core/Module.h"
#include "platform/core/StrFormat.h"
#include "plugins/certificate/ICAPlugin.h"

namespace {

std::string RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr) return std::string();
  return resolved;
}

}  // namespace

std::string CCAPluginLoader::ModuleFileName(const std::string& pluginName) {
  if (pluginName.empty() || pluginName.size() > 100) return std::string();
  for (char c : pluginName) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
              c == '.';
    if (!ok) return std::string();
  }
  if (pluginName.find("..") != std::string::npos || pluginName.front() == '.') return std::string();
  const std::string suffix = ".so";
  if (pluginName.size() > suffix.size() && pluginName.compare(pluginName.size() - suffix.size(), suffix.size(), suffix) == 0) {
    return pluginName;
  }
  return "lib" + pluginName + ".so";
}

BOOL CCAPluginLoader::Load(const std::string& programFolder, const std::string& pluginName, ICAPlugin** out,
                           std::string* error) {
  std::string reason;
  std::string* err = error ? error : &reason;
  if (out == nullptr) {
    *err = "no place for the plug-in";
    return FALSE;
  }
  std::string file = ModuleFileName(pluginName);
  if (file.empty()) {
    *err = StrFormat("refused plug-in name \"%s\"", pluginName.c_str());
    return FALSE;
  }
  std::string folder = RealPath(programFolder);
  if (folder.empty()) {
    *err = StrFormat("no program folder %s", programFolder.c_str());
    return FALSE;
  }
  std::string module = RealPath(folder + "/" + file);
  if (module.empty()) {
    *err = StrFormat("no plug-in module %s in %s", file.c_str(), folder.c_str());
    return FALSE;
  }
  std::size_t slash = module.rfind('/');
  if (slash == std::string::npos || module.substr(0, slash) != folder) {
    *err = StrFormat("plug-in module %s lies outside the program folder", module.c_str());
    return FALSE;
  }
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
