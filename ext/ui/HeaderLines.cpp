/*
 * Cuts a block at its line feeds and makes a name and value pair of each line that has a colon
 * with a name before it, in the order of the lines.
 */
#include "ext/ui/HeaderLines.h"

#include <string_view>
#include <utility>

#include "platform/core/TextTrim.h"

CWebBrowser::HttpHeaders ParseHeaderLines(const std::string& block) {
  CWebBrowser::HttpHeaders headers;
  size_t start = 0;
  while (start < block.size()) {
    size_t end = block.find('\n', start);
    if (end == std::string::npos) end = block.size();
    std::string_view line(block.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const size_t colon = line.find(':');
    if (colon != std::string_view::npos) {
      std::string name = TrimBlanksTabs(line.substr(0, colon));
      if (!name.empty()) headers.emplace_back(std::move(name), TrimBlanksTabs(line.substr(colon + 1)));
    }
    start = end + 1;
  }
  return headers;
}
