#pragma once
// The Hong Kong fills (page "eHKMatch.aspx"): newest fill first, with the fill amount and time, and one typed
// CResultHKMatch per row for the caller.

#include "plugins/tradeservice/hk/HKCommon.h"

class CHKMatch : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  int Compare(const int* context, pugi::xml_node a, pugi::xml_node b) override;
  std::string GetPageName() const override { return "eHKMatch.aspx"; }
  int SupportsMultiAccount() const override { return 1; }
  int IsListQuery() const override { return 1; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;

  // The fill time of a "MatchTime" text: its first six characters when it has seven or more.
  static std::string FillTime(const std::string& matchTime);
  // Fills compare by (trade date, fill time) read as integers.
  static int CompareFills(pugi::xml_node a, pugi::xml_node b);

 private:
  void AddResultRow(IParserContext* engine);
};
