/*
 * Turns a download address into a path in the program's temporary folder, with the last path piece
 * as file name. The name is checked first, so a refused address does not create the folder.
 */
#include "web/DownloadTarget.h"

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"

namespace {

// The text after the last "/" of the address's path (query and fragment cut off).
std::string LastPathPiece(const std::string& url) {
  std::string path = url.substr(0, url.find_first_of("?#"));
  const size_t scheme = path.find("://");
  // Cuts off scheme and host: /a/b.pdf yields b.pdf, while a bare host yields an empty piece, not
  // the host's name.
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
  if (!MakeOwnTempFolder(ownTempFolder, "DownloadToTemp")) return std::string();
  return ownTempFolder + "/" + name;
}
