#pragma once
// Opening web links outside the program: through the desktop's default handler, or a named browser, with the
// address handed over as one argument (never through a shell) and only for http and https addresses.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

// Whether the text parses as an absolute link with a host (at most 2047 characters).
BOOL IsValidUrl(const std::string& text);
// TRUE when the link is http(s) and the desktop's handler was started with it.
BOOL OpenUrlWithDefaultBrowser(const std::string& url);
// TRUE when the file is an existing regular file and the desktop's handler was started with its absolute path
// (so no name reads as an option of the handler).
BOOL OpenFileWithDefaultHandler(const std::string& path);
// Tries the Chrome browser first, then the default handler.
BOOL OpenUrlInChrome(const std::string& url);
// The programs used (default "xdg-open" and "google-chrome"); the installation or a test may name others.
void SetUrlOpeners(const std::string& defaultOpener, const std::string& chrome);
// Starts a program (args[0], a path or a name looked up on PATH) with its arguments, never through a shell; the
// child is reaped in the background. false when it could not be started.
bool SpawnProgram(const std::vector<std::string>& args);
