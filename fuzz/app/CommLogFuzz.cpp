// The communication log's day file over arbitrary bytes: never a crash; a file that reads takes a record as its
// last element and reads back with its earlier records unchanged and the new one as written.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommLogFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::vector<CommLogRecord> records;
  const bool parsed = ParseCommLogDay(input, &records);
  if (!parsed && !records.empty()) std::abort();

  // The record's text is the input's first bytes (without the NULs no caller's text holds), so escaping meets
  // every byte.
  CommLogRecord record{static_cast<int>(size % 5) - 1, 1704159000, {}, 0};
  for (size_t i = 0; i < size && record.text.size() < 64; ++i)
    if (data[i] != 0) record.text.push_back(static_cast<char>(data[i]));
  std::string appended;
  if (AppendCommLogRecord(input, record, &appended) != (parsed || input.empty()))
    std::abort();
  if (!parsed && !input.empty()) return 0;
  std::vector<CommLogRecord> again;
  if (!ParseCommLogDay(appended, &again) || again.size() != records.size() + 1) std::abort();
  for (size_t i = 0; i < records.size(); ++i)
    if (!(again[i] == records[i])) std::abort();
  if (!(again.back() == record)) std::abort();
  return 0;
}
