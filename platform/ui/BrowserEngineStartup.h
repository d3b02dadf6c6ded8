#pragma once
// The settings the browser engine reads once, when it starts: the program's main() makes them before the Qt
// application object exists (the engine ignores any made later).

#include "platform/core/WinTypes.h"

// Asks for OpenGL contexts shared between the engine's views and the widgets that hold them (only possible
// before the application object: FALSE when one exists already) and, for a process running as root only,
// switches the engine's renderer sandbox off unless the environment already chose.
BOOL PrepareBrowserEngine(BOOL runningAsRoot);
// Whether this process runs as root (effective user id 0).
BOOL IsRunningAsRoot();
