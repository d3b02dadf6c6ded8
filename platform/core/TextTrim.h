#pragma once
// Cutting text: trimming the blanks around it (each reader of a file or a command line trims the set of
// characters its format names) and splitting it at a separator. The one home of these helpers: a file that needs
// one includes this header instead of keeping a copy of its own.

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

// The text without the leading and trailing characters that are in chars.
inline std::string TrimAny(std::string_view text, std::string_view chars) {
  const size_t first = text.find_first_not_of(chars);
  if (first == std::string_view::npos) return std::string();
  const size_t last = text.find_last_not_of(chars);
  return std::string(text.substr(first, last - first + 1));
}

// Blanks, tabs and line ends, as settings files and command lines are read.
inline std::string TrimWhitespace(std::string_view text) { return TrimAny(text, " \t\r\n"); }

// Blanks only: a tab or a line end is part of the value.
inline std::string TrimSpaces(std::string_view text) { return TrimAny(text, " "); }

// Blanks and tabs: the line ends are the reader's separators.
inline std::string TrimBlanksTabs(std::string_view text) { return TrimAny(text, " \t"); }

// The six ASCII white-space characters (blank, tab, line feed, vertical tab, form feed, carriage return),
// whatever locale the program runs in.
inline std::string TrimAsciiSpace(std::string_view text) { return TrimAny(text, " \t\n\v\f\r"); }

// What the C library's isspace calls space, per byte.
inline std::string TrimIsSpace(std::string_view text) {
  size_t b = 0;
  size_t e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  return std::string(text.substr(b, e - b));
}

// The text without the trailing characters that are in chars (a record's padding, a line's end).
inline std::string TrimRightAny(std::string_view text, std::string_view chars) {
  const size_t last = text.find_last_not_of(chars);
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

// Blanks only, and blanks, tabs and line ends, at the end of a text.
inline std::string TrimRightSpaces(std::string_view text) { return TrimRightAny(text, " "); }
inline std::string TrimRightWhitespace(std::string_view text) { return TrimRightAny(text, " \t\r\n"); }
// The blanks and NULs that pad a fixed-size field of a record.
inline std::string TrimFieldPadding(std::string_view text) { return TrimRightAny(text, std::string_view(" \0", 2)); }

// The text without the trailing characters the C library's isspace calls space.
inline std::string TrimRightIsSpace(std::string_view text) {
  size_t e = text.size();
  while (e > 0 && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  return std::string(text.substr(0, e));
}

// Every piece between separators, empty ones included; an empty text is one empty piece.
inline std::vector<std::string> SplitAll(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return parts;
}

// As SplitAll, but an empty text has no pieces at all (an empty list written as nothing).
inline std::vector<std::string> SplitAllOrNone(std::string_view text, char separator) {
  return text.empty() ? std::vector<std::string>() : SplitAll(text, separator);
}

// The pieces between separators that are not empty.
inline std::vector<std::string> SplitSkipEmpty(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (std::string& part : SplitAll(text, separator))
    if (!part.empty()) parts.push_back(std::move(part));
  return parts;
}
