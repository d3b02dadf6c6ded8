#pragma once
// The two questions a page document asks before it writes a file the user names: where to save a page set (and
// whether as a system page set) and where to export a layout. The page dialogs answer them once they are
// installed at start-up; until then, or without a dialog, the question counts as cancelled.

#include <functional>
#include <string>

#include "platform/core/WinTypes.h"

// (in: the default path, out: the chosen path; out: save as a system page set) -> FALSE when cancelled.
using PageSavePathHook = std::function<BOOL(std::string& path, BOOL& saveAsSystem)>;
// (out: the layout file's path) -> FALSE when cancelled.
using LayoutExportPathHook = std::function<BOOL(std::string& path)>;

// Installs a hook (an empty function removes it); returns the previous one.
PageSavePathHook SetPageSavePathHook(PageSavePathHook hook);
LayoutExportPathHook SetLayoutExportPathHook(LayoutExportPathHook hook);

BOOL AskPageSavePathByHook(std::string& path, BOOL& saveAsSystem);
BOOL AskLayoutExportPathByHook(std::string& path);
