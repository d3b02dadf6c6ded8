#pragma once
// The unrealised gains per holding (page "eUnGains.aspx"): one Record per answer row, with the side letters turned
// into a code.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_UnGains : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  std::string GetPageName() const override { return "eUnGains.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
