#pragma once
// The conditional-order query page "eIavg.aspx": each answer row tells by its error columns whether the item
// was refused.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_Iavg : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  std::string GetPageName() const override { return "eIavg.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
