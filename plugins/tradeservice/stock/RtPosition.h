#pragma once
// The real-time securities positions (page "eRtPosition.aspx"), in ascending symbol order. Mode 1 writes the
// netted quantity groups as columns; mode 0 writes only type, symbol and name and hands the quantities over
// as the typed holding entry.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_RtPosition : public CXMLParser {
 public:
  explicit CXMLParser_RtPosition(int mode) : m_mode(mode) {}
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  int Compare(const int* context, pugi::xml_node a, pugi::xml_node b) override;
  std::string GetPageName() const override { return "eRtPosition.aspx"; }
  int IsListQuery() const override { return 1; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;

 private:
  int m_mode;
};
