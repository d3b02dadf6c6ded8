#pragma once
// Windows profile (ini) files as the program reads kv.ini: section and key names without case, blanks around
// names and values trimmed, a default for a missing file, section or key, and integers read as Windows reads
// them ("7abc" is 7, text that does not start with a number is 0, hexadecimal is not understood).

#include <string>

#include "platform/core/WinTypes.h"

// The integer a text starts with, read as the profile's integers are (and as atoi reads it): blanks, a sign,
// digits; 0 when it does not start with a number; clamped to int's range instead of overflowing.
int ParseLeadingInt(const std::string& text);
// The integer value of the key; `defaultValue` when the file, section or key is missing or the value is empty.
// Negative values are returned as such.
int GetPrivateProfileIntA(const std::string& section, const std::string& key, int defaultValue,
                          const std::string& file);
// The value of the key, trimmed, with one pair of matching surrounding quotes removed; `defaultValue` when the
// file, section or key is missing.
std::string GetPrivateProfileStringA(const std::string& section, const std::string& key,
                                     const std::string& defaultValue, const std::string& file);
// Sets the key (creating the file and section when needed); a null value deletes the key and a null key
// deletes the whole section, as on Windows. Other lines, comments included, are kept. The file is replaced
// atomically. FALSE when it cannot be written, and (ERROR_INVALID_PARAMETER) for names or a value that would
// not read back as written: a line break anywhere, ']' in the section, '=' in the key or a key starting with
// '[' or ';'.
BOOL WritePrivateProfileStringA(const char* section, const char* key, const char* value, const std::string& file);
