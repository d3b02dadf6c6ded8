#pragma once
// What makes up the certificate apply and renew request: its '#'-separated input fields, the encoding of the
// values placed in its query text, and the SHA-256 digest that ends the query.

#include <string>
#include <string_view>

// Field index of text split at separator; a missing field is empty (as AfxExtractSubString gives it).
std::string ExtractSubString(std::string_view text, int index, char separator);

// The value percent-encoded for a query text: letters, digits and "-._~" stay, every other byte of its UTF-8
// form becomes %XX (upper-case), so a value can never add or cut a field.
std::string EncodeQueryValue(std::string_view value);

// SHA-256 of the text's UTF-16LE code units (no terminator), as 64 lower-case hexadecimal digits.
std::string Sha256Utf16LeHex(std::string_view utf8);
