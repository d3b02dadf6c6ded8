#pragma once
// Loads a certificate plug-in module for the proxy. Only a module of the program folder itself is loaded: the
// plug-in name is a bare module name ("caORK" or "libcaORK.so"), never a path, and the module file must
// resolve (links followed) to a file directly in that folder, so a name from a server or a planted link can
// never make the program run code from elsewhere.

#include <string>

#include "platform/core/WinTypes.h"

class ICAPlugin;

class CCAPluginLoader {
 public:
  // The module file a plug-in name stands for, or empty when the name is not acceptable.
  static std::string ModuleFileName(const std::string& pluginName);
  // Loads the module (kept loaded for the life of the process) and asks its GetCAPlugin for a new plug-in
  // object. FALSE with a reason when the name, the file or the module is refused or fails.
  static BOOL Load(const std::string& programFolder, const std::string& pluginName, ICAPlugin** out,
                   std::string* error);
};
