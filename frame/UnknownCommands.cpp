#include "frame/UnknownCommands.h"

#include <algorithm>
#include <mutex>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"

namespace {

struct UnknownCommandSet {
  std::mutex mutex;
  std::vector<UINT> ids;
  std::vector<std::string> names;
};

UnknownCommandSet& Unknown() {
  static UnknownCommandSet set;
  return set;
}

// Adds the value when it is new; TRUE when it was.
template <typename T>
bool AddOnce(std::vector<T>& list, const T& value) {
  if (std::find(list.begin(), list.end(), value) != list.end()) return false;
  list.push_back(value);
  return true;
}

}  // namespace

BOOL ReportUnknownCommand(UINT id) {
  UnknownCommandSet& set = Unknown();
  {
    std::lock_guard<std::mutex> lock(set.mutex);
    if (!AddOnce(set.ids, id)) return FALSE;
  }
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::OnCommand(%u) unknown command: no handler took it", id);
  return TRUE;
}

BOOL ReportUnknownCommandName(const std::string& name) {
  UnknownCommandSet& set = Unknown();
  {
    std::lock_guard<std::mutex> lock(set.mutex);
    if (!AddOnce(set.names, name)) return FALSE;
  }
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::RunCommandLink unknown command name %s", name.c_str());
  return TRUE;
}

std::vector<UINT> GetUnknownCommands() {
  std::lock_guard<std::mutex> lock(Unknown().mutex);
  return Unknown().ids;
}

std::vector<std::string> GetUnknownCommandNames() {
  std::lock_guard<std::mutex> lock(Unknown().mutex);
  return Unknown().names;
}
