#include "util/SystemInfo.h"

#include <chrono>
#include <sstream>
#include <thread>

#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "util/UtilConstants.h"

namespace {

bool ReadTimes(const std::string& stat, unsigned long long& busy, unsigned long long& total) {
  std::istringstream in(stat);
  std::string label;
  if (!(in >> label) || label != "cpu") return false;
  unsigned long long value = 0, idle = 0;
  total = 0;
  int field = 0;
  while (in >> value) {
    total += value;
    if (field == 3 || field == 4) idle += value;  // idle and iowait
    ++field;
  }
  if (field < 4) return false;
  busy = total - idle;
  return true;
}

std::string FirstLine(const std::string& path) {
  std::string content;
  if (!ReadFileContent(path, &content)) return std::string();
  return content.substr(0, content.find('\n'));
}

}  // namespace

int CpuUsageBetween(const std::string& firstStat, const std::string& secondStat) {
  unsigned long long busy1 = 0, total1 = 0, busy2 = 0, total2 = 0;
  if (!ReadTimes(firstStat, busy1, total1) || !ReadTimes(secondStat, busy2, total2) || total2 < total1 ||
      busy2 < busy1)
    return -1;
  if (total2 == total1) return 0;
  return static_cast<int>((busy2 - busy1) * 100 / (total2 - total1));
}

std::string GetCpuUsageText() {
  std::string first = FirstLine("/proc/stat");
  std::this_thread::sleep_for(std::chrono::milliseconds(kCpuSampleMs));
  int percent = CpuUsageBetween(first, FirstLine("/proc/stat"));
  if (percent < 0) return "CPU Used: Exception.";
  return StrFormat("CPU Used:%d%%", percent);
}

BOOL FileExists(const std::string& path) {
  if (path.empty()) return FALSE;
  size_t slash = path.find_last_of('/');
  std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.find_first_of("*?") == std::string::npos) return PathExists(path) ? TRUE : FALSE;
  return FindFiles(folder, name).empty() ? FALSE : TRUE;
}

std::string ReadFileText(std::FILE* file) {
  std::string text;
  if (file == nullptr) return text;
  char buffer[4096];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
  std::clearerr(file);
  return text;
}
