#pragma once
// The program's own temporary folder: one folder per user under the system's temporary folder, kept to its owner
// alone, where pages to download and stories to mail are written so no other user reads or replaces them.

#include <string>

// The folder's path (it may not exist yet); empty when the system has no temporary folder.
std::string PageDownloadFolder();
// Makes the folder when missing and checks that it is a folder of this user that only this user reaches.
// false (logged under the caller's name) when it cannot be made or belongs to someone else.
bool MakeOwnTempFolder(const std::string& folder, const char* caller);
