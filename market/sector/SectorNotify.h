#pragma once
// Whether a data notification of the sector pane's keys brings a changed quote: a changed-field list of types 4
// and 5 naming field 1, or type 6's list flag.

#include "platform/core/WinTypes.h"

// The payload of types 4 and 5: a count at byte 20 and the changed fields' 16-bit codes from byte 24. The
// payload holds room for this many codes; a larger count is read no further.
constexpr int kSectorNotifyCountOffset = 20;
constexpr int kSectorNotifyCodesOffset = 24;
constexpr int kSectorNotifyMaxCodes = 22;
constexpr int kSectorNotifyQuoteCode = 1;

BOOL NotifyTouchesQuote(int type, const void* payload);
