#pragma once
// Rebuilds a futures combination (page "efReBuildOrder.aspx", API "efReBuildOrder"): the answer confirms the order
// with its ids, time and outcome.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxComOrder : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  std::string GetPageName() const override { return "efReBuildOrder.aspx"; }
  std::string GetApiName() const override { return "efReBuildOrder"; }
  int CheckPasswordLevel(int level) const override { return level == 0 || level == 1; }
  int UsesCertificate() const override { return 1; }
  int IsOrderRequest() const override { return 1; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
