#pragma once
// A change of a working futures or options order (page "efModifyOrder.aspx"): the entry of the order is
// echoed into the caller's result cache and completed from the answer.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxModifyOrder : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  std::string GetPageName() const override { return "efModifyOrder.aspx"; }
  std::string GetApiName() const override { return "efModifyOrder"; }
  int CheckPasswordLevel(int level) const override { return level == 0 || level == 1; }
  int UsesCertificate() const override { return 1; }
  int IsOrderRequest() const override { return 1; }
  TSTextList BuildParameterRecord(const TSTextList& set, const std::vector<TSTextList>* accounts,
                                  CTarvFmt* fmt) override;
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
