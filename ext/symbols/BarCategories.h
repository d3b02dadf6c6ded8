#pragma once
// The bar graphs a bar pane can show, in six categories: the five indices of the exchange's statistics and the
// emerging board's indicators. Each category numbers its kinds in one block; the title of kind k is the
// category's first title string plus (k - first kind). A kind outside every block has no title and no bar.

#include <array>
#include <string>

#include "platform/core/WinTypes.h"

struct BarCategory {
  UINT nameString;   // the category's own name
  UINT firstKind;    // the block of kinds, first to last
  UINT lastKind;
  UINT firstTitle;   // the title string of the first kind
};

constexpr int kBarCategoryCount = 6;
constexpr std::array<BarCategory, kBarCategoryCount> kBarCategories{{
    {43141, 1, 13, 43001},
    {43142, 101, 113, 43021},
    {43143, 201, 211, 43041},
    {43144, 301, 309, 43061},
    {43145, 401, 409, 43081},
    {43146, 601, 605, 43121},
}};

// The category whose block holds the kind; -1 for none.
int FindBarCategory(UINT kind);
// The title string of a kind; 0 for a kind of no category.
UINT GetBarKindTitle(UINT kind);
