#pragma once
// The small sets of stock fields the drawing code of many panes consults: the symbol-code and name fields, and
// the fields the default value colouring compares with the reference price. (The text fields are
// IsTextField of ColorRules.h.)

#include "platform/core/WinTypes.h"

BOOL IsNameField(int field);
BOOL IsRefPriceColoredField(int field);
