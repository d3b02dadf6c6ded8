#pragma once
// Texts written into the JSON answers of the web pages: a text as a JSON string, quoted and escaped, so that a
// name holding a quote or a backslash (or a control character) keeps the answer readable.

#include <string>

// Appends the text between double quotes, with '"', '\' and control characters escaped.
void AppendJsonString(std::string& out, const std::string& text);
std::string JsonString(const std::string& text);
