#pragma once
// Cancelling a list of securities orders in one post (page "eMultiCancelOrder.aspx", API
// "eMultiCancelOrder"): p0 the count, p1 ... each record joined by "|"; entry i of the caller's result cache
// follows record i and answer row i.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_MultiCancelOrderAll : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  std::string GetPageName() const override { return "eMultiCancelOrder.aspx"; }
  std::string GetApiName() const override { return "eMultiCancelOrder"; }
  int CheckPasswordLevel(int level) const override { return level == 0 || level == 1; }
  int SupportsMultiAccount() const override { return 1; }
  int HasParameterSets() const override { return 1; }
  int UsesCertificate() const override { return 1; }
  int IsOrderRequest() const override { return 1; }
  TSTextList BuildParameterRecord(const TSTextList& set, const std::vector<TSTextList>* accounts,
                                  CTarvFmt* fmt) override;
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
