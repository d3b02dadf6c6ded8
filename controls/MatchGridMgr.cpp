/*
 * Bounds-checks an index before handing out a pointer into the owned array.
 */
#include "controls/MatchGridMgr.h"

CMatchGrid* CMatchGridMgr::GetGrid(int index) {
  return index >= 0 && index < kGridCount ? &m_grids[static_cast<size_t>(index)] : nullptr;
}
