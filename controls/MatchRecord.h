#pragma once
// One trade of a symbol of a list as the match views show it: the list entry, the symbol's attributes that
// format its values, and the trade's fields with their display texts, copied out of the symbol's trade series so
// the record stays as it was whatever the series does afterwards.

#include <string>
#include <utility>
#include <vector>

struct CMatchRecord {
  struct Field {
    int field = 0;
    int value = 0;
    std::string text;
  };

  int entry = -1;
  // The trade's place in the symbol's trade series.
  int tradeIndex = -1;
  std::string symbolId;
  int symbolType = -1;
  int subType = 0;
  int limitUp = 0;
  int limitDown = 0;
  std::vector<Field> fields;

  // Null when the record lacks the field.
  const Field* Find(int field) const {
    for (const Field& f : fields)
      if (f.field == field) return &f;
    return nullptr;
  }
};
