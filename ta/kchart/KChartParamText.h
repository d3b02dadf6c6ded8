#pragma once
// The parameter text a K-chart sub chart hands its indicator: the compared symbol with its table value, the
// chosen table entry, or the charted symbol's option field, by indicator id.

#include <string>

class CKChartSubParam;
class CStockKey;

// Empty for an indicator that takes no text, for a missing record, and for a symbol the table does not know.
std::string BuildParamText(const CKChartSubParam* sub, const CStockKey* key);
