#pragma once
// The account-link handler: fills the logged-in user's account values into the link's account macros
// ([ACC.UID], [ACC.ACNO], ...) and opens it in a browser window of the program.

#include <string>

#include "frame/MenuCustomHandler.h"

class CMenuWULCustomHandler : public CMenuCustomHandler {
  DECLARE_DYNCREATE(CMenuWULCustomHandler, CMenuCustomHandler)
  BOOL Execute(const std::string& text, const std::string& tsid, const MenuHandlerRecord& record) override;

  // The account link of the trade service for the user's account: the first account whose user id is the login
  // name, else the last one read. FALSE (nothing opened) without the trade service.
  static BOOL OpenAccountLink(const char* handlerName, const std::string& text, const std::string& tsid,
                              const MenuHandlerRecord& record);
};
