#include "platform/core/WebAddress.h"

#include <cctype>

#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"

std::string UrlEncode(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += StrFormat("%%%02X", c);
    }
  }
  return out;
}

bool IsWebAddress(const std::string& text) {
  for (const char* scheme : {"http://", "https://"}) {
    const std::string prefix = scheme;
    if (text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix)) return true;
  }
  return false;
}

std::string FillWebAddress(const std::string& pattern, std::initializer_list<std::string> inserts) {
  std::string out;
  auto next = inserts.begin();
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's') {
      if (next != inserts.end()) out += UrlEncode(*next++);
      ++i;
    } else if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == '%') {
      out += '%';
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return IsWebAddress(out) ? out : std::string();
}
