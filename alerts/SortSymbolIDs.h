#pragma once
// Orders symbol ids by their symbol part, without regard to case ("2330.TW" and "1101.TW" give 1101.TW first).

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

// Appends the ids to out in the order of their symbol parts: through the stock manager's symbol table when there
// is one, else the text before the last '.' (the whole id without one, or when it is the first character).
// FALSE for an empty input, out untouched.
BOOL SortSymbolIDs(const std::vector<std::string>& ids, std::vector<std::string>& out);
