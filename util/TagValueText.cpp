#include "util/TagValueText.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

constexpr char kTagEnd = '\x05';
constexpr char kTagSeparator = '\x06';
constexpr char kFieldSeparator = '\x07';

std::string Trimmed(const std::string& text) {
  const char* space = " \t\r\n";
  const std::size_t first = text.find_first_not_of(space);
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// A decimal tag within int, else nothing.
std::optional<int> TagOf(const std::string& text) {
  const std::string tag = Trimmed(text);
  if (tag.empty()) return std::nullopt;
  std::size_t i = tag[0] == '-' || tag[0] == '+' ? 1 : 0;
  if (i == tag.size()) return std::nullopt;
  for (; i < tag.size(); ++i) {
    if (tag[i] < '0' || tag[i] > '9') return std::nullopt;
  }
  errno = 0;
  const long value = std::strtol(tag.c_str(), nullptr, 10);
  if (errno != 0 || value < INT_MIN || value > INT_MAX) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

std::optional<std::map<int, std::string>> ParseTagValueText(const std::string& text) {
  const std::size_t end = text.find(kTagEnd, 1);
  if (end == std::string::npos) return std::nullopt;
  std::map<int, std::string> tags;
  std::size_t start = 0;
  while (start <= end) {
    std::size_t stop = text.find(kFieldSeparator, start);
    if (stop == std::string::npos || stop > end) stop = end;
    const std::string field = text.substr(start, stop - start);
    const std::size_t separator = field.find(kTagSeparator);
    if (separator != std::string::npos && field.find(kTagSeparator, separator + 1) == std::string::npos) {
      if (std::optional<int> tag = TagOf(field.substr(0, separator))) {
        tags.emplace(*tag, Trimmed(field.substr(separator + 1)));
      }
    }
    start = stop + 1;
  }
  if (tags.empty()) return std::nullopt;
  return tags;
}
