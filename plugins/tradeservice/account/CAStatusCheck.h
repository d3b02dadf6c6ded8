#pragma once
// The state of the user's certificate with the broker (page "eCAStatusCheck.aspx"): the answer's CA elements
// that carry a type are handed on.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_CAStatusCheck : public CXMLParser {
 public:
  std::string GetPageName() const override { return "eCAStatusCheck.aspx"; }
  int UsesCertificate() const override { return 1; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
