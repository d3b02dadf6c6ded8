#pragma once
// The futures and options position summary per contract (page "efPositionSum.aspx"): futures and their
// spreads first, then options, each by contract, with one typed summary entry per row.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxPositionSum : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  int Compare(const int* context, pugi::xml_node a, pugi::xml_node b) override;
  std::string GetPageName() const override { return "efPositionSum.aspx"; }
  int IsListQuery() const override { return 1; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
