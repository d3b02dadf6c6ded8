#include "app/ZRLogHelpers.h"

#include "app/AppLogs.h"
#include "ext/base/KVLog.h"

DWORD ZRLogLevelOfType(int type) {
  switch (type) {
    case 1: return KVLOG_DEBUG;
    case 2: return KVLOG_INFO;
    case 3: return KVLOG_FAILURE;
    default: return KVLOG_TRACE;
  }
}

// The text is written as it stands: it comes from a library or a plug-in and is never a format.
int CZRWTLogImp::WriteLog(int type, std::string text) {
  WebTradeLog().WriteText(ZRLogLevelOfType(type), text);
  return 1;
}

int CZRMITLogImp::WriteLog(int type, std::string text) {
  MitLog().WriteText(ZRLogLevelOfType(type), text);
  return 1;
}
