#include "app/CommLog.h"

#include <ctime>
#include <utility>

#include "app/AppLogs.h"
#include "app/AppConstants.h"
#include "platform/core/FileSystem.h"

// Stores communication records in day files and passes new ones to the window of their log.
// ShowPopupMessage makes a record, appends it and then calls the sink; Append goes through
// AppendOne, which rewrites the whole day file for each record.
CCommLog::CCommLog(std::string folder) : folder_(std::move(folder)) {}

CommLogRecord CCommLog::MakeRecord(int kind, const std::string& text, int value) {
  return CommLogRecord{kind, static_cast<std::int64_t>(std::time(nullptr)), text, value};
}

std::string CCommLog::DayFile(int kind, int date) const { return folder_ + "/" + CommLogDayFileName(kind, date); }

bool CCommLog::Append(const std::vector<CommLogRecord>& records) const {
  bool ok = true;
  // AppendOne stands before "&& ok" so that it still runs after an earlier record failed.
  for (const CommLogRecord& record : records) ok = AppendOne(record) && ok;
  return ok;
}

bool CCommLog::AppendOne(const CommLogRecord& record) const {
  const std::string path = DayFile(record.kind, CommLogDateOf(record.time));
  std::string existing;
  // A missing file leaves existing empty, which starts a new day. A file that is there but cannot
  // be read ends the attempt, so its content is not replaced.
  if (PathExists(path) && !ReadFileContent(path, &existing)) {
    MainLog()(kLogFailure).Write("CCommLog %s cannot be read; record \"%s\" not kept", path.c_str(),
                                 record.text.c_str());
    return false;
  }
  std::string content;
  if (!AppendCommLogRecord(existing, record, &content)) {
    MainLog()(kLogFailure).Write("CCommLog %s is not a communication log; started anew", path.c_str());
    AppendCommLogRecord(std::string(), record, &content);
  }
  if (!CreateFolderTree(folder_) || !WriteFileAtomic(path, content)) {
    MainLog()(kLogFailure).Write("CCommLog %s cannot be saved; record \"%s\" not kept", path.c_str(),
                                 record.text.c_str());
    return false;
  }
  return true;
}

std::vector<CommLogRecord> CCommLog::Read(int kind, int date) const {
  std::vector<CommLogRecord> records;
  std::string text;
  if (ReadFileContent(DayFile(kind, date), &text)) ParseCommLogDay(text, &records);
  return records;
}

void CCommLog::SetWindow(int kind, WindowSink sink) { windows_[kind == 0 ? 0 : 1] = std::move(sink); }

// The result of Append is not used: the window gets the record even when saving failed.
int CCommLog::ShowPopupMessage(int kind, const std::string& text, int value) {
  std::vector<CommLogRecord> list{MakeRecord(kind, text, value)};
  Append(list);
  const WindowSink& window = windows_[kind == 0 ? 0 : 1];
  if (window) window(list);
  return 1;
}
