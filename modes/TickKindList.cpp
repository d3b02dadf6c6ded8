/*
 * Builds the ordered list of kinds by dropping the excluded ones and then applying the insert
 * table's moves. The sub-chart list filters that result by layout, and the selection uses the same
 * layout rule to keep or replace a kind.
 */
#include "modes/TickKindList.h"

#include <algorithm>

#include "modes/ModeConstants.h"
#include "tick/TickModeData.h"

namespace {

// Kinds the pages never offer.
constexpr int kTickKindsNeverOffered[] = {32, 33, 34, 35, 41, 43, 44};
constexpr int kTickLayoutSingle = 1;
constexpr int kTickKindChartOnly = 1;
constexpr int kTickKindSecond = 2;
constexpr int kTickKindThird = 3;

bool NotInLayout(int layout, int kind) {
  return (kind == kTickKindChartOnly && layout != kTickLayoutSingle) || (kind == kTickKindSecond && layout >= 4);
}

}  // namespace

std::vector<int> GetOfferedTickKinds(bool withSystemKinds) {
  std::vector<int> kinds;
  for (int kind = kTickKindFirst; kind <= kTickKindLast; ++kind) {
    if (std::find(std::begin(kTickKindsNeverOffered), std::end(kTickKindsNeverOffered), kind) !=
        std::end(kTickKindsNeverOffered))
      continue;
    if (!withSystemKinds && (kind == kTickKindSystemA || kind == kTickKindSystemB)) continue;
    kinds.push_back(kind);
  }
  // Pairs apply in table order, each to the list left by the ones before. In 1, 2, 3, 4 the pair
  // (4, 2) gives 1, 4, 2, 3; an anchor not in the list sends the moved kind to the end.
  for (const auto& [moved, anchor] : CTickModeData::GetTickKindInsertTable()) {
    auto from = std::find(kinds.begin(), kinds.end(), moved);
    if (from == kinds.end()) continue;
    kinds.erase(from);
    auto to = std::find(kinds.begin(), kinds.end(), anchor);
    kinds.insert(to, moved);
  }
  return kinds;
}

std::vector<int> GetTickSubchartKinds(int layout) {
  std::vector<int> kinds = GetOfferedTickKinds(true);
  kinds.erase(std::remove_if(kinds.begin(), kinds.end(), [layout](int kind) { return NotInLayout(layout, kind); }),
              kinds.end());
  return kinds;
}

int SelectTickSubchart(int layout, int keep) {
  // Layout 4 with keep 2 falls through to 3, and layout 2 with keep 1 to 2.
  if (keep != 0 && !NotInLayout(layout, keep)) {
    const std::vector<int> kinds = GetTickSubchartKinds(layout);
    if (std::find(kinds.begin(), kinds.end(), keep) != kinds.end()) return keep;
  }
  if (layout == kTickLayoutSingle) return kTickKindChartOnly;
  return layout <= 3 ? kTickKindSecond : kTickKindThird;
}
