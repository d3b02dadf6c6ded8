#pragma once
// Quote values as display text by the rules of their symbol type (decimals, units, suffixes), chart scale and
// volume labels for a symbol, unit labels, information-table names and symbol id normalising.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CStockAttr;
class CStockKey;

// Formats one field value of a symbol. A missing value writes nothing; outValue (optional) receives the shown
// figure read back in the field's own units.
void FormatStockValue(const std::string& symbolId, int symbolType, int subType, std::string& text, double value,
                      int field, double reference, double scale, double* outValue, BOOL adaptive);
// The same for a symbol key (reference field 13, scale field 128); nothing without a key.
void FormatStockField(const CStockKey* key, std::string& text, double value, int field, double* outValue,
                      BOOL adaptive);
// The tick charts' variant with finer decimals.
void FormatTickChartValue(int symbolType, int subType, std::string& text, double value, int field, double reference,
                          double scale);
// Picks the denominator and the scale-label function by symbol type; nothing without an attribute.
void FormatScaleValueFor(const CStockAttr* attr, double value, const double* low, const double* high,
                         const double* step, std::string& text, BOOL extraDecimal, BOOL noSuffix);
// A volume or amount label of a chart; nothing without an attribute.
void FormatVolumeFor(const CStockAttr* attr, double value, double range, double scale, std::string& text);

void GetSymbolTypeLabel(const CStockAttr* attr, std::string& text);
void GetAmountUnitLabel(const CStockAttr* attr, double value, std::string& text);
// The symbol types whose volume is an index's (2 to 4 and 11): traded in units of 10000, and coloured by the
// last price's move rather than by the side a trade hit.
bool IsIndexVolumeType(int symbolType);
// 10000 for symbol types 2 to 4 and 11, otherwise the key's field 128.
int GetTradeUnit(const CStockKey* key);

// Names of the quote library's information tables (kinds 8, 10, 11, 24). An entry with fewer than three texts
// throws std::invalid_argument.
std::string GetFirstInfoName(int kind);
// The first code of the finance table (kind 8).
std::string GetFirstFinanceInfoName();
std::string GetInfoName(const std::string& code);
std::string GetInfoNameOfType(const std::string& code, int kind);

// Trims trailing blanks; with normalise, keeps the symbol part of the id.
void NormalizeSymbolID(std::string& symbol, BOOL normalise);
void GetListSymbol(std::string& text, const std::vector<std::string>& list, int index, BOOL normalise);
