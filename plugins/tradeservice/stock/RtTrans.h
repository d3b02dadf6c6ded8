#pragma once
// The day's transactions as they settle (page "eRtTrans.aspx"): one Record per answer row, with the side letters
// turned into a code.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_RtTrans : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  std::string GetPageName() const override { return "eRtTrans.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
