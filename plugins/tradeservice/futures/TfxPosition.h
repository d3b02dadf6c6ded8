#pragma once
// The open futures and options positions per contract (page "efPosition.aspx"). Mode 1 writes every figure as
// a column; mode 0 writes only the product and the two legs and hands the figures over as the typed entry.
// Rows come grouped by product (futures and their spreads first) and ordered by contract, except for the
// broker that wants the service's own order.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxPosition : public CXMLParser {
 public:
  explicit CXMLParser_TfxPosition(int mode) : m_mode(mode) {}
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  int Compare(const int* context, pugi::xml_node a, pugi::xml_node b) override;
  std::string GetPageName() const override { return "efPosition.aspx"; }
  int IsListQuery() const override { return 1; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;

  // The broker whose positions keep the order of the answer.
  static constexpr const char* kUnsortedBroker = "DRV";

 private:
  int m_mode;
};
