#pragma once
// The broker's grouped notices (page "eCaveatorGroup.aspx"): the answer's Data element is handed on whole.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_CaveatorGroup : public CXMLParser {
 public:
  std::string GetPageName() const override { return "eCaveatorGroup.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
