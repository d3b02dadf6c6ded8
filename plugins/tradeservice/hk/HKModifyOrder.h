#pragma once
// A change of a Hong Kong order (page "eHKModifyOrder.aspx"); position 7 of the set is the side.

#include "plugins/tradeservice/hk/HKCommon.h"

class CHKModifyOrder : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) override {
    hk::WriteMode(engine, 4);
    return 1;
  }
  std::string GetPageName() const override { return "eHKModifyOrder.aspx"; }
  int CheckPasswordLevel(int level) const override { return level == 0 || level == 1; }
  int UsesCertificate() const override { return 1; }
  int IsOrderRequest() const override { return 1; }
  TSTextList BuildParameterRecord(const TSTextList& set, const std::vector<TSTextList>*, CTarvFmt*) override {
    return hk::ConvertSideAt(set, 7);
  }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override {
    static const ParseField kRows[] = {{"TDate", 1, 0, -1},   {"OID", 1, 1, -1}, {"ODID", 1, 2, -1},
                                       {"OrderNo", 1, 3, -1}, {"Mode", 1, -1, 0}, {"", 0, 0, 0}};
    return ParseTable(result, fmt, kRows);
  }
};
