/*
 * Sorts a symbol's notes into two mark sets and a list of rows, then weaves the rows into a main
 * list as negative entries.
 */
#include "tick/TickNoteRows.h"

#include <algorithm>
#include <string>

#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "tick/TickConstants.h"

TickNoteRows ReadTickNotes(const CStockKey& key) {
  const std::string markA = LoadString(kTSStrMarkA);
  const std::string markB = LoadString(kTSStrMarkB);
  TickNoteRows rows;
  const int count = key.GetTickCurrentIndex(kTSFreqNotes);
  std::string name;
  for (int i = 0; i < count; ++i) {
    key.GetTickFieldString(kTSFreqNotes, i, kTSFieldNoteName, name);
    const int position = key.GetTickField(kTSFreqNotes, i, kTSFieldNotePosition);
    if (name == markA)
      rows.markA.insert(position);
    else if (name == markB)
      rows.markB.insert(position);
    else if (const int time = key.GetTickField(kTSFreqNotes, i, kTSCodeTime); time != kMissingInt && time > 0)
      rows.insertions.emplace_back(position, i);
  }
  // Orders by position, then by note index; MergeTickNotes walks this order from the back.
  std::sort(rows.insertions.begin(), rows.insertions.end());
  return rows;
}

std::vector<int> MergeTickNotes(std::vector<int> main, const std::vector<std::pair<int, int>>& insertions) {
  // Main {0, 1, 2} with (1, 0) and (1, 3) first takes -4 at 1, then -1 at 1, giving {0, -1, -4, 1,
  // 2}.
  for (auto it = insertions.rbegin(); it != insertions.rend(); ++it) {
    const int entry = -1 - it->second;
    if (it->first < 0 || it->first > static_cast<int>(main.size()))
      main.push_back(entry);
    else
      main.insert(main.begin() + it->first, entry);
  }
  return main;
}
