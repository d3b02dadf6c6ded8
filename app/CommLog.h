#pragma once
// The communication logs: the records of connection events (kind 1 and kind 0, each its own log) that the
// communication-log windows list, appended to one file per kind and day below the CommLog folder.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct CommLogRecord {
  int kind = 0;
  std::int64_t time = 0;  // local time the record was made, seconds
  std::string text;
  int value = 0;

  bool operator==(const CommLogRecord&) const = default;
};

class CCommLog {
 public:
  explicit CCommLog(std::string folder);

  // A record of now.
  static CommLogRecord MakeRecord(int kind, const std::string& text, int value);
  // Appends the records to the day file of their kind and day ("CommLog<kind>_YYYYMMDD.log", one line each:
  // "YYYY-MM-DD HH:MM:SS<TAB>value<TAB>text", line breaks in the text written as blanks). FALSE when a file
  // cannot be written.
  bool Append(const std::vector<CommLogRecord>& records) const;
  // The records of one kind and day (YYYYMMDD), in file order.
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
  std::string folder_;
  WindowSink windows_[2];
};
