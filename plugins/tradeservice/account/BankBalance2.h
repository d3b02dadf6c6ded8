#pragma once
// The bank accounts and balances of a securities account (page "eBankBalance.aspx", second form).

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_BankBalance2 : public CXMLParser {
 public:
  std::string GetPageName() const override { return "eBankBalance.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
