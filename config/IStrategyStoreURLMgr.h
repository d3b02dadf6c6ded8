#pragma once
// The strategy store's address manager: the symbol-alert library's interface, which the program's
// configuration implements and hands to it.

#include "ext/alerts/IStrategyStoreURLMgr.h"
