/*
 * Holds one registry handle and keeps the result of the latest registry call in lastError_. Open
 * has to succeed first: it sets open_, without which reads, writes and deletion fail at once and
 * leave lastError_ as it was, and it stores the parent and path that DeleteKey needs later. Close
 * runs from Open, DeleteKey and the destructor, and its own result does not go into lastError_.
 */
#include "util/Registry.h"

#include "util/UtilConstants.h"

CRegistry::CRegistry(HKEY parent, const std::string& subKey, REGSAM access, BOOL create, DWORD options,
                     void* security, DWORD* disposition) {
  Open(parent, subKey, access, create, options, security, disposition);
}

CRegistry::~CRegistry() { Close(); }

BOOL CRegistry::Open(HKEY parent, const std::string& subKey, REGSAM access, BOOL create, DWORD options,
                     void* security, DWORD* disposition) {
  // The old key goes first, so a failed Open leaves the object closed and not on its former key.
  Close();
  HKEY key = nullptr;
  lastError_ = RegOpenKeyExA(parent, subKey.c_str(), 0, access, &key);
  if (lastError_ == ERROR_SUCCESS) {
    if (disposition != nullptr) *disposition = REG_OPENED_EXISTING_KEY;
  } else if (create) {
    DWORD created = 0;
    lastError_ = RegCreateKeyExA(parent, subKey.c_str(), 0, nullptr, options, access, security, &key, &created);
    if (lastError_ == ERROR_SUCCESS && disposition != nullptr) *disposition = created;
  }
  if (lastError_ != ERROR_SUCCESS) return FALSE;
  key_ = key;
  open_ = TRUE;
  parent_ = parent;
  subKey_ = subKey;
  return TRUE;
}

LONG CRegistry::Close() {
  if (!open_) return ERROR_SUCCESS;
  const LONG result = RegCloseKey(key_);
  key_ = nullptr;
  open_ = FALSE;
  return result;
}

DWORD CRegistry::SubKeyCount() {
  if (!open_) return 0;
  DWORD count = 0;
  for (;; ++count) {
    char name[kRegNameMax + 1];
    DWORD length = sizeof(name);
    lastError_ = RegEnumKeyExA(key_, count, name, &length, nullptr, nullptr, nullptr, nullptr);
    if (lastError_ != ERROR_SUCCESS) break;
  }
  // Running out of items is the normal end and is turned into success; another error gives 0, and
  // lastError_ tells that apart from a key without sub-keys.
  if (lastError_ != ERROR_NO_MORE_ITEMS) return 0;
  lastError_ = ERROR_SUCCESS;
  return count;
}

DWORD CRegistry::ValueCount() {
  constexpr DWORD kFailed = 0xFFFFFFFF;
  if (!open_) return kFailed;
  DWORD count = 0;
  for (;; ++count) {
    char name[kRegNameMax + 1];
    DWORD length = sizeof(name);
    lastError_ = RegEnumValueA(key_, count, name, &length, nullptr, nullptr, nullptr, nullptr);
    if (lastError_ != ERROR_SUCCESS) break;
  }
  if (lastError_ != ERROR_NO_MORE_ITEMS) return kFailed;
  lastError_ = ERROR_SUCCESS;
  return count;
}

BOOL CRegistry::EnumKey(DWORD index, char* name, DWORD* nameLength) {
  if (!open_) return FALSE;
  lastError_ = RegEnumKeyExA(key_, index, name, nameLength, nullptr, nullptr, nullptr, nullptr);
  return lastError_ == ERROR_SUCCESS;
}

BOOL CRegistry::EnumValue(DWORD index, char* name, DWORD* nameLength, DWORD* type, BYTE* data, DWORD* dataLength) {
  if (!open_) return FALSE;
  lastError_ = RegEnumValueA(key_, index, name, nameLength, nullptr, type, data, dataLength);
  return lastError_ == ERROR_SUCCESS;
}

BOOL CRegistry::QueryValue(const std::string& name, BYTE* data, DWORD* dataLength, DWORD* type) {
  if (!open_) return FALSE;
  lastError_ = RegQueryValueExA(key_, name.c_str(), nullptr, type, data, dataLength);
  return lastError_ == ERROR_SUCCESS;
}

BOOL CRegistry::SetValue(const std::string& name, const BYTE* data, DWORD dataLength, DWORD type) {
  if (!open_) return FALSE;
  lastError_ = RegSetValueExA(key_, name.c_str(), 0, type, data, dataLength);
  return lastError_ == ERROR_SUCCESS;
}

BOOL CRegistry::DeleteKey(BOOL recursive) {
  if (!open_) return FALSE;
  BOOL result = TRUE;
  while (recursive && result) {
    if (SubKeyCount() == 0) break;
    char name[kRegSubKeyNameMax + 1];
    DWORD length = sizeof(name);
    // Index 0 is asked for each time, because a deleted sub-key moves the rest down by one.
    if (!EnumKey(0, name, &length)) {
      result = FALSE;
      break;
    }
    // The child's parent is this open key, so its own deletion at the end of the recursion goes
    // through key_. A child that cannot be opened returns FALSE and ends the loop.
    CRegistry child(key_, name, KEY_ALL_ACCESS, FALSE);
    result = child.DeleteKey(TRUE);
    // A sub-key that stays would be found first again for ever: its failure ends the deletion.
    if (result && child.IsOpen()) {
      lastError_ = child.LastError();
      result = FALSE;
    }
  }
  if (!result) return FALSE;
  // RegDeleteKeyA refuses a key that still has sub-keys, hence the loop before it. The system
  // removes a deleted key only when its last handle is closed, so success is followed by Close.
  lastError_ = RegDeleteKeyA(parent_, subKey_.c_str());
  if (lastError_ == ERROR_SUCCESS) Close();
  return result;
}
