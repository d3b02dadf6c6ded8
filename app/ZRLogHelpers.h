#pragma once
// The two log writers of the helper: the trade-log helper writes the web-trade log, the MIT-log helper the
// market-if-touched log. Both may be called from worker threads; the log library serialises the lines.

#include <string>

#include "platform/core/WinTypes.h"
#include "plugins/interface/ZRHelper.h"

// The log level a helper's log type writes at: 1 debug (128), 2 information (64), 3 failure (8), else trace.
DWORD ZRLogLevelOfType(int type);

class CZRWTLogImp : public IZRWTLogHelper {
 public:
  int WriteLog(int type, std::string text) override;
};

class CZRMITLogImp : public IZRMITLogHelper {
 public:
  int WriteLog(int type, std::string text) override;
};
