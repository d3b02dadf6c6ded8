#pragma once
// Raw-data items of a resource module. A module on this system is a folder; its raw-data items are the files of
// its "rcdata" sub-folder, named like the items (found without regard to case, as resource names are).

#include <string>

#include "platform/core/WinTypes.h"

// Reads raw-data item `name` of the module folder into `bytes`. FALSE for an empty module, a missing item, an
// empty one, or one that cannot be read (bytes then empty).
BOOL LoadRcData(const std::string& moduleFolder, const std::string& name, std::string& bytes);
