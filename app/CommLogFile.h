#pragma once
// The communication log's day file: one XML file per log and day holding a CommLog root with one Log element per
// record, in the order the records were written; each element carries the record's kind (as an unsigned 32-bit
// number), its local time ("%Y-%m-%d %H:%M:%S") and its text as attributes. Text in, text out: the file itself
// is read and written by CCommLog.

#include <cstdint>
#include <string>
#include <vector>

// One record of a communication log. The value is handed to the window with the record; the day file keeps
// only the kind, the time and the text.
struct CommLogRecord {
  int kind = 0;           // 1: the order and fill report log; any other: the real-time log; -1: not stored
  std::int64_t time = 0;  // local time the record was made, seconds; 0 when not stored
  std::string text;
  int value = 0;

  bool operator==(const CommLogRecord&) const = default;
};

// The kind a Log element without a readable CommLogType gives.
constexpr int kCommLogKindUnset = -1;

// "CommActRpt<date>.xml" for kind 1, "CommRT<date>.xml" for any other kind; date is YYYYMMDD.
std::string CommLogDayFileName(int kind, int date);
// The local date (YYYYMMDD) of a time.
int CommLogDateOf(std::int64_t time);
// The time as the day file writes it, and back; false for text not in that exact form or not a calendar time.
std::string FormatCommLogTime(std::int64_t time);
bool ParseCommLogTime(const std::string& text, std::int64_t* time);

// The records of a day file's text, in file order; false (and no records) when the text is not XML with a
// CommLog root.
bool ParseCommLogDay(const std::string& text, std::vector<CommLogRecord>* records);
// The day file's text with the record appended as the root's last Log element. Empty existing text starts a
// new file; existing text that does not parse is false (the caller decides what to keep).
bool AppendCommLogRecord(const std::string& existing, const CommLogRecord& record, std::string* out);
