#include "data/SystemFileStore.h"

#include <filesystem>
#include <system_error>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "platform/core/FileSystem.h"
#include "platform/core/MemFile.h"
#include "platform/core/StrFormat.h"
#include "util/CppSQLite3Exception.h"
#include "util/SqlCloth.h"

namespace fs = std::filesystem;

namespace {

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// A rename through a temporary name beside the target: the target is the whole file or not there.
bool RenameThroughTemporary(const fs::path& from, const fs::path& to) {
  const fs::path temporary = to.string() + ".moving";
  std::error_code ec;
  fs::rename(from, temporary, ec);
  if (!ec) fs::rename(temporary, to, ec);
  if (ec) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSystemFileStore: %s not moved to %s: %s", from.string().c_str(),
              to.string().c_str(), ec.message().c_str());
    // What got as far as the temporary name goes back where it came from.
    std::error_code back;
    if (Exists(temporary)) fs::rename(temporary, from, back);
    return false;
  }
  return true;
}

bool Copy(const fs::path& from, const fs::path& to) {
  if (CopyFileAtomic(from.string(), to.string())) return true;
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSystemFileStore: %s not copied to %s", from.string().c_str(),
            to.string().c_str());
  return false;
}

}  // namespace

std::string CSystemFileStore::StoreName(const std::string& lang) {
  return StrFormat("%s%s.db", "KvSysFileSQLite", lang.c_str());
}

BOOL CSystemFileStore::CopyFileToStore(const std::string& file, const std::string& folder,
                                       const std::string& storeName) {
  std::string content;
  if (!ReadFileContent(file, &content)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSystemFileStore: %s cannot be read", file.c_str());
    return FALSE;
  }
  try {
    CSqlCloth store;
    CMemFile memory(std::move(content));
    const std::string key = fs::path(file).filename().string();
    if (store.Open(folder, storeName) && store.EnsureTable() && store.Insert(key, memory)) return TRUE;
  } catch (const CppSQLite3Exception& e) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSystemFileStore: the store %s failed: %s", storeName.c_str(),
              e.ErrorMessage().c_str());
    return FALSE;
  }
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSystemFileStore: the store %s was not filled", storeName.c_str());
  return FALSE;
}

BOOL CSystemFileStore::MoveSystemFiles(const std::string& userData, const std::string& install,
                                       const std::string& lang) {
  const fs::path u(userData);
  const fs::path source = fs::path(install) / kInstallFile;
  const fs::path systemFile = u / kSystemFile;
  const fs::path oldFile = u / kOldSystemFile;
  bool ok = true;
  const bool installed = Exists(source);
  bool missed = false;  // a copy of the install folder's file was wanted but it has none
  auto copyInstalled = [&](const fs::path& to) {
    if (installed) ok = Copy(source, to) && ok;
    else missed = true;
  };
  if (!Exists(u / kTitleFile)) copyInstalled(u / kTitleFile);
  if (!Exists(u / StoreName(lang))) {
    if (!Exists(systemFile)) {
      if (Exists(oldFile))
        ok = RenameThroughTemporary(oldFile, systemFile) && ok;
      else
        copyInstalled(systemFile);
    }
    if (Exists(systemFile)) ok = CopyFileToStore(systemFile.string(), userData, StoreName(lang)) && ok;
  }
  if (Exists(systemFile)) ok = RenameThroughTemporary(systemFile, oldFile) && ok;
  if (missed)
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CSystemFileStore: %s has no %s: no copy of it is made", install.c_str(),
              kInstallFile);
  return ok ? TRUE : FALSE;
}
