/*
 * Answers questions about symbols through one shared set of replaceable callbacks, each with its
 * own fallback while it is empty.
 */
#include "controls/MatchReportSymbols.h"

#include <utility>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StaticKey.h"

namespace {

MatchReportSymbolHooks& Hooks() {
  // Built on first use, so hooks can be set even during another file's static initialisation.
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

BOOL MatchReportSymbolAttr(const std::string& id, CStockAttr* out) {
  if (out == nullptr) return FALSE;
  // An installed hook's answer is final: its FALSE does not lead on to the static keys.
  if (Hooks().symbolAttr) return Hooks().symbolAttr(id, out);
  const CStaticKey key(id);
  std::string text;
  if (!key.IsKnown() || key.GetFieldString(kFieldSymbolID, text) != 0) return FALSE;
  *out = key.GetAttr();
  return TRUE;
}
