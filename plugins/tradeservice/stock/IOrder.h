#pragma once
// Setting a conditional order (page "eIOrderSet.aspx", API "eIOrderSet"): a trade request with the
// certificate; its record appends a conditional-order entry to the caller's result cache, the answer row
// gives it its id, date and mode.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_IOrder : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  std::string GetPageName() const override { return "eIOrderSet.aspx"; }
  std::string GetApiName() const override { return "eIOrderSet"; }
  int CheckPasswordLevel(int level) const override { return level == 0 || level == 1; }
  int UsesCertificate() const override { return 1; }
  int IsOrderRequest() const override { return 1; }
  TSTextList BuildParameterRecord(const TSTextList& set, const std::vector<TSTextList>* accounts,
                                  CTarvFmt* fmt) override;
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
