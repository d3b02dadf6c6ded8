#pragma once
// Subscribes to a public offering (page "eOrderUnderwriting.aspx", API "eOrderUnderwriting"): the confirmation is
// handed on as one text block.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_OrderUnderwriting : public CXMLParser {
 public:
  std::string GetPageName() const override { return "eOrderUnderwriting.aspx"; }
  std::string GetApiName() const override { return "eOrderUnderwriting"; }
  int CheckPasswordLevel(int level) const override { return level == 0 || level == 1; }
  int UsesCertificate() const override { return 1; }
  int IsOrderRequest() const override { return 1; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
