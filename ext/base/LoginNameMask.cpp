#include "ext/base/LoginNameMask.h"

#include <vector>

namespace {

constexpr size_t kMaskedTail = 5;
constexpr const char* kMask = "*****";

// Start offsets of the UTF-8 characters of a text (a stray continuation byte counts as a character).
std::vector<size_t> CharStarts(const std::string& text) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) != 0x80 || starts.empty()) starts.push_back(i);
  }
  return starts;
}

}  // namespace

std::string HideLoginNameTail(const std::string& name) {
  const std::vector<size_t> starts = CharStarts(name);
  if (starts.size() <= kMaskedTail) return kMask;
  return name.substr(0, starts[starts.size() - kMaskedTail]) + kMask;
}
