#pragma once
// CKvLogMgr: the log manager of the trade views: named procedures (a query from its start to its end) and
// categorised lines, all written to the program's main log at the information level.

#include <string>

class CKvLogMgr {
 public:
  static void WriteProcStart(const std::string& name);
  static void WriteProcEnd(const std::string& name);
  // One line: "[category] key: text" (a closing line break of the text dropped). The text is never a format.
  static void WriteLog(const std::string& category, const std::string& key, const std::string& text);
};
