#pragma once
// Cancels several SA orders in one post (page "eSAOrderMultiCancel.aspx", API "eSAOrderMultiCancel"): p0 the
// count, then each row "|"-joined; each answer row carries its own outcome, the cancelled ones become order
// entries of the caller's result cache.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_SAMultiCancelOrder : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  std::string GetPageName() const override { return "eSAOrderMultiCancel.aspx"; }
  std::string GetApiName() const override { return "eSAOrderMultiCancel"; }
  int CheckPasswordLevel(int level) const override { return level == 0 || level == 1; }
  int SupportsMultiAccount() const override { return 1; }
  int HasParameterSets() const override { return 1; }
  int UsesCertificate() const override { return 1; }
  int IsOrderRequest() const override { return 1; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
