/*
 * Holds the process's one set of application hooks; a pointer handed out stays valid only until
 * they are cleared.
 */
#include "data/AppHooks.h"

#include <optional>

namespace {

std::optional<DataAppHooks>& Hooks() {
  static std::optional<DataAppHooks> hooks;
  return hooks;
}

}  // namespace

void SetDataAppHooks(DataAppHooks hooks) { Hooks() = std::move(hooks); }
void ClearDataAppHooks() { Hooks().reset(); }
const DataAppHooks* GetDataAppHooks() { return Hooks() ? &*Hooks() : nullptr; }
