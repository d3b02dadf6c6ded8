#pragma once
// What a print run of the quote table collected once, at its page count: the printed columns (field, title and
// print width), every row's cell texts as the quote-cell formatter gave them, the colours of rising and falling
// values and the paging. The pages are then drawn from these texts alone, so every page of a run shows the
// values of one moment.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "quote/QuotePrintLayout.h"

struct QuotePrintCell {
  std::string text;
  COLORREF colour = 0;
  int value = 0;
};

struct QuotePrintRow {
  int entry = -1;
  // A sub-title row prints its heading across the whole band; a symbol row its cells.
  bool subTitle = false;
  std::string heading;
  std::vector<QuotePrintCell> cells;
};

struct QuotePrintTable {
  std::vector<int> fields;
  std::vector<std::string> titles;
  std::vector<int> widths;
  std::vector<QuotePrintRow> rows;
  CQuotePrintLayout layout;
  COLORREF upColour = 0;
  COLORREF downColour = 0;
  COLORREF screenText = 0;
  int rowHeight = 0;

  void Clear() {
    fields.clear();
    titles.clear();
    widths.clear();
    rows.clear();
    layout.Reset();
    upColour = downColour = screenText = 0;
    rowHeight = 0;
  }
  // Names, codes and other texts are printed left-aligned, every value right-aligned.
  static bool IsLeftAligned(int field);
};
