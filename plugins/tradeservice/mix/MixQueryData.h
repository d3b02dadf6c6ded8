#pragma once
// A data query on a page the caller names ("<name>.aspx"): the answer's Data elements come back verbatim
// inside the result document's Info element.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_MixQueryData : public CXMLParser {
 public:
  std::string GetPageName() const override { return m_callerText + ".aspx"; }
  int IsListQuery() const override { return 1; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
