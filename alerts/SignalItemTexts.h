#pragma once
// The texts of a signal that its tick does not bring, made from its numbers in the stock's price format: the
// price, the change with its sign and direction, the change ratio, the two volumes.

#include "alerts/SignalItem.h"

// Whether a signal still lacks a text CompleteSignalTexts can make (a row drawn once lacks none).
bool NeedsSignalTexts(const CSignalItem& item);
// Fills what is still empty; TRUE when something was filled.
bool CompleteSignalTexts(CSignalItem& item);

// The stock's limit-up and limit-down prices of the signal's day, from the stock manager's symbol table, when the
// item lacks either and the table's limits are of that day; TRUE when they were filled.
bool ReadDayLimits(CSignalItem& item);

// A quote time (seconds since 1970) as the local date YYYYMMDD; 0 for none.
int SignalDateOfSeconds(int seconds);
