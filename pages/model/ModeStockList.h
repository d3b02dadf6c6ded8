#pragma once
// The symbol list a pane steps through: the stock manager's list object of its settings' list id.

#include "platform/core/WinTypes.h"

class CModeData;
class CStockList;

// Makes the list object of the settings' list id (checked, GetListID(1)) and puts it in place of `list`,
// releasing the old one. FALSE, `list` kept, without settings, a stock manager, a list id or a list made of it.
BOOL ReplaceModeStockList(CModeData* data, CStockList*& list);
