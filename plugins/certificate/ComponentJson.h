#pragma once
// Reading the signing component's answers: each is one JSON object of a few flat members, so a text nested
// deeper than a small bound is refused like any text that is not JSON, instead of costing stack and time.

#include <string>

namespace Json {
class Value;
}

// True with the parsed value; false for a text that is not JSON or is nested deeper than the bound. Never throws
// for any text.
bool ReadComponentJson(const std::string& text, Json::Value& root);
