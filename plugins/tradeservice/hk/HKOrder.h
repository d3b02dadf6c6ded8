#pragma once
// A new Hong Kong order (page "eHKOrder.aspx"): an order request posted to the Hong Kong trade address with
// the certificate and, at password levels 0 and 1, the encrypted trade password; position 3 is the side.

#include "plugins/tradeservice/hk/HKCommon.h"

class CHKOrder : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) override {
    hk::WriteMode(engine, 4);
    return 1;
  }
  std::string GetPageName() const override { return "eHKOrder.aspx"; }
  int CheckPasswordLevel(int level) const override { return level == 0 || level == 1; }
  int UsesCertificate() const override { return 1; }
  int IsOrderRequest() const override { return 1; }
  TSTextList BuildParameterRecord(const TSTextList& set, const std::vector<TSTextList>*, CTarvFmt*) override {
    return hk::ConvertSideAt(set, 3);
  }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override {
    static const ParseField kRows[] = {{"TDate", 1, 0, -1}, {"OID", 1, 1, -1}, {"OrderNo", 1, 2, -1},
                                       {"Type", 1, 3, -1},  {"Mode", 1, -1, 0}, {"", 0, 0, 0}};
    return ParseTable(result, fmt, kRows);
  }
};
