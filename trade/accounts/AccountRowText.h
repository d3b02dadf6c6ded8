#pragma once
// The numbers of an account report row's texts as the broker writes them: a base-10 integer (an optional sign
// and the leading digits) or a decimal number (its leading valid part); a text without a number gives 0.

#include <cstdlib>
#include <string>

inline int AccountRowInt(const std::string& text) { return static_cast<int>(std::strtol(text.c_str(), nullptr, 10)); }
inline double AccountRowDouble(const std::string& text) { return std::strtod(text.c_str(), nullptr); }
