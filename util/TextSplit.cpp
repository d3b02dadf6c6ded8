#include "util/TextSplit.h"

#include <cctype>
#include <cstdlib>

#include "platform/core/TextTrim.h"

void SplitString(const std::string& text, std::vector<std::string>& out, char separator, BOOL skipEmpty) {
  if (skipEmpty) {
    out = SplitSkipEmpty(text, separator);
    return;
  }
  out.clear();
  size_t start = 0;
  for (size_t pos = text.find(separator); pos != std::string::npos; pos = text.find(separator, start)) {
    std::string piece = text.substr(start, pos - start);
    out.push_back(std::move(piece));
    start = pos + 1;
  }
  if (start < text.size()) out.push_back(text.substr(start));
}

void SplitToVector(const std::string& text, std::vector<std::string>& out, char separator, BOOL skipEmpty) {
  SplitString(text, out, separator, skipEmpty);
}

void SplitStringKeepEmpty(const std::string& text, std::vector<std::string>& out, char separator) {
  SplitString(text, out, separator, FALSE);
}

void SplitToUIntArray(const std::string& text, std::vector<unsigned>& out, char separator, BOOL skipEmpty) {
  std::vector<std::string> pieces;
  SplitString(text, pieces, separator, skipEmpty);
  out.clear();
  for (const std::string& piece : pieces)
    out.push_back(static_cast<unsigned>(std::strtoul(piece.c_str(), nullptr, 10)));
}

BOOL ExtractParam(const std::string& text, const std::string& key, char end, std::string& out) {
  if (text.empty() || key.empty()) return FALSE;
  const size_t begin = text.find(key);
  if (begin == std::string::npos) return FALSE;
  const size_t stop = text.find(end, begin + key.size());
  std::string value = text.substr(begin, stop == std::string::npos ? std::string::npos : stop - begin);
  for (size_t pos = value.find(key); pos != std::string::npos; pos = value.find(key, pos)) value.erase(pos, key.size());
  out = value;
  return TRUE;
}

BOOL StartsWithNoCase(const std::string& prefix, const std::string& text) {
  if (prefix.size() > text.size()) return FALSE;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(prefix[i])) != std::toupper(static_cast<unsigned char>(text[i])))
      return FALSE;
  }
  return TRUE;
}

BOOL IsValidFileName(const std::string& name) {
  constexpr size_t kMaxPath = 260;
  if (name.empty() || name.size() >= kMaxPath) return FALSE;
  return name.find_first_of("/\\<>:\"|.") == std::string::npos ? TRUE : FALSE;
}

BOOL IsPlainAsciiText(const std::string& text) {
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x80 || std::ispunct(c) || std::isspace(c)) return FALSE;
  }
  return TRUE;
}

std::string EscapeAmpersands(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    out += ch;
    if (ch == '&') out += '&';  // bytes of multi-byte characters are never '&', so they pass whole
  }
  return out;
}
