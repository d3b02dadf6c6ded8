#include "web/MenuTIROCustomHandler.h"

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "web/MenuCommandLink.h"
#include "web/MenuWULCustomHandler.h"

BOOL CMenuTIROCustomHandler::ShowLoginNotice() {
  const MenuHandlerServices& services = GetMenuHandlerServices();
  if (!services.showLoginNotice) return FALSE;
  services.showLoginNotice();
  return TRUE;
}

BOOL CMenuTIROCustomHandler::Execute(const std::string& text, const std::string& tsid,
                                     const MenuHandlerRecord& record) {
  if (record.value == kLoginNoticeId) return ShowLoginNotice();
  if (IsMenuCommandLink(text)) {
    const std::optional<MenuCommandLink> command = ParseMenuCommandLink(text);
    // The certificate web command is not this layout's: such a link is no command here.
    if (!command || command->caWeb) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMenuTIROCustomHandler::Execute(%d) not a command link: %s",
                record.value, text.c_str());
      return FALSE;
    }
    return PostMenuCommand(*command);
  }
  return CMenuWULCustomHandler::OpenAccountLink("CMenuTIROCustomHandler", text, tsid, record);
}
