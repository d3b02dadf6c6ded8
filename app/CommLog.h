#pragma once
// The communication logs: the records of connection events (kind 1, the order and fill report log, and every
// other kind, the real-time log) that the communication-log windows list, kept in one XML day file per log
// below the CommLog folder.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/CommLogFile.h"

class CCommLog {
 public:
  explicit CCommLog(std::string folder);

  // A record of now.
  static CommLogRecord MakeRecord(int kind, const std::string& text, int value);
  // Appends each record, in order, to the day file of its log and local day: the file is read, the record added
  // as its last element and the whole file replaced in one step, so a failed save leaves the file as it was.
  // A failure is logged; FALSE when any record was not kept. A file that does not read as a day file is logged
  // and started anew.
  bool Append(const std::vector<CommLogRecord>& records) const;
  // The records of the log of a kind and a day (YYYYMMDD), in file order; none when the file is missing or
  // does not read.
  std::vector<CommLogRecord> Read(int kind, int date) const;

  // The communication-log window of a kind takes a list of records; FALSE when it does not take them.
  using WindowSink = std::function<bool(std::vector<CommLogRecord>&)>;
  void SetWindow(int kind, WindowSink sink);
  // A record of now: appended to the day file of its kind, then handed to the window of its kind (kind 0 the
  // kind-0 window, any other kind the kind-1 window); a record no window takes is dropped. Returns 1.
  int ShowPopupMessage(int kind, const std::string& text, int value);
  std::string DayFile(int kind, int date) const;
  const std::string& Folder() const { return folder_; }

 private:
  bool AppendOne(const CommLogRecord& record) const;

  std::string folder_;
  WindowSink windows_[2];
};
