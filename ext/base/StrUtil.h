#pragma once
// Text helpers of the base library that reckon in the bytes of the program's code page (Big5), as the fixed
// widths of captions and fields were set in them.

#include <string>

class CStrUtil {
 public:
  // The text when its Big5 form holds at most maxBytes bytes; otherwise its longest start that, followed by
  // "..", fits in maxBytes (never half a character). A maxBytes below 3 cuts without the dots.
  static std::string GetShortText(const std::string& text, int maxBytes);
  // A number's text without the zeros that end its fraction, and without the point when nothing is left after
  // it ("580.500" is "580.5", "17000.00" is "17000"); a text without a point comes back as it is.
  static std::string TrimNumberString(const std::string& text);
};
