#pragma once
// Replacing every occurrence of a text in another.

#include <string>

// Replaces every occurrence of `from` in text by `to` (case-sensitive), left to right, never inside a text it put
// in; an empty `from` changes nothing.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to);
