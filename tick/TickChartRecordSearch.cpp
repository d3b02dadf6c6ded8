#include "tick/TickChartRecordSearch.h"

#include <algorithm>

#include "tick/TickChartTypes.h"

namespace {

// Narrowing a tick range by sampling: wide ranges take ten samples, narrow ones every fifth tick.
constexpr int kNarrowWideCount = 100;
constexpr int kNarrowNarrowCount = 40;
constexpr int kNarrowWideSamples = 10;
constexpr int kNarrowNarrowStep = 5;
constexpr int kNarrowMiddleSamples = 5;

}  // namespace

namespace TickChartRecordSearch {

BOOL NearestByX(int first, int last, int target, const std::function<int(int)>& xOf, int& index) {
  int before = -1;
  int beforeX = 0;
  for (int i = first; i <= last; ++i) {
    const int x = xOf(i);
    if (x == kChartMissing) continue;
    if (x < target) {
      before = i;
      beforeX = x;
      continue;
    }
    if (x == target || before < 0) {
      if (before < 0 && x != target) return FALSE;  // left of the first record
      index = i;
      return TRUE;
    }
    index = (target - beforeX < x - target) ? before : i;
    return TRUE;
  }
  return FALSE;  // right of the last record
}

BOOL NarrowBySamples(const std::function<int(int)>& timeOf, int target, int& first, int& last) {
  const int n = last - first + 1;
  if (n <= 1) return FALSE;
  const int step = n >= kNarrowWideCount ? n / kNarrowWideSamples
                                         : (n < kNarrowNarrowCount ? kNarrowNarrowStep : n / kNarrowMiddleSamples);
  int newFirst = first;
  int newLast = last;
  for (int s = first; s <= last; s += std::max(step, 1)) {
    const int time = timeOf(s);
    if (time == kChartMissing || time == 0) continue;
    if (time < target) {
      newFirst = s;
    } else if (time > target) {
      newLast = s;
      break;
    }
  }
  const BOOL shrank = newFirst != first || newLast != last ? TRUE : FALSE;
  first = newFirst;
  last = newLast;
  return shrank;
}

}  // namespace TickChartRecordSearch
