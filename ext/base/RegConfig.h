#pragma once
// The program's registry configuration: values by section and name under the program's machine key
// (HKEY_LOCAL_MACHINE\Software\<company>\<product>, root -2) or its user key
// (HKEY_CURRENT_USER\Software\<company>\<product>\<profile>, root -1).

#include <string>

#include "platform/core/WinTypes.h"

constexpr int REGCONFIG_ROOT_MACHINE = -2;
constexpr int REGCONFIG_ROOT_USER = -1;

class CRegConfig {
 public:
  // The company and product key words and the profile name (the edition code) of the program's keys; set once
  // at start-up when the version record is read.
  static void SetProgramKey(const std::string& company, const std::string& product, const std::string& profile);

  // Opens the configuration on root -2 or -1 with the program's key; FALSE for another root or when the
  // program's key is not set.
  BOOL Open(int root);
  BOOL IsOpen() const { return m_open; }
  // The key path under its root ("Software\\Veska\\Terminal\\VELT").
  const std::string& GetKeyPath() const { return m_keyPath; }

  BOOL SaveDword(const std::string& section, const std::string& name, DWORD value);
  // FALSE when the value is missing or is not a DWORD; `out` is then untouched.
  BOOL GetDword(const std::string& section, const std::string& name, DWORD* out) const;
  BOOL SaveString(const std::string& section, const std::string& name, const std::string& value);
  BOOL GetString(const std::string& section, const std::string& name, std::string& out) const;

 private:
  bool m_open = false;
  int m_root = 0;
  std::string m_keyPath;
};

// Reads a DWORD of `section` under the program's user key; FALSE when absent.
BOOL GetUserRegDword(const std::string& section, const std::string& name, DWORD* out);
// Writes a DWORD of `section` under the program's user key.
BOOL SetUserRegDword(const std::string& section, const std::string& name, DWORD value);
