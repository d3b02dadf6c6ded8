#pragma once
// The account status page (page "eAccountStatusHtm.aspx"): the answer's text, an HTML page, is handed on in
// a character-data section.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_AccountStatusHtm : public CXMLParser {
 public:
  std::string GetPageName() const override { return "eAccountStatusHtm.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};

// The account query page (page "eQueryAccountHtm.aspx"), handed on the same way.
class CXMLParser_QueryAccountHtm : public CXMLParser_AccountStatusHtm {
 public:
  std::string GetPageName() const override { return "eQueryAccountHtm.aspx"; }
};
