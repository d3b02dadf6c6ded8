#pragma once
// New GUIDs, as the system's generator makes them, and their text in the mixed-case form the terminal writes
// into its files (list identifiers, tab keys).

#include <cstdint>
#include <string>

struct GUID {
  uint32_t Data1 = 0;
  uint16_t Data2 = 0;
  uint16_t Data3 = 0;
  uint8_t Data4[8] = {};
};

// A new random GUID (version 4, RFC 4122 variant) from the system's random source.
GUID CoCreateGuid();
// "%08lX-%04X-%04x-%02X%02X-%02X%02X%02X%02X%02X%02X": the first two groups and the eight last bytes in upper
// case, the third group in lower case.
std::string FormatGuidText(const GUID& guid);
