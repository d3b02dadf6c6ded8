#include "web/DownloadTarget.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"

namespace {

constexpr mode_t kOwnFolderMode = 0700;

// The text after the last "/" of the address's path (query and fragment cut off).
std::string LastPathPiece(const std::string& url) {
  std::string path = url.substr(0, url.find_first_of("?#"));
  const size_t scheme = path.find("://");
  if (scheme != std::string::npos) {
    const size_t slash = path.find('/', scheme + 3);
    path = slash == std::string::npos ? std::string() : path.substr(slash);
  }
  const size_t last = path.rfind('/');
  return last == std::string::npos ? path : path.substr(last + 1);
}

}  // namespace

std::string PageDownloadTarget(const std::string& url, const std::string& ownTempFolder) {
  const std::string name = LastPathPiece(url);
  if (name.empty() || name == "." || name == ".." || name.find('\\') != std::string::npos ||
      name.find('\0') != std::string::npos) {
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "DownloadToTemp: %s names no file", url.c_str());
    return std::string();
  }
  if (ownTempFolder.empty()) return std::string();
  if (::mkdir(ownTempFolder.c_str(), kOwnFolderMode) != 0 && errno != EEXIST) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "DownloadToTemp: %s cannot be made: %s", ownTempFolder.c_str(),
              std::strerror(errno));
    return std::string();
  }
  struct stat info {};
  if (::lstat(ownTempFolder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() ||
      ::chmod(ownTempFolder.c_str(), kOwnFolderMode) != 0) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "DownloadToTemp: %s is not the program's own folder", ownTempFolder.c_str());
    return std::string();
  }
  return ownTempFolder + "/" + name;
}

std::string PageDownloadFolder() {
  std::error_code error;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  if (error) return std::string();
  return (temp / ("veskavelt-" + std::to_string(::geteuid()))).string();
}

