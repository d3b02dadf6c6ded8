#pragma once
// The related-symbol ratio of the quote pane (fields 159 and 160): a symbol's stock value against the summed
// day volume of the symbols its extended attribute names, all read from the pane's related list.

#include <map>
#include <string>

class CStockKey;
class CStockList;

// The ratio x 10000 and its text ("%.4f", "--" and -2147483648 when it cannot be made): CRelatedSymbols::Ratio
// over the related symbols that traded, type 16 in the symbol's own trading unit.
int CalcRelatedRatio(CStockList* list, const std::map<std::string, int>& table, const CStockKey* key,
                     std::string& text);
