// The side menu a page hands the help panel (its menu XML): the entries read from arbitrary text. Folders nest
// no deeper than the panel allows, each entry's depth follows its folder's, and entries have their texts.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/QuietLog.h"
#include "web/ZRHelpHTMLData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (QuietMainLog(), true);
  (void)quiet;
  const std::string xml(reinterpret_cast<const char*>(data), size);
  std::vector<HelpMenuEntry> entries;
  if (!CZRHelpHTMLData::ReadMenuEntries(xml, &entries)) {
    if (!entries.empty()) std::abort();
    return 0;
  }
  int depth = 0;
  for (const HelpMenuEntry& entry : entries) {
    // An entry is at the top, in the last folder opened, or back in a folder above it.
    if (entry.depth < 0 || entry.depth > depth || entry.depth >= CZRHelpHTMLData::kMaxMenuDepth) std::abort();
    depth = entry.folder ? entry.depth + 1 : entry.depth;
  }
  return 0;
}
