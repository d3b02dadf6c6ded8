#pragma once
// Loading shared modules (the plug-ins, the version library) the way the program loads DLLs. A bare module
// name is looked for only in one folder (the one given, or the install folder), never along the system's
// library search path, so a module of the same name elsewhere on the machine is never picked up.

#include <string>

#include "platform/core/WinTypes.h"

// An exported function as GetProcAddress returns it; cast it to the function's real type.
using FARPROC = void (*)();

// A path with a '/' is loaded as it stands; a bare name is looked for in the install folder.
HMODULE LoadLibraryA(const std::string& pathOrName);
// Loads the named module from the folder. A name ending in ".dll" (any case) that is not found as written is
// looked for as "lib<stem>.so", then "<stem>.so", so the program's Windows module names find their Linux builds.
HMODULE LoadLibraryFromFolder(const std::string& folder, const std::string& name);
// Every module is loaded with all its symbols bound at once and kept local to it (RTLD_NOW | RTLD_LOCAL).
FARPROC GetProcAddress(HMODULE module, const char* procName);
BOOL FreeLibrary(HMODULE module);
// The full path of the module (the executable for a null module), copied Win32-style: returns the length
// copied without the NUL; when the buffer is too small the path is cut, NUL-terminated, `size` is returned
// and the last error is ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileNameA(HMODULE module, char* buffer, DWORD size);
std::string GetModuleFileName(HMODULE module);
// The loader's text for the last failure of LoadLibraryA, LoadLibraryFromFolder or GetProcAddress on this
// thread (empty when the last call succeeded).
std::string GetModuleErrorText();
