#pragma once
// The one reader of the JSON texts that come from outside (a page's script, a web service's answer, a pushed
// message): a text that does not parse, or nests deeper than its reader allows, is refused, never thrown.

#include <string>

namespace Json {
class Value;
}

// Reads a JSON text nested at most depthLimit deep (with allowComments, "//" and "/* */" comments are passed
// over). False for a text that does not parse or nests deeper: the reader throws there rather than failing, and
// no text from outside may end the program.
bool ReadJsonText(const std::string& text, unsigned depthLimit, Json::Value* value, bool allowComments = false);
