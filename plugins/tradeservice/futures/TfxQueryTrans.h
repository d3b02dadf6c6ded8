#pragma once
// The futures account's transactions (page "efTrans.aspx") as rows, the side letters turned into a code.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxQueryTrans : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  std::string GetPageName() const override { return "efTrans.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
