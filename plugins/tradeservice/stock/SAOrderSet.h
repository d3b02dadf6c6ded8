#pragma once
// A new SA order (page "eSAOrderSet.aspx", API "eSAOrderSet"): a trade request with the certificate; preparing
// the record echoes the order into the caller's result cache, the answer row adds its SA order id and date.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_SAOrderSet : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  std::string GetPageName() const override { return "eSAOrderSet.aspx"; }
  std::string GetApiName() const override { return "eSAOrderSet"; }
  int CheckPasswordLevel(int level) const override { return level == 0 || level == 1; }
  int UsesCertificate() const override { return 1; }
  int IsOrderRequest() const override { return 1; }
  TSTextList BuildParameterRecord(const TSTextList& set, const std::vector<TSTextList>* accounts,
                                  CTarvFmt* fmt) override;
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
