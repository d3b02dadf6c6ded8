#pragma once
// The closed futures positions (page "efClosedPosition.aspx"): one Record per closing trade with one Detail per
// opening trade behind it.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxClosedPosition : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  int OnDetailEnd(pugi::xml_node element, int context, int rowIndex, int detailIndex,
                  IParserContext* engine) override;
  std::string GetPageName() const override { return "efClosedPosition.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
