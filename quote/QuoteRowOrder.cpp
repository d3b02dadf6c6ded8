#include "quote/QuoteRowOrder.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <iterator>
#include <map>
#include <utility>

#include "ext/symbols/FieldNumbers.h"

namespace QuoteRowOrder {

namespace {

constexpr int kTextKeyFields[] = {kFieldSymbolID, kFieldName, kFieldCurrency, kBoardFieldText, kBoardFieldText2,
                                  kFieldExchRightText, kFieldExchRightText2, kFieldSpecialTitle, kQuoteFieldNameAlt2,
                                  kQuoteFieldNameAlt3, kQuoteFieldNameAlt4, kFieldCallPut, kFieldUnderlying,
                                  kFieldExpiry, kFieldStaticAfterExpiry, kFieldStaticText, kFieldStaticText2,
                                  kFieldStaticText3, kFieldStaticText4, kFieldHaltMark, kQuoteFieldAlert};

int CompareNoCase(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const int ca = std::tolower(static_cast<unsigned char>(a[i]));
    const int cb = std::tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// A row's rank in the natural order, or its sort key, with the row's index (within its range) beside it.
struct RowRank {
  int rank;
  int row;
};
struct RowKey {
  double key;
  int row;
};

// Puts the first rows in the order of `order` (order[k]: the index of the row that goes to place k), in place:
// each cycle of the permutation is followed once, so every row moves once and no second copy of a long list is
// made.
void MoveRowsInOrder(std::vector<QuoteRow>& rows, const std::vector<int>& order) {
  std::vector<bool> placed(order.size(), false);
  for (size_t start = 0; start < order.size(); ++start) {
    if (placed[start] || static_cast<size_t>(order[start]) == start) continue;
    QuoteRow held = std::move(rows[start]);
    size_t place = start;
    for (;;) {
      placed[place] = true;
      const size_t source = static_cast<size_t>(order[place]);
      if (source == start) break;
      rows[place] = std::move(rows[source]);
      place = source;
    }
    rows[place] = std::move(held);
  }
}

// The rows' indexes in their natural order. The order is found on small (number, row) pairs and the rows move
// once afterwards: a row is as big as its two texts, and a sort of rows would move them many times over.
std::vector<int> NaturalOrder(const std::vector<QuoteRow>& rows, bool byPosition) {
  std::vector<RowRank> ranks(rows.size());
  for (size_t i = 0; i < rows.size(); ++i)
    ranks[i] = {byPosition ? rows[i].position : rows[i].entry, static_cast<int>(i)};
  std::sort(ranks.begin(), ranks.end(), [](const RowRank& a, const RowRank& b) { return a.rank < b.rank; });
  std::vector<int> order(ranks.size());
  for (size_t i = 0; i < ranks.size(); ++i) order[i] = ranks[i].row;
  return order;
}

// Sorts each range of `order` (indexes into rows) between sub-title rows by itself, stably. Each key is read
// once into a small array; the stable sort of that array gives the range's order.
void SortOrderRanges(const std::vector<QuoteRow>& rows, std::vector<int>& order, int direction, bool textKeys) {
  const bool descending = direction == kSortDescending;
  const size_t count = order.size();
  std::vector<RowKey> keys;
  size_t start = 0;
  for (size_t i = 0; i <= count; ++i) {
    if (i < count && !rows[static_cast<size_t>(order[i])].IsSubTitle()) continue;
    if (i - start >= 2) {
      const auto first = order.begin() + static_cast<std::ptrdiff_t>(start);
      const auto last = order.begin() + static_cast<std::ptrdiff_t>(i);
      if (textKeys) {
        std::stable_sort(first, last, [&rows, descending](int a, int b) {
          const int compared =
              CompareNoCase(rows[static_cast<size_t>(a)].textKey, rows[static_cast<size_t>(b)].textKey);
          return descending ? compared > 0 : compared < 0;
        });
      } else {
        keys.resize(i - start);
        for (size_t k = 0; k < keys.size(); ++k) {
          const int row = order[start + k];
          keys[k] = {rows[static_cast<size_t>(row)].sortKey, row};
        }
        std::stable_sort(keys.begin(), keys.end(), [descending](const RowKey& a, const RowKey& b) {
          return descending ? a.key > b.key : a.key < b.key;
        });
        for (size_t k = 0; k < keys.size(); ++k) order[start + k] = keys[k].row;
      }
    }
    start = i + 1;
  }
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
  MoveRowsInOrder(rows, NaturalOrder(rows, byPosition));
}

void SortRanges(std::vector<QuoteRow>& rows, int rowCount, int direction, bool textKeys) {
  const int count = std::clamp(rowCount, 0, static_cast<int>(rows.size()));
  std::vector<int> order(static_cast<size_t>(count));
  for (size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
  SortOrderRanges(rows, order, direction, textKeys);
  MoveRowsInOrder(rows, order);
}

void SortFromNaturalOrder(std::vector<QuoteRow>& rows, bool byPosition, int direction, bool textKeys) {
  std::vector<int> order = NaturalOrder(rows, byPosition);
  SortOrderRanges(rows, order, direction, textKeys);
  MoveRowsInOrder(rows, order);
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
