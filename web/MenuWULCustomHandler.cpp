/*
 * Turns a menu entry's text into an account link and opens it inside the program. Execute only
 * passes its own name for the log; the work is in the static OpenAccountLink, which can also be
 * called without a handler object.
 */
#include "web/MenuWULCustomHandler.h"

#include "config/UserSettings.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/UrlReplace.h"

BOOL CMenuWULCustomHandler::OpenAccountLink(const char* handlerName, const std::string& text,
                                            const std::string& tsid, const MenuHandlerRecord& record) {
  ITSObject* object = CDealMgr::GetTSObject(tsid);
  if (object == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s::Execute(%d) no trade service %s", handlerName, record.value,
              tsid.c_str());
    return FALSE;
  }
  AccInfo account;
  CUrlReplace::LookUpAccount(object, GetUserSettings().LoginName(), account);
  // The reference from GetTSObject is given back right after its last use; the early return above
  // holds none.
  object->Release();
  std::string link;
  CUrlReplace::UrlReplace(account, text, link);
  // The account values are wiped once the link is built, before the browser opens.
  CUrlReplace::WipeAccount(account);
  return OpenInProgramBrowser(handlerName, link, std::string(), std::string(), record);
}

BOOL CMenuWULCustomHandler::Execute(const std::string& text, const std::string& tsid, const MenuHandlerRecord& record) {
  return OpenAccountLink("CMenuWULCustomHandler", text, tsid, record);
}
