#pragma once
// Texts written into the JSON answers of the web pages: a text as a JSON string, quoted and escaped, so that a
// name holding a quote or a backslash (or a control character) keeps the answer readable; and the one reader of
// the JSON texts that come from outside (a page's request, a web service's answer).

#include <string>

namespace Json {
class Value;
}

// Appends the text between double quotes, with '"', '\' and control characters escaped.
void AppendJsonString(std::string& out, const std::string& text);
std::string JsonString(const std::string& text);

// Reads a JSON text from outside, nested at most depthLimit deep. False, with the reader's account in *errors
// when given, for a text that does not parse or nests deeper: the reader throws there rather than failing, and
// no text from outside may end the program.
bool ReadJsonText(const std::string& text, unsigned depthLimit, Json::Value* value, std::string* errors = nullptr,
                  bool allowComments = false);
