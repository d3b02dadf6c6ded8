#include "platform/core/Module.h"

#include <dlfcn.h>
#include <link.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>

#include "platform/core/FileSystem.h"
#include "platform/core/WinError.h"

namespace {

thread_local std::string t_errorText;

void SetModuleError(DWORD code, const char* text) {
  t_errorText = text ? text : "";
  SetLastError(code);
}

bool EndsWithDll(const std::string& name) {
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  for (char& c : tail) c = static_cast<char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
  return tail == ".dll";
}

HMODULE Open(const std::string& path) {
  dlerror();
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    SetModuleError(ERROR_MOD_NOT_FOUND, dlerror());
    return nullptr;
  }
  t_errorText.clear();
  return reinterpret_cast<HMODULE>(handle);
}

}  // namespace

HMODULE LoadLibraryA(const std::string& pathOrName) {
  if (pathOrName.empty()) {
    SetModuleError(ERROR_INVALID_PARAMETER, "empty module name");
    return nullptr;
  }
  if (pathOrName.find('/') != std::string::npos) return Open(pathOrName);
  return LoadLibraryFromFolder(GetInstallFolder(), pathOrName);
}

HMODULE LoadLibraryFromFolder(const std::string& folder, const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
    SetModuleError(ERROR_INVALID_PARAMETER, "a module name must be a bare file name");
    return nullptr;
  }
  std::string base = folder.empty() ? std::string(".") : folder;
  std::string candidate = base + "/" + name;
  if (!PathExists(candidate) && EndsWithDll(name)) {
    std::string stem = name.substr(0, name.size() - 4);
    for (const std::string& alternative : {"lib" + stem + ".so", stem + ".so"}) {
      if (PathExists(base + "/" + alternative)) {
        candidate = base + "/" + alternative;
        break;
      }
    }
  }
  if (!PathExists(candidate)) {
    SetModuleError(ERROR_MOD_NOT_FOUND, (candidate + ": no such module").c_str());
    return nullptr;
  }
  return Open(candidate);
}

FARPROC GetProcAddress(HMODULE module, const char* procName) {
  if (module == nullptr || procName == nullptr) {
    SetModuleError(ERROR_INVALID_HANDLE, "no module or no name");
    return nullptr;
  }
  dlerror();
  void* symbol = dlsym(reinterpret_cast<void*>(module), procName);
  if (symbol == nullptr) {
    const char* text = dlerror();
    SetModuleError(ERROR_PROC_NOT_FOUND, text ? text : (std::string(procName) + ": not found").c_str());
    return nullptr;
  }
  t_errorText.clear();
  return reinterpret_cast<FARPROC>(symbol);
}

BOOL FreeLibrary(HMODULE module) {
  if (module == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return dlclose(reinterpret_cast<void*>(module)) == 0 ? TRUE : FALSE;
}

std::string GetModuleFileName(HMODULE module) {
  if (module == nullptr) return GetProgramFile();
  link_map* map = nullptr;
  if (dlinfo(reinterpret_cast<void*>(module), RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return std::string();
  }
  if (map->l_name == nullptr || map->l_name[0] == '\0') return GetModuleFileName(nullptr);
  char resolved[PATH_MAX];
  return realpath(map->l_name, resolved) ? std::string(resolved) : std::string(map->l_name);
}

DWORD GetModuleFileNameA(HMODULE module, char* buffer, DWORD size) {
  std::string path = GetModuleFileName(module);
  if (path.empty() || buffer == nullptr || size == 0) return 0;
  if (path.size() + 1 > size) {
    std::memcpy(buffer, path.data(), size - 1);
    buffer[size - 1] = '\0';
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
  }
  std::memcpy(buffer, path.c_str(), path.size() + 1);
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(path.size());
}

std::string GetModuleErrorText() { return t_errorText; }
