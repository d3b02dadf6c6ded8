#pragma once
// The lots behind one unrealised gain (page "eGainlist.aspx"): the answer's Data element is handed on whole.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_UnGains_Detail : public CXMLParser {
 public:
  std::string GetPageName() const override { return "eGainlist.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
