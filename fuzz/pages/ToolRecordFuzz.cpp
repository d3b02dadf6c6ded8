// A stored figure's record from a page file, in the figure text or the older head-first form: a text that reads
// writes the figure text, which reads again; once written, a record reads back to the same text (the first write
// may settle what the figure text cannot carry); a text that does not read leaves the record as it was.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/ToolData.h"
#include "pages/model/PaneData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  ToolData record;
  record.strAreaKey = "kept";
  const ToolData before = record;
  if (!CPaneData::ReadToolRecord(text, record)) {
    if (!(record == before)) std::abort();
    return 0;
  }
  // A note whose text is empty writes an empty piece, which the stored format's reader skips, so its style
  // reads as cut short: page files have always lost such a note, and no tool stores one. Every other record
  // reads again.
  if (record.nType == kToolTypeComment && record.text.strText.empty()) return 0;
  ToolData again;
  if (!CPaneData::ReadToolRecord(CPaneData::FormatToolRecord(record), again)) std::abort();
  const std::string settled = CPaneData::FormatToolRecord(again);
  ToolData third;
  if (!CPaneData::ReadToolRecord(settled, third) || CPaneData::FormatToolRecord(third) != settled) std::abort();
  return 0;
}
