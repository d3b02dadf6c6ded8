#pragma once
// The labels of the quote table's settings, shared by its settings sheet and its wizard steps: strings from
// IDS_MODE_QUOTE_TEXT_FIRST in this order.

#include <string>

#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"

enum QuoteTextId : UINT {
  kTextQuotePage = 0,
  kTextQuoteList,
  kTextQuoteChoose,
  kTextQuoteGroups,
  kTextQuoteTitleList,
  kTextQuoteTitleNew,
  kTextQuoteTitleEdit,
  kTextQuoteFont,
  kTextQuoteRows,
  kTextQuoteColumns,
  kTextQuoteCycle,
  kTextQuoteSeconds,
  kTextQuoteTitle,
  kTextQuoteSubTitle,
  kTextQuoteSortWhole,
  kTextQuoteSortPartial,
  kTextQuoteLockSymbol,
  kTextQuoteLockGroup,
  kTextQuoteHeader,
  kTextQuoteUpDown,
  kTextQuoteSuttle,
  kTextQuoteCursor,
  kTextQuoteBkCue,
};

inline std::string QuoteText(QuoteTextId text) { return LoadString(IDS_MODE_QUOTE_TEXT_FIRST + text); }
