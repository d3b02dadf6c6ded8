#include "platform/core/Registry.h"

#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "platform/core/FileSystem.h"

namespace {

struct OpenKey {
  std::shared_ptr<CRegistryStore> store;
  std::string path;
};

struct RegistryState {
  RegistryState() {
    currentUser->SetAutoSave(true);
    localMachine->SetAutoSave(true);
  }
  std::mutex mutex;
  std::string folder;
  std::shared_ptr<CRegistryStore> currentUser = std::make_shared<CRegistryStore>("");
  std::shared_ptr<CRegistryStore> localMachine = std::make_shared<CRegistryStore>("");
  std::map<std::uintptr_t, OpenKey> handles;
  std::uintptr_t nextHandle = 0x1000;  // never reused within a run
  bool warnedMemoryOnly = false;
  int saveBatches = 0;  // CRegistrySaveBatch objects alive
};

RegistryState& State() {
  static RegistryState state;
  return state;
}

std::uintptr_t Number(HKEY key) { return reinterpret_cast<std::uintptr_t>(key); }

bool Resolve(HKEY key, OpenKey* out) {
  RegistryState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE) {
    out->store = key == HKEY_CURRENT_USER ? s.currentUser : s.localMachine;
    out->path.clear();
    return true;
  }
  auto it = s.handles.find(Number(key));
  if (it == s.handles.end()) return false;
  *out = it->second;
  return true;
}

HKEY NewHandle(const OpenKey& key) {
  RegistryState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  std::uintptr_t n = s.nextHandle++;
  s.handles[n] = key;
  return reinterpret_cast<HKEY>(n);
}

std::string SubKeyPath(const std::string& base, const char* sub) {
  if (sub == nullptr || *sub == '\0') return base;
  return base.empty() ? std::string(sub) : base + "\\" + sub;
}

void WarnIfMemoryOnly() {
  RegistryState& s = State();
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.folder.empty() || s.warnedMemoryOnly) return;
    s.warnedMemoryOnly = true;
  }
  CRegistryStore::Log("Registry folder not set: registry changes are kept in memory only");
}

// Copies a value out under the Win32 sizing rules.
LONG CopyOut(const RegValue& value, DWORD* type, BYTE* data, DWORD* dataSize) {
  std::string bytes = value.data;
  if (value.type == REG_SZ || value.type == REG_EXPAND_SZ) bytes += '\0';
  if (type) *type = value.type;
  if (dataSize == nullptr) return data == nullptr ? ERROR_SUCCESS : ERROR_INVALID_PARAMETER;
  DWORD needed = static_cast<DWORD>(bytes.size());
  if (data == nullptr) {
    *dataSize = needed;
    return ERROR_SUCCESS;
  }
  if (*dataSize < needed) {
    *dataSize = needed;
    return ERROR_MORE_DATA;
  }
  std::memcpy(data, bytes.data(), bytes.size());
  *dataSize = needed;
  return ERROR_SUCCESS;
}

// With saving at once on and no batch holding the saves, changes still unsaved after a change mean the save failed
// (the hook has the reason).
LONG SaveResult(const CRegistryStore& store) {
  return store.AutoSave() && !store.SavesHeld() && store.HasUnsavedChanges() ? ERROR_WRITE_FAULT : ERROR_SUCCESS;
}

LONG CopyName(const std::string& name, char* out, DWORD* size) {
  if (out == nullptr || size == nullptr) return ERROR_INVALID_PARAMETER;
  if (*size < name.size() + 1) {
    *size = static_cast<DWORD>(name.size() + 1);
    return ERROR_MORE_DATA;
  }
  std::memcpy(out, name.c_str(), name.size() + 1);
  *size = static_cast<DWORD>(name.size());
  return ERROR_SUCCESS;
}

}  // namespace

