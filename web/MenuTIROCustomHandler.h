#pragma once
// The broker's menu handler of one kind of trade layout: its entry 7001 shows the trade login's notice, an
// internal link ("command://") posts its frame command, and any other link opens as an account link.

#include <string>

#include "frame/MenuCustomHandler.h"

class CMenuTIROCustomHandler : public CMenuCustomHandler {
  DECLARE_DYNCREATE(CMenuTIROCustomHandler, CMenuCustomHandler)
  BOOL Execute(const std::string& text, const std::string& tsid, const MenuHandlerRecord& record) override;

  // The entry id that shows the trade login's notice.
  static constexpr int kLoginNoticeId = 7001;
  // Shows the notice; FALSE when the program gave no way to.
  static BOOL ShowLoginNotice();
};
