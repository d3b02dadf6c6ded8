#pragma once
// The display name of a pane's symbol list on the wizard's steps: a symbol list (types 1 and 6) or a group
// (types 2, 3 and 7) by its name, and the default symbol list for every other type.

#include <string>

#include "platform/core/WinTypes.h"

// The default list's name; empty when there is none.
std::string WizardDefaultListName();
// FALSE, text untouched, when the list is not found and the step keeps what it showed: a group always, a
// symbol list unless `defaultForMissingList` (then the default list's name stands for it).
BOOL WizardListName(int type, const std::string& name, bool defaultForMissingList, std::string& text);
