#pragma once
// The open futures and options positions per contract, second layout (page "efPosition.aspx"): futures and
// their spreads first, then options, each by contract; no typed entries.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxPosition2 : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  int Compare(const int* context, pugi::xml_node a, pugi::xml_node b) override;
  std::string GetPageName() const override { return "efPosition.aspx"; }
  int IsListQuery() const override { return 1; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
