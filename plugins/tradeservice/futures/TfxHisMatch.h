#pragma once
// The futures and options fill history (page "efHisMatch.aspx"), newest fill first.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxHisMatch : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  int Compare(const int* context, pugi::xml_node a, pugi::xml_node b) override;
  std::string GetPageName() const override { return "efHisMatch.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
