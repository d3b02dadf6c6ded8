#pragma once
// The settings sheets of the pane modes (command 6115). The sheets live in the modes' library above pages/,
// so the application hands each mode's sheet down at start-up; a pane of that mode then runs it through
// CPaneWnd::EditModeSettings. A mode without a sheet makes the command do nothing.

#include <functional>
#include <memory>

#include "pages/panes/PaneWnd.h"

// Installs the sheet of a pane mode (an empty function removes it); returns the one before.
CPaneWnd::SheetFactory SetModeSettingsSheet(int mode, CPaneWnd::SheetFactory factory);
// The sheet of a mode; an empty function when the mode has none.
const CPaneWnd::SheetFactory& GetModeSettingsSheet(int mode);

// A mode whose sheet opens on a chosen set of its pages (the K chart: 1 every page, 2 the indicator pages, 3 the
// averages and overlays), made over the caller's working copy.
using PagedSheetFactory =
    std::function<std::unique_ptr<CModeSettingsSheet>(CWnd* parent, std::unique_ptr<CModeData> copy, int pageSet)>;
PagedSheetFactory SetModePagedSettingsSheet(int mode, PagedSheetFactory factory);
// An empty function when the mode has none.
const PagedSheetFactory& GetModePagedSettingsSheet(int mode);
