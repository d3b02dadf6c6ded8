// A main-log day file of arbitrary bytes read by the log watcher's reader: never a crash; the rows stay within
// the row count and pass the level filter; reading the file as it grows, in two parts cut anywhere, gives
// exactly the rows and skipped lines that one read of the whole file gives, and a reload the same rows again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include "app/AppLogs.h"
#include "app/LogWatchReader.h"
#include "fuzz/FuzzFiles.h"

namespace {

// A fixed local day, so the day file's name never changes under a run.
constexpr std::time_t kFuzzDay = 1767225600;

bool OpenLogs() {
  const std::string folder = FuzzFolder::Path().string();
  // The reader's one note on lines without the head goes to the main log, which writes nothing here.
  OpenProgramLogs(folder + "/main", 0, false, 0);
  return true;
}

void WriteFile(const std::string& path, const std::string& text, bool append) {
  std::ofstream out(path, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
  out << text;
}

bool SameRows(const CLogWatchReader& a, const CLogWatchReader& b) {
  if (a.Rows().size() != b.Rows().size()) return false;
  for (size_t i = 0; i < a.Rows().size(); ++i) {
    const LogWatchRow& x = a.Rows()[i];
    const LogWatchRow& y = b.Rows()[i];
    if (x.logName != y.logName || x.time != y.time || x.level != y.level || x.message != y.message) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool opened = OpenLogs();
  static CKVLog log;
  static const bool bound = log.storage(FuzzFolder::Path().string() + "/watched", "W", "Kv", TRUE, FALSE);
  if (!opened || !bound || size == 0) return 0;
  // The first byte picks the row count, the level and where the file is cut; the rest is the file.
  const int maxRows = 1 + data[0] % 16;
  const int level = data[0] / 16 % 4;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const size_t cut = text.empty() ? 0 : data[0] % (text.size() + 1);
  const auto clock = [] { return kFuzzDay; };

  const std::string path = log.GetFilePathOf(kFuzzDay);
  WriteFile(path, text, false);
  CLogWatchReader whole(log, "KV", clock);
  whole.SetLevel(level);
  if (!whole.SetMaxRows(maxRows) || !whole.ReadNewLines()) std::abort();
  if (whole.Rows().size() > static_cast<size_t>(maxRows)) std::abort();
  if (whole.LastAdded() < 0 || whole.LastAdded() > static_cast<int>(whole.Rows().size())) std::abort();
  for (const LogWatchRow& row : whole.Rows()) {
    const int index = CLogWatchReader::LevelOf(row.level);
    if (index != CLogWatchReader::kNoLevel && index > level) std::abort();
    if (row.logName != "KV" || row.level.empty()) std::abort();
  }

  WriteFile(path, text.substr(0, cut), false);
  CLogWatchReader growing(log, "KV", clock);
  growing.SetLevel(level);
  growing.SetMaxRows(maxRows);
  if (!growing.ReadNewLines()) std::abort();
  WriteFile(path, text.substr(cut), true);
  if (!growing.ReadNewLines()) std::abort();
  if (!SameRows(whole, growing) || whole.SkippedLines() != growing.SkippedLines()) std::abort();
  // A reload reads the same file to the same rows (the skipped lines count on over reloads).
  if (!growing.Reload() || !SameRows(whole, growing)) std::abort();
  return 0;
}
