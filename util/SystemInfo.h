#pragma once
// Small system services: processor load, whether a file exists, the rest of an open file.

#include <cstdio>
#include <string>

#include "platform/core/WinTypes.h"

// "CPU Used:<n>%" over 100 ms (busy share of all processors, rounded down); "CPU Used: Exception." when the
// counters cannot be read.
std::string GetCpuUsageText();
// The busy percentage between two readings of /proc/stat lines ("cpu  user nice system idle iowait ...");
// -1 when they cannot be read.
int CpuUsageBetween(const std::string& firstStat, const std::string& secondStat);
// A file or folder matches the path; the last component may hold wildcards. FALSE for an empty path.
BOOL FileExists(const std::string& path);
// Reads from the file's current position to its end; what was read when an error stops it.
std::string ReadFileText(std::FILE* file);
