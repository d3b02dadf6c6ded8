#pragma once
// Follows the program's main log for the log watcher: reads the lines its day file gained since the last read
// (plain or sealed, as the log library wrote it), turns each into a row (log name, time, level, message) and
// keeps the newest rows that pass the name and level filters, newest first. The day file is the one of the
// clock's local day, so after midnight the next day's file takes over.

#include <ctime>
#include <deque>
#include <functional>
#include <string>

#include "ext/base/KVLog.h"

struct LogWatchRow {
  std::string logName, time, level, message;
};

class CLogWatchReader {
 public:
  // Level indexes of the level filter, in the order its box lists them; a line of any other tag has kNoLevel
  // and always shows.
  static constexpr int kLevelError = 0, kLevelWarn = 1, kLevelInfo = 2, kLevelDebug = 3, kNoLevel = -1;
  static constexpr int kDefaultMaxRows = 1000;
  // The filter's level at the start: information and above.
  static constexpr int kDefaultLevel = kLevelInfo;

  using Clock = std::function<std::time_t()>;

  // log: the bound log whose day files are read; logName: the name its rows show; clock: null for the system's.
  CLogWatchReader(const CKVLog& log, std::string logName, Clock clock = {});

  // The file of the clock's day: the log's own, or its name in the folder chosen instead.
  std::string TodayPath() const;
  // Reads the log's day files from another folder (empty: the log's own folder); the caller reloads.
  void SetFolder(const std::string& folder);
  // The folder the day files are read from.
  std::string GetFolder() const;
  const std::string& CurrentPath() const { return current_; }
  // TRUE when the clock's day file is another than the one shown: it becomes the one shown, read from its start.
  BOOL FollowDay();

  // Reads what the file gained; FALSE when it cannot be opened or read (no rows change).
  BOOL ReadNewLines();
  // Forgets the rows and reads the file again from its start.
  BOOL Reload();

  void SetLevel(int level) { level_ = level; }
  int GetLevel() const { return level_; }
  void SetNameFilter(const std::string& name) { nameFilter_ = name; }
  // Fewer than one row is refused (FALSE, nothing changes); extra rows go at once, oldest first.
  BOOL SetMaxRows(int rows);
  int GetMaxRows() const { return maxRows_; }

  // Newest first.
  const std::deque<LogWatchRow>& Rows() const { return rows_; }
  // How many of the rows at the front the last read added (a window adds only those).
  int LastAdded() const { return added_; }
  // Lines read that were not lines of the log's form.
  int SkippedLines() const { return skipped_; }

  // One line of the log library's form ("date time [thread] tag message"); FALSE for a line without that head.
  static BOOL ParseLine(const std::string& line, const std::string& logName, LogWatchRow& row);
  // The level index of a shown level word; kNoLevel for any other.
  static int LevelOf(const std::string& word);

 private:
  void AddLine(const std::string& line);
  void Trim();

  const CKVLog& log_;
  std::string logName_;
  Clock clock_;
  std::string folder_;
  std::string current_;
  // Plain files: the byte after the last whole line read; sealed files: the lines read.
  size_t readOffset_ = 0;
  int level_ = kDefaultLevel;
  std::string nameFilter_;
  int maxRows_ = kDefaultMaxRows;
  std::deque<LogWatchRow> rows_;
  int skipped_ = 0;
  int added_ = 0;
};
