#pragma once
// What the grid tells the alert library after a caption pass: the cells' alert icons compared, by symbol, with
// the ones it registered before. A symbol not registered before is new, one whose square moved is moved; the
// registered symbols no longer shown are dropped, but only when new ones arrived (a page that only moved its
// icons keeps every registration).

#include <string>
#include <vector>

#include "platform/ui/Rect.h"

// A cell's entry for the alert library: the symbol code and the square of its icon in the caption; the two
// numbers are the library's and stay 0.
struct SymbolAlertMark {
  std::string symbol;
  CRect icon;
  int reserved[2] = {0, 0};
  bool IsEmpty() const { return symbol.empty(); }
};

struct AlertMarkChanges {
  std::vector<SymbolAlertMark> added;
  std::vector<SymbolAlertMark> moved;
  std::vector<std::string> dropped;
};

AlertMarkChanges DiffAlertMarks(const std::vector<SymbolAlertMark>& registered,
                                const std::vector<SymbolAlertMark>& shown);
