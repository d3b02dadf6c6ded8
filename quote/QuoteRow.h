#pragma once
// One row of a quote table: the list entry it shows (or a sub-title entry), its position in the list, its sort
// keys and its name (the symbol id of a symbol row, the heading of a sub-title row).

#include <string>

#include "quote/QuoteConstants.h"

struct QuoteRow {
  int entry = -1;
  int position = -1;
  double sortKey = kNoSortValue;
  std::string name;
  std::string textKey;

  bool IsSubTitle() const { return entry >= kSubTitleEntryBase; }
  bool IsSymbol() const { return entry >= 0 && entry < kSubTitleEntryBase; }
  bool operator==(const QuoteRow&) const = default;
};
