#pragma once
// A new securities order (page "eOrder.aspx", API "eOrder"): a trade request prepared for the caller's own
// channel, with the certificate and, at password levels 0 and 1, the trade password. Preparing the record
// appends the order's entry to the caller's result cache; the answer row completes it.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_Order : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  std::string GetPageName() const override { return "eOrder.aspx"; }
  std::string GetApiName() const override { return "eOrder"; }
  int CheckPasswordLevel(int level) const override { return level == 0 || level == 1; }
  int UsesCertificate() const override { return 1; }
  int IsOrderRequest() const override { return 1; }
  TSTextList BuildParameterRecord(const TSTextList& set, const std::vector<TSTextList>* accounts,
                                  CTarvFmt* fmt) override;
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
