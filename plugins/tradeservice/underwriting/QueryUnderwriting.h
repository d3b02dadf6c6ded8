#pragma once
// The user's subscriptions to public offerings (page "eQueryUnderwriting.aspx").

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_QueryUnderwriting : public CXMLParser {
 public:
  std::string GetPageName() const override { return "eQueryUnderwriting.aspx"; }
  int IsListQuery() const override { return 1; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
