#pragma once
// The entries of the symbol and field colour dialogs: one named entry per symbol category or quote field with
// six colours (two for each of the three colour styles), read from and written back to the system
// parameters' colour lists ("count,v1,v2,...").

#include <array>
#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "ext/symbols/StockKey.h"
#include "frame/MainFrameIds.h"
#include "platform/core/WinTypes.h"

class CKVTitleMgr;

struct ColorEntry {
  std::string name;
  std::array<COLORREF, kColorValuesPerEntry> colors{};
  bool operator==(const ColorEntry&) const = default;
};

// One entry per field of the title manager's field table (names at most 32 bytes), six stored values each in
// field order; missing values are "no colour" (0xFFFFFFFF).
std::vector<ColorEntry> FieldColorEntries(const CKVTitleMgr* titles, const std::string& stored);
// One entry per symbol category (its name is the entry's second text); the stored values only when there are
// exactly six per entry, else every entry has the defaults.
std::vector<ColorEntry> SymbolColorEntries(const CInfoArray& categories, const std::string& stored);
// The entries' colours, six per entry, as a stored list.
std::string FlattenColorEntries(const std::vector<ColorEntry>& entries);
