#pragma once
// The main log written into a fresh temporary folder for the length of a test, and a count of its lines that
// hold a text: how the tests of the charts' timing lines read what was logged.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"

class CTempMainLog {
 public:
  // Opens the logs in a folder named after `name` and the process; Open's result says whether it worked.
  explicit CTempMainLog(const std::string& name)
      : m_dir(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {}
  ~CTempMainLog() {
    KVLogFini();
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
  }
  CTempMainLog(const CTempMainLog&) = delete;
  CTempMainLog& operator=(const CTempMainLog&) = delete;

  bool Open() {
    std::filesystem::create_directories(m_dir);
    return KVLogInit(m_dir.string(), 15, KVLOG_FAILURE | KVLOG_NOTICE | KVLOG_INFO, FALSE, TRUE, 0) &&
           m_log.storage(m_dir.string(), KVLOG_MAIN, "KV", FALSE, FALSE);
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
  std::filesystem::path m_dir;
  CKVLog m_log;
};
