#pragma once
// The program's main log bound to the fuzz folder with no level written: the code under test logs a line for
// most bad inputs, which would slow every run and fill the fuzzer's own log.

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "fuzz/FuzzFiles.h"

inline bool QuietMainLog() {
  static CKVLog mainLog;
  const std::string folder = FuzzFolder::Path().string();
  KVLogInit(folder, 0, 0, FALSE, FALSE, 0, folder);
  mainLog.storage(folder, KVLOG_MAIN, "fuzz", FALSE, FALSE);
  return true;
}
