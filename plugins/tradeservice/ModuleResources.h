#pragma once
// The module's own resources: the four configuration texts (layout, colours, home group, view sets) it hands to the trade library and the logo.

#include <memory>
#include <string>

#include "plugins/interface/ITSObj.h"

// The Big5 XML text of configuration resource id (3000 to 3003), empty for another id.
std::string ConfigTextResource(int id);
// The broker's logo as a picture of 32-bit pixels.
std::unique_ptr<TSBitmap> MakeLogoBitmap();
