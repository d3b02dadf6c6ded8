#pragma once
// Tag-value texts of the trade-message channel's dynamic data: the part before the first byte 0x05 holds fields
// separated by bytes 0x07, each a decimal tag, a byte 0x06 and a value.

#include <map>
#include <optional>
#include <string>

// Every field's value (trimmed at both ends) under its tag, the first of a tag kept; a field without exactly one
// 0x06 or without a decimal tag is left out. None when no 0x05 follows the first byte or no field is left.
std::optional<std::map<int, std::string>> ParseTagValueText(const std::string& text);
