#pragma once
// The cancellation of a Hong Kong withdrawal (page "eHKWithdrawCancel.aspx").

#include "plugins/tradeservice/hk/HKCommon.h"

class CHKWithdrawCancel : public CXMLParser {
 public:
  std::string GetPageName() const override { return "eHKWithdrawCancel.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override {
    static const ParseField kRows[] = {{"OID", 1, 0, -1}, {"Amount", 1, 1, -1}, {"Code", 1, 2, -1}, {"", 0, 0, 0}};
    return ParseTable(result, fmt, kRows);
  }
};
