#pragma once
// Loads the trade-service plug-in module (libtsVELT.so) for the proxy and asks its GetTSObject for the
// trade-service object. The module is given by name or by path, and only a file directly in the program folder
// is loaded (see ProgramModule.h).

#include <string>

#include "platform/core/WinTypes.h"

class ITSObj;

class CTSPluginLoader {
 public:
  // The module stays loaded for the life of the process. FALSE with a reason when the module is refused, cannot
  // be loaded, lacks the export or makes no object.
  static BOOL Load(const std::string& programFolder, const std::string& nameOrPath, ITSObj** out,
                   std::string* error);
};
