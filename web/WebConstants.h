#pragma once
// Numbers and fixed texts of the web pages' bridge.

#include <cstddef>

// The answer of a quote or tick read that has nothing to answer.
inline constexpr const char* kFailedAnswer = "failed";
// A tick field without a value.
inline constexpr const char* kMissingTickText = "--";
// The JSON answers grow in steps of this many bytes.
constexpr std::size_t kJsonAnswerStep = 1024;
// How deep a page's JSON request may nest: deeper ones are refused, not followed.
constexpr unsigned kWebJsonDepthLimit = 64;
// The longest address a page's menu rules may make.
constexpr std::size_t kMaxMenuAddressLength = 65536;
// The configured URL items of a symbol's company-information page and of its industry page.
constexpr int kUrlItemBaseInfo = 4;
constexpr int kUrlItemIndustry = 10;
