#include "plugins/tradeservice/futures/TfxClosedPos.h"

#include "plugins/tradeservice/futures/FutureCommon.h"

using namespace future;

namespace {
const ParseField kRows[] = {
    {"OID", 1, 0, -1}, {"OrderNo", 1, 1, -1}, {"CreateTime", 1, -1, 0}, {"Code", 1, -1, 1}, {"CodeMsg", 1, -1, 2},
    {"", 1, -1, -1}};
}  // namespace

int CXMLParser_TfxClosedPos::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  SetSplit(engine, SplitShort(Raw(engine, 0)), 2, 3);
  std::string code = Raw(engine, 1);
  Set(engine, 4, code.empty() || code == "0" ? "1" : "0");
  Set(engine, 5, code);
  Set(engine, 6, Raw(engine, 2));
  return 1;
}

int CXMLParser_TfxClosedPos::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows); }
