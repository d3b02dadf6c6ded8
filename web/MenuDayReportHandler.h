#pragma once
// The broker's menu entries whose pages sign the user in with a login form: the handler opens the link in a
// browser window of the program and leaves a filler to fill and submit the page's form once it has loaded
// (CMenuDayReportHandler: the day-report site's form; CMenuGQXFormFiller, its twin: the wealth site's form).

#include <string>

#include "frame/MenuCustomHandler.h"

class CMenuDayReportHandler : public CMenuCustomHandler {
  DECLARE_DYNCREATE(CMenuDayReportHandler, CMenuCustomHandler)
  BOOL Execute(const std::string& text, const std::string& tsid, const MenuHandlerRecord& record) override;
};

class CMenuGQXFormFiller : public CMenuCustomHandler {
  DECLARE_DYNCREATE(CMenuGQXFormFiller, CMenuCustomHandler)
  BOOL Execute(const std::string& text, const std::string& tsid, const MenuHandlerRecord& record) override;
};
