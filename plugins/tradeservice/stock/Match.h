#pragma once
// The day's securities fills one by one (page "eMatch.aspx"): fill amount, times and condition per row, and
// one fill entry per row for the caller's result cache, in the service's order.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_Match : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  std::string GetPageName() const override { return "eMatch.aspx"; }
  int SupportsMultiAccount() const override { return 1; }
  int IsListQuery() const override { return 1; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
