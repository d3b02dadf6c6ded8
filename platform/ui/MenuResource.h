#pragma once
// A menu resource: the table of a context menu's commands, built into a menu whose first pop-up is tracked, each
// item named by its text in the language resource module.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CMenu;

// The separator's place in an item table.
constexpr UINT kMenuResourceSeparator = 0;

// A menu holding one pop-up of these commands, each named by the text the loader gives for its id (the id itself
// when it gives none).
std::unique_ptr<CMenu> MenuFromResourceItems(const std::vector<UINT>& items,
                                             const std::function<std::string(UINT)>& loadText);
