#pragma once
// What a second start of the program does: it finds the running instance's frame manager by its window class
// and hands its request over, then ends.

#include <string>

#include "platform/core/WinTypes.h"

// Posts WM_OPEN_MAIN_FRAME to the running frame manager; FALSE when there is none.
BOOL ActivateRunningInstance();
// Sends "ShellCmd:" followed by the joined arguments with WM_COPYDATA and waits until the running instance has
// read it; FALSE when there is none.
BOOL ForwardCmdLineToRunningInstance(const std::string& joinedArgs);
