#pragma once
// Cancels several I orders in one post (page "eIOrderMultiCancel.aspx"): p0 the count, then one "|"-joined
// record per I order with its market letter; each answer row carries that I order's own outcome.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxIMultiCancelOrderAll : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  std::string GetPageName() const override { return "eIOrderMultiCancel.aspx"; }
  std::string GetApiName() const override { return "eIOrderMultiCancel"; }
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
