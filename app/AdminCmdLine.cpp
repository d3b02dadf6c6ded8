#include "app/AdminCmdLine.h"

#include <pugixml.hpp>

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/CmdParser.h"
#include "app/ProcessInfo.h"

namespace {

// The administrative options, compared without case.
constexpr const char* kAdminOptions[] = {
    "Install",      "Uninstall",   "SetKvs",           "SetUser",      "GetUser",       "GetKvs",
    "Rollback",     "Commit",      "SetConnLimit",     "SetEnableSelHost", "SetMultiKvs", "CopyReg",
    "CopyVerHist",  "AddPrevVerToHist", "SetTimeOut", "SetApPath",    "UpdateSysPage", "TransUserList",
    "CheckComponent", "BackUpLogin", "MoveRWDLLs",    "CopyDefToUser",
};

}  // namespace

BOOL ProcessAdminCmdLine(const std::string& commandLine) {
  CCmdParser parser(commandLine);
  std::string option, argument;
  if (!parser.GetFirstParam(option, argument) || option.empty()) return FALSE;
  for (const char* admin : kAdminOptions) {
    if (!EqualsNoCase(option, admin)) continue;
    // None of the maintenance commands is part of this build: say so instead of starting the program.
    MainLog()(kLogFailure).Write("Administrative command %s is not available in this build", admin);
    return TRUE;
  }
  return FALSE;
}

BOOL CheckComponent() {
  pugi::xml_document doc;
  return doc.load_string("<Check/>") ? TRUE : FALSE;
}
