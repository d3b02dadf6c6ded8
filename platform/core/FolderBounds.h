#pragma once
// Whether a path stays inside a folder: the test every copy or write on a path built from outside input passes
// (a user id, a package entry's name, a registry text), so no ".." or link leads the file out of its folder.

#include <string>

// True when file lies strictly below folder once both are resolved (symbolic links of the parts that exist and
// "." and ".." taken as the file system would); false when either cannot be resolved or the folder is empty.
bool IsPathInsideFolder(const std::string& file, const std::string& folder);
