#pragma once
// The plug-in's own string table (brand, broker code, the error texts E001 to E009), looked up by resource id.

#include <string>

namespace ts {
// The text of string resource id (UTF-8), empty for an unknown id.
std::string LoadStr(int id);
// A string resource holding one "%d", filled with the number.
std::string LoadStrNumber(int id, long number);
}  // namespace ts
