#pragma once
// The Hong Kong withdrawal history (page "eHKQueryHisWithdraw.aspx").

#include "plugins/tradeservice/hk/HKCommon.h"

class CHKQueryHisWithdraw : public CXMLParser {
 public:
  std::string GetPageName() const override { return "eHKQueryHisWithdraw.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override {
    static const ParseField kRows[] = {{"AID", 1, 0, -1}, {"OID", 1, 1, -1}, {"FuncID", 1, 2, -1}, {"TDate", 1, 3, -1},
                                       {"TTime", 1, 4, -1}, {"Currency", 1, 5, -1}, {"Amount", 1, 6, -1}, {"Status", 1, 7, -1},
                                       {"CodeMsg", 1, 8, -1}, {"ApplyDate", 1, 9, -1}, {"Source", 1, 10, -1},
                                       {"", 0, 0, 0}};
    return ParseTable(result, fmt, kRows);
  }
};
