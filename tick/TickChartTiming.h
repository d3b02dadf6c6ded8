#pragma once
// The timed steps of the intraday chart: with the application's performance logging on, a step that takes
// longer than kSlowStepMs writes one line to the main log, so slow drawing and scale steps show up in the field.
// Without it the steps run untimed. The clock can be replaced, so the threshold can be shown exactly.

#include <functional>

class CTickChartTiming {
 public:
  // A step longer than this many milliseconds is logged.
  static constexpr int kSlowStepMs = 10;
  // Milliseconds of a monotonic clock.
  using Clock = std::function<double()>;

  // The application's "LogPerformance" value, handed down at start-up.
  static void SetLogPerformance(bool on);
  static bool IsLogPerformance();
  // Null: the steady clock.
  static void SetClock(Clock clock);
  // Runs step; when performance logging is on and it took more than kSlowStepMs whole milliseconds, calls
  // logSlow with the milliseconds it took.
  static void Run(const std::function<void()>& step, const std::function<void(int elapsedMs)>& logSlow);
};
