#pragma once
// Credit positions with their ratios (page "ePositionList.aspx", spelled so by the service).

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_PositionList2 : public CXMLParser {
 public:
  std::string GetPageName() const override { return "ePositionList.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
