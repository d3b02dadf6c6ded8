#pragma once
// The text of a progress dialog's label: its caption (the text before the first colon, unless the colon comes
// first) followed by ": <percent>%", so the template's caption stays in front of the number.

#include <string>

std::string ProgressLabelText(const std::string& current, int percent);
