#include "ta/multichart/MultiChartPaging.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Messages.h"
#include "ta/multichart/MultiChartConstants.h"
#include "platform/core/StrFormat.h"

namespace multichart {

int ShownCells(int rows, int cols, int entries) { return entries <= 0 ? 0 : std::min(rows * cols, entries); }

bool IsHorizontalPaging(int rows, int cols, int entries) { return rows == 1 && entries > rows * cols; }

namespace {

int LastStart(int entries, int page) { return std::max(0, entries - page); }

}  // namespace

int PageStartOf(int index, int rows, int cols, int entries) {
  const int page = std::max(1, rows * cols);
  const int start = index / page * page;
  return std::max(0, std::min(start, LastStart(entries, page)));
}

int StepPage(const PageStep& s, bool horizontal, unsigned code, int track) {
  const int page = std::max(1, s.rows * s.cols);
  const int maximum = s.entries - 1;
  const bool mayWrap = s.cycling && s.position != 0 && !s.userPaging;
  int pos = s.position;
  // The horizontal bar's codes are the vertical one's under other names; the edges step one entry sideways.
  switch (code) {
    case SB_LINEUP:
      pos -= 1;
      break;
    case SB_LINEDOWN:
      if (!horizontal || pos + page < s.entries) pos += 1;
      break;
    case SB_PAGEUP:
      pos -= page;
      break;
    case SB_PAGEDOWN:
      pos += page;
      if (horizontal && pos > maximum) pos = mayWrap ? 0 : s.position;
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      pos = track;
      break;
    case SB_TOP:
      if (horizontal) pos -= 1;
      break;
    case SB_BOTTOM:
      if (horizontal && pos + page < s.entries) pos += 1;
      break;
    default:
      break;
  }
  if (!horizontal) {
    // A list whose last entry starts a row of its own and that does not fill its pages counts one more, so the
    // step onto the short last page is not taken for the end.
    const int end = (maximum % std::max(1, s.cols) == 0 && s.entries % page != 0) ? s.entries : maximum;
    if (pos >= end && mayWrap) pos = 0;
  }
  return std::max(0, std::min(pos, LastStart(s.entries, page)));
}

CommonScale RoundScale(double largestMove) {
  CommonScale scale;
  if (largestMove == 0) return scale;
  const int unit = kWholePercent;
  int top = static_cast<int>(std::trunc(largestMove));
  if (top % unit != 0) top = (top / unit + (top > 0 ? 1 : 0)) * unit;
  int bottom = static_cast<int>(std::trunc(-largestMove));
  if (bottom % unit != 0) bottom = (bottom / unit - (bottom < 0 ? 1 : 0)) * unit;
  if (top == bottom) {
    top += unit;
    bottom -= unit;
  }
  scale.top = top;
  scale.bottom = bottom;
  scale.labels[0] = top;
  scale.labels[1] = (top + bottom) / 2;
  scale.labels[2] = bottom;
  return scale;
}

std::string FormatPercentLabel(int value) {
  const double percent = value / static_cast<double>(kWholePercent);
  return value % kWholePercent != 0 ? StrFormat("%.2f%%", percent) : StrFormat("%.f%%", percent);
}

}  // namespace multichart
