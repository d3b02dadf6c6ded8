#pragma once
// The column vocabulary of the time-and-sales pane's views: which column code a view column has, which stock
// field a code shows and which string titles it. The views number their columns from 0; the leading symbol
// columns come first, then the checked field codes of the settings.

#include <string>

class ZIVModeData;

// The code of column i; monitor picks the monitor grid's field codes (AlertCheckField) over the match views'
// (CheckField). The missing value without settings or past the last code.
int ZIVColumnCode(const ZIVModeData* data, int column, bool monitor);
// The leading symbol columns: 2 with both switches on, 1 with one, 0 with none.
int ZIVLeadingColumns(const ZIVModeData* data);
// The stock field of a code (the name column's by NameField); codes -1..-9 stay as they are; others missing.
int ZIVColumnField(const ZIVModeData* data, int code);
// The string id of a code's title.
unsigned ZIVColumnTitleId(int code);
