// A response's header block and its Content-Length: any bytes split into whole name and value pairs (a name is
// never empty and holds no colon or line end, a value no line end), never read past their end; a length that
// is accepted is the decimal number the text holds.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "util/HttpText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> pairs;
  SplitResponseHeaders(input, pairs);
  if (pairs.size() % 2 != 0) std::abort();
  for (size_t i = 0; i < pairs.size(); i += 2) {
    const std::string& name = pairs[i];
    if (name.empty() || name.find_first_of(":\n") != std::string::npos) std::abort();
    if (pairs[i + 1].find('\n') != std::string::npos) std::abort();
    if (HeaderValue(pairs, name).find('\n') != std::string::npos) std::abort();
  }
  std::uint32_t length = 0;
  if (ParseContentLength(input, &length)) {
    std::string digits;
    for (char c : input) {
      if (c == ' ' || c == '\t') continue;
      if (!std::isdigit(static_cast<unsigned char>(c))) std::abort();
      digits += c;
    }
    if (std::stoull(digits) != length) std::abort();
  }
  return 0;
}
