#pragma once
// The system resource store's shipped files by number, for the installer's refresh of outdated user copies: a
// file's id is its place among the shipped names in name order, so the ids hold while the shipped folder stays
// as it is (one run of the maintenance). Names and folders are those of ext/base/RcFile.h.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

// The ids of the shipped files that have a user copy, ascending.
std::vector<int> kvRcGetRWFileArr();
// The shipped file's name of an id; empty for an id the folder does not hold.
std::string kvRcMapIDToFileName(int id);
// The shipped version of the file with that id, whatever user copy there is; FALSE for an unknown id or a file
// that cannot be read.
BOOL kvRcLoadSysFile(int id, std::string& text);
// The user copy of a shipped file; FALSE for a refused name, without a copy or when it cannot be read.
BOOL kvRcLoadRWFile(const std::string& name, std::string& text);
