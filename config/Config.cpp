#include "config/Config.h"

#include <mutex>

#include "ext/base/RegConfig.h"
#include "platform/core/FileSystem.h"

namespace {

struct Folders {
  std::string base;
  std::string userId;
};

Folders& State() {
  static Folders folders;
  return folders;
}

std::string Join(const std::string& folder, const std::string& winPath) { return ResolveWinPath(folder, winPath); }

}  // namespace

BOOL CConfig::SetBaseFolder(const std::string& installFolder) {
  if (installFolder.empty() || !FolderExists(installFolder)) return FALSE;
  State().base = installFolder;
  // Writable folders lie under the install folder when it is writable, else under the user's data folder.
  if (GetDataFolder().empty()) return FALSE;
  return CreateFolderTree(GetConfigPath()) ? TRUE : FALSE;
}

std::string CConfig::GetBaseFolder() { return State().base; }
std::string CConfig::GetDataRoot() { return GetDataFolder(); }
std::string CConfig::GetConfigPath() { return Join(GetDataRoot(), "Config"); }
std::string CConfig::GetSystemPagePath() { return Join(GetDataRoot(), "System\\Page"); }
std::string CConfig::GetSystemLayoutPath() { return Join(GetDataRoot(), "System\\Layout"); }

std::string CConfig::GetUserPath(BOOL perUser) {
  std::string user = Join(GetDataRoot(), "User");
  if (perUser && !State().userId.empty()) user = Join(user, State().userId);
  return user;
}

std::string CConfig::GetUserRoot() { return Join(GetDataRoot(), "User"); }
std::string CConfig::GetUserDataPath() { return Join(GetUserPath(TRUE), "Data"); }

void CConfig::GetUserID(std::string& out, BOOL withSeparator) {
  out = State().userId;
  if (withSeparator && !out.empty()) out += '/';
}

void CConfig::SetUserID(const std::string& userId) { State().userId = userId; }

BOOL CConfig::OpenRegConfig(CRegConfig& config, int root) { return config.Open(root); }

CRegConfig& RegConfigLM() {
  static CRegConfig config;
  return config;
}

CRegConfig& RegConfigCU() {
  static CRegConfig config;
  return config;
}
