#pragma once
// The account's settled transactions (page "eTrans.aspx"): one Record per answer row with the side code and
// the summed charges.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_Trans : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  std::string GetPageName() const override { return "eTrans.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
