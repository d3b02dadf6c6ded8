#pragma once
// The Hong Kong order history (page "eHKQueryHisOrder.aspx"), in answer order, with pre-order and remaining
// quantities and the error state.

#include "plugins/tradeservice/hk/HKCommon.h"

class CHKQueryHisOrder : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  std::string GetPageName() const override { return "eHKQueryHisOrder.aspx"; }
  TSTextList BuildParameterRecord(const TSTextList& set, const std::vector<TSTextList>*, CTarvFmt*) override {
    return set;
  }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
