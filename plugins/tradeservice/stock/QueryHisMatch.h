#pragma once
// Securities fills of past days (page "eHisMatch.aspx"), latest trade date and fill time first. The second
// class serves another command of the same page and behaves alike.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_QueryHisMatch : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  int Compare(const int* context, pugi::xml_node a, pugi::xml_node b) override;
  std::string GetPageName() const override { return "eHisMatch.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};

class CXMLParser_QueryHisMatch2 : public CXMLParser_QueryHisMatch {};
