#pragma once
// The conditional orders held by the broker's conditional-order service (page "eIQuery.aspx"), newest
// first: one Record per order with its sub-orders as Detail children, and one conditional-order entry per
// order (with one detail entry per sub-order) for the caller's result cache.

#include "plugins/tradeservice/XMLParser.h"

class CResultIOrder;

class CXMLParser_QueryIAll : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  int OnDetailEnd(pugi::xml_node element, int context, int rowIndex, int detailIndex,
                  IParserContext* engine) override;
  int Compare(const int* context, pugi::xml_node a, pugi::xml_node b) override;
  std::string GetPageName() const override { return "eIQuery.aspx"; }
  int SupportsMultiAccount() const override { return 1; }
  int IsListQuery() const override { return 1; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;

 private:
  CResultIOrder* m_entry = nullptr;
  int m_entryRow = -1;
};
