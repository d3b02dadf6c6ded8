#include "web/MenuDayReportHandler.h"

#include "config/UserSettings.h"
#include "web/LoginFormFiller.h"

BOOL CMenuDayReportHandler::Execute(const std::string& text, const std::string&, const MenuHandlerRecord&) {
  CUserSettings& user = GetUserSettings();
  return CDayReporFiller::Start(text, user.LoginName(), user.Password());
}

BOOL CMenuGQXFormFiller::Execute(const std::string& text, const std::string&, const MenuHandlerRecord&) {
  CUserSettings& user = GetUserSettings();
  return CGQXFormFiller::Start(text, user.LoginName(), user.Password());
}
