#pragma once
// The page dialogs as the frame's commands and the page document run them: each runs its dialog modally
// (through the common modal runner, so a guarded command is refused meanwhile) and answers what was chosen.
// All return TRUE only when the user confirmed the dialog.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CWnd;

// New page: the chosen built-in layout's name, and whether it is to be read from the system store (always,
// as the dialog shows the built-in layouts).
BOOL RunPageNewDialog(CWnd* parent, std::string* layoutName, BOOL* fromSystemStore);
// Open page: the chosen page file's full path. option: 1 from the system parameter sheet, else 0; listField:
// 1 from the page window's insert-page command, else 0.
BOOL RunPageOpenDialog(CWnd* parent, std::string* path, int option = 0, int listField = 0);
// Save page: proposed is the document's path or title; the path to save to and whether it becomes a system
// page (only when offerSystemPage, kv.ini [App] EditSystemPage).
BOOL RunPageSaveDialog(CWnd* parent, const std::string& proposed, BOOL offerSystemPage, std::string* path,
                       BOOL* systemPage);
// Add to favourites: the favourite's path (a page number chosen in the dialog is assigned and saved already).
BOOL RunAddFavoriteDialog(CWnd* parent, const std::string& initialName, std::string* path);
// Organise favourites.
BOOL RunEditFavoriteDialog(CWnd* parent);
// Save layout: the layout file's path.
BOOL RunLayoutSaveDialog(CWnd* parent, std::string* path);
// Common pages: the frame's addresses and names (pairs with an empty address are not listed). On TRUE, names
// holds the result names in list order and the first entries of addresses the matching paths.
BOOL RunPageCommonDialog(std::vector<std::string>* addresses, std::vector<std::string>* names);
