#include "web/LinkAddress.h"

#include "platform/core/WebAddress.h"

namespace {

void RemoveEvery(std::string& text, const std::string& part) {
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

}  // namespace

std::string BaseInfoLinkAddress(const std::string& item, const std::string& area, const std::string& symbol) {
  std::string pattern = item;
  RemoveEvery(pattern, "&amp;c=%s");
  RemoveEvery(pattern, "&c=%s");
  return FillWebAddress(pattern, {area, symbol});
}

std::string IndustryLinkAddress(const std::string& item, const std::string& symbol) {
  return FillWebAddress(item, {symbol});
}
