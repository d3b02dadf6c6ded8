#pragma once
// Wide texts that cross between the certificate plug-in and the signing component: UTF-16 strings with a
// length prefix, made and freed only through AllocWideString and FreeWideString. Both modules are built with
// this one pair over the C library's heap, so a text made by one module is freed by the other.

#include <cstddef>
#include <string>
#include <string_view>

// A new NUL-terminated copy of the text; never null (an empty text gives an empty string).
char16_t* AllocWideString(std::u16string_view text);
// Frees a text made by AllocWideString; null is harmless.
void FreeWideString(char16_t* text);
// Code units before the terminator, from the length prefix; 0 for null.
size_t WideStringLength(const char16_t* text);

// UTF-8 and UTF-16 conversions; an invalid byte sequence or a lone surrogate becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// A new wide string from UTF-8, and the UTF-8 form of a wide string (empty for null).
char16_t* AllocWideFromUtf8(std::string_view utf8);
std::string WideToUtf8(const char16_t* text);
