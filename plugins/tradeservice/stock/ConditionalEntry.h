#pragma once
// The answer row of a conditional order (set or executed at once): its result code, id, date and mode complete
// the result-cache entry the request prepared for that row.

#include "plugins/tradeservice/ParserEngine.h"

// Returns 1, as a row-end hook does.
int CompleteConditionalEntry(IParserContext* engine, int rowIndex);
