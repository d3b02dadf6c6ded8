#pragma once
// The text form of a registry file: a version line, one "key" line per key followed by its "value" lines, and
// a last line with a checksum of everything before it, so a truncated or altered file is recognised as such.
// Names and texts are quoted with %XX escapes for bytes that would break a line or a field.

#include <string>
#include <utility>
#include <vector>

#include "platform/core/RegistryStore.h"

struct RegistryFileKey {
  std::string path;
  std::vector<std::pair<std::string, RegValue>> values;
};

std::string FormatRegistryFile(const std::vector<RegistryFileKey>& keys);
// False, with the reason, when the text is not one whole registry file of this version.
bool ParseRegistryFile(const std::string& content, std::vector<RegistryFileKey>* keys, std::string* reason);
