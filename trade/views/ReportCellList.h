#pragma once
// The list a click on a report cell opens under the cell: values with their texts, the current one ticked.

#include <string>
#include <utility>
#include <vector>

#include "platform/core/WinTypes.h"

class CKvtReportCtrl;
class CWnd;

// Shows the entries as a pop-up under the cell of the report; the value picked, -1 for none. menuBase + value is
// each entry's command.
int PickFromReportCell(CWnd* owner, const CKvtReportCtrl& report, int row, int column,
                       const std::vector<std::pair<int, std::string>>& entries, int current, UINT menuBase);
