/*
 * Decides from an address alone whether a page is allowed. Install stores a host rule and a folder
 * under a lock, Allows takes copies of both, and Judge applies them: http and https go to the host
 * rule, file addresses are decoded and compared with the folder, and other schemes are refused.
 * Before Install both parts are empty, so every address is refused.
 */
#include "ext/ui/HtmlTrustGate.h"

#include <cctype>
#include <mutex>
#include <utility>

#include "platform/core/FolderBounds.h"

namespace {

struct Installed {
  std::mutex lock;
  CHtmlTrustGate::HostRule hostRule;
  std::string systemFolder;
};

Installed& TheRule() {
  static Installed installed;
  return installed;
}

std::string LowerScheme(const std::string& url, size_t end) {
  std::string scheme = url.substr(0, end);
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// The path of a file address, percent-decoded; empty when it names a host other than this machine or cannot
// be decoded.
std::string FilePath(const std::string& url) {
  std::string rest = url.substr(std::string("file://").size());
  if (rest.empty() || rest.front() != '/') {
    if (rest.rfind("localhost/", 0) != 0) return std::string();
    rest = rest.substr(std::string("localhost").size());
  }
  // The query and fragment are cut before decoding, so an encoded %3F or %23 remains part of the
  // file's name.
  const size_t end = rest.find_first_of("?#");
  if (end != std::string::npos) rest.resize(end);
  std::string path;
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] != '%') {
      path += rest[i];
      continue;
    }
    // Decoding comes before the folder comparison, so "%2e%2e" reaches it as "..". A cut-off or
    // non-hex escape voids the whole address.
    if (i + 2 >= rest.size() || HexValue(rest[i + 1]) < 0 || HexValue(rest[i + 2]) < 0) return std::string();
    // For "%41" this is 4 * 16 + 1 = 65, the letter A.
    const char c = static_cast<char>(HexValue(rest[i + 1]) * 16 + HexValue(rest[i + 2]));
    if (c == '\0') return std::string();
    path += c;
    i += 2;
  }
  return path;
}

}  // namespace

void CHtmlTrustGate::Install(HostRule hostRule, std::string systemFolder) {
  Installed& installed = TheRule();
  std::lock_guard<std::mutex> hold(installed.lock);
  installed.hostRule = std::move(hostRule);
  installed.systemFolder = std::move(systemFolder);
}

bool CHtmlTrustGate::Allows(const std::string& url) {
  // Copied out so that the host rule runs without the lock held and may take its time or call
  // Install.
  HostRule hostRule;
  std::string systemFolder;
  {
    Installed& installed = TheRule();
    std::lock_guard<std::mutex> hold(installed.lock);
    hostRule = installed.hostRule;
    systemFolder = installed.systemFolder;
  }
  return Judge(url, hostRule, systemFolder);
}

bool CHtmlTrustGate::Judge(const std::string& url, const HostRule& hostRule, const std::string& systemFolder) {
  const size_t sep = url.find("://");
  if (sep == std::string::npos) return false;
  const std::string scheme = LowerScheme(url, sep);
  // Something must follow "://", and an unset host rule refuses; calling an empty std::function
  // would throw.
  if (scheme == "http" || scheme == "https") return url.size() > sep + 3 && hostRule && hostRule(url);
  if (scheme != "file" || systemFolder.empty()) return false;
  const std::string path = FilePath(url);
  return !path.empty() && IsPathInsideFolder(path, systemFolder);
}
