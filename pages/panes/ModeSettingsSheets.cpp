/*
 * Keeps the settings-sheet factories of the pane modes in two tables, one for plain and one for
 * paged sheets, which a single pair of templates provides by factory type. The setters swap an
 * entry and hand back the old one; the getters return references into the tables, so a later set
 * shows through them.
 */
#include "pages/panes/ModeSettingsSheets.h"

#include <map>
#include <utility>

namespace {

// Entries are emptied, never erased, so a reference handed out by a getter stays valid.
template <class Factory>
std::map<int, Factory>& SheetTable() {
  static std::map<int, Factory> sheets;
  return sheets;
}

template <class Factory>
Factory ExchangeSheet(int mode, Factory factory) {
  // A mode not seen before gets an empty entry first, so its first installation returns an empty
  // function.
  return std::exchange(SheetTable<Factory>()[mode], std::move(factory));
}

}  // namespace

CPaneWnd::SheetFactory SetModeSettingsSheet(int mode, CPaneWnd::SheetFactory factory) {
  return ExchangeSheet(mode, std::move(factory));
}

// Asking for a mode without a sheet adds an empty entry, which gives the returned reference
// something lasting to refer to.
const CPaneWnd::SheetFactory& GetModeSettingsSheet(int mode) { return SheetTable<CPaneWnd::SheetFactory>()[mode]; }

PagedSheetFactory SetModePagedSettingsSheet(int mode, PagedSheetFactory factory) {
  return ExchangeSheet(mode, std::move(factory));
}

const PagedSheetFactory& GetModePagedSettingsSheet(int mode) { return SheetTable<PagedSheetFactory>()[mode]; }
