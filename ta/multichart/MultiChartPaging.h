#pragma once
// The arithmetic of the multi-chart grid that needs no window: how many cells a page shows, where the page of
// a list entry starts, where a scroll step takes the page (with the wrap of the cycling timer), and the
// common percentage scale with its three labels.

#include <string>

namespace multichart {

// min(rows x cols, entries); 0 for an empty list.
int ShownCells(int rows, int cols, int entries);
// A single row with more entries than cells pages sideways; every other grid pages up and down.
bool IsHorizontalPaging(int rows, int cols, int entries);
// The page start of an entry: whole pages from the top, moved back so that the last page is full when the list
// allows.
int PageStartOf(int index, int rows, int cols, int entries);

// One scroll step of the page's first entry. code is the scroll bar's (SB_*), track its thumb position;
// cycling and userPaging decide whether a page step at the end wraps to the first page.
struct PageStep {
  int entries = 0;
  int rows = 1;
  int cols = 1;
  int position = 0;
  bool cycling = false;
  bool userPaging = false;
};
int StepPage(const PageStep& state, bool horizontal, unsigned code, int track);

// The common scale of a page from the largest absolute move S (hundredths of a percent): the top raised and the
// bottom lowered to whole percents; no scale (both 0) when S is 0.
struct CommonScale {
  double top = 0;
  double bottom = 0;
  int labels[3] = {0, 0, 0};
  bool IsEmpty() const { return top == bottom; }
};
CommonScale RoundScale(double largestMove);
// "%.f%%" for whole percents, else "%.2f%%", of a label in hundredths of a percent.
std::string FormatPercentLabel(int value);

}  // namespace multichart
