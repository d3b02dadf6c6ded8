#include "app/LogWatchReader.h"

#include <strings.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/AppLogs.h"

namespace {

// The level words the rows show, in level-index order, and the log library's line tags behind each.
struct LevelName {
  const char* word;
  const char* tags;
};
constexpr LevelName kLevels[] = {{"error", "F"}, {"warn", "N"}, {"info", "I"}, {"debug", "DT"}};

// A sealed file's name ends so; it is read through the library's own reader, whole.
constexpr const char* kSealedSuffix = ".elog";

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string Trimmed(const std::string& text) {
  const char* blanks = " \t\r\n";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

CLogWatchReader::CLogWatchReader(const CKVLog& log, std::string logName, Clock clock)
    : log_(log), logName_(std::move(logName)), clock_(std::move(clock)) {
  current_ = TodayPath();
}

std::string CLogWatchReader::TodayPath() const {
  const std::string own = log_.GetFilePathOf(clock_ ? clock_() : std::time(nullptr));
  if (folder_.empty() || own.empty()) return own;
  return (std::filesystem::path(folder_) / std::filesystem::path(own).filename()).string();
}

void CLogWatchReader::SetFolder(const std::string& folder) {
  folder_ = folder;
  current_ = TodayPath();
}

std::string CLogWatchReader::GetFolder() const {
  if (!folder_.empty()) return folder_;
  const std::string own = log_.GetFilePathOf(clock_ ? clock_() : std::time(nullptr));
  return own.empty() ? std::string() : std::filesystem::path(own).parent_path().string();
}

BOOL CLogWatchReader::FollowDay() {
  const std::string today = TodayPath();
  if (today == current_) return FALSE;
  current_ = today;
  Reload();
  return TRUE;
}

BOOL CLogWatchReader::Reload() {
  rows_.clear();
  readOffset_ = 0;
  return ReadNewLines();
}

BOOL CLogWatchReader::ReadNewLines() {
  added_ = 0;
  if (current_.empty()) return FALSE;
  if (EndsWith(current_, kSealedSuffix)) {
    std::vector<std::string> lines;
    std::string error;
    if (!KVLogReadFile(current_, std::string(), lines, error)) return FALSE;
    for (size_t i = readOffset_; i < lines.size(); ++i) AddLine(lines[i]);
    if (lines.size() > readOffset_) readOffset_ = lines.size();
    return TRUE;
  }
  std::ifstream file(current_, std::ios::binary);
  if (!file) return FALSE;
  file.seekg(0, std::ios::end);
  const auto size = static_cast<size_t>(file.tellg());
  // A file shorter than what was read is another file under the same name: it waits for a reload.
  if (size <= readOffset_) return TRUE;
  file.seekg(static_cast<std::streamoff>(readOffset_));
  std::string chunk(size - readOffset_, '\0');
  file.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
  // Only whole lines are taken: one being written is read when its end arrives.
  const size_t end = chunk.rfind('\n');
  if (end == std::string::npos) return TRUE;
  std::istringstream lines(chunk.substr(0, end + 1));
  for (std::string line; std::getline(lines, line);) AddLine(line);
  readOffset_ += end + 1;
  return TRUE;
}

void CLogWatchReader::AddLine(const std::string& line) {
  LogWatchRow row;
  if (!ParseLine(line, logName_, row)) {
    // Noted once: the note may land in the very file being watched, and a note per line would feed itself.
    if (skipped_++ == 0)
      MainLog()(KVLOG_NOTICE).Write("CLogWatchReader %s holds lines without the log's head; they are skipped",
                                    current_.c_str());
    return;
  }
  if (!nameFilter_.empty() && ::strcasecmp(nameFilter_.c_str(), row.logName.c_str()) != 0) return;
  const int level = LevelOf(row.level);
  if (level != kNoLevel && level > level_) return;
  rows_.push_front(std::move(row));
  ++added_;
  Trim();
}

BOOL CLogWatchReader::SetMaxRows(int rows) {
  if (rows < 1) return FALSE;
  maxRows_ = rows;
  Trim();
  return TRUE;
}

void CLogWatchReader::Trim() {
  while (rows_.size() > static_cast<size_t>(maxRows_)) rows_.pop_back();
  added_ = std::min(added_, static_cast<int>(rows_.size()));
}

BOOL CLogWatchReader::ParseLine(const std::string& line, const std::string& logName, LogWatchRow& row) {
  std::istringstream words(line);
  std::string date, time, thread, tag;
  if (!(words >> date >> time >> thread >> tag)) return FALSE;
  if (thread.size() < 2 || thread.front() != '[' || thread.back() != ']') return FALSE;
  std::string rest;
  std::getline(words, rest);
  row.logName = logName;
  row.time = time;
  row.level = tag;
  for (const LevelName& level : kLevels)
    if (tag.size() == 1 && std::string(level.tags).find(tag[0]) != std::string::npos) row.level = level.word;
  row.message = Trimmed(rest);
  return TRUE;
}

int CLogWatchReader::LevelOf(const std::string& word) {
  for (size_t i = 0; i < std::size(kLevels); ++i)
    if (::strcasecmp(word.c_str(), kLevels[i].word) == 0) return static_cast<int>(i);
  return kNoLevel;
}
