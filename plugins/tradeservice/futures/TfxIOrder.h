#pragma once
// A new futures or options I order (page "efIOrderSet.aspx"; the single-request entry names it by the whole
// page): the order with its condition fields, echoed into the caller's result cache and completed from the answer.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxIOrder : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  std::string GetPageName() const override { return "efIOrderSet.aspx"; }
  std::string GetApiName() const override { return "efIOrderSet.aspx"; }
  int CheckPasswordLevel(int level) const override { return level == 0 || level == 1; }
  int UsesCertificate() const override { return 1; }
  int IsOrderRequest() const override { return 1; }
  TSTextList BuildParameterRecord(const TSTextList& set, const std::vector<TSTextList>* accounts,
                                  CTarvFmt* fmt) override;
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
