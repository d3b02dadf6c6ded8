#pragma once
// The Hong Kong order list (page "eHKQueryAll.aspx"): newest creation time first, with derived quantities,
// permitted actions and error state, and one typed CResultHKOrder per row for the caller.

#include "plugins/tradeservice/hk/HKCommon.h"

class CHKQueryMergeOrder : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  int Compare(const int* context, pugi::xml_node a, pugi::xml_node b) override;
  std::string GetPageName() const override { return "eHKQueryAll.aspx"; }
  int SupportsMultiAccount() const override { return 1; }
  int IsListQuery() const override { return 1; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;

 private:
  void AddResultRow(IParserContext* engine);
};
