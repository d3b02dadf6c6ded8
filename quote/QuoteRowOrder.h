#pragma once
// The order of a quote table's rows: the three-state sort cycle of a header, the natural order, sorting each
// group between headings by itself, and the display order saved with a page and applied again.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "quote/QuoteRow.h"

namespace QuoteRowOrder {

// Sort directions.
constexpr int kSortOff = 0;
constexpr int kSortDescending = 1;
constexpr int kSortAscending = 2;

// A header click on `field`: another column starts over; the cycle runs off, descending, ascending, off.
int NextSortDir(int sortField, int sortDir, int field);
// Fields sorted by their text; the others by number.
bool IsTextKeyField(int field);
// By position (the list order with its headings) or by entry (symbol rows in list order, headings last).
void RestoreNaturalOrder(std::vector<QuoteRow>& rows, bool byPosition);
// Sorts every range of the first rowCount rows between sub-title rows by itself (one range without headings),
// stably, so rows with equal keys keep their order. Rows without a value come first ascending, last descending.
void SortRanges(std::vector<QuoteRow>& rows, int rowCount, int direction, bool textKeys);
// RestoreNaturalOrder and then SortRanges over all rows, with every row moved once: what a sort does.
void SortFromNaturalOrder(std::vector<QuoteRow>& rows, bool byPosition, int direction, bool textKeys);
// The display order: the position and the entry of each row.
void SaveRowOrder(const std::vector<QuoteRow>& rows, std::vector<UINT>& positions, std::vector<UINT>& entries);
// Puts the rows in a saved display order. The order is taken only when it names each row's own (position, entry)
// pair exactly once; the whole row moves, its texts with it. Anything else (another size, a pair no row has, a
// repeated pair) leaves the rows as they are and answers false.
bool ApplySavedRowOrder(std::vector<QuoteRow>& rows, const std::vector<UINT>& positions,
                        const std::vector<UINT>& entries);

}  // namespace QuoteRowOrder
