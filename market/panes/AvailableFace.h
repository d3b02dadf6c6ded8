#pragma once
// The market panes name a few faces of their own; where the platform lacks one they draw in the default face,
// and say so once in the log.

#include <string>

// The face when the platform has it, else the empty (default) face; `who` names the window in the log line.
std::string AvailableFaceOrDefault(const std::string& face, const char* who);
