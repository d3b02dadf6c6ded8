/*
 * Keeps one set of dialog hooks in a function-local static, built on first use; setting replaces
 * the whole set, so references handed out earlier see the new entries.
 */
#include "frame/FrameDialogs.h"

#include "ext/base/KVLog.h"
#include "frame/ColorEntries.h"

namespace {
FrameDialogs& Dialogs() {
  static FrameDialogs dialogs;
  return dialogs;
}
}  // namespace

void SetFrameDialogs(FrameDialogs dialogs) { Dialogs() = std::move(dialogs); }
const FrameDialogs& GetFrameDialogs() { return Dialogs(); }

BOOL KeepColorEntries(CWnd* /*owner*/, UINT command, const CColorSet& /*colors*/, std::vector<ColorEntry>& entries) {
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "colour dialog %u: %zu entries kept as they are", command, entries.size());
  return TRUE;
}
