#pragma once
// The main log written into a fresh temporary folder for the length of a test, and a count of its lines that
// hold a text: how the tests of the charts' timing lines read what was logged.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "testsupport/TempFolder.h"

class CTempMainLog {
 public:
  // Opens the logs in a folder of its own whose name starts with `name`; Open's result says whether it worked.
  explicit CTempMainLog(const std::string& name) : m_dir(name) {}
  ~CTempMainLog() {
    KVLogFini();
  }
  CTempMainLog(const CTempMainLog&) = delete;
  CTempMainLog& operator=(const CTempMainLog&) = delete;

  bool Open() {
    return KVLogInit(m_dir.Path(), 15, KVLOG_FAILURE | KVLOG_NOTICE | KVLOG_INFO, FALSE, TRUE, 0) &&
           m_log.storage(m_dir.Path(), KVLOG_MAIN, "KV", FALSE, FALSE);
  }
  // Main-log lines containing the text.
  int LinesWith(const std::string& text) {
    std::vector<std::string> lines;
    std::string error;
    KVLogReadFile(m_log.GetFilePath(), "", lines, error);
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
  }

 private:
  TempFolder m_dir;
  CKVLog m_log;
};
