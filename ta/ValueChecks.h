#pragma once
// Presence tests of dates, prices and values that the indicators apply to their bars and outputs: the program's
// shared quote-value tests.

#include "config/ValueTests.h"
#include "ta/TAConstants.h"
