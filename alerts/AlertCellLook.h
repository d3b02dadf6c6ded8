#pragma once
// The colours an alert list's cell is drawn in, by its field: prices against the previous close (and on their own
// background at the day's limits), changes and ratios by their sign, sensors and sides by the alert's category, the
// trigger source of the other source in its own colour, times neutral.

#include <string>

#include "ext/alerts/ZRSymbolAlertCenterDataItem.h"
#include "platform/core/WinTypes.h"

struct AlertCellLook {
  int text = 0;           // colour-set entry of the text
  int background = -1;    // colour-set entry of an opaque background; -1: none (the row's own)
  bool fixedText = false; // the text takes fixedColour instead of a colour-set entry
  COLORREF fixedColour = 0;
  // A change's direction mark: 1 up, -1 down, 0 none.
  int direction = 0;
};

// The look of a field's cell for an alert record and the text the cell shows.
AlertCellLook AlertCellColours(const ZRSymbolAlertCenterDataItem& record, int field, const std::string& text);

// What a cell shows of its text, by the widths measured in its font: "..." when the text is wider than the field's
// least room and the cell no wider than that room; a change (field 78) whenever the cell is narrower than the room.
std::string AlertCellFittedText(int field, const std::string& text, int textWidth, int leastRoom, int cellWidth);