void SetRegistryFolder(const std::string& folder) {
  // An empty folder goes back to memory-only roots rather than files at the file-system root.
  auto cu = std::make_shared<CRegistryStore>(folder.empty() ? "" : folder + "/CurrentUser.reg");
  auto lm = std::make_shared<CRegistryStore>(folder.empty() ? "" : folder + "/LocalMachine.reg");
  if (!folder.empty() && !CreateFolderTree(folder))
    CRegistryStore::Log("Registry folder " + folder + " cannot be created");
  cu->Load();
  lm->Load();
  RegistryState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  cu->SetAutoSave(true);
  lm->SetAutoSave(true);
  // Roots set up inside a batch wait for its end; the ones they replace write what they held now.
  if (s.saveBatches > 0) {
    cu->HoldSaves();
    lm->HoldSaves();
    s.currentUser->ReleaseSaves();
    s.localMachine->ReleaseSaves();
  }
  s.folder = folder;
  s.currentUser = cu;
  s.localMachine = lm;
  s.handles.clear();
}

CRegistrySaveBatch::CRegistrySaveBatch() {
  RegistryState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.saveBatches++ > 0) return;
  s.currentUser->HoldSaves();
  s.localMachine->HoldSaves();
}

CRegistrySaveBatch::~CRegistrySaveBatch() {
  RegistryState& s = State();
  // Under the lock, so that a batch begun meanwhile holds the roots again only after this one let them go.
  std::lock_guard<std::mutex> lock(s.mutex);
  if (--s.saveBatches > 0) return;
  s.currentUser->ReleaseSaves();
  s.localMachine->ReleaseSaves();
}

std::string GetRegistryFolder() {
  RegistryState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.folder;
}

CRegistryStore* GetRegistryStore(HKEY root) {
  RegistryState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (root == HKEY_CURRENT_USER) return s.currentUser.get();
  if (root == HKEY_LOCAL_MACHINE) return s.localMachine.get();
  return nullptr;
}

LONG RegCreateKeyExA(HKEY key, const char* subKey, DWORD, char*, DWORD, REGSAM, void*, PHKEY result,
                     DWORD* disposition) {
  OpenKey parent;
  if (result == nullptr) return ERROR_INVALID_PARAMETER;
  if (!Resolve(key, &parent)) return ERROR_INVALID_HANDLE;
  WarnIfMemoryOnly();
  OpenKey opened{parent.store, SubKeyPath(parent.path, subKey)};
  bool created = false;
  parent.store->Refresh();
  if (!parent.store->CreateKey(opened.path, &created)) return ERROR_ACCESS_DENIED;
  if (LONG saved = SaveResult(*parent.store); saved != ERROR_SUCCESS) return saved;
  if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  *result = NewHandle(opened);
  return ERROR_SUCCESS;
}

