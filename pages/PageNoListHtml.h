#pragma once
// The printable table of every page number that the page-number list dialog shows in its browser control: an
// HTML page with the dialog's font, a heading row and 500 rows of two numbers each (2k on the left, 2k + 1 on
// the right), each with its page name.

#include <string>

struct PageNoListHtmlStyle {
  std::string fontFace;
  int fontPoints = 9;
  std::string numberHeading;  // text 44310
  std::string pageHeading;    // text 44311
};

// The page from the table as it now is; hidden numbers show no name while the order-return class is 0.
std::string BuildPageNoListHtml(const PageNoListHtmlStyle& style, int orderReturnClass);
// Font points from a font height in pixels (negative: character height) and the screen's pixels per inch.
int FontPointsFromHeight(int height, int pixelsPerInch);
// "&", the double quote, "<" and ">" as HTML entities.
std::string EscapeHtmlText(const std::string& text);
