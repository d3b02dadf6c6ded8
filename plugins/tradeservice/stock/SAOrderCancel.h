#pragma once
// Cancels one SA order (page "eSAOrderCancel.aspx", API "eSAOrderCancel"): the row goes out as given; each
// answer row becomes an order entry of the caller's result cache.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_SAOrderCancel : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  std::string GetPageName() const override { return "eSAOrderCancel.aspx"; }
  std::string GetApiName() const override { return "eSAOrderCancel"; }
  int CheckPasswordLevel(int level) const override { return level == 0 || level == 1; }
  int UsesCertificate() const override { return 1; }
  int IsOrderRequest() const override { return 1; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
