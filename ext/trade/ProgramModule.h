#pragma once
// Where the proxy may load a plug-in module from: only a file directly in the program folder. A module is named
// by a bare name ("tsVELT", "libtsVELT.so") or by a path; either must resolve (links followed) to a file whose
// folder is the program folder itself, so a name from a server, a planted link or a path elsewhere can never
// make the program run code from another place.

#include <string>

class CProgramModule {
 public:
  // The module file a bare name stands for ("x" gives "libx.so", "libx.so" stays), or empty when the name holds
  // anything but letters, digits, '_', '-' and '.', starts with '.', holds "..", or is longer than 100 bytes.
  static std::string ModuleFileName(const std::string& name);
  // The real path of the module to load, or empty with the reason. A text with a '/' is a path (relative ones
  // are taken from the program folder); anything else is a bare name.
  static std::string Resolve(const std::string& programFolder, const std::string& nameOrPath, std::string* error);
};
