/*
 * Turns two trading-period texts into seconds of the day and derives a time axis and per-minute
 * volumes from such times. BuildPeriods makes the parallel start and end lists that AxisLabels and
 * FirstTickInPeriods take, pairing them by index and skipping periods of zero length. The methods
 * shown keep no state between calls.
 */
#include "tick/PreMarketRules.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "tick/PreMarketConstants.h"

namespace {

constexpr int kPmsLabelStep = 300;
constexpr int kPmsDaySeconds = 86400;

// HHMMhhmm as (start, end) minutes of the day; false for a text that is not eight digits of valid times.
bool ParsePeriod(const std::string& text, int& start, int& end) {
  // Eight digits fit an int, so stoi cannot overflow; the unsigned char parameter keeps isdigit
  // within its valid range.
  if (text.size() != 8 || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
    return false;
  const int v = std::stoi(text);
  const int hh = v / 1000000, mm = v / 10000 % 100, eh = v / 100 % 100, em = v % 100;
  if (hh > 23 || mm > 59 || eh > 23 || em > 59) return false;
  start = hh * 60 + mm;
  end = eh * 60 + em;
  return true;
}

std::string ClockText(int seconds) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 3600 % 24, seconds / 60 % 60);
  return text;
}

}  // namespace

void CPreMarketRules::BuildPeriods(const std::string& v1, const std::string& v2, std::vector<unsigned>& starts,
                                   std::vector<unsigned>& ends) {
  starts.clear();
  ends.clear();
  int start = 0;
  int end = 0;
  // A text that does not parse adds nothing, so the second period can end up at index 0.
  // "09001200" gives 32400 and 43200.
  if (ParsePeriod(v1, start, end)) {
    starts.push_back(static_cast<unsigned>(start * 60));
    ends.push_back(static_cast<unsigned>(end * 60));
  }
  if (ParsePeriod(v2, start, end)) {
    starts.push_back(static_cast<unsigned>(start * 60));
    // Only the second period is extended: "13301430" ends at 872 minutes, or 52320 seconds,
    // instead of 52200.
    ends.push_back(static_cast<unsigned>((end + kPmsCloseExtension) * 60));
  }
}

std::vector<PreMarketLabel> CPreMarketRules::AxisLabels(const std::vector<unsigned>& starts,
                                                        const std::vector<unsigned>& ends) {
  std::vector<PreMarketLabel> labels;
  const size_t count = std::min(starts.size(), ends.size());
  std::string previous;
  for (size_t s = 0; s < count; ++s) {
    if (starts[s] == ends[s]) continue;
    const bool last = s + 1 == count;
    for (unsigned t = starts[s]; t <= ends[s]; t += kPmsLabelStep) {
      std::string text = ClockText(static_cast<int>(t));
      // Joins the label before the break to the new start, so 12:00 followed by 13:30 reads
      // "12:00/13:30".
      if (t == starts[s] && !previous.empty()) text = previous + "/" + text;
      previous = text;
      // The end of a period another one follows is not drawn: its text joins the next period's start.
      if (t == ends[s] && !last) continue;
      labels.push_back({static_cast<int>(t), text});
    }
  }
  return labels;
}

int CPreMarketRules::FirstTickInPeriods(const std::vector<int>& times, const std::vector<unsigned>& starts,
                                        const std::vector<unsigned>& ends) {
  const size_t count = std::min(starts.size(), ends.size());
  for (size_t i = 0; i < times.size(); ++i) {
    // Dropping times of zero or less first keeps a negative one from becoming a huge unsigned
    // value below.
    if (times[i] <= 0) continue;
    for (size_t s = 0; s < count; ++s) {
      if (starts[s] == ends[s]) continue;
      if (static_cast<unsigned>(times[i]) >= starts[s] && static_cast<unsigned>(times[i]) <= ends[s])
        return static_cast<int>(i);
    }
  }
  return -1;
}

std::vector<PreMarketMinuteVolume> CPreMarketRules::MinuteVolumes(const std::vector<std::pair<int, double>>& ticks) {
  std::vector<PreMarketMinuteVolume> minutes;
  for (const auto& [time, volume] : ticks) {
    // The negated comparison rejects a NaN volume as well as a negative one.
    if (time < 1 || time > kPmsDaySeconds || !(volume >= 0)) continue;
    const int minute = time / 60 * 60;
    // Only the newest entry is compared, so ticks must come in time order to give one entry per
    // minute. The largest volume is kept, not the sum: 10 at 32405 and 25 at 32430 give 25 for
    // minute 32400.
    if (!minutes.empty() && minutes.back().minute == minute) {
      minutes.back().volume = std::max(minutes.back().volume, volume);
    } else {
      minutes.push_back({minute, volume});
    }
  }
  return minutes;
}
