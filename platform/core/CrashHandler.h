#pragma once
// The last-chance handler for a crash: on SIGSEGV, SIGBUS, SIGFPE, SIGILL or SIGABRT it writes a dated header
// line, the call stack and a closing notice (signal, code and address, also written to the standard error) to
// a crash log opened in advance, then lets the signal end the process as it would have (core dump included). It runs on an alternate stack so a stack overflow of the installing thread is
// logged too.

#include <string>

// Opens "<logFolder>/<prefix>_YYYYMMDD_<pid>.log" for appending (the folder is created when missing) and
// installs the handlers; an empty log is removed again at a normal exit. False when the log cannot be opened
// (the handlers are then not installed). A second call moves the log to the new folder and prefix.
bool InstallCrashHandler(const std::string& logFolder, const std::string& prefix);
// A function the handler calls first, before its own lines, so a library can write what it still holds in
// memory (log lines held for one write); it may only do async-signal-safe work. Null takes it away.
void SetCrashWriteHook(void (*hook)());
// The crash log's path (empty before a successful install).
std::string GetCrashLogPath();
// Puts the handlers back for every crash signal whose handler was replaced since the install (a library that
// installs its own); TRUE when one had to be put back. A program calls it after loading outside libraries and
// from time to time, so its handler stays the last word.
bool ReassertCrashHandler();
