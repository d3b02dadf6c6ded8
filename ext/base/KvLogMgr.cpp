#include "ext/base/KvLogMgr.h"

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"

void CKvLogMgr::WriteProcStart(const std::string& name) {
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "ProcStart: %s", name.c_str());
}

void CKvLogMgr::WriteProcEnd(const std::string& name) {
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "ProcEnd: %s", name.c_str());
}

void CKvLogMgr::WriteLog(const std::string& category, const std::string& key, const std::string& text) {
  // Every entry is one line of the log: a text's own closing line break is not written twice.
  const std::size_t length = !text.empty() && text.back() == '\n' ? text.size() - 1 : text.size();
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "[%s] %s: %.*s", category.c_str(), key.c_str(), static_cast<int>(length),
            text.c_str());
}
