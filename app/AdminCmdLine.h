#pragma once
// The administrative command line: one option per run (install, registry and user-folder maintenance), after
// which the program ends; and the component check made before the service managers start.

#include <string>

#include "platform/core/WinTypes.h"

class CkvApp;

// TRUE when the command line held an administrative option; the program then ends. The options read and record
// the installation through the application they are handed.
BOOL ProcessAdminCmdLine(CkvApp& app, const std::string& commandLine);
// TRUE when an XML document can be created and parsed (the program's settings files depend on it).
BOOL CheckComponent();
