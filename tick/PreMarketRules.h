#pragma once
// The rules of the pre-market simulation chart that need no window: its periods from the symbol's attribute, the
// labels of its five-minute time axis, where its price line starts, and its volume a minute.

#include <string>
#include <utility>
#include <vector>

struct PreMarketLabel {
  int time = 0;      // seconds of the day the label stands at
  std::string text;  // "HH:MM", or "HH:MM/HH:MM" where a period ends and the next begins
};

struct PreMarketMinuteVolume {
  int minute = 0;  // the minute's start, seconds of the day
  double volume = 0;
};

class CPreMarketRules {
 public:
  // Up to two periods from the "V1" and "V2" values (HHMMhhmm): V1 from HH:MM to hh:mm, V2 from HH:MM to hh:mm plus
  // the chart's two minutes of close extension; an empty or malformed value adds none.
  static void BuildPeriods(const std::string& v1, const std::string& v2, std::vector<unsigned>& starts,
                           std::vector<unsigned>& ends);
  // The labels every five minutes over the periods, in order: a period's start after another period's label joins
  // the text before it; the end of a period that is not the last one gets no label of its own.
  static std::vector<PreMarketLabel> AxisLabels(const std::vector<unsigned>& starts, const std::vector<unsigned>& ends);
  // The first tick whose time lies inside one of the periods (start and end included); -1 when none. times[i] is
  // tick i's time, 0 or negative for a tick without one.
  static int FirstTickInPeriods(const std::vector<int>& times, const std::vector<unsigned>& starts,
                                const std::vector<unsigned>& ends);
  // One entry a minute of ticks (time, volume) with a valid time (1 to 86400 seconds) and volume (0 or more): a run
  // of ticks of one minute keeps the largest volume.
  static std::vector<PreMarketMinuteVolume> MinuteVolumes(const std::vector<std::pair<int, double>>& ticks);
};
