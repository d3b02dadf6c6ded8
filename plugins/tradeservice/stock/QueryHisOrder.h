#pragma once
// Securities orders of past days (page "eQueryHisOrder.aspx"), newest creation first, written as rows only.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_QueryHisOrder : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  int Compare(const int* context, pugi::xml_node a, pugi::xml_node b) override;
  std::string GetPageName() const override { return "eQueryHisOrder.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
