#include "app/CommLog.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <utility>

#include "app/ServerClock.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"

CCommLog::CCommLog(std::string folder) : folder_(std::move(folder)) {}

CommLogRecord CCommLog::MakeRecord(int kind, const std::string& text, int value) {
  return CommLogRecord{kind, static_cast<std::int64_t>(std::time(nullptr)), text, value};
}

std::string CCommLog::DayFile(int kind, int date) const {
  return StrFormat("%s/CommLog%d_%08d.log", folder_.c_str(), kind, date);
}

bool CCommLog::Append(const std::vector<CommLogRecord>& records) const {
  if (!CreateFolderTree(folder_)) return false;
  bool ok = true;
  for (const CommLogRecord& r : records) {
    int date = 0, time = 0;
    CServerClock::ToDateTime(r.time, date, time);
    std::string text = r.text;
    for (char& c : text)
      if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    std::ofstream out(DayFile(r.kind, date), std::ios::app | std::ios::binary);
    out << StrFormat("%04d-%02d-%02d %02d:%02d:%02d\t%d\t", date / 10000, date / 100 % 100, date % 100, time / 10000,
                     time / 100 % 100, time % 100, r.value)
        << text << '\n';
    out.flush();
    if (!out) ok = false;
  }
  return ok;
}

std::vector<CommLogRecord> CCommLog::Read(int kind, int date) const {
  std::vector<CommLogRecord> records;
  std::ifstream in(DayFile(kind, date), std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    size_t tab1 = line.find('\t');
    size_t tab2 = tab1 == std::string::npos ? std::string::npos : line.find('\t', tab1 + 1);
    if (tab2 == std::string::npos) continue;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (std::sscanf(line.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) != 6) continue;
    CommLogRecord r;
    r.kind = kind;
    r.time = CServerClock::FromDateTime(y * 10000 + mo * 100 + d, h * 10000 + mi * 100 + s);
    r.value = std::atoi(line.substr(tab1 + 1, tab2 - tab1 - 1).c_str());
    r.text = line.substr(tab2 + 1);
    records.push_back(std::move(r));
  }
  return records;
}

void CCommLog::SetWindow(int kind, WindowSink sink) { windows_[kind == 0 ? 0 : 1] = std::move(sink); }

int CCommLog::ShowPopupMessage(int kind, const std::string& text, int value) {
  std::vector<CommLogRecord> list{MakeRecord(kind, text, value)};
  Append(list);
  const WindowSink& window = windows_[kind == 0 ? 0 : 1];
  if (window) window(list);
  return 1;
}
