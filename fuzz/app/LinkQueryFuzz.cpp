// The texts the broker's web site and the menus and pages hand the terminal: a command link's parts and
// numbers, and the web login's parameter text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/WebLoginParams.h"
#include "frame/CommandLink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const CommandLinkParts parts = SplitCommandLink(text);
  if (parts.isCommand && parts.name.size() > parts.special.size()) __builtin_trap();
  if (!parts.query.empty() && parts.query[0] != '?') __builtin_trap();
  int first = 0, second = 0;
  QueryNumbers(parts.special, &first, &second);
  const WebLoginParams params = ParseWebLoginParams(text);
  if (params.a && params.a->size() > text.size()) __builtin_trap();
  return 0;
}
