#pragma once
// The display name of a pane's symbol list on the settings pages and the wizard's steps. The symbol-list manager
// names a symbol list (types 1 and 6) and a group (types 2, 3 and 7); what a page shows for the other types, and
// for a list the manager does not know, is the page's own rule, one function per rule below.

#include <string>

#include "platform/core/WinTypes.h"

// The default list's name; empty when there is none.
std::string WizardDefaultListName();
// The manager's name of a symbol list (types 1 and 6) or a group (2, 3 and 7); FALSE for another type, an empty
// id or one the manager does not know.
BOOL ManagedListName(int type, const std::string& id, std::string& name);
// The K-line, quote and multi-chart steps: FALSE, text untouched, when the list is not found and the step keeps
// what it showed: a group always, a symbol list unless `defaultForMissingList` (then the default list's name
// stands for it); every other type shows the default list's name.
BOOL WizardListName(int type, const std::string& name, bool defaultForMissingList, std::string& text);
// The news filter step: type 0 the default list's name (FALSE, text untouched, without a default list), a symbol
// list or a group of types 2 and 7 by its name (empty when unknown), any other type the list id's own text.
BOOL NewsStepListName(int type, const std::string& id, std::string& text);
// The performance pane's watch list: a symbol list or a group of types 2 and 7 by its name (empty when unknown);
// any other type the list id's own text on the settings page, nothing on the wizard's step.
std::string PerformanceListName(int type, const std::string& id, bool onWizardStep);
