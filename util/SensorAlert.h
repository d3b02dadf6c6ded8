#pragma once
// Reads the JSON text of a pushed sensor alert into a pushed-alert record. Called on the market-data library's
// push thread: it touches only the new record and the language strings.

#include <memory>
#include <string>

#include "util/PushedAlertRecord.h"

namespace Json {
class Value;
}

// Hands the caller a new record filled from the text; a text that does not parse (or is no JSON object) gives
// the new record with its defaults.
void ParseSensorAlert(std::shared_ptr<PushedAlertRecord>& out, const std::string& json);
// The member's text when it is a string, else empty.
std::string GetJsonString(const char* name, const Json::Value& object);
// The member's number when it is numeric, else -2147483648.0.
double GetJsonDouble(const char* name, const Json::Value& object);
