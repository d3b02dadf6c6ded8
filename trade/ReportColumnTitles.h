#pragma once
// The headings of the order and fill reports' columns: each column key has its title, and a report kind whose
// column shows something else under a key (a margin position's kind under TYPE, say) has its own for it.

#include <string>

#include "platform/core/WinTypes.h"

// The string id of the heading of a key in a report kind's table; 0 for a key no title names.
UINT ReportColumnTitleId(const std::string& table, const std::string& key);
// The heading itself; the key when no title names it.
std::string ReportColumnTitle(const std::string& table, const std::string& key);
