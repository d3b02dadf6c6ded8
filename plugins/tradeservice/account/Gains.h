#pragma once
// Realised gains of a securities account (page "eGains.aspx"), with the side as a code.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_Gains : public CXMLParser {
 public:
  std::string GetPageName() const override { return "eGains.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
};
