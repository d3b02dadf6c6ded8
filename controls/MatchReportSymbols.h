#pragma once
// What decoding a report line asks of the stock manager, which lies beside this library: a symbol's display name
// and its symbol-table values. Start-up hands the stock manager's answers down; without them a symbol's name
// is its id and it has no table values.

#include <functional>
#include <string>

#include "platform/core/WinTypes.h"

struct MatchReportSymbolHooks {
  std::function<std::string(const std::string& id)> displayName;
  // FALSE when the table or the value is not there.
  std::function<BOOL(int value, const std::string& id, int* out)> tableValue;
};

void SetMatchReportSymbolHooks(MatchReportSymbolHooks hooks);
std::string MatchReportDisplayName(const std::string& id);
BOOL MatchReportTableValue(int value, const std::string& id, int* out);
