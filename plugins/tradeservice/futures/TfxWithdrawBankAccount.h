#pragma once
// The bank accounts a futures withdrawal may go to (page "efWithdrawBankAccount.aspx").

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxWithdrawBankAccount : public CXMLParser {
 public:
  std::string GetPageName() const override { return "efWithdrawBankAccount.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
