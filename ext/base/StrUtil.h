#pragma once
// Text helpers of the base library that reckon in the bytes of the program's code page (Big5), as the fixed
// widths of captions and fields were set in them.

#include <string>

class CStrUtil {
 public:
  // The text when its Big5 form holds at most maxBytes bytes; otherwise its longest start that, followed by
  // "..", fits in maxBytes (never half a character). A maxBytes below 3 cuts without the dots.
  static std::string GetShortText(const std::string& text, int maxBytes);
};
