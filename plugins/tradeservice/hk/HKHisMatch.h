#pragma once
// The Hong Kong fill history (page "eHKHisMatch.aspx"): newest fill first, with fill amount, fill time and
// creation date and time.

#include "plugins/tradeservice/hk/HKCommon.h"

class CHKHisMatch : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  int Compare(const int* context, pugi::xml_node a, pugi::xml_node b) override;
  std::string GetPageName() const override { return "eHKHisMatch.aspx"; }
  TSTextList BuildParameterRecord(const TSTextList& set, const std::vector<TSTextList>*, CTarvFmt*) override {
    return set;
  }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
