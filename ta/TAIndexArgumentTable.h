#pragma once
// The indicator parameter records of a K chart: the user's record per indicator id, kept in an ordered map by
// the K-chart settings, and the built-in default records an indicator without one of its own takes.

#include <map>

#include "ta/TAIndexArgument.h"

using CTAIndexArgumentTable = std::map<int, CTAIndexArgument>;

// The built-in record of an id: four parameters, the text, the label-show value 0 and four line flags. The
// text of ids 38, 39, 40 and 46 is made when asked (the first entry of information table 8, 10, 11, 24).
// FALSE (and `out` untouched) for 1002, 1004, 1030, 2001 and every id without a row.
bool GetDefaultIndicatorParams(int id, CTAIndexArgument& out);
// The table's record of the id (its first four parameters, 0 where it has fewer; its text and label-show value;
// four flags, each true when the record's flag there is not 0), else the built-in one. FALSE when neither.
bool GetIndicatorParams(const CTAIndexArgumentTable& table, int id, CTAIndexArgument& out);
// Stores a record of the id (all four parameters, the text, the label-show value, a copy of the flags),
// replacing an earlier one whole.
void SetIndicatorParams(CTAIndexArgumentTable& table, int id, int p1, int p2, int p3, int p4, const std::string& text,
                        int labelShow, const std::vector<int32_t>& lineFlags);
