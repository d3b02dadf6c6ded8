/*
 * Turns a module's bare name or path into the real path to load, or into an empty string with a
 * reason. Resolve takes the program folder's real path, builds a candidate, resolves that too and
 * compares its parent with the folder. ModuleFileName screens bare names only, while the folder
 * comparison covers both forms.
 */
#include "ext/trade/ProgramModule.h"

#include <climits>
#include <cstdlib>

#include "platform/core/StrFormat.h"

namespace {

constexpr std::size_t kMaxNameLength = 100;

std::string RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr) return std::string();
  return resolved;
}

}  // namespace

std::string CProgramModule::ModuleFileName(const std::string& name) {
  if (name.empty() || name.size() > kMaxNameLength) return std::string();
  for (char c : name) {
    // Explicit ranges keep the test independent of the locale and of whether char is signed.
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
              c == '.';
    if (!ok) return std::string();
  }
  if (name.find("..") != std::string::npos || name.front() == '.') return std::string();
  const std::string suffix = ".so";
  // The size test comes first because the subtraction would wrap for a name shorter than the
  // suffix.
  if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
    return name;
  }
  return "lib" + name + ".so";
}

std::string CProgramModule::Resolve(const std::string& programFolder, const std::string& nameOrPath,
                                    std::string* error) {
  std::string reason;
  std::string* err = error ? error : &reason;
  std::string folder = RealPath(programFolder);
  if (folder.empty()) {
    *err = StrFormat("no program folder %s", programFolder.c_str());
    return std::string();
  }
  std::string candidate;
  if (nameOrPath.find('/') != std::string::npos) {
    candidate = nameOrPath.front() == '/' ? nameOrPath : folder + "/" + nameOrPath;
  } else {
    std::string file = ModuleFileName(nameOrPath);
    if (file.empty()) {
      *err = StrFormat("refused module name \"%s\"", nameOrPath.c_str());
      return std::string();
    }
    candidate = folder + "/" + file;
  }
  std::string module = RealPath(candidate);
  if (module.empty()) {
    *err = StrFormat("no module %s", candidate.c_str());
    return std::string();
  }
  std::size_t slash = module.rfind('/');
  // The parent must equal the folder: for /opt/app, /opt/app/libx.so passes, while
  // /opt/app/sub/libx.so and /opt/app2/libx.so do not.
  if (slash == std::string::npos || module.substr(0, slash) != folder) {
    *err = StrFormat("module %s lies outside the program folder", module.c_str());
    return std::string();
  }
  return module;
}
