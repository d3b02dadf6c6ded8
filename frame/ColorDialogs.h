#pragma once
// The colour editor the main frame's symbol colour (6419) and field colour (6420) commands run: it hands the
// entries and the colour set's six palettes to the field or symbol colour dialog and, after OK, takes the
// edited values back into the entries.

#include <functional>
#include <vector>

#include "platform/core/WinTypes.h"

class CColorSet;
class CKVTitleMgr;
class CWnd;
struct ColorEntry;

// titles: the field table the field entries follow (the stock manager's); null when there is none.
BOOL RunColorDialog(CWnd* owner, UINT command, const CColorSet& colors, std::vector<ColorEntry>& entries,
                    const CKVTitleMgr* titles);
