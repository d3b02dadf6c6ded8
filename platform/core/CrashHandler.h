#pragma once
// The last-chance handler for a crash: on SIGSEGV, SIGBUS, SIGFPE, SIGILL or SIGABRT it writes a dated header
// line and the call stack to a crash log opened in advance, then lets the signal end the process as it would
// have (core dump included). It runs on an alternate stack so a stack overflow of the installing thread is
// logged too.

#include <string>

// Opens "<logFolder>/<prefix>_YYYYMMDD_<pid>.log" for appending (the folder is created when missing) and
// installs the handlers; an empty log is removed again at a normal exit. False when the log cannot be opened
// (the handlers are then not installed). A second call moves the log to the new folder and prefix.
bool InstallCrashHandler(const std::string& logFolder, const std::string& prefix);
// The crash log's path (empty before a successful install).
std::string GetCrashLogPath();
