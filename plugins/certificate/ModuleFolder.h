#pragma once
// The folder of the module that holds a given address: the plug-in looks for its signing component and its
// settings beside its own module, wherever the program's install folder is.

#include <string>

// The folder (no trailing slash); "." when it cannot be told.
std::string ModuleFolderOf(const void* address);
