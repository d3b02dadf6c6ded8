/*
 * Checks an address or file, copies the opener's name under the lock and starts that program with
 * the target as one argument. IsValidUrl lets libcurl parse, IsWebLink narrows the result to http
 * and https, and the opening functions end in SpawnProgram. OpenUrlInChrome falls back on
 * OpenUrlWithDefaultBrowser, which checks the link again.
 */
#include "util/WebLinks.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include <curl/curl.h>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "util/UtilConstants.h"

extern char** environ;

namespace {

// Guards the two names below; readers copy them out, so no program is started with the lock held.
std::mutex g_mutex;
std::string g_defaultOpener = "xdg-open";
std::string g_chrome = "google-chrome";

bool IsWebLink(const std::string& url) {
  if (!IsValidUrl(url)) return false;
  std::string scheme = url.substr(0, url.find("://"));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (scheme != "http" && scheme != "https") return false;
  // A leading '-' could read as an option of the opener; a control character has no place in a link.
  for (unsigned char c : url)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}

std::string DefaultOpener() {
  std::lock_guard lock(g_mutex);
  return g_defaultOpener;
}

}  // namespace

bool SpawnProgram(const std::vector<std::string>& args) {
  // argv points into args, which must hold at least the program name and stay alive until
  // posix_spawnp returns.
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  // waitpid collects the child so it does not stay a zombie; the thread is detached, so the caller
  // does not wait and the exit status is dropped.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

BOOL IsValidUrl(const std::string& text) {
  if (text.empty()) return FALSE;
  std::string url = text.substr(0, kMaxUrlLength);
  CURLU* handle = curl_url();
  if (handle == nullptr) return FALSE;
  bool ok = curl_url_set(handle, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
  char* host = nullptr;
  if (ok) ok = curl_url_get(handle, CURLUPART_HOST, &host, 0) == CURLUE_OK && host != nullptr && *host != '\0';
  curl_free(host);
  curl_url_cleanup(handle);
  return ok ? TRUE : FALSE;
}

void SetUrlOpeners(const std::string& defaultOpener, const std::string& chrome) {
  std::lock_guard lock(g_mutex);
  g_defaultOpener = defaultOpener;
  g_chrome = chrome;
}

BOOL OpenUrlWithDefaultBrowser(const std::string& url) {
  if (!IsWebLink(url)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "OpenUrlWithDefaultBrowser refuses a link that is not http or https");
    return FALSE;
  }
  const std::string opener = DefaultOpener();
  if (SpawnProgram({opener, url})) return TRUE;
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "OpenUrlWithDefaultBrowser cannot start %s", opener.c_str());
  return FALSE;
}

BOOL OpenFileWithDefaultHandler(const std::string& path) {
  std::error_code error;
  const std::filesystem::path file = std::filesystem::absolute(path, error);
  if (path.empty() || error || !std::filesystem::is_regular_file(file, error)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "OpenFileWithDefaultHandler %s is no file", path.c_str());
    return FALSE;
  }
  const std::string opener = DefaultOpener();
  if (SpawnProgram({opener, file.string()})) return TRUE;
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "OpenFileWithDefaultHandler cannot start %s", opener.c_str());
  return FALSE;
}

BOOL OpenUrlInChrome(const std::string& url) {
  if (!IsWebLink(url)) return FALSE;
  std::string chrome;
  {
    std::lock_guard lock(g_mutex);
    chrome = g_chrome;
  }
  // TRUE tells only that the program started; an empty name or a failed start goes on to the
  // default handler.
  if (!chrome.empty() && SpawnProgram({chrome, "--", url})) return TRUE;
  return OpenUrlWithDefaultBrowser(url);
}
