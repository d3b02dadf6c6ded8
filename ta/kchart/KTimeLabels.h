#pragma once
// The time labels under a K-line chart: which bars get a label, with which text, so that labels never overlap
// and the more important boundaries (a new year, a new day) win over the finer ones. The labeller works on plain
// (date, time, valid) entries and a text-width function, so it runs without a device context.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Rect.h"

// One bar as the labellers read it: its trading date YYYYMMDD, its time HHMMSS and whether it has data.
struct KTimeEntry {
  int date = 0;
  int time = 0;
  bool valid = false;
};

// The placed labels: per label the x of its bar's slot centre, its text with a bold flag and its rectangle.
struct KTimeLabelLists {
  std::vector<int> xs;
  std::vector<std::pair<std::string, bool>> labels;
  std::vector<CRect> rects;

  void Clear() {
    xs.clear();
    labels.clear();
    rects.clear();
  }
};

// True when the rectangle meets none of the placed rectangles (true for an empty list).
bool IsLabelRectFree(const CRect& rect, const std::vector<CRect>& placed);

// Whether pair a lies in an earlier period of the frequency than pair b; false when either date is not positive.
bool IsEarlierPeriod(int frequency, int dateA, int timeA, int dateB, int timeB);

// The index of the first entry in the same period as (date, time), searched by halving over entries ordered by
// IsEarlierPeriod; -1 when the period is absent.
int FindEntriesInPeriod(const std::vector<std::pair<int, int>>& entries, int date, int time, int frequency);

class CKTimeLabeller {
 public:
  using Measure = std::function<int(const std::string&)>;

  // measure gives a text's width in the digit font; the bar rectangle and the first and last slot place the
  // bars (slot centres as the chart's BarToX); the two texts are the month-day-hour-minute and the month-day
  // formats of the language resources.
  CKTimeLabeller(Measure measure, const CRect& barRect, int firstSlot, int lastSlot, std::string monthDayTimeFormat,
                 std::string monthDayFormat);

  // Builds the labels of a frequency into out (emptied first): bars from the first slot up to, not including,
  // the last slot and not past end (the bar count). Nothing for a frequency outside 1 to 22. lastDate asks the
  // daily builder to label the newest bar with its full date first.
  void Build(const std::vector<KTimeEntry>& bars, int frequency, int end, bool lastDate, KTimeLabelLists& out) const;

 private:
  struct Candidate {
    int index;
    std::string text;
    bool bold;
    int priority;
  };
  // Places a candidate; with replace, a colliding candidate of higher priority than the label placed last takes
  // its place. Returns true when placed.
  bool Place(const Candidate& c, bool replace, int& lastPriority, KTimeLabelLists& out) const;
  int SlotX(int index) const;

  void BuildIntraday(const std::vector<KTimeEntry>& bars, int end, KTimeLabelLists& out) const;
  void BuildDay(const std::vector<KTimeEntry>& bars, int end, KTimeLabelLists& out) const;
  void BuildDaily(const std::vector<KTimeEntry>& bars, int end, bool lastDate, KTimeLabelLists& out) const;
  void BuildWeekly(const std::vector<KTimeEntry>& bars, int end, KTimeLabelLists& out) const;
  void BuildYear(const std::vector<KTimeEntry>& bars, int end, bool yearly, KTimeLabelLists& out) const;
  // The bars a builder walks: first slot up to the last slot, the bar count and the list's end.
  int WalkEnd(const std::vector<KTimeEntry>& bars, int end) const;

  Measure m_measure;
  CRect m_rect;
  int m_first;
  int m_last;
  int m_gap;
  std::string m_monthDayTime;
  std::string m_monthDay;
};
