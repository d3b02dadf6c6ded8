#include "app/CpuUse.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/core/StrFormat.h"

namespace {

struct CpuTimes {
  unsigned long long busy = 0;
  unsigned long long total = 0;
};

// The first line of /proc/stat: user nice system idle iowait irq softirq steal ...
bool ReadCpuTimes(CpuTimes& out) {
  std::ifstream in("/proc/stat");
  std::string line;
  if (!std::getline(in, line) || line.compare(0, 4, "cpu ") != 0) return false;
  std::istringstream fields(line.substr(4));
  unsigned long long value = 0;
  unsigned long long idle = 0;
  unsigned long long total = 0;
  int index = 0;
  while (fields >> value) {
    if (index < 8) total += value;  // guest times are already inside user and nice
    if (index == 3 || index == 4) idle += value;
    ++index;
  }
  if (index < 4) return false;
  out.total = total;
  out.busy = total - idle;
  return true;
}

}  // namespace

bool MeasureCpuUse(int& percent, unsigned sampleMs) {
  CpuTimes first, second;
  if (!ReadCpuTimes(first)) return false;
  std::this_thread::sleep_for(std::chrono::milliseconds(sampleMs));
  if (!ReadCpuTimes(second)) return false;
  unsigned long long total = second.total - first.total;
  if (total == 0) {
    percent = 0;
    return true;
  }
  percent = static_cast<int>((second.busy - first.busy) * 100 / total);
  return true;
}

std::string CpuUseLine(unsigned sampleMs) {
  int percent = 0;
  if (!MeasureCpuUse(percent, sampleMs)) return "CPU Used: Exception.";
  return StrFormat("CPU Used:%d%%", percent);
}
