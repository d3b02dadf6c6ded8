#pragma once
// The Hong Kong settlement amounts (page "eHKPayMoney.aspx").

#include "plugins/tradeservice/hk/HKCommon.h"

class CHKPayMoney : public CXMLParser {
 public:
  std::string GetPageName() const override { return "eHKPayMoney.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override {
    static const ParseField kRows[] = {{"TDate", 1, 0, -1}, {"NetPay", 1, 1, -1}, {"Currency", 1, 2, -1}, {"", 0, 0, 0}};
    return ParseTable(result, fmt, kRows);
  }
};
