/*
 * Runs a step directly while the process-wide logging switch is off; otherwise it reads the clock
 * before and after the step and hands slow results to the caller's logger.
 */
#include "tick/TickChartTiming.h"

#include <atomic>
#include <chrono>
#include <utility>

namespace {

std::atomic<bool>& TimingLogFlag() {
  static std::atomic<bool> on{false};
  return on;
}

CTickChartTiming::Clock& TimingClockSlot() {
  static CTickChartTiming::Clock clock;
  return clock;
}

double TimingNowMs() {
  if (TimingClockSlot()) return TimingClockSlot()();
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void CTickChartTiming::SetLogPerformance(bool on) { TimingLogFlag() = on; }

bool CTickChartTiming::IsLogPerformance() { return TimingLogFlag(); }

void CTickChartTiming::SetClock(Clock clock) { TimingClockSlot() = std::move(clock); }

void CTickChartTiming::Run(const std::function<void()>& step, const std::function<void(int)>& logSlow) {
  if (!IsLogPerformance()) {
    step();
    return;
  }
  const double start = TimingNowMs();
  step();
  // Whole milliseconds, as the counter's ticks divided by the ticks per millisecond give them.
  const int elapsed = static_cast<int>(TimingNowMs() - start);
  // The fraction is already cut off, so 10.9 ms counts as 10 and stays silent, while 11.0 ms is
  // reported; an empty logSlow is skipped.
  if (elapsed > kSlowStepMs && logSlow) logSlow(elapsed);
}
