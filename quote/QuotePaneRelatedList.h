#pragma once
// The related-symbol ratio of the quote pane (fields 159 and 160): a symbol's stock value against the summed
// day volume of the symbols its extended attribute names, all read from the pane's related list.

#include <map>
#include <string>

class CStockKey;
class CStockList;

// The ratio x 10000 and its text ("%.4f", "--" and -2147483648 when it cannot be made): V = the key's stock
// value (above 0), S = the sum of the related symbols' field 52 (each id must have an entry with a key in the
// list; S above 0); X = S, times field 128 for symbol type 16 (0 counts as 1, missing gives none), times
// 10000 for every type but 3, 4 and 16; result = trunc(V / X x 1000000).
int CalcRelatedRatio(CStockList* list, const std::map<std::string, int>& table, const CStockKey* key,
                     std::string& text);
