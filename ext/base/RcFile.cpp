/*
 * Serves the program's strings and its system files. A string is looked up in the loaded table,
 * then through a function taken from a resource module, with the shared state behind a
 * reader-writer lock. For system files, the shipped folder decides which names exist and the user
 * folder holds changed copies; loading, saving and resetting by name pass ShippedPath before they
 * touch a copy. Numeric file ids are positions in the listing of shipped files.
 */
#include "ext/base/RcFile.h"

#include <atomic>
#include <cerrno>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <vector>

#include "ext/base/BaseConstants.h"
#include "ext/base/ErrorSlot.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvcUtil.h"
#include "ext/base/RcRWFiles.h"
#include "ext/base/RcStringTable.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Module.h"

#ifndef VK_RESOURCE_LANG
#define VK_RESOURCE_LANG "TW"
#endif

namespace {

// The mutex guards the other three fields. A table is not changed once it is stored here, only
// replaced whole, so a reader may keep its pointer after unlocking.
struct RcState {
  std::shared_mutex mutex;
  std::shared_ptr<const CRcStringTable> table;
  std::string lang;
  KvVersionLoadStringFn versionStrings = nullptr;
};

RcState& State() {
  static RcState state;
  return state;
}

std::atomic<bool> g_failLoads{false};

bool IsKnownLang(const std::string& lang) { return lang == "TW" || lang == "CN"; }

}  // namespace

// Builds the new table completely before taking the lock, so readers wait only for the swap and a
// failed load leaves the old table and language in place. An empty language means TW, read from
// strings/TW.txt.
BOOL kvRCFileInitFromFolder(const std::string& resFolder, const std::string& langIn) {
  std::string lang = langIn.empty() ? "TW" : langIn;
  if (!IsKnownLang(lang)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "kvRCFileInit: unknown language %s", lang.c_str());
    return FALSE;
  }
  std::string path = resFolder + "/strings/" + lang + ".txt";
  if (g_failLoads.load()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "kvRCFileInit: cannot open %s", path.c_str());
    return FALSE;
  }
  auto table = std::make_shared<CRcStringTable>();
  std::string error;
  if (!table->LoadFile(path, error)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "kvRCFileInit: %s", error.c_str());
    return FALSE;
  }
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "kvRCFileInit: %s, %zu strings", path.c_str(), table->GetCount());
  RcState& state = State();
  std::unique_lock lock(state.mutex);
  state.table = std::move(table);
  state.lang = lang;
  return TRUE;
}

BOOL kvRCFileInit(const std::string& lang) {
  return kvRCFileInitFromFolder(CKvcUtil::GetModulePath(nullptr) + "/res", lang);
}

BOOL kvRCFileIsLoaded() {
  RcState& state = State();
  std::shared_lock lock(state.mutex);
  return state.table != nullptr;
}

std::string kvRCFileGetLang() {
  RcState& state = State();
  std::shared_lock lock(state.mutex);
  return state.lang;
}

// A LoadString already running keeps its own reference to the table. The function set for version
// strings stays set.
void kvRCFileFini() {
  RcState& state = State();
  std::unique_lock lock(state.mutex);
  state.table.reset();
  state.lang.clear();
}

void kvRCFileSetFailure(BOOL fail) { g_failLoads.store(fail != FALSE); }

void kvRCFileSetVersionStrings(KvVersionLoadStringFn loadString) {
  RcState& state = State();
  std::unique_lock lock(state.mutex);
  state.versionStrings = loadString;
}

// A module without the export also clears the function set before, and the answer is FALSE. The
// module must stay loaded while its function is set.
BOOL kvRCFileSetResourceModule(HMODULE module) {
  if (module == nullptr) {
    kvRCFileSetVersionStrings(nullptr);
    return TRUE;
  }
  auto loadString = reinterpret_cast<KvVersionLoadStringFn>(GetProcAddress(module, KV_VERSION_STRING_EXPORT));
  kvRCFileSetVersionStrings(loadString);
  return loadString != nullptr;
}

