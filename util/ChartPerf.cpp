/*
 * Times drawing steps and logs the slow ones. Each object asks once, at construction, whether to
 * time, and later readings are measured from the start it took then. The two hooks are shared by
 * all threads under one mutex, while the untimed depth belongs to each thread.
 */
#include "util/ChartPerf.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"

namespace {

struct PerfHooks {
  std::mutex lock;
  CChartPerf::EnabledFn enabled;
  CChartPerf::ClockFn clock;
};

PerfHooks& Hooks() {
  static PerfHooks hooks;
  return hooks;
}

constexpr int kMicrosPerMilli = 1000;

int& UntimedDepth() {
  thread_local int depth = 0;
  return depth;
}

}  // namespace

void CChartPerf::SetEnabledSource(EnabledFn source) {
  std::lock_guard<std::mutex> guard(Hooks().lock);
  Hooks().enabled = std::move(source);
}

bool CChartPerf::IsEnabled() {
  // Copied under the lock but called outside it, so a source that itself calls SetEnabledSource
  // does not deadlock.
  EnabledFn source;
  {
    std::lock_guard<std::mutex> guard(Hooks().lock);
    source = Hooks().enabled;
  }
  // The depth is tested first, so inside an Untimed scope the source is not even asked.
  return UntimedDepth() == 0 && source && source();
}

void CChartPerf::SetClock(ClockFn clock) {
  std::lock_guard<std::mutex> guard(Hooks().lock);
  Hooks().clock = std::move(clock);
}

int64_t CChartPerf::Now() {
  ClockFn clock;
  {
    std::lock_guard<std::mutex> guard(Hooks().lock);
    clock = Hooks().clock;
  }
  if (clock) return clock();
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

CChartPerf::CChartPerf() : m_timed(IsEnabled()) {
  if (m_timed) m_start = Now();
}

int CChartPerf::ElapsedMs() const {
  if (!m_timed) return 0;
  // Whole milliseconds, rounded down: 10,999 microseconds give 10, which is not over the threshold
  // of 10, while 11,000 give 11.
  return static_cast<int>((Now() - m_start) / kMicrosPerMilli);
}

bool CChartPerf::LogIfOver(const char* format, const std::string& symbol) const {
  if (!IsOver()) return false;
  // The format is a literal of the chart's drawing steps, never outside text.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
  WriteLine(format, symbol.c_str(), ElapsedMs());
#pragma GCC diagnostic pop
  return true;
}

void CChartPerf::WriteLine(const char* format, ...) {
  char buffer[512];
  va_list args;
  va_start(args, format);
  // A longer line is cut to 511 characters.
  std::vsnprintf(buffer, sizeof(buffer), format, args);
  va_end(args);
  // Passed as an argument, so a percent sign in the finished text is not read as a format again.
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "%s", buffer);
}

void CChartPerf::Run(const std::function<void()>& step, const std::function<void(int)>& logSlow) {
  const CChartPerf perf;
  // The step runs whether or not it is timed.
  step();
  if (perf.IsOver() && logSlow) logSlow(perf.ElapsedMs());
}

// A count rather than a flag, so scopes can nest: when an inner one ends, the outer still holds
// the depth at 1.
CChartPerf::Untimed::Untimed() { ++UntimedDepth(); }

CChartPerf::Untimed::~Untimed() { --UntimedDepth(); }
