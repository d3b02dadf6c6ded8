/*
 * Each list is searched linearly for the other's symbols: the shown marks are sorted into added
 * and moved, then the registered ones are checked for dropped.
 */
#include "ta/multichart/AlertMarkDiff.h"

#include <algorithm>

AlertMarkChanges DiffAlertMarks(const std::vector<SymbolAlertMark>& registered,
                                const std::vector<SymbolAlertMark>& shown) {
  AlertMarkChanges changes;
  auto findIn = [](const std::vector<SymbolAlertMark>& marks, const std::string& symbol) {
    return std::find_if(marks.begin(), marks.end(), [&](const SymbolAlertMark& m) { return m.symbol == symbol; });
  };
  for (const SymbolAlertMark& mark : shown) {
    auto old = findIn(registered, mark.symbol);
    // A registered symbol with an unchanged square falls through both tests and appears in no
    // list.
    if (old == registered.end())
      changes.added.push_back(mark);
    else if (old->icon != mark.icon)
      changes.moved.push_back(mark);
  }
  if (changes.added.empty()) return changes;
  for (const SymbolAlertMark& old : registered)
    if (findIn(shown, old.symbol) == shown.end()) changes.dropped.push_back(old.symbol);
  return changes;
}
