#pragma once
// The public offerings open for subscription (page "eListUnderwriting.aspx").

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_ListUnderwriting : public CXMLParser {
 public:
  std::string GetPageName() const override { return "eListUnderwriting.aspx"; }
  int IsListQuery() const override { return 1; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
