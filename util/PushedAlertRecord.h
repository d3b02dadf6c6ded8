#pragma once
// The pushed alert as the utilities' parser fills it: the symbol-alert data's own record.

#include "ext/alerts/ZRSymbolAlertCenterDataItem.h"

using PushedAlertRecord = ZRSymbolAlertCenterDataItem;
