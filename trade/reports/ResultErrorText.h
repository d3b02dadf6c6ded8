#pragma once
// The text a trade window shows for a refusal: the broker's error code and message, each after its caption.

#include <string>

std::string ResultErrorText(const std::string& code, const std::string& message);
