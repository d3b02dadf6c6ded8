#pragma once
// The Hong Kong transactions (page "eHKTrans.aspx"), in answer order, with the side as a number.

#include "plugins/tradeservice/hk/HKCommon.h"

class CHKTrans : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) override {
    engine->SetField(6, SideToCode(engine->GetValue(0)).c_str());
    return 1;
  }
  std::string GetPageName() const override { return "eHKTrans.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override {
    static const ParseField kRows[] = {
        {"AID", 1, 0, -1},       {"UBID", 1, 1, -1},   {"ExchangeID", 1, 2, -1}, {"TDate", 1, 3, -1},
        {"AccDate", 1, 4, -1},   {"StockID", 1, 5, -1}, {"Qty", 1, 7, -1},       {"Amount", 1, 8, -1},
        {"Price", 1, 9, -1},     {"Currency", 1, 10, -1}, {"Fee1", 1, 11, -1},   {"OtherFee", 1, 12, -1},
        {"Net", 1, 13, -1},      {"Fee2", 1, 14, -1},  {"Fee3", 1, 15, -1},      {"Fee4", 1, 16, -1},
        {"Fee5", 1, 17, -1},     {"Fee6", 1, 18, -1},  {"Fee7", 1, 19, -1},      {"Source", 1, 20, -1},
        {"TT", 1, 21, -1},       {"Fee", 1, 22, -1},   {"StockName", 1, 23, -1}, {"SettleCurrency", 1, 24, -1},
        {"BS", 1, -1, 0},        {"", 0, 0, 0}};
    return ParseTable(result, fmt, kRows);
  }
};
