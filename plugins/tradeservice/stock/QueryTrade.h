#pragma once
// The day's orders, fills and holdings of an account in one answer (page "eQueryTrade.aspx"): no rows in the
// result document; the caller's result cache gets one order entry per order (with its actions), one fill
// entry per fill and one holding entry per holding, the holdings sorted by symbol and netted per quantity
// group. The second class (page "eQueryTrade2.aspx") differs only where its flag says.

#include "plugins/tradeservice/XMLParser.h"

class CResultOrder;

class CXMLParser_QueryTrade : public CXMLParser {
 public:
  CXMLParser_QueryTrade() = default;

  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  int OnDetailEnd(pugi::xml_node element, int context, int rowIndex, int detailIndex,
                  IParserContext* engine) override;
  int Compare(const int* context, pugi::xml_node a, pugi::xml_node b) override;
  std::string GetPageName() const override { return m_second ? "eQueryTrade2.aspx" : "eQueryTrade.aspx"; }
  int SupportsMultiAccount() const override { return m_second ? 1 : 0; }
  int IsListQuery() const override { return 1; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;

 protected:
  explicit CXMLParser_QueryTrade(bool second) : m_second(second) {}

 private:
  void AddOrder(IParserContext* engine, TSResultData& cache, int rowIndex);
  void AddFill(IParserContext* engine, TSResultData& cache);
  void AddHolding(IParserContext* engine, TSResultData& cache);

  bool m_second = false;
  CResultOrder* m_entry = nullptr;
  int m_entryRow = -1;
};

class CXMLParser_QueryTrade2 : public CXMLParser_QueryTrade {
 public:
  CXMLParser_QueryTrade2() : CXMLParser_QueryTrade(true) {}
};
