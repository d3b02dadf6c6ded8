#pragma once
// A list of securities orders in one post (page "eMultiOrder.aspx", API "eMultiOrder"): p0 the count, p1 ...
// each record joined by "|"; record i appends entry i to the caller's result cache, answer row i completes it
// or keeps the row's error.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_MultiOrder : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  std::string GetPageName() const override { return "eMultiOrder.aspx"; }
  std::string GetApiName() const override { return "eMultiOrder"; }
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
