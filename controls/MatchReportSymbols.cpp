#include "controls/MatchReportSymbols.h"

#include <utility>

namespace {

MatchReportSymbolHooks& Hooks() {
  static MatchReportSymbolHooks hooks;
  return hooks;
}

}  // namespace

void SetMatchReportSymbolHooks(MatchReportSymbolHooks hooks) { Hooks() = std::move(hooks); }

std::string MatchReportDisplayName(const std::string& id) {
  return Hooks().displayName ? Hooks().displayName(id) : id;
}

BOOL MatchReportTableValue(int value, const std::string& id, int* out) {
  return Hooks().tableValue && out != nullptr ? Hooks().tableValue(value, id, out) : FALSE;
}
