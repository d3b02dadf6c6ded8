#pragma once
// The money statement per trade with its credit amounts (page "eTransMoney.aspx"): one Record per answer row, with
// the side letters turned into a code.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TransMoney3 : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  std::string GetPageName() const override { return "eTransMoney.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
