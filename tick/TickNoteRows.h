#pragma once
// The notes the store keeps beside a symbol's ticks, as the time-and-sales lists read them: a note named as the
// A or the B mark marks the tick at its position; any other note with a time is a row of its own, listed before
// the tick at its position.

#include <set>
#include <utility>
#include <vector>

class CStockKey;

struct TickNoteRows {
  std::set<int> markA;
  std::set<int> markB;
  // (position, note index) of the notes listed as rows, by position.
  std::vector<std::pair<int, int>> insertions;
};

// Every note the key holds.
TickNoteRows ReadTickNotes(const CStockKey& key);
// The main list's entries with each listed note as -1 - its index, inserted from the last back so that every
// position counts in the main list; a note whose position lies outside it comes at the end.
std::vector<int> MergeTickNotes(std::vector<int> main, const std::vector<std::pair<int, int>>& insertions);
