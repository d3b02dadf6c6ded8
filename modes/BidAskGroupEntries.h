#pragma once
// The markets a bid/ask pane can show, shared by its settings sheet and its wizard step: each sub-group of the
// market statistics groups that holds symbols is one entry, named by its title and standing for its own symbols
// joined by commas (the pane's "ID" when it is chosen).

#include <array>
#include <string>
#include <vector>

#include "modes/BidAskSheetConstants.h"

class CComboBox;

// Fills the box with the entries and returns each entry's symbols, parallel to the box's items. The entry whose
// symbols equal `symbol` is selected (the last such), else the first; nothing without the symbol-list manager.
std::vector<std::string> FillBidAskGroupEntries(CComboBox* box, const std::string& symbol);

// The pane's "DataType" of the four summed-series boxes: 1000 for the first, 100, 10 and 1 for the others,
// summed over the boxes that are on.
int BidAskDataTypeOf(const std::array<int, kBidAskDataTypeBoxes>& states);
