#pragma once
// The records the option chain pane hands its spread grid: a header item (a column's title or a caption over a
// group of columns, which may host a child window instead), a cell as the pane formatted and coloured it, and a
// spread row (its two legs and its cells). The grid keeps copies of them.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Rect.h"

class CWnd;

namespace option {
// A header item's kinds: a caption, or a child window (the spread view's page selector).
constexpr int kHeaderItemCaption = 1;
constexpr int kHeaderItemWindow = 2;
// A spread row's legs: the two symbols, then their two strike texts.
constexpr size_t kSpreadLegFirst = 0;
constexpr size_t kSpreadLegSecond = 1;
constexpr size_t kSpreadLegFirstStrike = 2;
constexpr size_t kSpreadLegSecondStrike = 3;
constexpr size_t kSpreadLegCount = 4;
}  // namespace option

struct SpreadHeaderItem {
  int titleId = -1;
  int kind = option::kHeaderItemCaption;
  CWnd* child = nullptr;
  int width = 0;        // the preferred width of a group that hosts a window
  int height = 0;       // the least height of its header row
  int textFormat = 2;   // DT_RIGHT; DT_CENTER for the group captions
  int level = 0;        // a group's header row, 0 at the top
  int widthHint = 0;    // the pane's width factor of a column; the grid reads it not
  std::vector<int> columns;
  CRect rect;
};

struct SpreadCell {
  std::string text;
  unsigned char changed = 0;
  int unused = 1;
  int textColour = 21;
  int backColour = 20;
  int backMode = 1;  // TRANSPARENT; OPAQUE behind a limit price
  int spare = 0;
  // When the text last changed, in whole seconds since 1970, plus one.
  std::int64_t stamp = 0;
};

struct SpreadRow {
  int index = -1;  // the chain position of the first leg
  std::vector<std::string> legs;
  std::vector<SpreadCell> cells;
};