std::string LoadString(UINT id) {
  RcState& state = State();
  std::shared_ptr<const CRcStringTable> table;
  KvVersionLoadStringFn versionStrings = nullptr;
  {
    // Both are copied under the lock and used after it: the table lives through the lookup even if
    // it is replaced meanwhile, and the module's function runs without the lock held.
    std::shared_lock lock(state.mutex);
    table = state.table;
    versionStrings = state.versionStrings;
  }
  if (table != nullptr && table->Has(id)) return table->Get(id);
  if (versionStrings != nullptr) {
    // The null buffer asks for the length only; a negative one means no string. A length of 5
    // needs a buffer of 6 for the closing null, which the result leaves out.
    int length = versionStrings(id, nullptr, 0);
    if (length >= 0) {
      std::vector<char> buffer(static_cast<size_t>(length) + 1);
      versionStrings(id, buffer.data(), static_cast<int>(buffer.size()));
      return std::string(buffer.data(), static_cast<size_t>(length));
    }
  }
  // The program's own string: the resource language it was built for.
  if (id == IDS_BUILD_LANGUAGE) return VK_RESOURCE_LANG;
  return std::string();
}

// ---- System files ------------------------------------------------------------------------------------------

namespace {

struct SysFileState {
  std::mutex mutex;
  std::string sysFolder;
  std::string userFolder;
};

SysFileState& SysFiles() {
  static SysFileState state;
  return state;
}

std::string SysFolder() {
  SysFileState& state = SysFiles();
  std::lock_guard lock(state.mutex);
  // The default beside the program is worked out on each call and not stored, so setting an empty
  // folder brings it back.
  return state.sysFolder.empty() ? CKvcUtil::GetModulePath(nullptr) + "/System" : state.sysFolder;
}

std::string UserFolder() {
  SysFileState& state = SysFiles();
  std::lock_guard lock(state.mutex);
  return state.userFolder;
}

// The shipped file of a name the store accepts, spelled as the folder spells it; empty (35059 recorded) for a
// refused name or one the shipped folder does not hold.
std::string ShippedPath(const std::string& name, const char* caller) {
  // Checked before the name becomes part of a path. The log line leaves a refused name out, as it
  // may hold line breaks.
  if (!kvRcIsValidSysFileName(name)) {
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "%s: name refused", caller);
    _kvSetErrCode(KVERR_SYSFILE_NOT_FOUND, 0, 0);
    return std::string();
  }
  std::string path = ResolveWinPath(SysFolder(), name);
  FileStatus status;
  if (!GetFileStatus(path, &status) || status.isFolder) {
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "%s: %s is not a system file", caller, name.c_str());
    _kvSetErrCode(KVERR_SYSFILE_NOT_FOUND, 0, 0);
    return std::string();
  }
  return path;
}

// The user copy's path of a shipped file's name (spelled as an existing copy is); empty without a user folder.
std::string UserCopyPath(const std::string& name) {
  std::string folder = UserFolder();
  return folder.empty() ? std::string() : ResolveWinPath(folder, name);
}

// No copy to remove counts as success, so a reset can be repeated.
bool RemoveUserCopy(const std::string& name) {
  std::string copy = UserCopyPath(name);
  if (copy.empty() || !PathExists(copy)) return true;
  if (RemoveFile(copy)) return true;
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "kvRcDoResetSysFile: %s cannot be removed", copy.c_str());
  return false;
}

}  // namespace

void kvRcSetSysFilePath(const std::string& folder) {
  SysFileState& state = SysFiles();
  std::lock_guard lock(state.mutex);
  state.sysFolder = folder;
}

std::string kvRcGetSysFilePath() { return SysFolder(); }

void kvRcSetUserPath(const std::string& folder) {
  SysFileState& state = SysFiles();
  std::lock_guard lock(state.mutex);
  state.userFolder = folder;
}

std::string kvRcGetUserPath() { return UserFolder(); }

BOOL kvRcIsValidSysFileName(const std::string& name) {
  // The two dots are refused anywhere in the name, so "a..b.txt" fails too.
  if (name.empty() || name == "." || name.find("..") != std::string::npos) return FALSE;
  // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and pass for control
  // characters.
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f || c == '/' || c == '\\') return FALSE;
  return TRUE;
}

