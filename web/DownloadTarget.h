#pragma once
// Where a web page's file download is written: the program's own temporary folder (only the user may enter it)
// under the address's last path piece, so that a page can neither name a file elsewhere nor replace a file of
// another program in a shared folder.

#include <string>

#include "util/ProgramTempFolder.h"

// The target path, the folder made (mode 0700) when missing and narrowed to 0700 when it is there; empty, with
// a log line, for an address without a last path piece, one that is "." or "..", or a folder that cannot be
// made or is no folder of its own (a link).
std::string PageDownloadTarget(const std::string& url, const std::string& ownTempFolder);
