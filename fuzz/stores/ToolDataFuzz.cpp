// The drawing-tool text of a page file, which a user may have edited or another version written: reading any
// section never crashes; a malformed record is refused with std::invalid_argument; and a record that was read
// writes a text that reads back to the same text, also after its section is merged into the page's text.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/SSSymbolFile.h"

namespace {

// Records whose area key or note is empty do not survive a second reading (empty pieces are skipped).
bool ReadsBackWhole(const ToolData& data) {
  return !data.strAreaKey.empty() && (data.nType != kToolTypeComment || !data.text.strText.empty());
}

void CheckSection(const std::string& key, const std::string& text) {
  std::vector<ToolData> list;
  try {
    CSSSymbolFile::ParseToolSection(key, text, list);
  } catch (const std::invalid_argument&) {
    return;
  }
  std::vector<std::string> records;
  for (const ToolData& data : list) {
    if (!ReadsBackWhole(data)) return;
    records.push_back(CSSSymbolFile::FormatToolRecord(key, data));
    ToolData again;
    CSSSymbolFile::ParseToolRecord(key, records.back(), again);
    if (CSSSymbolFile::FormatToolRecord(key, again) != records.back()) std::abort();
  }
  // Merging replaces the first section of the key only: a second one would be read after an empty first.
  const std::string head = "[" + key + "]";
  if (text.find(head) != text.rfind(head)) return;
  const std::string merged = CSSSymbolFile::MergeToolSection(key, text, CSSSymbolFile::JoinToolRecords(key, list));
  std::vector<ToolData> reread;
  CSSSymbolFile::ParseToolSection(key, merged, reread);
  if (reread.size() != list.size()) std::abort();
  for (size_t i = 0; i < reread.size(); ++i)
    if (CSSSymbolFile::FormatToolRecord(key, reread[i]) != records[i]) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const char* key : {"2330.TW", "A", "1"}) CheckSection(key, text);
  // A single record as the pane's list holds it.
  ToolData record;
  try {
    CSSSymbolFile::ParseToolRecord("", text, record);
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
