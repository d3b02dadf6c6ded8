#pragma once
// The credit limits of a securities account (page "eCredit.aspx"): a single answer row becomes the summary of
// the result document.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_Credit : public CXMLParser {
 public:
  std::string GetPageName() const override { return "eCredit.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