LONG RegOpenKeyExA(HKEY key, const char* subKey, DWORD, REGSAM, PHKEY result) {
  OpenKey parent;
  if (result == nullptr) return ERROR_INVALID_PARAMETER;
  if (!Resolve(key, &parent)) return ERROR_INVALID_HANDLE;
  OpenKey opened{parent.store, SubKeyPath(parent.path, subKey)};
  parent.store->Refresh();
  if (!parent.store->KeyExists(opened.path)) return ERROR_FILE_NOT_FOUND;
  *result = NewHandle(opened);
  return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
  if (key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE) return ERROR_SUCCESS;
  RegistryState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.handles.erase(Number(key)) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LONG RegQueryValueExA(HKEY key, const char* valueName, DWORD*, DWORD* type, BYTE* data, DWORD* dataSize) {
  OpenKey k;
  if (!Resolve(key, &k)) return ERROR_INVALID_HANDLE;
  k.store->Refresh();
  if (!k.store->KeyExists(k.path)) return ERROR_FILE_NOT_FOUND;  // deleted while open
  auto value = k.store->GetValue(k.path, valueName ? valueName : "");
  if (!value) return ERROR_FILE_NOT_FOUND;
  return CopyOut(*value, type, data, dataSize);
}

LONG RegSetValueExA(HKEY key, const char* valueName, DWORD, DWORD type, const BYTE* data, DWORD dataSize) {
  OpenKey k;
  if (!Resolve(key, &k)) return ERROR_INVALID_HANDLE;
  if (data == nullptr && dataSize > 0) return ERROR_INVALID_PARAMETER;
  std::string bytes = data ? std::string(reinterpret_cast<const char*>(data), dataSize) : std::string();
  if (type == REG_DWORD && bytes.size() < 4) return ERROR_INVALID_PARAMETER;
  if (type == REG_DWORD) bytes.resize(4);
  if (type == REG_SZ || type == REG_EXPAND_SZ) {
    size_t nul = bytes.find('\0');
    if (nul != std::string::npos) bytes.resize(nul);
  }
  WarnIfMemoryOnly();
  k.store->Refresh();
  if (!k.store->KeyExists(k.path)) return ERROR_FILE_NOT_FOUND;
  k.store->SetValue(k.path, valueName ? valueName : "", RegValue{type, bytes});
  return SaveResult(*k.store);
}

LONG RegDeleteValueA(HKEY key, const char* valueName) {
  OpenKey k;
  if (!Resolve(key, &k)) return ERROR_INVALID_HANDLE;
  k.store->Refresh();
  if (!k.store->DeleteValue(k.path, valueName ? valueName : "")) return ERROR_FILE_NOT_FOUND;
  return SaveResult(*k.store);
}

LONG RegDeleteKeyA(HKEY key, const char* subKey) {
  OpenKey k;
  if (!Resolve(key, &k)) return ERROR_INVALID_HANDLE;
  if (subKey == nullptr || *subKey == '\0') return ERROR_INVALID_PARAMETER;
  std::string path = SubKeyPath(k.path, subKey);
  k.store->Refresh();
  if (!k.store->KeyExists(path)) return ERROR_FILE_NOT_FOUND;
  if (!k.store->DeleteKey(path)) return ERROR_ACCESS_DENIED;
  return SaveResult(*k.store);
}

LONG RegDeleteTreeA(HKEY key, const char* subKey) {
  OpenKey k;
  if (!Resolve(key, &k)) return ERROR_INVALID_HANDLE;
  k.store->Refresh();
  if (subKey == nullptr || *subKey == '\0') {
    auto subKeys = k.store->SubKeyNames(k.path);
    auto values = k.store->ValueNames(k.path);
    if (!subKeys || !values) return ERROR_FILE_NOT_FOUND;
    for (const auto& name : *subKeys) k.store->DeleteTree(SubKeyPath(k.path, name.c_str()));
    for (const auto& name : *values) k.store->DeleteValue(k.path, name);
  } else if (!k.store->DeleteTree(SubKeyPath(k.path, subKey))) {
    return ERROR_FILE_NOT_FOUND;
  }
  return SaveResult(*k.store);
}

LONG RegEnumValueA(HKEY key, DWORD index, char* name, DWORD* nameSize, DWORD*, DWORD* type, BYTE* data,
                   DWORD* dataSize) {
  OpenKey k;
  if (!Resolve(key, &k)) return ERROR_INVALID_HANDLE;
  k.store->Refresh();
  auto names = k.store->ValueNames(k.path);
  if (!names) return ERROR_FILE_NOT_FOUND;
  if (index >= names->size()) return ERROR_NO_MORE_ITEMS;
  const std::string& valueName = (*names)[index];
  LONG r = CopyName(valueName, name, nameSize);
  if (r != ERROR_SUCCESS) return r;
  auto value = k.store->GetValue(k.path, valueName);
  if (!value) return ERROR_NO_MORE_ITEMS;
  return CopyOut(*value, type, data, dataSize);
}

LONG RegEnumKeyExA(HKEY key, DWORD index, char* name, DWORD* nameSize, DWORD*, char* keyClass, DWORD* classSize,
                   void*) {
  OpenKey k;
  if (!Resolve(key, &k)) return ERROR_INVALID_HANDLE;
  k.store->Refresh();
  auto names = k.store->SubKeyNames(k.path);
  if (!names) return ERROR_FILE_NOT_FOUND;
  if (index >= names->size()) return ERROR_NO_MORE_ITEMS;
  if (keyClass && classSize && *classSize > 0) {
    keyClass[0] = '\0';
    *classSize = 0;
  }
  return CopyName((*names)[index], name, nameSize);
}
