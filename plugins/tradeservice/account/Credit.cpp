#include "plugins/tradeservice/account/Credit.h"

#include "plugins/tradeservice/TarvFmt.h"

namespace {
const ParseField kRows[] = {{"Info0", 1, 0, -1}, {"Info1", 1, 1, -1}, {"Info2", 1, 2, -1},
                            {"Info3", 1, 3, -1}, {"Info4", 1, 4, -1}, {"", 0, 0, 0}};
}  // namespace

int CXMLParser_Credit::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  // One row becomes the Summary element; none or several write nothing and still succeed.
  CParserEngine engine(1);
  engine.SetFormatter(fmt);
  if (!engine.ParseResult(result, kRows, this, kParseSummary, nullptr)) return 0;
  fmt->SetSummaryXml(engine.TakeRecordsXml());
  return 1;
}
