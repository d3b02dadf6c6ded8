// A stored drawing tool's record from a page file: a text that parses writes back to a record that parses to
// the same tool, and a text that does not parse leaves the record as it was.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "pages/tools/PaneToolRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  PaneToolRecord record;
  record.areaKey = "kept";
  const PaneToolRecord before = record;
  if (!PaneToolRecord::Parse(text, record)) {
    if (!(record == before)) std::abort();
    return 0;
  }
  PaneToolRecord again;
  if (!PaneToolRecord::Parse(record.Format(), again) || !(again == record)) std::abort();
  return 0;
}
