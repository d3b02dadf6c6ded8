#pragma once
// The Win32 registry functions the program calls, over two CRegistryStore roots kept as files in the
// configuration folder. Keys are backslash paths compared without case; a handle is an opaque number from a
// table, never a pointer. Every change is saved at once (locked, atomic), and reads pick up what another
// process saved meanwhile. Access rights are accepted and not enforced.

#include <cstdint>
#include <string>

#include "platform/core/RegistryStore.h"
#include "platform/core/WinError.h"
#include "platform/core/WinTypes.h"

struct HKEY__;
using HKEY = HKEY__*;
using PHKEY = HKEY*;
using REGSAM = DWORD;

inline const HKEY HKEY_CURRENT_USER = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000001u));
inline const HKEY HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000002u));

constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;
constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// Points both roots at files in the folder (created when missing) and loads them; call once at start-up
// (tests call it per test with a temporary folder; open handles of the previous folder stop resolving).
// Before the first call (and after a call with an empty folder) the roots are kept in memory only, and the
// first change logs that once. A change that cannot be saved returns ERROR_WRITE_FAULT and logs why through
// CRegistryStore's hook; it stays in memory and goes out with the next save that succeeds.
void SetRegistryFolder(const std::string& folder);
std::string GetRegistryFolder();
// The store behind a root handle (HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE); nullptr for anything else.
CRegistryStore* GetRegistryStore(HKEY root);

// While one lives, the changes of both roots are kept in memory instead of being saved at once; when the last
// one ends, each root that changed is saved once. For a run of many changes at one moment (the program's exit
// writes its settings value by value) that would otherwise rewrite the whole file per value. A failed save
// logs through CRegistryStore's hook and keeps the changes for the next save, as any save does.
class CRegistrySaveBatch {
 public:
  CRegistrySaveBatch();
  ~CRegistrySaveBatch();
  CRegistrySaveBatch(const CRegistrySaveBatch&) = delete;
  CRegistrySaveBatch& operator=(const CRegistrySaveBatch&) = delete;
};

LONG RegCreateKeyExA(HKEY key, const char* subKey, DWORD reserved, char* keyClass, DWORD options, REGSAM access,
                     void* security, PHKEY result, DWORD* disposition);
LONG RegOpenKeyExA(HKEY key, const char* subKey, DWORD options, REGSAM access, PHKEY result);
LONG RegCloseKey(HKEY key);
// Win32 sizing rules: with data null, *dataSize receives the size needed; a buffer too small gives
// ERROR_MORE_DATA and the size needed. Text values are returned with their terminating NUL.
LONG RegQueryValueExA(HKEY key, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data, DWORD* dataSize);
// Text types drop trailing NULs of the data; REG_DWORD needs at least 4 bytes.
LONG RegSetValueExA(HKEY key, const char* valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD dataSize);
LONG RegDeleteValueA(HKEY key, const char* valueName);
// Fails (ERROR_ACCESS_DENIED) for a key that has sub-keys, as on Windows.
LONG RegDeleteKeyA(HKEY key, const char* subKey);
// Deletes the key with everything below it; a null sub-key deletes what is below the key itself.
LONG RegDeleteTreeA(HKEY key, const char* subKey);
// Values in the order they were first set; ERROR_NO_MORE_ITEMS past the last. nameSize counts characters
// with the NUL on input and without it on output.
LONG RegEnumValueA(HKEY key, DWORD index, char* name, DWORD* nameSize, DWORD* reserved, DWORD* type, BYTE* data,
                   DWORD* dataSize);
// Sub-keys sorted without case; the class and last-write time are not kept (class comes back empty).
LONG RegEnumKeyExA(HKEY key, DWORD index, char* name, DWORD* nameSize, DWORD* reserved, char* keyClass,
                   DWORD* classSize, void* lastWriteTime);
