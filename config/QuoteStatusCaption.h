#pragma once
// The caption and the two colours of a symbol's trading status (its field-5 and field-12 codes), shown as a
// tag beside the symbol's name by the quote and tick panes.

#include <string>

#include "platform/core/WinTypes.h"

class CColorSetUtil;

// The status code of field 5 decides first ('2', '3', '7'), then the code of field 12 ('1', '2'). FALSE for
// any other pair of codes, leaving the outputs as they were; without a colour set the colours stay as they
// were but the caption is given.
BOOL GetQuoteStatusCaptionColors(char field5, char field12, std::string& caption, COLORREF& textColor,
                                 COLORREF& fillColor, const CColorSetUtil* colorSet);
// The state text of the same codes (the tip of the status tag): field 5 '2', '3', '7', else field 12 '1', '2';
// FALSE (and the text as it was) for any other pair.
BOOL GetQuoteStatusCaption(char field5, char field12, std::string& text);
