#pragma once
// The combined futures trade query (page "efQueryTrade.aspx"): one answer carries the day's orders with their
// fills, the fills, the open positions and a position summary, each in a Data element marked by its Type.
// Nothing is written as rows; every row reaches the caller as a typed entry of its result cache.

#include "plugins/tradeservice/XMLParser.h"

class CResultTfxOrder;

class CXMLParser_TfxQueryTrade : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  int OnDetailEnd(pugi::xml_node element, int context, int rowIndex, int detailIndex,
                  IParserContext* engine) override;
  int Compare(const int* context, pugi::xml_node a, pugi::xml_node b) override;
  std::string GetPageName() const override { return "efQueryTrade.aspx"; }
  int IsListQuery() const override { return 1; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;

  // The kinds of Data element.
  static constexpr int kOrders = 0;
  static constexpr int kFills = 1;
  static constexpr int kPositions = 2;
  static constexpr int kSummary = 3;

 private:
  CResultTfxOrder* m_order = nullptr;  // the entry of the order whose fills are being read
};
