#pragma once
// The shell's file operations (copy, move, delete, rename) as the program runs them: silently, replacing
// targets without asking and making missing folders. No shell is involved: the paths are taken as they are.

#include <string>

#include "platform/core/WinTypes.h"

constexpr UINT FO_MOVE = 0x0001;
constexpr UINT FO_COPY = 0x0002;
constexpr UINT FO_DELETE = 0x0003;
constexpr UINT FO_RENAME = 0x0004;

// 0 without doing anything when either path is empty. Otherwise runs the operation from the source to the
// target and returns 0 on success, else a Win32 error (ERROR_FILE_NOT_FOUND for a source that matches nothing,
// ERROR_INVALID_PARAMETER for an unknown operation). Copy and move put a source into a target that is an
// existing folder, else make the target (with its missing folders) the source's copy; the source's last part
// may hold wildcards, whose matches all go into the target folder. Delete removes the source (a folder with
// everything in it) and ignores the target; rename gives the source the target's path.
int ShellFileOperation(const std::string& source, const std::string& target, UINT operation);
