#include "quote/QuoteRowOrder.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <utility>


namespace QuoteRowOrder {

namespace {

constexpr int kTextKeyFields[] = {1,   2,   81,  99,  100, 134, 135, 155, 156, 157, 164,
                                  207, 208, 211, 212, 380, 382, 385, 386, 393, kQuoteFieldAlert};

int CompareNoCase(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const int ca = std::tolower(static_cast<unsigned char>(a[i]));
    const int cb = std::tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

int NextSortDir(int sortField, int sortDir, int field) {
  if (field != sortField) sortDir = kSortOff;
  return (sortDir + 1) % 3;
}

bool IsTextKeyField(int field) {
  return std::find(std::begin(kTextKeyFields), std::end(kTextKeyFields), field) != std::end(kTextKeyFields);
}

void RestoreNaturalOrder(std::vector<QuoteRow>& rows, bool byPosition) {
  std::sort(rows.begin(), rows.end(), [byPosition](const QuoteRow& a, const QuoteRow& b) {
    return byPosition ? a.position < b.position : a.entry < b.entry;
  });
}

void SortRanges(std::vector<QuoteRow>& rows, int rowCount, int direction, bool textKeys) {
  const bool descending = direction == kSortDescending;
  auto less = [descending, textKeys](const QuoteRow& a, const QuoteRow& b) {
    if (textKeys) {
      const int order = CompareNoCase(a.textKey, b.textKey);
      return descending ? order > 0 : order < 0;
    }
    return descending ? a.sortKey > b.sortKey : a.sortKey < b.sortKey;
  };
  const int count = std::clamp(rowCount, 0, static_cast<int>(rows.size()));
  int start = 0;
  for (int i = 0; i <= count; ++i) {
    if (i < count && !rows[static_cast<size_t>(i)].IsSubTitle()) continue;
    if (i - start >= 2) std::stable_sort(rows.begin() + start, rows.begin() + i, less);
    start = i + 1;
  }
}

void SaveRowOrder(const std::vector<QuoteRow>& rows, std::vector<UINT>& positions, std::vector<UINT>& entries) {
  positions.clear();
  entries.clear();
  for (const QuoteRow& row : rows) {
    positions.push_back(static_cast<UINT>(row.position));
    entries.push_back(static_cast<UINT>(row.entry));
  }
}

bool ApplySavedRowOrder(std::vector<QuoteRow>& rows, const std::vector<UINT>& positions,
                        const std::vector<UINT>& entries) {
  if (positions.size() != rows.size() || entries.size() != rows.size() || rows.empty()) return false;
  std::map<std::pair<UINT, UINT>, size_t> byPair;
  for (size_t i = 0; i < rows.size(); ++i)
    byPair.emplace(std::make_pair(static_cast<UINT>(rows[i].position), static_cast<UINT>(rows[i].entry)), i);
  std::vector<QuoteRow> ordered;
  ordered.reserve(rows.size());
  std::vector<bool> used(rows.size(), false);
  for (size_t i = 0; i < rows.size(); ++i) {
    auto found = byPair.find({positions[i], entries[i]});
    if (found == byPair.end() || used[found->second]) return false;
    used[found->second] = true;
    ordered.push_back(rows[found->second]);
  }
  rows = std::move(ordered);
  return true;
}

}  // namespace QuoteRowOrder
