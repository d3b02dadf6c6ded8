#pragma once
// What the deal view's two source files share: its log, the height of its buttons' rows, the reference buttons'
// width and the text of a record's fixed-size field.

#include <cstring>
#include <string>

namespace strategy_deal {

constexpr const char* kDealLog = "Trade";
constexpr int kButtonHeight = 24;
constexpr int kRefButtonWidth = 110;

// A record's text field up to its first zero or its end.
inline std::string InfoText(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

}  // namespace strategy_deal
