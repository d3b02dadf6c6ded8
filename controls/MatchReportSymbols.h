#pragma once
// What decoding a report line asks of the stock manager, which lies beside this library: a symbol's display name
// its symbol-table values and its quote attributes. Start-up hands the stock manager's answers down; without
// them a symbol's name is its id, it has no table values and its attributes are the static keys'.

#include <functional>
#include <string>

#include "ext/symbols/StockAttr.h"
#include "platform/core/WinTypes.h"

struct MatchReportSymbolHooks {
  std::function<std::string(const std::string& id)> displayName;
  // FALSE when the table or the value is not there.
  std::function<BOOL(int value, const std::string& id, int* out)> tableValue;
  // The quote library's attributes of a symbol (its price decimals); FALSE for a symbol it does not know.
  std::function<BOOL(const std::string& id, CStockAttr* out)> symbolAttr;
};

void SetMatchReportSymbolHooks(MatchReportSymbolHooks hooks);
std::string MatchReportDisplayName(const std::string& id);
BOOL MatchReportTableValue(int value, const std::string& id, int* out);
// Without the hook, the symbols the quote library registered as static keys.
BOOL MatchReportSymbolAttr(const std::string& id, CStockAttr* out);
