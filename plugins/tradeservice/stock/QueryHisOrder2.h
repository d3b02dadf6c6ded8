#pragma once
// Securities orders of past days with their actions (page "eQueryHisOrder.aspx", the second form), newest
// creation first, written as rows with Detail children only.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_QueryHisOrder2 : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  int OnDetailEnd(pugi::xml_node element, int context, int rowIndex, int detailIndex,
                  IParserContext* engine) override;
  int Compare(const int* context, pugi::xml_node a, pugi::xml_node b) override;
  std::string GetPageName() const override { return "eQueryHisOrder.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
