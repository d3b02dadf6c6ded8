#pragma once
// The bank accounts of the broker and of the investor for Hong Kong money transfers (page "eHKBankID.aspx").

#include "plugins/tradeservice/hk/HKCommon.h"

class CHKBankID : public CXMLParser {
 public:
  std::string GetPageName() const override { return "eHKBankID.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override {
    static const ParseField kRows[] = {{"BrokerBankID", 1, 0, -1}, {"BrokerBankName", 1, 1, -1}, {"BrokerBankAcc", 1, 2, -1},
                                       {"InvestBankID", 1, 3, -1}, {"InvestBankName", 1, 4, -1}, {"InvestBankAcc", 1, 5, -1},
                                       {"", 0, 0, 0}};
    return ParseTable(result, fmt, kRows);
  }
};
