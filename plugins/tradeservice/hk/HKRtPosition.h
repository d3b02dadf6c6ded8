#pragma once
// The Hong Kong holdings (page "eHKRtPosition.aspx") in two answer layouts, full (command 7) and short
// (command 25), sorted by stock code, with one typed CResultHKHolding per row for the caller.

#include "plugins/tradeservice/hk/HKCommon.h"

class CHKRtPosition : public CXMLParser {
 public:
  explicit CHKRtPosition(int fullLayout) : m_full(fullLayout) {}
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  int Compare(const int* context, pugi::xml_node a, pugi::xml_node b) override;
  std::string GetPageName() const override { return "eHKRtPosition.aspx"; }
  int IsListQuery() const override { return 1; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;

 private:
  void AddResultRow(IParserContext* engine);
  void AddShortResultRow(IParserContext* engine);

  int m_full;
};
