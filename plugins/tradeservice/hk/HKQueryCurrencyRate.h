#pragma once
// The Hong Kong currency rates (page "eHKCurrencyRate.aspx"), passed through field by field.

#include "plugins/tradeservice/hk/HKCommon.h"

class CHKQueryCurrencyRate : public CXMLParser {
 public:
  std::string GetPageName() const override { return "eHKCurrencyRate.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override {
    static const ParseField kRows[] = {{"Currency", 1, 0, -1}, {"CurrencyName", 1, 1, -1}, {"TEXRATE", 1, 2, -1}, {"CEXRATE", 1, 3, -1},
                                       {"FIXPART", 1, 4, -1}, {"RATE", 1, 5, -1}, {"MDATE", 1, 6, -1}, {"MTIME", 1, 7, -1},
                                       {"", 0, 0, 0}};
    return ParseTable(result, fmt, kRows);
  }
};
