#pragma once
// Commands that reached the main frame and that nothing on its command road took (the frame, the frame manager,
// the active document or view): each such id is logged once per run, so a dead menu item or button shows up in
// the log instead of vanishing. Command links that name no command of the command table are logged likewise.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

// Logs the command as unknown the first time it is reported; TRUE when this call wrote the line.
BOOL ReportUnknownCommand(UINT id);
// Logs a command link's name as unknown the first time it is reported; TRUE when this call wrote the line.
BOOL ReportUnknownCommandName(const std::string& name);
// The commands and names reported so far in this run, in the order they were first reported.
std::vector<UINT> GetUnknownCommands();
std::vector<std::string> GetUnknownCommandNames();
