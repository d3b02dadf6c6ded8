#include "services/FileUpdate.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"

namespace {

namespace fs = std::filesystem;

// The service's times are those of UTC+8.
constexpr long kServiceZoneSeconds = 8 * 3600;
constexpr size_t kTimeTextLength = 14;
// Endings of the files that run or are loaded: programs, modules and scripts.
constexpr std::array<const char*, 14> kRunnableEndings = {".so", ".sh", ".py", ".pl", ".rb", ".js", ".exe",
                                                          ".dll", ".bat", ".cmd", ".vbs", ".ps1", ".bin", ".run"};

bool StartsWith(const std::string& text, const char* start) {
  const std::string head = Lower(text.substr(0, std::char_traits<char>::length(start)));
  return head == start;
}

// Whether child lies in folder (both made absolute and free of "." and ".." parts).
bool Inside(const fs::path& folder, const fs::path& child) {
  auto f = folder.begin();
  auto c = child.begin();
  for (; f != folder.end(); ++f, ++c) {
    if (f->empty()) continue;
    if (c == child.end() || *f != *c) return false;
  }
  return c != child.end();
}

}  // namespace

std::string CFileUpdate::TargetOf(const std::string& programFolder, const std::string& servicePath,
                                  std::string* reason) {
  auto refuse = [&](const char* why) {
    if (reason != nullptr) *reason = why;
    return std::string();
  };
  std::string relative = servicePath;
  for (char& c : relative)
    if (c == '\\') c = '/';
  if (relative.rfind("//", 0) == 0 || relative.find(':') != std::string::npos) return refuse("an absolute path");
  if (!relative.empty() && relative.front() == '/') relative.erase(0, 1);
  if (relative.empty() || relative.back() == '/') return refuse("no file named");
  for (const fs::path& part : fs::path(relative))
    if (part == "..") return refuse("a path out of the program folder");
  std::error_code error;
  const fs::path folder = fs::weakly_canonical(fs::path(programFolder), error);
  if (error) return refuse("no program folder");
  const fs::path target = folder / fs::path(relative).lexically_normal();
  // A folder on the way that is a link elsewhere takes the file out as well.
  const fs::path resolved = fs::weakly_canonical(target, error);
  if (error || !Inside(folder, resolved)) return refuse("a path out of the program folder");
  return target.string();
}

bool CFileUpdate::IsRunnable(const std::string& name, const std::string& firstBytes) {
  const std::string lower = Lower(fs::path(name).filename().string());
  for (const char* ending : kRunnableEndings) {
    const size_t n = std::char_traits<char>::length(ending);
    if (lower.size() >= n && lower.compare(lower.size() - n, n, ending) == 0) return true;
    // A versioned module (libx.so.1).
    if (std::string(ending) == ".so" && lower.find(".so.") != std::string::npos) return true;
  }
  return firstBytes.rfind("#!", 0) == 0 || firstBytes.rfind("\x7f" "ELF", 0) == 0;
}

std::string CFileUpdate::AddressOf(const std::string& url, const std::string& server, const std::string& path) {
  if (StartsWith(url, "http:") || StartsWith(url, "https:")) return url;
  if (server.empty()) return std::string();
  return StrFormat("http://%s/%s%s", server.c_str(), path.c_str(), url.c_str());
}

BOOL CFileUpdate::TimeOf(const std::string& text, std::time_t* out) {
  if (out == nullptr || text.size() != kTimeTextLength) return FALSE;
  for (char c : text)
    if (c < '0' || c > '9') return FALSE;
  std::tm tm{};
  tm.tm_year = std::stoi(text.substr(0, 4)) - 1900;
  tm.tm_mon = std::stoi(text.substr(4, 2)) - 1;
  tm.tm_mday = std::stoi(text.substr(6, 2));
  tm.tm_hour = std::stoi(text.substr(8, 2));
  tm.tm_min = std::stoi(text.substr(10, 2));
  tm.tm_sec = std::stoi(text.substr(12, 2));
  if (tm.tm_mon < 0 || tm.tm_mon > 11 || tm.tm_mday < 1 || tm.tm_mday > 31 || tm.tm_hour > 23 || tm.tm_min > 59 ||
      tm.tm_sec > 60)
    return FALSE;
  *out = timegm(&tm) - kServiceZoneSeconds;
  return TRUE;
}

std::string CFileUpdate::TimeText(std::time_t time) {
  const std::time_t serviceTime = time + kServiceZoneSeconds;
  std::tm tm{};
  gmtime_r(&serviceTime, &tm);
  char text[kTimeTextLength + 1] = {};
  std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &tm);
  return text;
}
