#pragma once
// Several Hong Kong orders in one post (page "eHKMultiOrder.aspx"): p0 the count, p1 ... each set joined by
// "|" with position 4 as side letters; each answer row tells whether its one order failed.

#include "plugins/tradeservice/hk/HKCommon.h"

class CHKMultiOrder : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) override {
    hk::WriteRowStatus(engine);
    hk::WriteMode(engine, 7);
    return 1;
  }
  std::string GetPageName() const override { return "eHKMultiOrder.aspx"; }
  int CheckPasswordLevel(int level) const override { return level == 0 || level == 1; }
  int HasParameterSets() const override { return 1; }
  int UsesCertificate() const override { return 1; }
  int IsOrderRequest() const override { return 1; }
  TSTextList BuildParameterRecord(const TSTextList& set, const std::vector<TSTextList>*, CTarvFmt*) override {
    return hk::ConvertSideAt(set, 4);
  }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override {
    static const ParseField kRows[] = {{"ErrCode", 1, 1, -1}, {"ErrMsg", 1, 2, -1}, {"Type", 1, 3, -1},
                                       {"OrderNo", 1, 4, -1}, {"OID", 1, 5, -1},    {"TDate", 1, 6, -1},
                                       {"Mode", 1, -1, 0},    {"", 0, 0, 0}};
    return ParseTable(result, fmt, kRows);
  }
};
