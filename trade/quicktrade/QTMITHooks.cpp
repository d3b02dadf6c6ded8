/*
 * Holds one process-wide table of hooks, null until set, read by reference.
 */
#include "trade/quicktrade/QTMITHooks.h"

namespace {
QTMITHooks& Hooks() {
  static QTMITHooks hooks;
  return hooks;
}
}  // namespace

void SetQTMITHooks(const QTMITHooks& hooks) { Hooks() = hooks; }
const QTMITHooks& GetQTMITHooks() { return Hooks(); }