BOOL kvRcLoadFile(const std::string& name, CMemFile& file) {
  std::string shipped = ShippedPath(name, "kvRcLoadFile");
  if (shipped.empty()) return FALSE;
  std::string copy = UserCopyPath(name);
  std::string content;
  // The user's copy wins; when it is missing or unreadable, the shipped file is read instead.
  bool read = !copy.empty() && PathExists(copy) && ReadFileContent(copy, &content);
  if (!read && !ReadFileContent(shipped, &content)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "kvRcLoadFile: %s cannot be read", shipped.c_str());
    _kvSetErrCode(KVERR_SYSFILE_NOT_FOUND, 0, 0);
    return FALSE;
  }
  file = CMemFile(std::move(content));
  return TRUE;
}

BOOL kvRcIsLoadFromRC() { return FolderExists(SysFolder()) ? TRUE : FALSE; }

BOOL kvRcSaveSysFile(const std::string& name, const std::string& text) {
  if (ShippedPath(name, "kvRcSaveSysFile").empty()) return FALSE;
  std::string folder = UserFolder();
  if (folder.empty() || !CreateFolderTree(folder)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "kvRcSaveSysFile: no user folder for %s", name.c_str());
    _kvSetErrException(folder, errno != 0 ? errno : ENOENT);
    return FALSE;
  }
  std::string copy = UserCopyPath(name);
  if (!WriteFileAtomic(copy, text)) {
    // Saved before logging, which may change errno.
    int error = errno;
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "kvRcSaveSysFile: %s cannot be written", copy.c_str());
    _kvSetErrException(copy, error);
    return FALSE;
  }
  return TRUE;
}

BOOL kvRcDoResetSysFileByName(const std::string& name) {
  if (ShippedPath(name, "kvRcDoResetSysFileByName").empty()) return FALSE;
  return RemoveUserCopy(name) ? TRUE : FALSE;
}

namespace {

// An id is a position in this list, and the folder is listed anew on every call, so ids hold only
// while the shipped files and their order stay the same.
std::vector<std::string> ShippedNames() {
  std::vector<std::string> names;
  for (const FileFindData& entry : FindFiles(SysFolder(), "*"))
    if (!entry.status.isFolder && kvRcIsValidSysFileName(entry.name)) names.push_back(entry.name);
  return names;
}

}  // namespace

std::vector<int> kvRcGetRWFileArr() {
  std::vector<int> ids;
  const std::vector<std::string> names = ShippedNames();
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string copy = UserCopyPath(names[i]);
    FileStatus status;
    // With shipped files a, b and c, and copies of b and c, the ids are 1 and 2.
    if (!copy.empty() && GetFileStatus(copy, &status) && !status.isFolder) ids.push_back(static_cast<int>(i));
  }
  return ids;
}

std::string kvRcMapIDToFileName(int id) {
  const std::vector<std::string> names = ShippedNames();
  return id >= 0 && static_cast<size_t>(id) < names.size() ? names[static_cast<size_t>(id)] : std::string();
}

// Gives the shipped text even when a user copy exists. An id out of range maps to the empty name
// and ends here without an error code being set.
BOOL kvRcLoadSysFile(int id, std::string& text) {
  const std::string name = kvRcMapIDToFileName(id);
  if (name.empty()) return FALSE;
  const std::string shipped = ShippedPath(name, "kvRcLoadSysFile");
  return !shipped.empty() && ReadFileContent(shipped, &text) ? TRUE : FALSE;
}

// Reads the user's copy alone; without one it answers FALSE and does not fall back to the shipped
// text as kvRcLoadFile does.
BOOL kvRcLoadRWFile(const std::string& name, std::string& text) {
  if (ShippedPath(name, "kvRcLoadRWFile").empty()) return FALSE;
  const std::string copy = UserCopyPath(name);
  return !copy.empty() && PathExists(copy) && ReadFileContent(copy, &text) ? TRUE : FALSE;
}

BOOL kvRcDoResetSysFileAll() {
  bool all = true;
  // RemoveUserCopy stands before the &&, so one failure does not stop the remaining removals.
  for (const std::string& name : ShippedNames()) all = RemoveUserCopy(name) && all;
  return all ? TRUE : FALSE;
}
