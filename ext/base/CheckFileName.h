#pragma once
// The check every dialog runs on a name the user typed before it becomes a file's name or an entry's caption:
// it refuses what no file of the user's Windows-era folders could be called, and tells the user why.

#include <string>

#include "platform/core/WinTypes.h"

class CWnd;

class CCheckFileName {
 public:
  // TRUE when the name may be used. A refused name shows message IDS_NAME_INVALID (owned by `owner`, may be null) with
  // the reason and gives FALSE. Refused: an empty name, a control character or one of \ / : * ? " < > |, a
  // name ending in a dot or a blank, and, unless `captionOnly` (a name that only labels an entry and never
  // names a file), the reserved device names (CON, PRN, AUX, NUL, COM1..COM9, LPT1..LPT9, with any extension).
  static BOOL IsValidName(CWnd* owner, const std::string& name, BOOL captionOnly);
  // Why a name is refused, as the id of the reason's text (IDS_NAME_*), or 0 for an accepted name; no box.
  static UINT WhyInvalid(const std::string& name, BOOL captionOnly);
};
