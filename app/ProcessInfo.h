#pragma once
// Facts about the running process and machine for the start-up log, the process priority the start-up raises
// and saves, and starting a detached program at exit.

#include <string>
#include <vector>

#include "platform/core/TextCompare.h"
#include "platform/core/WinTypes.h"

// Windows priority classes, kept in the registry as they are.
constexpr DWORD NORMAL_PRIORITY_CLASS = 0x20;
constexpr DWORD HIGH_PRIORITY_CLASS = 0x80;

// The system information block of the start-up log ("CPU: ...", "Total Physical Mem: ...MB", ...).
std::vector<std::string> SystemInfoLines();
// Asks for a higher scheduling priority; a refusal (no privilege) is logged and harmless.
void RaiseProcessPriority();
// The process priority as a Windows priority class.
DWORD GetProcessPriority();
// Starts a program with its arguments, without a shell, detached from this process.
bool StartDetachedProcess(const std::string& program, const std::vector<std::string>& args);
// A text that must not appear in a log (a token, a password) shown as a fixed mark with its length.
std::string MaskSecret(const std::string& secret);
// Milliseconds since this process started (the kernel's record of its start, not the first line of main); -1
// when the system does not say.
long long MillisecondsSinceProcessStart();
