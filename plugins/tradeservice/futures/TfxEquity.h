#pragma once
// The current equity of the futures account (page "efEquity.aspx"), handed on as one text block.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxEquity : public CXMLParser {
 public:
  std::string GetPageName() const override { return "efEquity.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
