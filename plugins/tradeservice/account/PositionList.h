#pragma once
// Credit positions of a securities account (page "ePositionlist.aspx", spelled so by the service).

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_PositionList : public CXMLParser {
 public:
  std::string GetPageName() const override { return "ePositionlist.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
