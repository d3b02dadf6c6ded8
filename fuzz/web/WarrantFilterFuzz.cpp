// The warrant pages' filters kept in a page file ("WFilterParam") and the values a page writes into them: the
// text, a page key and a value from arbitrary bytes. Writing never loses an entry, and the first filter a page
// writes it reads back.
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "web/UserHtmlSinkEx.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  // Three parts split at the first two zero bytes: the filters, the key, the value.
  const size_t first = input.find('\0');
  const size_t second = first == std::string::npos ? std::string::npos : input.find('\0', first + 1);
  const std::string filter = input.substr(0, first);
  const std::string key = first == std::string::npos ? "k" : input.substr(first + 1, second - first - 1);
  const std::string value = second == std::string::npos ? "v" : input.substr(second + 1);
  CUserHtmlSinkEx::ReadPageFilter(filter, key);
  const std::string written = CUserHtmlSinkEx::WritePageFilter(filter, key, value);
  if (key.empty()) {
    if (written != filter) std::abort();
    return 0;
  }
  if (value.find(';') != std::string::npos || key.find(';') != std::string::npos) return 0;
  // Every entry there was is still there: one more at most, for the page's own.
  auto entries = [](const std::string& text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size();) {
      const size_t end = std::min(text.find(';', at), text.size());
      if (end > at) ++count;
      at = end + 1;
    }
    return count;
  };
  const size_t before = entries(filter);
  const size_t after = entries(written);
  if (after != before && after != before + 1) std::abort();
  // A first filter reads back as written.
  if (filter.empty() && value.find(key) == std::string::npos && key.find('?') == std::string::npos &&
      CUserHtmlSinkEx::ReadPageFilter(written, key) != value)
    std::abort();
  return 0;
}
