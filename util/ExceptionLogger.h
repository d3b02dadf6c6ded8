#pragma once
// The exception logger: from the program's first moments until the application core installs its own crash
// handler (which takes the signals over for good), a fatal signal writes a plain-text report: the signal as
// the code, with its name; the faulting instruction's address with its module and offset; the registers; and
// the call stack, each frame with its module and offset and, where the module exports it, its function. The
// report goes to <folder>/<prefix>YYYYMMDD.rpt once a folder is set (appended after a line of 72 hyphens), to
// the standard error before. Then the signal goes on to the handler that was there before, or ends the
// process as it would have. Nothing the handler does allocates.

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/WinTypes.h"

class CExceptionLogger {
 public:
  // Installs the handlers of SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT, keeping the ones they replace; a
  // second call changes nothing.
  static void InstallFilter();
  // Puts the replaced handlers back where the logger's are still installed (a handler installed later stays).
  static void UninstallFilter();
  // Stores the folder (backslashes and doubled separators read as one separator) and creates it with any
  // missing parents; a folder that cannot be made is kept all the same (its report then cannot be written).
  static void SetLogFolder(const std::string& folder);
  static void SetLogPrefix(const std::string& prefix);
  // Today's report file; empty while no folder is set.
  static std::string GetReportPath();

  // Writes one report of the signal (info and context may be null) from the named source ("?" for null):
  // appended to today's file, or to the standard error without a folder; a file that cannot be opened makes
  // it a no-op. TRUE.
  static BOOL WriteReport(const char* source, int signal, const siginfo_t* info, const void* context);
  // "SIGSEGV", "SIGBUS", "SIGFPE", "SIGILL", "SIGABRT" and "SIGTRAP"; the system's text for any other signal;
  // empty for a number that is no signal.
  static const char* ExceptionCodeName(int signal);
  // The path of the module holding the address (at most moduleSize bytes with the terminator) and the
  // address's offset in it; FALSE when no loaded module holds it.
  static BOOL GetLogicalAddress(const void* address, char* module, size_t moduleSize, std::uintptr_t* offset);
};
