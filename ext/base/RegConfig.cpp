#include "ext/base/RegConfig.h"

#include <cstring>
#include <mutex>
#include <vector>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "platform/core/Registry.h"

namespace {

struct ProgramKey {
  std::string company, product, profile;
};

std::mutex g_regMutex;
ProgramKey g_key;

HKEY RootHandle(int root) { return root == REGCONFIG_ROOT_MACHINE ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER; }

std::string SectionPath(const std::string& keyPath, const std::string& section) {
  return section.empty() ? keyPath : keyPath + "\\" + section;
}

}  // namespace

void CRegConfig::SetProgramKey(const std::string& company, const std::string& product, const std::string& profile) {
  std::lock_guard lock(g_regMutex);
  g_key = ProgramKey{company, product, profile};
}

BOOL CRegConfig::Open(int root) {
  ProgramKey key;
  {
    std::lock_guard lock(g_regMutex);
    key = g_key;
  }
  m_open = false;
  if ((root != REGCONFIG_ROOT_MACHINE && root != REGCONFIG_ROOT_USER) || key.company.empty() ||
      key.product.empty() || (root == REGCONFIG_ROOT_USER && key.profile.empty())) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CRegConfig: cannot open root %d", root);
    return FALSE;
  }
  m_root = root;
  m_keyPath = "Software\\" + key.company + "\\" + key.product;
  if (root == REGCONFIG_ROOT_USER) m_keyPath += "\\" + key.profile;
  m_open = true;
  return TRUE;
}

BOOL CRegConfig::SaveDword(const std::string& section, const std::string& name, DWORD value) {
  if (!m_open) return FALSE;
  HKEY key = nullptr;
  if (RegCreateKeyExA(RootHandle(m_root), SectionPath(m_keyPath, section).c_str(), 0, nullptr,
                      REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return FALSE;
  LONG result = RegSetValueExA(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  RegCloseKey(key);
  if (result != ERROR_SUCCESS)
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CRegConfig: cannot save %s\\%s", section.c_str(), name.c_str());
  return result == ERROR_SUCCESS;
}

BOOL CRegConfig::GetDword(const std::string& section, const std::string& name, DWORD* out) const {
  if (!m_open || out == nullptr) return FALSE;
  HKEY key = nullptr;
  if (RegOpenKeyExA(RootHandle(m_root), SectionPath(m_keyPath, section).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
    return FALSE;
  DWORD type = 0;
  DWORD value = 0;
  DWORD size = sizeof value;
  LONG result = RegQueryValueExA(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
  RegCloseKey(key);
  if (result != ERROR_SUCCESS || type != REG_DWORD || size != sizeof value) return FALSE;
  *out = value;
  return TRUE;
}

BOOL CRegConfig::SaveString(const std::string& section, const std::string& name, const std::string& value) {
  if (!m_open) return FALSE;
  HKEY key = nullptr;
  if (RegCreateKeyExA(RootHandle(m_root), SectionPath(m_keyPath, section).c_str(), 0, nullptr,
                      REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return FALSE;
  LONG result = RegSetValueExA(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                               static_cast<DWORD>(value.size() + 1));
  RegCloseKey(key);
  if (result != ERROR_SUCCESS)
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CRegConfig: cannot save %s\\%s", section.c_str(), name.c_str());
  return result == ERROR_SUCCESS;
}

BOOL CRegConfig::GetString(const std::string& section, const std::string& name, std::string& out) const {
  if (!m_open) return FALSE;
  HKEY key = nullptr;
  if (RegOpenKeyExA(RootHandle(m_root), SectionPath(m_keyPath, section).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
    return FALSE;
  DWORD type = 0;
  DWORD size = 0;
  LONG result = RegQueryValueExA(key, name.c_str(), nullptr, &type, nullptr, &size);
  std::vector<BYTE> data(size + 1, 0);
  if (result == ERROR_SUCCESS && (type == REG_SZ || type == REG_EXPAND_SZ))
    result = RegQueryValueExA(key, name.c_str(), nullptr, &type, data.data(), &size);
  RegCloseKey(key);
  if (result != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return FALSE;
  out.assign(reinterpret_cast<const char*>(data.data()), strnlen(reinterpret_cast<const char*>(data.data()), size));
  return TRUE;
}

BOOL GetUserRegDword(const std::string& section, const std::string& name, DWORD* out) {
  CRegConfig config;
  return config.Open(REGCONFIG_ROOT_USER) && config.GetDword(section, name, out);
}

BOOL SetUserRegDword(const std::string& section, const std::string& name, DWORD value) {
  CRegConfig config;
  return config.Open(REGCONFIG_ROOT_USER) && config.SaveDword(section, name, value);
}
