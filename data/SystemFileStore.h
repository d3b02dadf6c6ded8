#pragma once
// The maker's system files in the user data folder: the title file and the system file copied from the
// install folder, and the system file's content kept in a SQLite store named after the language. The files are
// data only (nothing loads them as code), and every copy and rename goes through a temporary name, so an
// interruption leaves either the old set or the new one, never half a file under a final name.

#include <string>

#include "platform/core/WinTypes.h"

class CSystemFileStore {
 public:
  // The files by the names shared modules have on this system ("lib<name>.so" where Windows has "<name>.dll").
  static constexpr const char* kTitleFile = "libkvSysTitle.so";
  static constexpr const char* kSystemFile = "libkvSysFile.so";
  static constexpr const char* kOldSystemFile = "OldlibkvSysFile.so";
  static constexpr const char* kInstallFile = "libreZididu.so";

  // "KvSysFileSQLite<lang>.db".
  static std::string StoreName(const std::string& lang);
  // The move at a login: userData U, install folder B.
  // 1. Without U's title file, B's file is copied there.
  // 2. Without the store: U's system file comes from U's old system file (renamed back) or from B's file, and
  //    fills the store.
  // 3. U's system file, when there, becomes U's old system file.
  // An install folder without its file (this system builds that library into the program) copies nothing:
  // logged once as information, no failure. FALSE when a step failed (logged); the steps after a failed one
  // still run where they can.
  static BOOL MoveSystemFiles(const std::string& userData, const std::string& install, const std::string& lang);
  // Fills the store in folder with the file's content under the file's name; FALSE when either fails.
  static BOOL CopyFileToStore(const std::string& file, const std::string& folder, const std::string& storeName);
};
