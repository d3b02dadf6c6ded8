#pragma once
// The fixed text fields of the trade-service proxy's records: a text is put in cut to the field (never half a
// character, always NUL-terminated) and read back up to its NUL.

#include <cstddef>
#include <string>

#include "platform/core/TextCompare.h"

void PutRecordField(char* field, std::size_t size, const std::string& text);
