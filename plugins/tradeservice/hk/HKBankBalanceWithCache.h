#pragma once
// The Hong Kong bank balance answered at once (page "eHKBankBalance.aspx"), for one or several accounts, with
// one typed CResultHKBankBanlance per row for the caller.

#include <memory>

#include "plugins/tradeservice/TarvFmt.h"
#include "plugins/tradeservice/hk/HKCommon.h"
#include "plugins/tradeservice/hk/ResultHKBankBanlance.h"

class CHKBankBalanceWithCache : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) override {
    AddResultRow(engine->GetFormatter(), engine);
    return 1;
  }
  std::string GetPageName() const override { return "eHKBankBalance.aspx"; }
  int SupportsMultiAccount() const override { return 1; }
  int IsListQuery() const override { return 1; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override {
    static const ParseField kRows[] = {{"AID", 1, 0, -1},  {"Currency", 1, 1, -1}, {"Balance", 1, 2, -1},
                                       {"BuyingPower", 1, 3, -1}, {"TWD1", 1, 4, -1}, {"TWD2", 1, 5, -1},
                                       {"TWD3", 1, 6, -1}, {"BalanceTWD", 1, 7, -1}, {"", 0, 0, 0}};
    return ParseTable(result, fmt, kRows);
  }

 private:
  void AddResultRow(CTarvFmt* fmt, IParserContext* engine) {
    if (!fmt || !fmt->GetResultData()) return;
    auto row = std::make_unique<CResultHKBankBanlance>();
    for (int f = 0; f < CResultHKBankBanlance::kOwnTexts; ++f) {
      row->Text(CResultCache::kBaseTexts + 1 + f) = engine->GetField(f);
    }
    fmt->GetResultData()->rows.push_back(std::move(row));
  }
};
