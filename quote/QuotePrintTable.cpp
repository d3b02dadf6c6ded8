/*
 * Looks a field up in kQuotePrintLeftFields by linear search; a field not listed is right-aligned.
 */
#include "quote/QuotePrintTable.h"

#include <algorithm>
#include <iterator>

#include "quote/QuoteConstants.h"

bool QuotePrintTable::IsLeftAligned(int field) {
  return std::find(std::begin(kQuotePrintLeftFields), std::end(kQuotePrintLeftFields), field) !=
         std::end(kQuotePrintLeftFields);
}
