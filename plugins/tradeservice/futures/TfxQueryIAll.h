#pragma once
// The futures and options I orders (page "efIQuery.aspx"), newest first: one Record per I order with one
// Detail per order it placed, and for the caller's result cache one I-order entry owning one detail entry per
// placed order.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxQueryIAll : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  int OnDetailEnd(pugi::xml_node element, int context, int rowIndex, int detailIndex,
                  IParserContext* engine) override;
  int Compare(const int* context, pugi::xml_node a, pugi::xml_node b) override;
  std::string GetPageName() const override { return "efIQuery.aspx"; }
  int SupportsMultiAccount() const override { return 1; }
  int IsListQuery() const override { return 1; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
