#pragma once
// Applies for a withdrawal from the futures account (page "efWithdrawApply.aspx"): with the certificate and, at
// password levels 0 and 1, the trade password; the row carries the server's verdict.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxWithdraw : public CXMLParser {
 public:
  std::string GetPageName() const override { return "efWithdrawApply.aspx"; }
  int CheckPasswordLevel(int level) const override { return level == 0 || level == 1; }
  int UsesCertificate() const override { return 1; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
