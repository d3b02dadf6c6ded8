/*
 * Cuts the caption at its first colon before adding the number, so "Loading: 40%" becomes
 * "Loading: 41%".
 */
#include "util/ProgressText.h"

#include "platform/core/StrFormat.h"

std::string ProgressLabelText(const std::string& current, int percent) {
  std::string caption = current;
  const size_t colon = caption.find(':');
  if (colon != std::string::npos && colon > 0) caption.erase(colon);
  return StrFormat("%s: %d%s", caption.c_str(), percent, "%");
}
