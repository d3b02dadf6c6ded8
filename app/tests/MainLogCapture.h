#pragma once
// The main log opened on a temporary folder for one test, and the lines it received so far.

#include <string>

#include "app/AppLogs.h"
#include "ext/base/KVLog.h"
#include "platform/core/FileSystem.h"

class MainLogCapture {
 public:
  explicit MainLogCapture(const std::string& folder) { opened_ = OpenProgramLogs(folder, 511, false, 30); }
  ~MainLogCapture() { KVLogFini(); }
  MainLogCapture(const MainLogCapture&) = delete;
  MainLogCapture& operator=(const MainLogCapture&) = delete;
  bool Opened() const { return opened_; }
  std::string Text() const {
    std::string text;
    ReadFileContent(MainLog().GetFilePath(), &text);
    return text;
  }

 private:
  bool opened_ = false;
};
