/*
 * Scans the blocks in table order for the kind, then offsets into that block's titles.
 */
#include "ext/symbols/BarCategories.h"

int FindBarCategory(UINT kind) {
  for (int i = 0; i < kBarCategoryCount; ++i) {
    const BarCategory& category = kBarCategories[static_cast<size_t>(i)];
    if (kind >= category.firstKind && kind <= category.lastKind) return i;
  }
  return -1;
}

UINT GetBarKindTitle(UINT kind) {
  const int index = FindBarCategory(kind);
  if (index < 0) return 0;
  const BarCategory& category = kBarCategories[static_cast<size_t>(index)];
  // Kind 203 lies in the block from 201: 43041 + (203 - 201) = 43043.
  return category.firstTitle + (kind - category.firstKind);
}
