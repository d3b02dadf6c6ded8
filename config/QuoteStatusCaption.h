#pragma once
// The caption and the two colours of a symbol's trading status (its field-5 and field-12 codes), shown as a
// tag beside the symbol's name by the quote and tick panes.

#include <string>

#include "platform/core/WinTypes.h"

class CColorSetUtil;

// The status code of field 5 decides first ('2', '3', '7'), then the code of field 12 ('1', '2'). FALSE for
// any other pair of codes, and without a colour set, leaving the outputs as they were.
BOOL GetQuoteStatusCaptionColors(char field5, char field12, std::string& caption, COLORREF& textColor,
                                 COLORREF& fillColor, const CColorSetUtil* colorSet);
// The badge caption alone of the same codes, for the windows that draw the badge in colours of their own.
BOOL GetQuoteStatusBadgeCaption(char field5, char field12, std::string& caption);
// The tip's caption of the codes (as GetQuoteStatusCaption) and the tip's colour, colour-set entry 548, which is
// written before the codes are looked at, so also when the answer is FALSE. FALSE without a colour set.
BOOL GetQuoteStatusCaptionColor(char field5, char field12, std::string& caption, COLORREF& color,
                                const CColorSetUtil* colorSet);
// The state text of the same codes (the tip of the status tag): field 5 '2', '3', '7', else field 12 '1', '2';
// FALSE (and the text as it was) for any other pair.
BOOL GetQuoteStatusCaption(char field5, char field12, std::string& text);
