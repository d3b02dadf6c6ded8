#include "frame/FrameDialogs.h"

namespace {
FrameDialogs& Dialogs() {
  static FrameDialogs dialogs;
  return dialogs;
}
}  // namespace

void SetFrameDialogs(FrameDialogs dialogs) { Dialogs() = std::move(dialogs); }
const FrameDialogs& GetFrameDialogs() { return Dialogs(); }
