#include "config/AppRegConfig.h"

#include <optional>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "platform/core/Registry.h"
#include "platform/core/StrFormat.h"

namespace {

std::string SectionPath(const std::string& key, const std::string& section) {
  return section.empty() ? key : key + "\\" + section;
}

}  // namespace

BOOL CAppRegConfig::Open(int key, int variant) {
  if (key >= 0 && variant != 0 && variant != 1) return FALSE;
  CRegConfig probe;
  int root = key == REGCONFIG_ROOT_MACHINE ? REGCONFIG_ROOT_MACHINE : REGCONFIG_ROOT_USER;
  if (key < 0 && key != REGCONFIG_ROOT_MACHINE && key != REGCONFIG_ROOT_USER) return FALSE;
  if (!probe.Open(root)) return FALSE;
  std::string path = probe.GetKeyPath();
  if (key >= 0) path = variant == 0 ? StrFormat("%s\\%d", path.c_str(), key)
                                    : StrFormat("%s\\%d-%s", path.c_str(), key, "Simple");
  m_appKeyPath = path;
  m_machine = root == REGCONFIG_ROOT_MACHINE;
  m_appOpen = true;
  // The shared forms (SaveDword, GetString ...) work only on the two program keys; a numbered key leaves them
  // closed so nothing lands on the user key by mistake.
  if (key < 0)
    CRegConfig::Open(root);
  else
    static_cast<CRegConfig&>(*this) = CRegConfig();
  return TRUE;
}

std::string CAppRegConfig::RegConfigLoadString(const std::string& section, const std::string& name,
                                               const std::string& defaultText) const {
  CRegistryStore* store = GetRegistryStore(m_machine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER);
  if (!m_appOpen || store == nullptr) return defaultText;
  std::optional<RegValue> value = store->GetValue(SectionPath(m_appKeyPath, section), name);
  if (!value || (value->type != REG_SZ && value->type != REG_EXPAND_SZ)) return defaultText;
  return value->data;
}

int CAppRegConfig::RegConfigLoadInt(const std::string& section, const std::string& name, int defaultValue) const {
  CRegistryStore* store = GetRegistryStore(m_machine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER);
  if (!m_appOpen || store == nullptr) return defaultValue;
  std::optional<RegValue> value = store->GetValue(SectionPath(m_appKeyPath, section), name);
  if (!value) return defaultValue;
  std::optional<DWORD> number = value->AsDword();
  return number ? static_cast<int>(*number) : defaultValue;
}

std::string CAppRegConfig::RegConfigLoadBinary(const std::string& section, const std::string& name,
                                               const std::string& defaultBytes) const {
  CRegistryStore* store = GetRegistryStore(m_machine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER);
  if (!m_appOpen || store == nullptr) return defaultBytes;
  std::optional<RegValue> value = store->GetValue(SectionPath(m_appKeyPath, section), name);
  if (!value || value->type != REG_BINARY) return defaultBytes;
  return value->data;
}

namespace {

BOOL SaveValue(bool open, bool machine, const std::string& key, const std::string& section, const std::string& name,
               DWORD type, const std::string& data) {
  if (!open) return FALSE;
  HKEY handle = nullptr;
  if (RegCreateKeyExA(machine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER, SectionPath(key, section).c_str(), 0,
                      nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &handle, nullptr) != ERROR_SUCCESS) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CAppRegConfig: cannot create %s", section.c_str());
    return FALSE;
  }
  LONG result = RegSetValueExA(handle, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(data.data()),
                               static_cast<DWORD>(data.size()));
  RegCloseKey(handle);
  if (result != ERROR_SUCCESS)
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CAppRegConfig: cannot save %s\\%s", section.c_str(), name.c_str());
  return result == ERROR_SUCCESS ? TRUE : FALSE;
}

}  // namespace

BOOL CAppRegConfig::RegConfigSaveString(const std::string& section, const std::string& name,
                                        const std::string& text) {
  return SaveValue(m_appOpen, m_machine, m_appKeyPath, section, name, REG_SZ, text);
}

BOOL CAppRegConfig::RegConfigSaveInt(const std::string& section, const std::string& name, int value) {
  return SaveValue(m_appOpen, m_machine, m_appKeyPath, section, name, REG_DWORD,
                   RegValue::Dword(static_cast<DWORD>(value)).data);
}

BOOL CAppRegConfig::RegConfigSaveBinary(const std::string& section, const std::string& name,
                                        const std::string& bytes) {
  return SaveValue(m_appOpen, m_machine, m_appKeyPath, section, name, REG_BINARY, bytes);
}

BOOL CAppRegConfig::RegConfigDelete(const std::string& section, const std::string& name) {
  if (!m_appOpen) return FALSE;
  HKEY handle = nullptr;
  if (RegOpenKeyExA(m_machine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER, SectionPath(m_appKeyPath, section).c_str(), 0,
                    KEY_WRITE, &handle) != ERROR_SUCCESS)
    return FALSE;
  LONG result = RegDeleteValueA(handle, name.c_str());
  RegCloseKey(handle);
  return result == ERROR_SUCCESS ? TRUE : FALSE;
}
