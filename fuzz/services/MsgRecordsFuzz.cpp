// A day file of the pushed notices from arbitrary bytes: it loads or is skipped, never a crash; what it yields,
// written to a day file of its own and read back, is as many records again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/FuzzFiles.h"
#include "fuzz/QuietLog.h"
#include "services/MsgRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (QuietMainLog(), true);
  (void)quiet;
  const std::filesystem::path in = FuzzFolder::Path() / "in";
  const std::filesystem::path out = FuzzFolder::Path() / "out";
  std::filesystem::remove_all(in);
  std::filesystem::remove_all(out);
  std::filesystem::create_directories(in);
  FuzzFolder::Write("in/MSGREC20261215.xml", data, size);
  std::vector<MsgRecordData> records = LoadMsgRecords(in.string());
  // One day for all, so they land in one file in order.
  for (MsgRecordData& record : records) record.time = 1797292800;
  if (!SaveMsgRecords(out.string(), records, "TW")) return 0;
  const std::vector<MsgRecordData> again = LoadMsgRecords(out.string());
  if (again.size() != records.size()) std::abort();
  return 0;
}
