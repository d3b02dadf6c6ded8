#pragma once
// The numbered fields of the trade and order messages' texts: header fields, one byte 0x05, body fields; fields
// separated by bytes 0x07, each a decimal number, a byte 0x06 and a text. The message manager and the order and
// fill notices read the numbers they need from these maps.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using MsgFieldMap = std::map<int, std::string>;

// The text's pieces between the separators, in order: none for an empty text, the remainder always (so a
// separator at the end gives an empty last piece).
void SplitByChar(std::string_view text, std::vector<std::string>& pieces, char separator);
// One field "number 0x06 text" into the map: false (nothing added) without a map, for an empty field or unless
// the field splits into exactly two pieces. The number is read as decimal (leading blanks skipped, anything
// else 0); a number the map holds keeps its first text; the text is stored trimmed of white space.
bool AddMsgField(MsgFieldMap* map, std::string_view field);
// The header fields, before the first 0x05; null when the text has none or starts with it.
std::unique_ptr<MsgFieldMap> ParseMsgFieldMap(std::string_view text);
// The body fields, after the one 0x05; null when the text has none, starts with it or has more than one.
std::unique_ptr<MsgFieldMap> ParseMsgBodyFieldMap(std::string_view text);
