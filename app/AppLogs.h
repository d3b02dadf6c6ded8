#pragma once
// The four named logs the program writes to: the main log "KV" (every line of the application core and the
// service managers), the trade-service log, the web trade log and the market-if-touched log.

#include <string>

#include "ext/base/KVLog.h"

CKVLog& MainLog();
CKVLog& TradeServiceLog();
CKVLog& WebTradeLog();
CKVLog& MitLog();

// Opens the log library on folder with the kv.ini values and binds the four logs, in that order. FALSE when the
// library could not open (lines then go to the library's defaults).
bool OpenProgramLogs(const std::string& folder, DWORD levelMask, bool encrypt, int periodDays);

// The lines of the libraries below the program that have no log of their own (the registry store's troubles,
// the window layer's posted-message queue highs) go to the main log as failures from now on.
void RouteLibraryLogLines();

// The program's crash log: "<logFolder>/unhanded_exception_logs/UnhandledException_YYYYMMDD_<pid>.log", with the
// stack of a crash in any thread. Installed first thing at start; FALSE when the log cannot be opened.
bool InstallProgramCrashHandler(const std::string& logFolder);
