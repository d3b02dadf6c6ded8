// The signal pane's "Condition" text of any bytes: never a crash; the text its records write reads back as the
// same records, and the condition sources they bind stand in the source list at the places they name.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "alerts/SignalModeData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<SignalCondition> read;
  CSignalModeData::ConditionsFromText(text, read);
  // What is written is read back as the records that have values (a record without values is not written).
  std::vector<SignalCondition> withValues;
  for (const SignalCondition& c : read)
    if (!c.values.empty()) withValues.push_back(SignalCondition{c.market, c.kind, c.enabled != 0 ? 1 : 0, c.values});
  std::vector<SignalCondition> again;
  CSignalModeData::ConditionsFromText(CSignalModeData::ConditionsToText(read), again);
  if (again != withValues) std::abort();
  CSignalModeData settings;
  settings.SetConditions(read);
  settings.SyncConditionSources();
  for (const SignalCondition& c : settings.GetConditions()) {
    if (c.sourceIndex < 0) continue;
    if (c.sourceIndex >= static_cast<int>(settings.GetAlertIDs().size())) std::abort();
    if (!CSignalModeData::IsConditionSource(settings.GetAlertIDs()[static_cast<size_t>(c.sourceIndex)])) std::abort();
  }
  std::string caption = text;
  if (!read.empty()) CSignalModeData::ReplacePlaceholders(caption, read.front().values);
  return 0;
}
