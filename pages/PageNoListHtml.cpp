/*
 * Builds the page-number table as one HTML string, with no window or browser involved. The font
 * lines are formatted once and used for both the body and the table rules. Each cell's name is
 * looked up by number, filtered by the order-return class and escaped before it goes into the
 * markup.
 */
#include "pages/PageNoListHtml.h"

#include "pages/PageNoList.h"
#include "platform/core/StrFormat.h"

// Works in one pass over the input, so the "&" of an added entity is not escaped again: "a<b"
// becomes "a&lt;b". Other bytes are copied as they are, which keeps multi-byte characters whole.
std::string EscapeHtmlText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

int FontPointsFromHeight(int height, int pixelsPerInch) {
  // Guards the division below. For example, height -12 at 96 pixels per inch gives 12 * 72 / 96 =
  // 9 points; the integer division drops fractions.
  if (pixelsPerInch <= 0) return 0;
  return -height * 72 / pixelsPerInch;
}

std::string BuildPageNoListHtml(const PageNoListHtmlStyle& style, int orderReturnClass) {
  const std::string fontLines = StrFormat("FONT-FAMILY: %s;\n", style.fontFace.c_str()) +
                                StrFormat("FONT-SIZE: %ipt;\n", style.fontPoints) +
                                "FONT-WEIGHT: normal;\nLETTER-SPACING: 1px;\nLINE-HEIGHT: 140%;\n}\n";
  std::string html = "<html><body>";
  html += "<STYLE type=\"text/css\">\n <!--BODY{\n " + fontLines + "<!--TABLE{\n" + fontLines + "--></STYLE>\n";
  html += StrFormat("<Table width=\"%d%%\" border=\"%d\" cellpadding=2 cellspacing=2>", 100, 1);
  html += "<tr>";
  for (int column = 0; column < kPageNoListColumns; ++column) {
    html += StrFormat("<td width=\"%d%%\">%s</td>", 12, style.numberHeading.c_str());
    html += StrFormat("<td width=\"%d%%\">%s</td>", 24, style.pageHeading.c_str());
  }
  html += "</tr>";
  for (int row = 0; row < CPageNoList::kNumbers / kPageNoListColumns; ++row) {
    html += "<tr>";
    for (int column = 0; column < kPageNoListColumns; ++column) {
      // Numbers run across the row first: with two columns, row 3 holds 6 and 7.
      const int number = row * kPageNoListColumns + column;
      std::string address, name;
      const bool known = CPageNoList::Get(number, address, name) && CPageNoList::IsNameShown(number, orderReturnClass);
      // A number that is unknown or hidden keeps its row and gets a non-breaking space as its
      // name. The escaped temporary lives until the whole statement ends, so its c_str() is valid
      // during the call.
      html += StrFormat("<td>%d</td><td>%s</td>", number, known ? EscapeHtmlText(name).c_str() : "&nbsp;");
    }
    html += "</tr>";
  }
  return html + "</Table></body></html>";
}
