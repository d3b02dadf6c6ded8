#pragma once
// The rule book of the quote fields: which fields are dynamic, flashed, status or phase sensitive or made by
// the warrant calculator, the symbol types that are options, and the underlying and entitlement tests the
// quote tables and the panes share.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CStockKey;
class CStockMgr;

BOOL IsDynamicQuoteField(int field);
BOOL IsFlashQuoteField(int field);
BOOL IsStatusSensitiveField(int field);
BOOL IsPhaseSensitiveField(int field, int codeA, int codeB);
BOOL IsWarrantCalcField(int field);
BOOL IsWarrantOnlyField(int field);
BOOL IsOptionSymbolType(int symbolType);

// The warrant or option value of a field as an integer (scaled as the field wants) and its text; kQuoteMissing
// and "--" when there is none.
int GetWarrantFieldValue(const CStockKey* key, const CStockKey* underlying, int field, std::string& text,
                         const std::vector<double>& inputs);
// Whether the underlying key is the warrant's underlying (and priced) for the calculator.
BOOL IsValidUnderlying(const CStockKey* key, const CStockKey* underlying);
// The underlying symbol of a warrant or derivative; with convert, its code alone.
void GetUnderlyingSymbol(const CStockKey* key, std::string& id, BOOL convert);
// Whether the user value "REALTIMEEXCHAUTH" lists exchange 7 (items compared as whole numbers).
BOOL HasRealtimeExchRight7();
BOOL HasRealtimeExchRight7(const std::string& userValue);
