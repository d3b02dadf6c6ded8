#include "ext/ui/FeeSchedule.h"

#include "ext/base/KVLog.h"

BOOL CFeeSpec::Setup(const std::string& text, const std::string& kind) {
  if (kind.empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CFeeSpec::Setup() a schedule without its kind name");
    return FALSE;
  }
  text_ = text;
  kind_ = kind;
  ++setups_;
  return TRUE;
}
