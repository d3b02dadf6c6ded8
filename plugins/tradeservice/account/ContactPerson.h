#pragma once
// The contact data of accounts (page "eContactPersonal.aspx"): records go as a counted list.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_ContactPerson : public CXMLParser {
 public:
  std::string GetPageName() const override { return "eContactPersonal.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
  int HasParameterSets() const override { return 1; }
};
