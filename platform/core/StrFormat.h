#pragma once
// The one printf-style helper of the program. The compiler checks every format against its arguments; text
// that comes from outside (configuration, servers, users, resources) is passed as an argument, never as the
// format itself.

#include <cstdarg>
#include <initializer_list>
#include <string>

std::string StrFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string StrFormatV(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

// Formats a resource text that holds printf conversions (a string-table entry such as "%s is down"): only %s,
// %d, %u, %%, and their width/flag forms are honoured, each %s taking the next text argument and each integer
// conversion the next number; anything else is copied as it stands. A resource text can therefore never read
// an argument of the wrong type.
std::string FormatResource(const std::string& pattern, const std::initializer_list<std::string>& args);
