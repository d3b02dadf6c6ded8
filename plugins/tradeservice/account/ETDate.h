#pragma once
// The trading calendar (page "etdate.aspx"): trading and halt hours and the next change cut in two at
// their separator; a row whose range lacks its separator is left out.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_ETDate : public CXMLParser {
 public:
  std::string GetPageName() const override { return "etdate.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
};
