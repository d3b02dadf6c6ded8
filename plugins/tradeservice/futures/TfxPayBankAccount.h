#pragma once
// The bank accounts that pay into the futures account (page "efPayBankAccount.aspx"), with currency and amount.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxPayBankAccount : public CXMLParser {
 public:
  std::string GetPageName() const override { return "efPayBankAccount.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
