#pragma once
// One row of a quote table: the list entry it shows (or a sub-title entry), its position in the list, its sort
// key and its name (the heading text of a sub-title row).

#include <string>

#include "quote/QuoteConstants.h"

struct QuoteRow {
  int entry = -1;
  int position = -1;
  double sortKey = 0;
  std::string name;

  bool IsSubTitle() const { return entry >= kSubTitleEntryBase; }
  bool IsSymbol() const { return entry >= 0 && entry < kSubTitleEntryBase; }
  bool operator==(const QuoteRow&) const = default;
};
