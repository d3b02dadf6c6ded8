#include "controls/TextHelpers.h"

void MakeHtmlPage(const std::string& head, const std::string& body, std::string& out) {
  out = "<html><head>" + head + "</head>" + body + "</html>";
}

int ReplaceText(std::string& text, const std::string& oldText, const std::string& newText) {
  if (oldText.empty()) return 0;
  int count = 0;
  for (size_t at = text.find(oldText); at != std::string::npos; at = text.find(oldText, at + newText.size())) {
    text.replace(at, oldText.size(), newText);
    ++count;
  }
  return count;
}

std::string DoubleAmpersands(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 4);
  for (char c : text) {
    out += c;
    if (c == '&') out += '&';
  }
  return out;
}
