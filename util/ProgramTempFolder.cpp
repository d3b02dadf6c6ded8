/*
 * Names a per-user folder under the system's temporary directory, using the effective user ID, and
 * prepares it for use. The empty path PageDownloadFolder gives on failure makes MakeOwnTempFolder
 * return false without a log line.
 */
#include "util/ProgramTempFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"

namespace {

constexpr mode_t kOwnFolderMode = 0700;

}  // namespace

std::string PageDownloadFolder() {
  std::error_code error;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  if (error) return std::string();
  return (temp / ("veskavelt-" + std::to_string(::geteuid()))).string();
}

bool MakeOwnTempFolder(const std::string& folder, const char* caller) {
  if (folder.empty()) return false;
  if (::mkdir(folder.c_str(), kOwnFolderMode) != 0 && errno != EEXIST) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s: %s cannot be made: %s", caller, folder.c_str(), std::strerror(errno));
    return false;
  }
  // A link or another user's folder put there first is never written into.
  struct stat info {};
  // lstat describes a link itself, not what it points to, so a link fails the directory test.
  // chmod comes last, after the owner test, and resets the mode of a folder that already existed.
  if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() ||
      ::chmod(folder.c_str(), kOwnFolderMode) != 0) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s: %s is not the program's own folder", caller, folder.c_str());
    return false;
  }
  return true;
}
