#pragma once
// The day's securities orders (page "eQueryAll.aspx"): one Record per order with one Detail per action,
// and, for the caller's result cache, one order entry per order with one action entry per action.

#include "plugins/tradeservice/XMLParser.h"

class CResultOrder;

class CXMLParser_QueryAll : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  int OnDetailEnd(pugi::xml_node element, int context, int rowIndex, int detailIndex,
                  IParserContext* engine) override;
  std::string GetPageName() const override { return "eQueryAll.aspx"; }
  int SupportsMultiAccount() const override { return 1; }
  int IsListQuery() const override { return 1; }
  TSTextList BuildParameterRecord(const TSTextList& set, const std::vector<TSTextList>* accounts,
                                  CTarvFmt* fmt) override;
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;

 private:
  CResultOrder* m_entry = nullptr;  // the entry made for the row whose sub-rows are being read
  int m_entryRow = -1;
};
