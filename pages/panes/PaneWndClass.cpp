/*
 * Holds one array of run-time classes, indexed by pane mode, that both public functions reach
 * through Table(). The array is built on the first call, so a registration made early at start-up
 * still finds the default rows in place.
 */
#include "pages/panes/PaneWndClass.h"

#include <array>

#include "pages/model/PageModelConstants.h"
#include "pages/panes/PaneWnd.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/panes/UnassignedPaneWnd.h"

namespace {
using PaneWndClassTable = std::array<const CRuntimeClass*, kPaneModeTableSize>;

PaneWndClassTable& Table() {
  static PaneWndClassTable table = [] {
    PaneWndClassTable t{};
    // Fills the rows below PM_TRADE first; PM_NONE is then overwritten, so these statements must
    // keep their order.
    for (int mode = PM_NONE; mode < PM_TRADE; ++mode) t[static_cast<size_t>(mode)] = RUNTIME_CLASS(CPlaceholderPaneWnd);
    t[PM_NONE] = RUNTIME_CLASS(CUnassignedPaneWnd);
    t[PM_TRADE] = nullptr;
    return t;
  }();
  return table;
}
}  // namespace

const CRuntimeClass* GetPaneWndClass(int mode) {
  if (mode < 0 || mode >= kPaneModeTableSize) return nullptr;
  return Table()[static_cast<size_t>(mode)];
}

bool RegisterPaneWndClass(int mode, const CRuntimeClass* cls) {
  // PM_TRADE is refused here although GetPaneWndClass accepts it, so its row stays null.
  if (mode < 0 || mode >= PM_TRADE || cls == nullptr || !cls->IsDerivedFrom(RUNTIME_CLASS(CPaneWnd))) return false;
  Table()[static_cast<size_t>(mode)] = cls;
  return true;
}
