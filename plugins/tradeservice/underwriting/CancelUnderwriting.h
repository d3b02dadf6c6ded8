#pragma once
// Cancels a subscription to a public offering (page "eCancelUnderwriting.aspx", API "eCancelUnderwriting"): the
// confirmation is handed on as one text block.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_CancelUnderwriting : public CXMLParser {
 public:
  std::string GetPageName() const override { return "eCancelUnderwriting.aspx"; }
  std::string GetApiName() const override { return "eCancelUnderwriting"; }
  int CheckPasswordLevel(int level) const override { return level == 0 || level == 1; }
  int UsesCertificate() const override { return 1; }
  int IsOrderRequest() const override { return 1; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
