#pragma once
// The timing lines of the charts' slow steps: a step is timed only while the application's performance logging
// ([App] LogPerformance of kv.ini) is on, and a line goes to the main log when the step took longer than its
// threshold (10 ms unless the caller compares ElapsedMs itself; for an intraday series also when it was drawn
// whole). The clock can be replaced so tests drive it.

#include <cstdint>
#include <functional>
#include <string>

class CChartPerf {
 public:
  // Whether performance logging is on, asked at the start of every timed step; handed down at start-up. Without
  // one nothing is timed.
  using EnabledFn = std::function<bool()>;
  static void SetEnabledSource(EnabledFn source);
  static bool IsEnabled();
  // The clock in microseconds (null: the steady clock).
  using ClockFn = std::function<int64_t()>;
  static void SetClock(ClockFn clock);

  // Starts timing when performance logging is on.
  CChartPerf();
  // Whether this step is timed at all.
  bool IsTimed() const { return m_timed; }
  // Milliseconds since the start (0 when not timed).
  int ElapsedMs() const;
  // A timed step that took more than the threshold.
  bool IsOver() const { return m_timed && ElapsedMs() > kThresholdMs; }
  // A timed series step is logged when it was slow or drawn from its first point.
  bool ShouldLogSeries(int start) const { return m_timed && (start == 0 || IsOver()); }

  // Writes "over elapse" line of a step that took more than the threshold: format is one of the chart's own
  // texts taking the symbol id (%s) and the milliseconds (%d). TRUE when the line was written.
  bool LogIfOver(const char* format, const std::string& symbol) const;
  // Writes a line to the main log at information level (the caller decided it is due).
  static void WriteLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
  // Runs step; when it was timed and took more than the threshold, calls logSlow with its whole milliseconds.
  static void Run(const std::function<void()>& step, const std::function<void(int elapsedMs)>& logSlow);

  // While one lives on this thread nothing is timed: a drawing the caller times as a whole writes no lines of
  // its own steps.
  class Untimed {
   public:
    Untimed();
    ~Untimed();
    Untimed(const Untimed&) = delete;
    Untimed& operator=(const Untimed&) = delete;
  };

  static constexpr int kThresholdMs = 10;

 private:
  static int64_t Now();
  bool m_timed = false;
  int64_t m_start = 0;
};
