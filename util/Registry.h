#pragma once
// One open registry key: opens or creates it, counts, enumerates, reads and writes its sub-keys and values, and
// deletes it with its whole subtree. The administrative commands move and number registry values with it.
// No operation throws or logs: callers test the results and, for the cause, LastError().

#include <string>

#include "platform/core/Registry.h"
#include "platform/core/WinTypes.h"

class CRegistry {
 public:
  CRegistry() = default;
  // Opens (or with `create` creates) the sub-key of the parent, as Open does.
  CRegistry(HKEY parent, const std::string& subKey, REGSAM access = KEY_ALL_ACCESS, BOOL create = FALSE,
            DWORD options = REG_OPTION_NON_VOLATILE, void* security = nullptr, DWORD* disposition = nullptr);
  virtual ~CRegistry();
  CRegistry(const CRegistry&) = delete;
  CRegistry& operator=(const CRegistry&) = delete;

  // Closes the key held, opens the sub-key (disposition 2: an existing key) or, when that fails and `create` is
  // set, creates it (disposition as the creation reports: 1 for a new key). Returns IsOpen().
  BOOL Open(HKEY parent, const std::string& subKey, REGSAM access = KEY_ALL_ACCESS, BOOL create = FALSE,
            DWORD options = REG_OPTION_NON_VOLATILE, void* security = nullptr, DWORD* disposition = nullptr);
  // The close call's result; 0 on a closed object.
  LONG Close();

  // 0 when closed or when the key cannot be read.
  DWORD SubKeyCount();
  // 0xFFFFFFFF when closed or when the key cannot be read.
  DWORD ValueCount();
  BOOL EnumKey(DWORD index, char* name, DWORD* nameLength);
  BOOL EnumValue(DWORD index, char* name, DWORD* nameLength, DWORD* type, BYTE* data, DWORD* dataLength);
  BOOL QueryValue(const std::string& name, BYTE* data, DWORD* dataLength, DWORD* type);
  BOOL SetValue(const std::string& name, const BYTE* data, DWORD dataLength, DWORD type);
  // With `recursive`, deletes the sub-keys first, deepest first (FALSE as soon as one cannot be deleted);
  // then deletes the key itself and, when that worked, closes this object. The result tells about the
  // sub-keys (TRUE without `recursive`); whether the key itself went, LastError() tells.
  BOOL DeleteKey(BOOL recursive);

  HKEY GetKey() const { return key_; }
  BOOL IsOpen() const { return open_; }
  // The result of the last registry call (0 on success).
  LONG LastError() const { return lastError_; }

 private:
  HKEY key_ = nullptr;
  BOOL open_ = FALSE;
  LONG lastError_ = ERROR_SUCCESS;
  // Where the key was opened: deleting it goes through its parent.
  HKEY parent_ = nullptr;
  std::string subKey_;
};
