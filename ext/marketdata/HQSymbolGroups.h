#pragma once
// The industry and concept groups a symbol belongs to, as fixed-size records: a group record followed by the
// records of its sub-groups (the group the symbol is in under that heading).

#include <string>

#include "platform/core/WinTypes.h"

// One record: the code text from byte 2 (to byte 19), the name text from byte 19 (to byte 68), both
// zero-terminated within their fields, and at byte 68 a 32-bit integer, non-zero for a group record and 0 for a
// sub-group record.
constexpr int HQ_GROUP_RECORD_SIZE = 72;
constexpr int HQ_GROUP_CODE_OFFSET = 2;
constexpr int HQ_GROUP_NAME_OFFSET = 19;
constexpr int HQ_GROUP_FLAG_OFFSET = 68;

// The groups of a symbol, count records in one block (new[]; the caller frees it with delete[]). The two
// filters narrow the groups to those whose code starts with one of them (empty filters: every group).
// FALSE with no records (unknown symbol, a symbol in no group).
BOOL HQFindSymbolGroup(const std::string& symbol, const std::string& filter1, const std::string& filter2,
                       char** records, int* count);
